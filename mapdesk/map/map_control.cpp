/*
 * Keeps the view as a centre, a window size in pixels and the map units per pixel; the extent, the
 * scale and the picture view are all worked out from these. For a drawing, shownLists walks the
 * layers from the bottom up through collectLayer and gathers pointers to display lists in painting
 * order. Some lists belong to the layers and the rest to the caller's storage, so both must
 * outlive the renderer's use of the pointers.
 */
#include "mapdesk/map/map_control.h"

#include <algorithm>

#include "mapdesk/map/map_drawing.h"
#include "mapdesk/map/symbol_drawing.h"

namespace {
constexpr double kMetresPerInch = 0.0254;
constexpr double kPointsPerInch = 72;
}  // namespace

void MapControl::setWindowSize(int width, int height) {
  // At least one pixel each way keeps setExtent from dividing by zero. The centre and the pixel
  // size stay, so a resized window shows more or less of the map at the same scale.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

MapExtent MapControl::extent() const {
  const double halfWidth = width_ * pixelSize_ / 2, halfHeight = height_ * pixelSize_ / 2;
  return {centerX_ - halfWidth, centerY_ - halfHeight, centerX_ + halfWidth,
          centerY_ + halfHeight};
}

void MapControl::setExtent(const MapExtent& extent) {
  // The larger ratio makes both axes fit: an extent of 200 by 100 in a window of 100 by 100 pixels
  // gives 2 units per pixel and shows 200 by 200.
  const double size = std::max(extent.width() / width_, extent.height() / height_);
  // Written as a negation so that NaN is turned away along with zero; the view then stays as it
  // was.
  if (!(size > 0)) return;
  centerX_ = extent.centerX();
  centerY_ = extent.centerY();
  pixelSize_ = size;
}

MapExtent MapControl::fullExtent() const {
  MapExtent whole;
  for (const auto& layer : layers_) whole = whole.united(layer->extent());
  if (whole.isEmpty()) return {0, 0, 1, 1};
  // A single point or a straight line across one axis still shows a square around it.
  const double side = std::max(whole.width(), whole.height());
  if (!(whole.width() > 0) || !(whole.height() > 0)) {
    const double half = side > 0 ? side / 2 : 0.5;
    return {whole.centerX() - half, whole.centerY() - half, whole.centerX() + half,
            whole.centerY() + half};
  }
  return whole;
}

// Pixels per metre of screen times map metres per pixel: a pixel size of 1 gives 96 / 0.0254,
// about 1:3780.
double MapControl::mapScale() const { return pixelSize_ * kScreenDpi / kMetresPerInch; }

void MapControl::setMapScale(double scale) {
  if (scale > 0) pixelSize_ = scale * kMetresPerInch / kScreenDpi;
}

AcGePoint3d MapControl::toMapPoint(double x, double y) const {
  const MapExtent shown = extent();
  return {shown.xmin + x * pixelSize_, shown.ymax - y * pixelSize_, 0};
}

void MapControl::addLayer(std::unique_ptr<MapLayer> layer, int index) {
  // Must be asked before the insertion, after which the list is never empty.
  const bool first = layers_.empty();
  index = std::clamp(index, 0, static_cast<int>(layers_.size()));
  layers_.insert(layers_.begin() + index, std::move(layer));
  if (first) setExtent(fullExtent());
}

void MapControl::clearLayers() { layers_.clear(); }

AcPlPictureView MapControl::pictureView(int factor) const {
  AcPlPictureView view;
  view.center = {centerX_, centerY_};
  view.height = height_ * pixelSize_;
  view.widthPixels = width_ * factor;
  view.heightPixels = height_ * factor;
  return view;
}

AcPlPictureOptions MapControl::pictureOptions(double dotsPerInch) const {
  AcPlPictureOptions options;
  options.background = backColor;
  options.dotsPerInch = dotsPerInch;
  return options;
}

void MapControl::collectLayer(const MapLayer& layer, double scale,
                              std::vector<std::unique_ptr<AcGiDisplayList>>& storage,
                              std::vector<const AcGiDisplayList*>& lists,
                              AcGiDisplayList& labels) const {
  if (!layer.visible() || !layer.shownAtScale(scale)) return;
  // Reached only when the layer itself is shown, so a hidden group hides its children. They run in
  // reverse because index 0 is the top and the lists go bottom first.
  for (auto child = layer.children().rbegin(); child != layer.children().rend(); ++child)
    collectLayer(**child, scale, storage, lists, labels);
  // Markers keep their size on the screen: their radius in map units follows the scale.
  const double radius = layer.symbol.markerSize / 2 / 25.4 * kScreenDpi * pixelSize_;
  auto markers = std::make_unique<AcGiDisplayList>();
  const SymbolScaling scaling = symbolScalingOf(layer, referenceScale, scale);
  if (layer.renderer) {
    drawRenderedFeatures(layer, scaling, *markers);
  } else {
    // This points into the layer, with no copy made, so the layer must stay unchanged until the
    // lists are painted.
    if (!layer.shapes().primitives.empty()) lists.push_back(&layer.shapes());
    for (const AcGePoint3d& point : layer.points())
      addMapMarker(*markers, point, radius, layer.symbol.fillColor);
  }
  drawLabels(layer, scaling, labels);
  drawSelected(layer.selectedShapes, radius, *markers);
  if (markers->primitives.empty()) return;
  // The raw pointer is taken before the move empties the owner; the list itself does not move, so
  // the pointer stays good.
  lists.push_back(markers.get());
  storage.push_back(std::move(markers));
}

void MapControl::shownLists(std::vector<std::unique_ptr<AcGiDisplayList>>& storage,
                              std::vector<const AcGiDisplayList*>& lists) const {
  const double scale = mapScale();
  // Labels are drawn over every layer, as a map labels.
  auto labels = std::make_unique<AcGiDisplayList>();
  for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer)
    collectLayer(**layer, scale, storage, lists, *labels);
  if (!labels->primitives.empty()) {
    lists.push_back(labels.get());
    storage.push_back(std::move(labels));
  }
  if (highlights.empty()) return;
  auto marks = std::make_unique<AcGiDisplayList>();
  const double mapUnitsPerPoint = kScreenDpi / kPointsPerInch * pixelSize_;
  drawHighlights(highlights, scale, mapUnitsPerPoint, *marks);
  lists.push_back(marks.get());
  storage.push_back(std::move(marks));
}

Acad::ErrorStatus MapControl::renderPixels(std::vector<std::uint32_t>& pixels) const {
  return renderPixels(1, pixels);
}

Acad::ErrorStatus MapControl::renderPixels(int factor, std::vector<std::uint32_t>& pixels) const {
  std::vector<std::unique_ptr<AcGiDisplayList>> storage;
  std::vector<const AcGiDisplayList*> lists;
  shownLists(storage, lists);
  // Pixels and dots per inch grow by the same factor, so the picture keeps its size in inches and
  // only gets finer.
  return acplRenderPixels(lists, pictureView(factor), pixels,
                          pictureOptions(kScreenDpi * factor));
}

Acad::ErrorStatus MapControl::writePicture(const std::string& path, AcPlPictureFormat format,
                                           int factor, double dotsPerInch,
                                           AcPlPictureReport* report) const {
  std::vector<std::unique_ptr<AcGiDisplayList>> storage;
  std::vector<const AcGiDisplayList*> lists;
  shownLists(storage, lists);
  AcPlPictureOptions options = pictureOptions(dotsPerInch);
  options.format = format;
  return acplWritePicture(lists, pictureView(factor), path, options, report);
}
