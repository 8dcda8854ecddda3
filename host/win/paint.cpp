/*
 * Draws into a pixel buffer in memory and keeps, beside the pixels, a list of the strokes that
 * made them. Lines, fills and copies are clipped to the buffer, while the list records lines and
 * fills as they were asked for. A CClientDC sizes its buffer to the control's client area and
 * hands the control the pixels and the joined stroke text when it is destroyed, so nothing reaches
 * the control before then.
 */
#include "host/win/paint.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "host/win/controls_basic.h"

namespace {

constexpr COLORREF kButtonFace = RGB(240, 240, 240);
constexpr COLORREF kWhite = RGB(255, 255, 255);

CString hex(COLORREF colour) {
  CString text;
  text.Format(L"#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  return text;
}

// A colour as the picture holds it: opaque, red, green, blue.
std::uint32_t packedPixel(COLORREF colour) {
  // RGB(255, 0, 0) is 0x000000FF as a colour and becomes 0xFFFF0000 here: red and blue change
  // places and the alpha byte is filled.
  return 0xFF000000u | (std::uint32_t(GetRValue(colour)) << 16) |
         (std::uint32_t(GetGValue(colour)) << 8) | std::uint32_t(GetBValue(colour));
}

}  // namespace

COLORREF GetSysColor(int index) { return index == COLOR_BTNFACE ? kButtonFace : kWhite; }

BOOL CPen::CreatePen(int, int width, COLORREF colour) {
  width_ = width;
  colour_ = colour;
  return TRUE;
}

BOOL CDC::CreateCompatibleBitmap(int width, int height) {
  if (width < 0 || height < 0) return FALSE;
  resize(width, height, kWhite);
  return TRUE;
}

void CDC::resize(int width, int height, COLORREF background) {
  picture_.width = std::uint32_t(std::max(width, 0));
  picture_.height = std::uint32_t(std::max(height, 0));
  picture_.pixels.assign(std::size_t(picture_.width) * picture_.height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixel(x, y, background);
}

void CDC::pixel(int x, int y, COLORREF colour) {
  if (x < 0 || y < 0 || x >= int(picture_.width) || y >= int(picture_.height)) return;
  picture_.pixels[std::size_t(y) * picture_.width + x] = packedPixel(colour);
}

// The pen is borrowed: the context keeps the pointer, so the pen must outlive its selection. Null
// brings back the black default.
CPen* CDC::SelectObject(CPen* pen) { return std::exchange(pen_, pen); }

void CDC::MoveTo(int x, int y) { x_ = x, y_ = y; }

BOOL CDC::LineTo(int x, int y) {
  const COLORREF colour = pen_ ? pen_->colour() : RGB(0, 0, 0);
  strokes_.push_back({false, x_, y_, x, y, colour});
  const std::uint32_t packed = packedPixel(colour);
  const int width = int(picture_.width), height = int(picture_.height);
  // With both ends inside, the pixels between are too, so the loop can skip the test for each
  // pixel.
  const bool inside = std::min({x_, x, y_, y}) >= 0 && std::max(x_, x) < width &&
                      std::max(y_, y) < height;
  // Bresenham from the current point, the end point left out.
  int cx = x_, cy = y_;
  const int dx = std::abs(x - cx), dy = -std::abs(y - cy);
  const int sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
  // From (0,0) to (3,1), dx is 3, dy is -1 and the error starts at 2. The pixels set are (0,0),
  // (1,0) and (2,1); the loop stops on (3,1) without setting it.
  int error = dx + dy;
  while (cx != x || cy != y) {
    if (inside || (cx >= 0 && cy >= 0 && cx < width && cy < height))
      picture_.pixels[std::size_t(cy) * picture_.width + cx] = packed;
    const int twice = 2 * error;
    if (twice >= dy) error += dy, cx += sx;
    if (twice <= dx) error += dx, cy += sy;
  }
  x_ = x, y_ = y;
  return TRUE;
}

std::vector<CString> CDC::strokes() const {
  std::vector<CString> named;
  named.reserve(strokes_.size());
  for (const Stroke& s : strokes_) {
    CString stroke;
    stroke.Format(s.fill ? L"fill %d,%d-%d,%d " : L"line %d,%d-%d,%d ", s.x1, s.y1, s.x2, s.y2);
    named.push_back(stroke + hex(s.colour));
  }
  return named;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF colour) {
  // Recorded even when the rectangle is empty or lies outside the picture. The right and bottom
  // edges are left unpainted.
  strokes_.push_back({true, rect.left, rect.top, rect.right, rect.bottom, colour});
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x) pixel(x, y, colour);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, const CDC* source, int sx, int sy, DWORD) {
  if (!source) return FALSE;
  const AcGiPicture& from = source->picture_;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      const int fx = sx + column, fy = sy + row;
      const int tx = x + column, ty = y + row;
      // Clipped pixel by pixel on both sides, so where the area overhangs the source the target
      // stays as it was.
      if (fx < 0 || fy < 0 || fx >= int(from.width) || fy >= int(from.height)) continue;
      if (tx < 0 || ty < 0 || tx >= int(picture_.width) || ty >= int(picture_.height)) continue;
      picture_.pixels[std::size_t(ty) * picture_.width + tx] =
          from.pixels[std::size_t(fy) * from.width + fx];
    }
  // The source's strokes join the list unchanged, in its own coordinates, so a control painted
  // through a memory context is still named by what was drawn there.
  strokes_.insert(strokes_.end(), source->strokes_.begin(), source->strokes_.end());
  return TRUE;
}

CClientDC::CClientDC(CStatic* control) : control_(control) {
  CRect client;
  if (control_) control_->GetClientRect(&client);
  resize(client.Width(), client.Height(), kWhite);
}

CClientDC::~CClientDC() {
  if (!control_) return;
  CString name;
  for (const CString& stroke : strokes()) name += (name.IsEmpty() ? L"" : L"; ") + stroke;
  control_->SetPicture(std::make_shared<const AcGiPicture>(picture()), name);
}
