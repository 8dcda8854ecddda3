#include "mapdesk/output/emf_export.h"

#include <algorithm>
#include <cmath>

#include "host/base/codepage.h"
#include "mapdesk/map/map_control.h"
#include "mapdesk/output/emf_file.h"

namespace {

// Map points to the picture's pixels.
class EmfPlacement {
 public:
  explicit EmfPlacement(const AcPlPictureView& view)
      : view_(view), pixelSize_(view.height / view.heightPixels) {}
  std::pair<int, int> operator()(double x, double y) const {
    return {static_cast<int>(std::lround((x - view_.center.x) / pixelSize_ + view_.widthPixels / 2.0)),
            static_cast<int>(std::lround(view_.heightPixels / 2.0 - (y - view_.center.y) / pixelSize_))};
  }

 private:
  AcPlPictureView view_;
  double pixelSize_;
};

std::uint32_t emfColorOf(const AcGiCapturedTraits& traits) {
  return std::uint32_t(traits.color.red()) << 16 | std::uint32_t(traits.color.green()) << 8 |
         traits.color.blue();
}

int emfLineWidth(const AcGiCapturedTraits& traits, double dotsPerInch) {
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
      if (!filled && !polygon->points.empty()) shape.points.push_back(shape.points.front());
    } else if (const auto* circle = acgiShapeIf<AcGiCirclePrimitive>(primitive.shape)) {
      shape.kind = EmfShape::kEllipse;
      const double r = circle->radius;
      shape.points = {place(circle->center.x - r, circle->center.y + r),
                      place(circle->center.x + r, circle->center.y - r)};
    } else if (const auto* image = acgiShapeIf<AcGiImagePrimitive>(primitive.shape)) {
      shape.kind = EmfShape::kImage;
      const AcGePoint3d far = image->position + image->u + image->v;
      shape.points = {place(image->position.x, far.y), place(far.x, image->position.y)};
      shape.imageWidth = image->width;
      shape.imageHeight = image->height;
      shape.pixels = image->pixels;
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
  std::vector<std::unique_ptr<AcGiDisplayList>> storage;
  std::vector<const AcGiDisplayList*> lists;
  map.shownLists(storage, lists);
  const EmfPlacement place(view);
  for (const AcGiDisplayList* list : lists) addEmfShapes(*list, place, dotsPerInch, shapes);
  std::string reason;
  if (writeEmfFile(wideToUtf8(path.str()), view.widthPixels, view.heightPixels, dotsPerInch,
                   shapes, reason))
    return true;
  why = CString(utf8ToWideLenient(reason));
  return false;
}
