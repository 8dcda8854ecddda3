// The green-region window: at most once, opened by mkGreenReg and closed by itself or at the
// module's unload.
#pragma once

namespace text {

class CMkGreenReg;

// Nothing when the window is open; otherwise makes and shows it.
void OpenMkGreenReg();
// 1 when there is no window; otherwise destroys it and answers whether that succeeded.
int CloseMkGreenReg();
// The open window, or null.
CMkGreenReg* greenRegionWindow();

}  // namespace text
