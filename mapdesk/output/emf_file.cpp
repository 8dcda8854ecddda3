/*
 * Replays a list of shapes, in order, as GDI calls on a libEMF metafile device and then puts the
 * finished file in the target's place. writeEmfFile opens the device on a temporary name,
 * drawEmfShape picks the calls for a shape's kind, and the rename comes last, so the target
 * changes only after the metafile has been closed. Pens and brushes belong to an EmfPens for the
 * length of one shape, while a text selects and deletes its own font. Ellipses, images and texts
 * with an unexpected number of points are skipped without an error.
 */
#include "mapdesk/output/emf_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <libEMF/emf.h>
// libEMF's min and max macros would stand for the standard library's names.
#undef min
#undef max

namespace {

// libEMF's handles are numbers; 0 is none.
constexpr HPEN kNoPen = 0;
constexpr HBRUSH kNoBrush = 0;
constexpr HDC kNoDevice = 0;

// A COLORREF keeps red in its lowest byte, the reverse of 0xRRGGBB, so the channels are taken
// apart and put together again: 0xFF8000 becomes RGB(255, 128, 0), which is 0x0080FF.
COLORREF emfColorOf(std::uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

std::vector<POINT> emfPointsOf(const EmfShape& shape) {
  std::vector<POINT> points;
  points.reserve(shape.points.size());
  for (const auto& [x, y] : shape.points) points.push_back(POINT{x, y});
  return points;
}

// Selects a pen and a brush for one shape and deletes them after it.
class EmfPens {
 public:
  // Takes ownership of the pen and brush. A missing one is replaced by the null stock object,
  // because the device's default black pen or white brush would otherwise outline a fill or fill
  // an ellipse in the wrong colour.
  EmfPens(HDC dc, HPEN pen, HBRUSH brush) : dc_(dc), pen_(pen), brush_(brush) {
    oldPen_ = SelectObject(dc_, pen_ ? static_cast<HGDIOBJ>(pen_) : GetStockObject(NULL_PEN));
    oldBrush_ =
        SelectObject(dc_, brush_ ? static_cast<HGDIOBJ>(brush_) : GetStockObject(NULL_BRUSH));
  }
  ~EmfPens() {
    // The old objects go back first, since GDI objects must not be deleted while they are selected
    // into a device.
    SelectObject(dc_, oldPen_);
    SelectObject(dc_, oldBrush_);
    if (pen_) DeleteObject(pen_);
    if (brush_) DeleteObject(brush_);
  }
  // A copy would delete the same two handles a second time.
  EmfPens(const EmfPens&) = delete;
  EmfPens& operator=(const EmfPens&) = delete;

 private:
  HDC dc_;
  HPEN pen_;
  HBRUSH brush_;
  HGDIOBJ oldPen_, oldBrush_;
};

void drawEmfImage(HDC dc, const EmfShape& shape) {
  if (shape.points.size() != 2 || shape.pixels.empty()) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = static_cast<LONG>(shape.imageWidth);
  info.bmiHeader.biHeight = -static_cast<LONG>(shape.imageHeight);  // rows from the top
  info.bmiHeader.biPlanes = 1;
  // With 32 bits a pixel the rows need no padding, and BI_RGB ignores the highest byte, so the
  // alpha of 0xAARRGGBB has no effect and the image covers what lies below it.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  const auto [left, top] = shape.points[0];
  const auto [right, bottom] = shape.points[1];
  // The image is stretched to the box between its corners: (10, 20) and (110, 70) give 100 × 50
  // pixels, whatever the image's own size.
  StretchDIBits(dc, left, top, right - left, bottom - top, 0, 0, shape.imageWidth,
                shape.imageHeight, shape.pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

// A text at its baseline's start, transparent over what lies below.
void drawEmfText(HDC dc, const EmfShape& shape) {
  if (shape.points.size() != 1 || shape.text.empty()) return;
  LOGFONTW font{};
  font.lfHeight = -shape.textHeight;  // the characters' height, not the cell's
  // GDI expects both angles to be equal in its default graphics mode. They count tenths of a
  // degree counterclockwise, so 900 runs straight up.
  font.lfEscapement = font.lfOrientation = shape.escapement;
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  // At most LF_FACESIZE - 1 units are copied, so the zeroed structure still ends the name with its
  // terminator.
  const std::size_t faceLength = std::min<std::size_t>(shape.face.size(), LF_FACESIZE - 1);
  std::copy_n(shape.face.begin(), faceLength, font.lfFaceName);
  HFONT handle = CreateFontIndirectW(&font);
  HGDIOBJ oldFont = SelectObject(dc, handle);
  SetTextColor(dc, emfColorOf(shape.color));
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_BASELINE | TA_LEFT);
  // WCHAR and char16_t are distinct types, hence the copy. The length is passed on its own, so no
  // terminator is needed.
  std::vector<WCHAR> units(shape.text.begin(), shape.text.end());
  ExtTextOutW(dc, shape.points[0].first, shape.points[0].second, 0, nullptr, units.data(),
              static_cast<UINT>(units.size()), nullptr);
  SelectObject(dc, oldFont);
  DeleteObject(handle);
}

void drawEmfShape(HDC dc, const EmfShape& shape) {
  const std::vector<POINT> points = emfPointsOf(shape);
  switch (shape.kind) {
    case EmfShape::kLine: {
      // The case's braces end the life of pens right after the drawing call, which frees the pen
      // before the next shape.
      EmfPens pens(dc, CreatePen(PS_SOLID, shape.width, emfColorOf(shape.color)), kNoBrush);
      Polyline(dc, points.data(), static_cast<INT>(points.size()));
      break;
    }
    case EmfShape::kFill: {
      EmfPens pens(dc, kNoPen, CreateSolidBrush(emfColorOf(shape.color)));
      Polygon(dc, points.data(), static_cast<INT>(points.size()));
      break;
    }
    case EmfShape::kEllipse: {
      if (points.size() != 2) break;
      EmfPens pens(dc, kNoPen, CreateSolidBrush(emfColorOf(shape.color)));
      Ellipse(dc, points[0].x, points[0].y, points[1].x, points[1].y);
      break;
    }
    case EmfShape::kImage:
      drawEmfImage(dc, shape);
      break;
    case EmfShape::kText:
      drawEmfText(dc, shape);
      break;
  }
}

}  // namespace

bool writeEmfFile(const std::string& path, int width, int height, double dotsPerInch,
                  const std::vector<EmfShape>& shapes, std::string& why) {
  // Lying beside the target, the temporary file is in the same folder, so the rename does not have
  // to cross file systems.
  const std::string temporary = path + ".writing";
  // The frame in hundredths of a millimetre.
  const RECT frame{0, 0, static_cast<LONG>(width / dotsPerInch * 2540),
                   static_cast<LONG>(height / dotsPerInch * 2540)};
  // The frame gives the picture its physical size: 3840 pixels at 384 dots per inch are 10 inches,
  // or 25400 hundredths of a millimetre. The resolution is a divisor and must be above zero.
  HDC dc = CreateEnhMetaFileA(kNoDevice, temporary.c_str(), &frame, nullptr);
  if (!dc) {
    why = "the file cannot be written";
    return false;
  }
  for (const EmfShape& shape : shapes) drawEmfShape(dc, shape);
  HENHMETAFILE written = CloseEnhMetaFile(dc);
  if (!written) {
    std::remove(temporary.c_str());
    why = "the file cannot be written";
    return false;
  }
  // This releases the handle only; the metafile on disk stays for the rename.
  DeleteEnhMetaFile(written);
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (!error) return true;
  // The removal reuses error, whose value is no longer needed: the result is already a failure.
  std::filesystem::remove(temporary, error);
  why = "the file cannot be replaced";
  return false;
}
