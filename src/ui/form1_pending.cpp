// Handlers whose features are still being built. Each feature moves its handlers
// into its own form1_<feature>.cpp and removes them here.
#include "form1.h"

namespace orbivane {

// Start-up and end (form1_startup.cpp).
void Form1::Form_Load() {}
void Form1::Form_Unload() {}

// The rotation run (form1_run.cpp).
void Form1::PushButton2_Click() {}

// Sample files (form1_samples.cpp).
void Form1::PushButton3_Click() {}

// Help and pointer feedback (form1_pointer.cpp).
void Form1::PushButton16_Click() {}
void Form1::Form_MouseMove() {}
void Form1::Frame1_MouseMove() {}
void Form1::Frame2_MouseMove() {}
void Form1::Frame3_MouseMove() {}
void Form1::Frame5_MouseMove() {}
void Form1::PushButton1_MouseMove() {}
void Form1::PushButton2_MouseMove() {}
void Form1::PushButton3_MouseMove() {}
void Form1::PushButton4_MouseMove() {}
void Form1::PushButton5_MouseMove() {}
void Form1::PushButton7_MouseMove() {}
void Form1::PushButton16_MouseMove() {}

// Row reordering by drag (form1_reorder.cpp).
void Form1::ListView1_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {}
void Form1::ListView1_ItemClick(QTreeWidgetItem *) {}
void Form1::ListView1_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) {}
void Form1::ListView1_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {}

} // namespace orbivane
