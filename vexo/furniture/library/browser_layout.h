// Where the library browser puts its controls when it is sized: a left column of a third of the
// width (groups, libraries, preview), the blocks and the info text on the right, the buttons in
// their frame at the bottom right.
#pragma once

#include "host/win/framework_types.h"

namespace vexo {

struct BrowserLayoutInput {
  int width, height;                // client area
  int groupBoxHeight;               // the group box's own height
  int frameWidth, frameHeight;      // the button frame's own size
  int buttonWidth, buttonHeight;    // the insert button's own size
};

struct BrowserLayout {
  CRect groupBox, libraries, preview, verticalBar, horizontalBar, frame, info, blocks, insert,
      close;
};

// Integer arithmetic throughout, as the window does it.
BrowserLayout LayOutBrowser(const BrowserLayoutInput& in);

}  // namespace vexo
