// The calculator and the memory monitor: each at most once, opened by its command and closed by
// itself or at the module's unload.
#pragma once

namespace text {

// Nothing when the calculator is open; otherwise makes and shows it.
void OpenMyCalc();
// 1 when there is no calculator; otherwise destroys it and answers whether that succeeded.
int CloseMyCalc();
void OpenMemView();
int CloseMemView();

}  // namespace text
