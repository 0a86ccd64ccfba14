// Handlers whose features are still being built. Each feature moves its handlers
// into its own form1_<feature>.cpp and removes them here.
#include "form1.h"

namespace orbivane {

// Start-up and end (form1_startup.cpp).
void Form1::Form_Load() {}
void Form1::Form_Unload() {}

// The rotation run (form1_run.cpp).
void Form1::PushButton2_Click() {}

} // namespace orbivane
