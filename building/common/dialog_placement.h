// What the module's modeless dialogs share: their place at the top-left corner of the drawing
// view as they are created, and the pictures of their buttons.
#pragma once

#include <memory>

#include "host/win/icon.h"
#include "host/win/window.h"

namespace building {

// Places the window at its created size, given in dialog units of the dialogs' font.
void placeModelessWindow(CWnd* window, int widthUnits, int heightUnits);

// A button picture by its bitmap number, from the installation's image folder ("building/N.png"),
// its light grey made transparent; null when the picture is missing.
std::shared_ptr<PxaIconImage> buttonPicture(int bitmap);

}  // namespace building
