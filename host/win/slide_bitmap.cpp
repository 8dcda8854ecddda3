/*
 * Renders slides into memory device contexts, prepares the icon list and copies a rendered bitmap
 * to a preview frame. The slide drawing calls CSlideCanvas, which passes each move and line on to
 * the device context.
 */
#include "host/win/slide_bitmap.h"

void CSlideCanvas::moveTo(int x, int y) { dc_.MoveTo(x, y); }

void CSlideCanvas::lineTo(int x, int y, std::uint32_t rgb) {
  // The colour comes as 0xRRGGBB: 0xFF8000 is split into 255, 128, 0.
  CPen pen(PS_SOLID, 1, RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
  CPen* previous = dc_.SelectObject(&pen);
  dc_.LineTo(x, y);
  // The pen is a local, so the context must let go of it before it is destroyed.
  dc_.SelectObject(previous);
}

std::unique_ptr<CDC> pxaRenderSlideBitmap(std::span<const std::uint8_t> slide, int side,
                                          AcGiSlideFillMarker marker) {
  auto dc = std::make_unique<CDC>();
  dc->CreateCompatibleDC();
  if (side <= 0 || !dc->CreateCompatibleBitmap(side, side)) return nullptr;
  CSlideCanvas canvas(*dc);
  if (!acgiDrawSlideSquare(slide, side, marker, canvas)) return nullptr;
  return dc;
}

void pxaInitSlideList(CListCtrl& list, CImageList& icons, const wchar_t* nameColumn,
                      const wchar_t* otherColumn) {
  constexpr int kIconRoom = 1000;
  icons.DeleteImageList();
  icons.Create(kSlideIconSize, kSlideIconSize, ILC_COLOR8, kIconRoom, kIconRoom);
  list.SetImageList(&icons, LVSIL_NORMAL);
  list.DeleteAllItems();
  // The remaining columns shift down after each deletion, so column 0 is deleted until that fails.
  while (list.DeleteColumn(0)) {}
  const int w = list.GetStringWidth(L"1");
  list.InsertColumn(0, nameColumn, LVCFMT_LEFT, 10 * w + 15);
  list.InsertColumn(1, otherColumn, LVCFMT_LEFT, 20 * w + 15);
}

void pxaPaintSlidePreview(CStatic& frame, const CDC& bitmap) {
  const AcGiPicture& picture = bitmap.picture();
  CPaintDC dc(&frame);
  dc.BitBlt(1, 1, int(picture.width), int(picture.height), &bitmap, 0, 0, SRCCOPY);
}
