// Adding data files to the map: shapefiles, CAD drawings GDAL reads, or images, one kind per
// choice.
#pragma once

#include <functional>
#include <vector>

#include "host/base/cstring.h"

class MapControl;

// The chosen files sorted by kind, in the order chosen: shapefiles by name without ".shp",
// drawings (dwg, dxf, dgn) and images (anything else) by file name.
struct ChosenDataFiles {
  CString folder;  // of the first file
  std::vector<CString> shapefiles, drawings, images;
};
ChosenDataFiles SortChosenFiles(const std::vector<CString>& paths);

// Where the loaders report ("数据库连接失败!" for a folder that does not open).
using StatusReport = std::function<void(const CString&)>;

// Loads the one kind a choice adds: the shapefiles when there are any, else the drawings, else
// the images; each layer goes on top. Returns how many layers were added.
int AddChosenFiles(MapControl& map, const ChosenDataFiles& files, const StatusReport& report);

int AddShapefiles(MapControl& map, const CString& folder, const std::vector<CString>& names,
                  const StatusReport& report);
// A drawing that does not open is skipped.
int AddDrawings(MapControl& map, const CString& folder, const std::vector<CString>& names,
                const StatusReport& report);
// All in one group "影像数据", or none when any of them does not open.
int AddImages(MapControl& map, const CString& folder, const std::vector<CString>& names);
