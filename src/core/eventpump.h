// "Let pending window events run": the one point where long work on the user-interface
// thread gives the window a chance to repaint and take input.
#pragma once

namespace orbivane {

void PumpEvents();

} // namespace orbivane
