// Slides in the lists that show them as icons: a slide drawn into a square memory bitmap, each
// line with a pen of its own; the list's image list and columns; the preview frame painted.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "host/gi/slide_square.h"
#include "host/win/controls_basic.h"
#include "host/win/controls_report.h"
#include "host/win/image_list.h"
#include "host/win/paint.h"

// Draws on a device context, selecting a pen of the line's colour for each line.
class CSlideCanvas : public AcGiSlideCanvas {
 public:
  explicit CSlideCanvas(CDC& dc) : dc_(dc) {}
  void moveTo(int x, int y) override;
  void lineTo(int x, int y, std::uint32_t rgb) override;

 private:
  CDC& dc_;
};

// The slide drawn on white in a memory context of side × side pixels; null when the bytes are no
// level-2 slide.
std::unique_ptr<CDC> pxaRenderSlideBitmap(std::span<const std::uint8_t> slide, int side,
                                          AcGiSlideFillMarker marker);

inline constexpr int kSlideIconSize = 32;

// Gives the list a new image list of 32 × 32 icons (room for a thousand, growing by a thousand)
// and, emptied, its two columns: the name column (10 w + 15 pixels) and the other (20 w + 15),
// w the list's width of "1".
void pxaInitSlideList(CListCtrl& list, CImageList& icons, const wchar_t* nameColumn,
                      const wchar_t* otherColumn);

// Copies the bitmap into the preview frame at (1, 1), inside the frame's border.
void pxaPaintSlidePreview(CStatic& frame, const CDC& bitmap);
