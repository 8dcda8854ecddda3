/*
 * Writes the map as an enhanced metafile by flattening it into one list of shapes in pixels.
 * ExportMapEmf puts the background first, then converts the primitives of each shown display list
 * in order, and hands the list to writeEmfFile. The order of the list is the painting order, so it
 * must be kept. One EmfPlacement per picture turns map coordinates into pixels; EmfTextShape makes
 * its own from the view, so a text can also be converted alone.
 */
#include "mapdesk/output/emf_export.h"

#include <algorithm>
#include <cmath>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/gi/fonts.h"
#include "mapdesk/map/map_control.h"
#include "mapdesk/output/emf_file.h"

namespace {

// Map points to the picture's pixels.
class EmfPlacement {
 public:
  // Map units per pixel come from the height and serve both directions, so shapes aren't
  // stretched. The view's heightPixels must not be zero.
  explicit EmfPlacement(const AcPlPictureView& view)
      : view_(view), pixelSize_(view.height / view.heightPixels) {}
  // Pixel rows count downwards while map y grows upwards, hence the swapped subtraction. With the
  // centre at (100, 200), a height of 50 over 500 pixels and a width of 800 pixels, the point
  // (110, 205) lands on (500, 200).
  std::pair<int, int> operator()(double x, double y) const {
    return {static_cast<int>(std::lround((x - view_.center.x) / pixelSize_ + view_.widthPixels / 2.0)),
            static_cast<int>(std::lround(view_.heightPixels / 2.0 - (y - view_.center.y) / pixelSize_))};
  }
  double pixelSize() const { return pixelSize_; }
  const AcPlPictureView& view() const { return view_; }

 private:
  AcPlPictureView view_;
  double pixelSize_;
};

std::uint32_t emfColorOf(const AcGiCapturedTraits& traits) {
  return std::uint32_t(traits.color.red()) << 16 | std::uint32_t(traits.color.green()) << 8 |
         traits.color.blue();
}

int emfLineWidth(const AcGiCapturedTraits& traits, double dotsPerInch) {
  // Line weights are hundredths of a millimetre; zero and the negative special values end as one
  // pixel. A weight of 50 at 300 dots per inch is 0.5 / 25.4 * 300, rounded to 6 pixels.
  const double millimetres = traits.lineWeight > 0 ? int(traits.lineWeight) / 100.0 : 0;
  return std::max(1, static_cast<int>(std::lround(millimetres / 25.4 * dotsPerInch)));
}

EmfShape emfOutline(const std::vector<AcGePoint3d>& points, const EmfPlacement& place,
                    EmfShape::Kind kind) {
  EmfShape shape;
  shape.kind = kind;
  for (const AcGePoint3d& point : points) shape.points.push_back(place(point.x, point.y));
  return shape;
}

// A font file's name without its folder and extension.
std::wstring stemOf(const std::wstring& font) {
  const CString name = fileNameOf(font.c_str());
  // A dot in first place is part of the name, not the start of an extension.
  const int dot = name.ReverseFind(L'.');
  return (dot > 0 ? name.Left(dot) : name).str();
}

// The face a metafile names for a text's font: the Chinese names of the host's two CJK fonts, else
// the style's own font name, else the standard font's.
std::u16string emfFaceOf(const AcGiTextPrimitive& text) {
  for (const wchar_t* face : {L"宋体", L"黑体"}) {
    AcGiFontFile file;
    // The text carries a font file rather than a face, so each face is resolved to its file and
    // the files are compared.
    if (acgiFindFontFile(face, file) && file == text.font) return wideToUtf16(face);
  }
  if (text.styled && !text.styleFont.empty())
    return wideToUtf16(stemOf(text.styleFont));
  return wideToUtf16(L"黑体");
}

}  // namespace

