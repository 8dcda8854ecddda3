// A part of a picture painted into a picture frame, as a preview shows one cell of a sheet.
#pragma once

#include "host/gi/picture_file.h"
#include "host/win/controls_basic.h"

// Paints the frame's rectangle `rect` with the background and, inside it less one pixel on each
// side, the part of the picture scaled to fill it; the frame keeps the painting under the name.
// False (the frame untouched) when the rectangle leaves no inside or the part is empty.
bool pxaPaintPicturePart(CStatic& frame, const CRect& rect, const AcGiPicture& picture,
                         const CRect& part, COLORREF background, const CString& name);
// Paints the frame's rectangle with the background alone.
void pxaPaintBackground(CStatic& frame, const CRect& rect, COLORREF background,
                        const CString& name);
