/*
 * Sorts chosen paths by extension and turns one kind of them into map layers. SortChosenFiles
 * splits each path into folder and name, and AddChosenFiles hands the names of the first kind
 * present to its loader. The loaders join folder and name again, read the data and insert the
 * result at position 0 of the map. They differ on data that cannot be read: a shapefile still
 * gives an empty layer, a drawing is passed over, and an image calls off its whole group.
 */
#include "mapdesk/sources/add_data.h"

#include <filesystem>

#include "host/base/codepage.h"
#include "mapdesk/map/gdal_layers.h"
#include "mapdesk/map/map_control.h"
#include "mapdesk/sources/path_parts.h"

namespace {

constexpr const wchar_t* kFolderNotOpened = L"数据库连接失败!";

// An empty folder leaves the name relative; adding the slash would make it start at the root.
CString joinedPath(const CString& folder, const CString& name) {
  return folder.IsEmpty() ? name : folder + L"/" + name;
}

// The overload with an error code makes a missing or unreadable path false instead of throwing.
bool isFolder(const CString& path) {
  std::error_code error;
  return std::filesystem::is_directory(std::filesystem::path(wideToUtf8(path.str())), error);
}

// The number of layers already in the map picks the symbol, so it has to be asked for again before
// each layer is added.
MapSymbol nextSymbol(const MapControl& map) {
  return defaultMapSymbol(static_cast<int>(map.layers().size()));
}

}  // namespace

ChosenDataFiles SortChosenFiles(const std::vector<CString>& paths) {
  ChosenDataFiles files;
  if (paths.empty()) return files;
  files.folder = FolderOf(paths.front());
  for (const CString& path : paths) {
    const CString name = FileNameOf(path);
    const CString extension = ExtensionOf(name);
    // The four characters cut off are the dot and the extension: "roads.shp" becomes "roads", the
    // name under which the folder's dataset is asked for the table.
    if (extension.CompareNoCase(L"shp") == 0)
      files.shapefiles.push_back(name.Left(name.GetLength() - 4));
    else if (extension.CompareNoCase(L"dwg") == 0 || extension.CompareNoCase(L"dxf") == 0 ||
             extension.CompareNoCase(L"dgn") == 0)
      files.drawings.push_back(name);
    else
      files.images.push_back(name);
  }
  return files;
}

// Only one kind is loaded: two shapefiles chosen together with an image add the two shapefiles and
// leave the image out.
int AddChosenFiles(MapControl& map, const ChosenDataFiles& files, const StatusReport& report) {
  if (!files.shapefiles.empty()) return AddShapefiles(map, files.folder, files.shapefiles, report);
  if (!files.drawings.empty()) return AddDrawings(map, files.folder, files.drawings, report);
  if (!files.images.empty()) return AddImages(map, files.folder, files.images);
  return 0;
}

int AddShapefiles(MapControl& map, const CString& folder, const std::vector<CString>& names,
                  const StatusReport& report) {
  // The folder itself is opened as one dataset, and the shapefiles are read from it by name.
  MapDatasetPtr workspace = isFolder(folder) ? openMapDataset(folder) : nullptr;
  if (!workspace) {
    report(kFolderNotOpened);
    return 0;
  }
  int added = 0;
  for (const CString& name : names) {
    // A name the folder does not hold still becomes a layer, an empty one.
    std::unique_ptr<MapLayer> layer = readFeatureLayer(*workspace, name, nextSymbol(map));
    if (!layer) layer = std::make_unique<MapLayer>(MapLayerKind::kFeature, name);
    layer->setName(name);
    layer->scaleSymbols = false;
    // The same number that CGetConDlg::OnOK handles as the folder of shapefiles.
    layer->source.workspaceKind = 1;
    layer->source.path = AbsolutePathOf(folder);
    layer->source.dataset = name;
    // Each layer goes in above the one before, so of the names a, b and c the last, c, ends
    // topmost.
    map.addLayer(std::move(layer), 0);
    ++added;
  }
  return added;
}

int AddDrawings(MapControl& map, const CString& folder, const std::vector<CString>& names,
                const StatusReport& report) {
  if (!isFolder(folder)) {
    report(kFolderNotOpened);
    return 0;
  }
  int added = 0;
  for (const CString& name : names) {
    const CString path = joinedPath(folder, name);
    // Each drawing is a dataset of its own, so the source's path is the file and not the folder.
    MapDatasetPtr drawing = openMapDataset(path);
    if (!drawing) continue;
    std::unique_ptr<MapLayer> layer = readDrawingLayer(*drawing, name, nextSymbol(map));
    layer->source.path = AbsolutePathOf(path);
    map.addLayer(std::move(layer), 0);
    ++added;
  }
  return added;
}

int AddImages(MapControl& map, const CString& folder, const std::vector<CString>& names) {
  if (!isFolder(folder)) return 0;
  auto group = std::make_unique<MapLayer>(MapLayerKind::kGroup, L"影像数据");
  for (const CString& name : names) {
    std::unique_ptr<MapLayer> image =
        readRasterLayer(AbsolutePathOf(joinedPath(folder, name)), name);
    // Nothing has reached the map yet; returning drops the group together with the images already
    // read.
    if (!image) return 0;
    group->children().push_back(std::move(image));
  }
  map.addLayer(std::move(group), 0);
  // The group counts as one layer, however many images it holds.
  return 1;
}
