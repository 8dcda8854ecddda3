// The map: its layers (top first), the extent shown in a window of a size in pixels, the scale,
// the background and the highlight list, drawn by the host's renderer. Knows nothing of Qt.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/base/status.h"
#include "host/ge/point3d.h"
#include "host/plot/picture.h"
#include "mapdesk/map/highlights.h"
#include "mapdesk/map/map_extent.h"
#include "mapdesk/map/map_layer.h"

class MapControl {
 public:
  // Screen pixels per inch at which the scale is reckoned; map units are metres.
  static constexpr double kScreenDpi = 96;

  // Map units by the platform's codes: 9 is metres.
  static constexpr int kUnitsMetres = 9;

  CString name = L"图层";
  std::uint32_t backColor = 0xFFFFFF;  // 0xRRGGBB
  int units = 0;  // unknown until set
  // The scale at which layers scaling their symbols show them at their own sizes; 0: none.
  double referenceScale = 0;
  std::vector<MapGeometry> highlights;

  void setWindowSize(int width, int height);
  int windowWidth() const { return width_; }
  int windowHeight() const { return height_; }

  // The extent the window shows; setting one shows it whole, centred.
  MapExtent extent() const;
  void setExtent(const MapExtent& extent);
  // What every layer holds together; a unit square when the map holds nothing.
  MapExtent fullExtent() const;
  // The scale denominator of the window on the screen.
  double mapScale() const;
  void setMapScale(double scale);
  // The map point under a window pixel (x right, y down from the top left).
  AcGePoint3d toMapPoint(double x, double y) const;

  // Adds at the index (0 is the top); the first layer of an empty map shows it whole.
  void addLayer(std::unique_ptr<MapLayer> layer, int index = 0);
  std::vector<std::unique_ptr<MapLayer>>& layers() { return layers_; }
  const std::vector<std::unique_ptr<MapLayer>>& layers() const { return layers_; }
  void clearLayers();

  // The window as a picture of `factor` times its size.
  AcPlPictureView pictureView(int factor = 1) const;
  // The window's pixels (0xAARRGGBB, rows from the top).
  Acad::ErrorStatus renderPixels(std::vector<std::uint32_t>& pixels) const;
  // The window drawn `factor` times its size into a picture file, its dots per inch given.
  Acad::ErrorStatus writePicture(const std::string& path, AcPlPictureFormat format, int factor,
                                 double dotsPerInch, AcPlPictureReport* report = nullptr) const;
  // The pixels of the window drawn `factor` times its size.
  Acad::ErrorStatus renderPixels(int factor, std::vector<std::uint32_t>& pixels) const;
  // The lists to paint, bottom first: the shown layers, their labels, then the highlights
  // (storage keeps those made for this drawing).
  void shownLists(std::vector<std::unique_ptr<AcGiDisplayList>>& storage,
                  std::vector<const AcGiDisplayList*>& lists) const;

 private:
  void collectLayer(const MapLayer& layer, double scale,
                    std::vector<std::unique_ptr<AcGiDisplayList>>& storage,
                    std::vector<const AcGiDisplayList*>& lists, AcGiDisplayList& labels) const;
  AcPlPictureOptions pictureOptions(double dotsPerInch) const;

  std::vector<std::unique_ptr<MapLayer>> layers_;
  int width_ = 1, height_ = 1;
  double centerX_ = 0.5, centerY_ = 0.5;
  double pixelSize_ = 1;  // map units per window pixel
};