EmfShape EmfTextShape(const AcGiTextPrimitive& text, const AcPlPictureView& view) {
  const EmfPlacement place(view);
  EmfShape shape;
  shape.kind = EmfShape::kText;
  shape.points = {place(text.position.x, text.position.y)};
  shape.text = wideToUtf16(text.text);
  shape.face = emfFaceOf(text);
  // Very small text is kept at one pixel, so the height never becomes zero.
  shape.textHeight = std::max(1, static_cast<int>(std::lround(text.height / place.pixelSize())));
  const double degrees = std::atan2(text.direction.y, text.direction.x) * 180 / M_PI;
  // Escapement is in tenths of a degree, counter-clockwise: a text running straight up, direction
  // (0, 1), gives 900.
  shape.escapement = static_cast<int>(std::lround(degrees * 10));
  return shape;
}

namespace {

void addEmfShapes(const AcGiDisplayList& list, const EmfPlacement& place, double dotsPerInch,
                  std::vector<EmfShape>& shapes) {
  for (const AcGiPrimitive& primitive : list.primitives) {
    const AcGiCapturedTraits& traits = *primitive.traits;
    const bool filled = traits.fillType == kAcGiFillAlways;
    EmfShape shape;
    if (const auto* line = acgiShapeIf<AcGiPolylinePrimitive>(primitive.shape)) {
      shape = emfOutline(line->points, place, EmfShape::kLine);
    } else if (const auto* polygon = acgiShapeIf<AcGiPolygonPrimitive>(primitive.shape)) {
      shape = emfOutline(polygon->points, place, filled ? EmfShape::kFill : EmfShape::kLine);
      // An unfilled polygon is written as a line, which needs its first point again to close.
      if (!filled && !polygon->points.empty()) shape.points.push_back(shape.points.front());
    } else if (const auto* circle = acgiShapeIf<AcGiCirclePrimitive>(primitive.shape)) {
      shape.kind = EmfShape::kEllipse;
      const double r = circle->radius;
      // The box's corners, top left first: the larger map y is the smaller pixel row.
      shape.points = {place(circle->center.x - r, circle->center.y + r),
                      place(circle->center.x + r, circle->center.y - r)};
    } else if (const auto* image = acgiShapeIf<AcGiImagePrimitive>(primitive.shape)) {
      shape.kind = EmfShape::kImage;
      // The corner opposite the position. With u to the right and v upwards, the pair below is
      // again top left, then bottom right.
      const AcGePoint3d far = image->position + image->u + image->v;
      shape.points = {place(image->position.x, far.y), place(far.x, image->position.y)};
      shape.imageWidth = image->width;
      shape.imageHeight = image->height;
      shape.pixels = image->pixels;
    } else if (const auto* text = acgiShapeIf<AcGiTextRef>(primitive.shape)) {
      // The primitive holds only an index into the texts of its own list, so it can't be read with
      // another list.
      shape = EmfTextShape(list.texts[text->index], place.view());
    } else {
      continue;  // the map draws no other shapes
    }
    shape.color = emfColorOf(traits);
    shape.width = emfLineWidth(traits, dotsPerInch);
    shapes.push_back(std::move(shape));
  }
}

}  // namespace

bool ExportMapEmf(const MapControl& map, const CString& path, int factor, double dotsPerInch,
                  CString& why) {
  const AcPlPictureView view = map.pictureView(factor);
  std::vector<EmfShape> shapes;
  // The background first, over the whole picture.
  EmfShape back;
  back.kind = EmfShape::kFill;
  back.color = map.backColor;
  back.points = {{0, 0}, {view.widthPixels, 0}, {view.widthPixels, view.heightPixels},
                 {0, view.heightPixels}};
  shapes.push_back(back);
  // Owns lists that the plain pointers in `lists` may refer to, so it has to outlive the loop over
  // them.
  std::vector<std::unique_ptr<AcGiDisplayList>> storage;
  std::vector<const AcGiDisplayList*> lists;
  map.shownLists(storage, lists);
  const EmfPlacement place(view);
  for (const AcGiDisplayList* list : lists) addEmfShapes(*list, place, dotsPerInch, shapes);
  std::string reason;
  if (writeEmfFile(wideToUtf8(path.str()), view.widthPixels, view.heightPixels, dotsPerInch,
                   shapes, reason))
    return true;
  // The reason is passed on only when writing fails; on success `why` is left untouched.
  why = CString(utf8ToWideLenient(reason));
  return false;
}
