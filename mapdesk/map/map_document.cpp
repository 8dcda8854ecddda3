/*
 * Writes a map as an XML tree and builds it again from one. Saving walks the layers recursively, a
 * group's children nested as layer nodes, and stores settings and sources but no feature data.
 * Loading parses the file before it touches the map, then reads each layer's settings, opens its
 * source again for the data and puts the settings on the result. One PostgisLogins object serves a
 * whole load, so layers that share a connection share its login and its open database. Each write
 * function has a read counterpart that must use the same node and attribute names.
 */
#include "mapdesk/map/map_document.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "mapdesk/map/gdal_layers.h"
#include "mapdesk/map/map_control.h"

const wchar_t* const kMapDocumentFilter = L"ArcMap文件(*.mxd)|*.mxd|所有文件(*.*)|*.*|";
const wchar_t* const kMapDocumentExtension = L"mxd";

namespace {

constexpr const char* kRootName = "mapdesk-document";
constexpr int kDocumentVersion = 1;

struct KindName {
  MapLayerKind kind;
  const char* name;
};
// Saving and loading share this table, so the two directions agree. Changing a name here makes
// readLayer drop the layers of that kind from documents saved before.
constexpr KindName kLayerKindNames[] = {{MapLayerKind::kFeature, "feature"},
                                        {MapLayerKind::kDrawing, "drawing"},
                                        {MapLayerKind::kRaster, "raster"},
                                        {MapLayerKind::kGroup, "group"}};

const char* nameOfKind(MapLayerKind kind) {
  for (const KindName& row : kLayerKindNames)
    if (row.kind == kind) return row.name;
  return "feature";
}

// False for an unknown name, with kind left unset, so the caller must test the result before using
// it.
bool kindOfName(const char* name, MapLayerKind& kind) {
  for (const KindName& row : kLayerKindNames) {
    if (std::string_view(row.name) == name) {
      kind = row.kind;
      return true;
    }
  }
  return false;
}

std::string utf8(const CString& text) { return wideToUtf8(text.str()); }
CString wide(const char* text) { return CString(utf8ToWideLenient(text)); }

std::string hexColor(std::uint32_t rgb) {
  // Room for the hash, six digits and the terminating zero; the mask below keeps the number to six
  // digits.
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFF);
  return text;
}

std::uint32_t colorOfHex(const char* text, std::uint32_t otherwise) {
  // pugixml gives an empty string for a missing attribute, so that case also ends here with the
  // fallback.
  if (text[0] != '#') return otherwise;
  // strtoul stops at the first character that is no hex digit: "#FF00FF" gives 0xFF00FF, while a
  // bare "#" gives 0, not the fallback.
  return static_cast<std::uint32_t>(std::strtoul(text + 1, nullptr, 16)) & 0xFFFFFF;
}

void writeExtent(pugi::xml_node node, const MapExtent& extent) {
  node.append_attribute("xmin") = extent.xmin;
  node.append_attribute("ymin") = extent.ymin;
  node.append_attribute("xmax") = extent.xmax;
  node.append_attribute("ymax") = extent.ymax;
}

// Missing attributes read as 0, and the extent without size that results is ignored by
// MapControl::setExtent.
MapExtent readExtent(pugi::xml_node node) {
  return {node.attribute("xmin").as_double(), node.attribute("ymin").as_double(),
          node.attribute("xmax").as_double(), node.attribute("ymax").as_double()};
}

void writeLineSymbol(pugi::xml_node node, const MapLineSymbol& symbol) {
  node.append_attribute("color") = hexColor(symbol.color).c_str();
  node.append_attribute("width") = symbol.width;
  node.append_attribute("style") = symbol.style;
}

MapLineSymbol readLineSymbol(pugi::xml_node node) {
  // The symbol's own defaults serve as fallbacks, so an absent attribute or a whole absent node
  // leaves them in force.
  MapLineSymbol symbol;
  symbol.color = colorOfHex(node.attribute("color").as_string(), symbol.color);
  symbol.width = node.attribute("width").as_double(symbol.width);
  symbol.style = node.attribute("style").as_int(symbol.style);
  return symbol;
}

void writeValueRenderer(pugi::xml_node node, const MapUniqueValueRenderer& renderer) {
  node.append_attribute("delimiter") = utf8(renderer.delimiter).c_str();
  for (std::size_t i = 0; i < renderer.fields.size(); ++i) {
    pugi::xml_node field = node.append_child("field");
    field.append_attribute("name") = utf8(renderer.fields[i]).c_str();
    // There may be fewer defaults than fields. A field without one is written without the
    // attribute and comes back with an empty default, so after loading both lists have the same
    // length.
    if (i < renderer.fieldDefaults.size())
      field.append_attribute("default") = utf8(renderer.fieldDefaults[i]).c_str();
  }
  for (const MapValueClass& valueClass : renderer.classes) {
    pugi::xml_node classNode = node.append_child("class");
    classNode.append_attribute("value") = utf8(valueClass.value).c_str();
    classNode.append_attribute("heading") = utf8(valueClass.heading).c_str();
    writeLineSymbol(classNode.append_child("line"), valueClass.line);
    // The absence of the fill node is what tells readValueRenderer that the class has no fill; an
    // empty node would come back as a black fill.
    if (!valueClass.fill) continue;
    pugi::xml_node fill = classNode.append_child("fill");
    fill.append_attribute("color") = hexColor(valueClass.fill->color).c_str();
    writeLineSymbol(fill.append_child("outline"), valueClass.fill->outline);
  }
}

MapUniqueValueRenderer readValueRenderer(pugi::xml_node node) {
  MapUniqueValueRenderer renderer;
  renderer.delimiter = wide(node.attribute("delimiter").as_string());
  for (pugi::xml_node field : node.children("field")) {
    renderer.fields.push_back(wide(field.attribute("name").as_string()));
    renderer.fieldDefaults.push_back(wide(field.attribute("default").as_string()));
  }
  // Classes keep their document order, which is the order they were written in.
  for (pugi::xml_node classNode : node.children("class")) {
    MapValueClass valueClass;
    valueClass.value = wide(classNode.attribute("value").as_string());
    valueClass.heading = wide(classNode.attribute("heading").as_string());
    valueClass.line = readLineSymbol(classNode.child("line"));
    if (pugi::xml_node fill = classNode.child("fill"))
      valueClass.fill = MapFillSymbol{colorOfHex(fill.attribute("color").as_string(), 0),
                                      readLineSymbol(fill.child("outline"))};
    renderer.classes.push_back(std::move(valueClass));
  }
  return renderer;
}

void writeLabelClass(pugi::xml_node node, const MapLabelClass& label) {
  node.append_attribute("name") = utf8(label.name).c_str();
  node.append_attribute("where") = utf8(label.whereClause).c_str();
  node.append_attribute("expression") = utf8(label.expression).c_str();
  node.append_attribute("font") = utf8(label.font).c_str();
  node.append_attribute("color") = hexColor(label.color).c_str();
  node.append_attribute("size") = label.size;
  node.append_attribute("rotationField") = utf8(label.rotationField).c_str();
  for (const MapLabelCondition& condition : label.conditions) {
    pugi::xml_node test = node.append_child("condition");
    test.append_attribute("field") = utf8(condition.field).c_str();
    test.append_attribute("value") = utf8(condition.value).c_str();
    // Stored as a boolean beside the text of the value, which is written as text whether the test
    // is numeric or not.
    test.append_attribute("numeric") = condition.numeric;
  }
}

MapLabelClass readLabelClass(pugi::xml_node node) {
  MapLabelClass label;
  label.name = wide(node.attribute("name").as_string());
  label.whereClause = wide(node.attribute("where").as_string());
  label.expression = wide(node.attribute("expression").as_string());
  label.font = wide(node.attribute("font").as_string());
  label.color = colorOfHex(node.attribute("color").as_string(), 0);
  label.size = node.attribute("size").as_double();
  label.rotationField = wide(node.attribute("rotationField").as_string());
  for (pugi::xml_node test : node.children("condition"))
    label.conditions.push_back({wide(test.attribute("field").as_string()),
                                wide(test.attribute("value").as_string()),
                                test.attribute("numeric").as_bool()});
  return label;
}

// Appends one node for the layer and, through the recursion at the end, one inside it for each
// child. The order of the nodes is the order of the layers, top first.
void writeLayer(pugi::xml_node parent, const MapLayer& layer) {
  pugi::xml_node node = parent.append_child("layer");
  node.append_attribute("kind") = nameOfKind(layer.kind());
  node.append_attribute("name") = utf8(layer.name()).c_str();
  node.append_attribute("visible") = layer.visible();
  node.append_attribute("minScale") = layer.minScale;
  node.append_attribute("maxScale") = layer.maxScale;
  node.append_attribute("scaleSymbols") = layer.scaleSymbols;
  const MapLayerSource& source = layer.source;
  pugi::xml_node from = node.append_child("source");
  from.append_attribute("workspaceKind") = source.workspaceKind;
  from.append_attribute("path") = utf8(source.path).c_str();
  from.append_attribute("dataset") = utf8(source.dataset).c_str();
  // Kind 3 is the one readLayerData opens through the PostGIS login; other kinds need no more than
  // the path and the dataset.
  if (source.workspaceKind == 3) {
    from.append_attribute("server") = utf8(source.server).c_str();
    from.append_attribute("instance") = utf8(source.instance).c_str();
    from.append_attribute("user") = utf8(source.user).c_str();
    from.append_attribute("version") = utf8(source.version).c_str();
  }
  pugi::xml_node renderer = node.append_child("renderer");
  renderer.append_attribute("lineColor") = hexColor(layer.symbol.lineColor).c_str();
  renderer.append_attribute("fillColor") = hexColor(layer.symbol.fillColor).c_str();
  renderer.append_attribute("lineWidth") = layer.symbol.lineWidth;
  renderer.append_attribute("markerSize") = layer.symbol.markerSize;
  // Written only when the layer has a value renderer; readLayer takes the presence of this node as
  // the sign that there is one.
  if (layer.renderer) writeValueRenderer(node.append_child("valueRenderer"), *layer.renderer);
  node.append_attribute("labelsOn") = layer.labelsOn;
  for (const MapLabelClass& label : layer.labels)
    writeLabelClass(node.append_child("label"), label);
  for (const auto& child : layer.children()) writeLayer(node, *child);
}

// The PostGIS databases of one opening, each logged into once: a connection the user declined
// is not asked again.
class PostgisLogins {
 public:
  // Keeps a reference to the question, not a copy, so the function passed in must outlive this
  // object.
  explicit PostgisLogins(const PostgisLoginQuestion& ask) : ask_(ask) {}

  // The database of the source's connection; null when declined or it does not open. The
  // source takes the values confirmed at the login.
  MapDataset* open(MapLayerSource& source) {
    // Compares with the values as the document holds them, not as the user confirmed them;
    // otherwise a user name changed at the login would make the next layer ask again.
    for (Login& login : logins_)
      if (sameConnection(login.asked, source)) return confirmed(login, source);
    // Both halves start as the source: asked stays as the key for later layers, confirmed is what
    // the question may edit.
    Login login{source, source, nullptr};
    GisConnectionProperties connection;
    // Without a question function nothing is opened, and the layer is treated as if the login had
    // been declined.
    if (ask_ && ask_(login.confirmed, connection)) login.database = openPostgisDataset(connection);
    // Remembered even without a database, so further layers of this connection get null at once
    // instead of another question.
    logins_.push_back(std::move(login));
    return confirmed(logins_.back(), source);
  }

 private:
  struct Login {
    MapLayerSource asked, confirmed;
    std::shared_ptr<MapDataset> database;
  };
  // The dataset is left out on purpose of the comparison: two tables of one database need a single
  // login.
  static bool sameConnection(const MapLayerSource& a, const MapLayerSource& b) {
    return a.server == b.server && a.instance == b.instance && a.path == b.path &&
           a.user == b.user && a.version == b.version;
  }
  static MapDataset* confirmed(const Login& login, MapLayerSource& source) {
    if (!login.database) return nullptr;
    // The confirmed source carries the table of the layer that asked first. If "roads" asked and
    // "rivers" follows, rivers takes over the connection but must keep its own table name, or it
    // would read roads twice.
    const CString dataset = source.dataset;
    source = login.confirmed;
    source.dataset = dataset;
    // The source shares ownership, so the database stays open after this object is gone, for as
    // long as a layer's source holds it.
    source.database = login.database;
    return login.database.get();
  }

  const PostgisLoginQuestion& ask_;
  std::vector<Login> logins_;
};

// The layer's data read again from its source; null when it no longer reads.
std::unique_ptr<MapLayer> readLayerData(MapLayerKind kind, MapLayerSource& source,
                                        const MapSymbol& symbol, PostgisLogins& logins) {
  // May change the source: for a PostGIS layer it takes over the confirmed connection values and
  // the open database. The caller must therefore store the source after this call, not before.
  switch (kind) {
    case MapLayerKind::kFeature: {
      if (source.workspaceKind == 3) {
        MapDataset* database = logins.open(source);
        return database ? readFeatureLayer(*database, source.dataset, symbol) : nullptr;
      }
      // Owned by this block, so the workspace is closed as soon as the layer has been read, unlike
      // a PostGIS database, which the source keeps open.
      MapDatasetPtr workspace = openMapDataset(source.path);
      return workspace ? readFeatureLayer(*workspace, source.dataset, symbol) : nullptr;
    }
    case MapLayerKind::kDrawing: {
      MapDatasetPtr drawing = openMapDataset(source.path);
      return drawing ? readDrawingLayer(*drawing, source.dataset, symbol) : nullptr;
    }
    case MapLayerKind::kRaster:
      // GDAL opens the raster by its path alone; the dataset only serves as the name, which
      // readLayer then replaces.
      return readRasterLayer(source.path, source.dataset);
    case MapLayerKind::kGroup:
      // A group has no data of its own; null makes readLayer create the bare layer that the
      // children are added to.
      return nullptr;
  }
  return nullptr;
}

// Builds a layer and everything below it. Null only for an unknown kind, which drops the node
// together with its children.
std::unique_ptr<MapLayer> readLayer(pugi::xml_node node, PostgisLogins& logins) {
  MapLayerKind kind;
  if (!kindOfName(node.attribute("kind").as_string(), kind)) return nullptr;
  const CString name = wide(node.attribute("name").as_string());
  MapLayerSource source;
  const pugi::xml_node from = node.child("source");
  // A missing kind becomes -1, which readLayerData handles like every kind but 3: as a path to
  // open.
  source.workspaceKind = from.attribute("workspaceKind").as_int(-1);
  source.path = wide(from.attribute("path").as_string());
  source.dataset = wide(from.attribute("dataset").as_string());
  source.server = wide(from.attribute("server").as_string());
  source.instance = wide(from.attribute("instance").as_string());
  source.user = wide(from.attribute("user").as_string());
  source.version = wide(from.attribute("version").as_string());
  MapSymbol symbol;
  const pugi::xml_node renderer = node.child("renderer");
  symbol.lineColor = colorOfHex(renderer.attribute("lineColor").as_string(), symbol.lineColor);
  symbol.fillColor = colorOfHex(renderer.attribute("fillColor").as_string(), symbol.fillColor);
  symbol.lineWidth = renderer.attribute("lineWidth").as_double(symbol.lineWidth);
  symbol.markerSize = renderer.attribute("markerSize").as_double(symbol.markerSize);

  std::unique_ptr<MapLayer> layer = readLayerData(kind, source, symbol, logins);
  // A source that does not read gives an empty layer of the same kind and name, so the entry keeps
  // its place, its settings and its source and is written again at the next save.
  if (!layer) layer = std::make_unique<MapLayer>(kind, name);
  // The readers name a layer after its data; the name saved in the document goes over that.
  layer->setName(name);
  // Holds the values confirmed at a login, so the next save writes those and not the ones the
  // document came with.
  layer->source = source;
  layer->symbol = symbol;
  // Visible unless the document says otherwise; the booleans below default to false and the scale
  // limits to 0.
  layer->setVisible(node.attribute("visible").as_bool(true));
  layer->minScale = node.attribute("minScale").as_double();
  layer->maxScale = node.attribute("maxScale").as_double();
  layer->scaleSymbols = node.attribute("scaleSymbols").as_bool();
  if (pugi::xml_node renderer = node.child("valueRenderer"))
    layer->renderer = readValueRenderer(renderer);
  layer->labelsOn = node.attribute("labelsOn").as_bool();
  for (pugi::xml_node label : node.children("label"))
    layer->labels.push_back(readLabelClass(label));
  // Only direct child nodes are visited here; deeper levels are reached by the recursion, with the
  // same logins throughout.
  for (pugi::xml_node child : node.children("layer"))
    if (auto childLayer = readLayer(child, logins))
      layer->children().push_back(std::move(childLayer));
  return layer;
}

bool parseDocument(const CString& path, pugi::xml_document& document) {
  // A parse result tests true only when the whole file was read as XML.
  const pugi::xml_parse_result parsed = document.load_file(nativePath(path).c_str());
  // In pugixml a child of a missing node is again an empty node that tests false, so a foreign
  // root needs no check of its own.
  return parsed && document.child(kRootName).child("map");
}

}  // namespace

bool SaveMapDocument(const MapControl& map, const CString& path, CString& why) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child(kRootName);
  root.append_attribute("version") = kDocumentVersion;
  pugi::xml_node mapNode = root.append_child("map");
  mapNode.append_attribute("name") = utf8(map.name).c_str();
  mapNode.append_attribute("units") = "metres";
  mapNode.append_attribute("scale") = map.mapScale();
  mapNode.append_attribute("referenceScale") = map.referenceScale;
  mapNode.append_attribute("background") = hexColor(map.backColor).c_str();
  // This is the extent of the whole window, not the one last passed to setExtent, so it has the
  // window's proportions.
  writeExtent(mapNode.append_child("extent"), map.extent());
  for (const auto& layer : map.layers()) writeLayer(mapNode, *layer);

  // Beside the target, so the rename stays within one folder and need not copy between volumes.
  const CString temporary = path + L".saving";
  if (!document.save_file(nativePath(temporary).c_str(), "  ", pugi::format_default,
                          pugi::encoding_utf8)) {
    // A failed write can leave part of a file behind, which is removed before the reason is given.
    removeFile(temporary);
    why = L"the file cannot be written";
    return false;
  }
  // Only here does the document at the path change; until then it still holds the previous save.
  if (renameFile(temporary, path)) return true;
  removeFile(temporary);
  why = L"the file cannot be replaced";
  return false;
}

bool IsMapDocument(const CString& path) {
  pugi::xml_document document;
  return parseDocument(path, document);
}

bool LoadMapDocument(MapControl& map, const CString& path, const PostgisLoginQuestion& askLogin,
                     CString& why) {
  pugi::xml_document document;
  if (!parseDocument(path, document)) {
    why = L"no map document";
    return false;
  }
  const pugi::xml_node mapNode = document.child(kRootName).child("map");
  // From here on the load succeeds: a layer that cannot be read ends up empty or left out but does
  // not stop the others.
  map.clearLayers();
  map.highlights.clear();
  // The fallback is for a missing attribute only; a name saved as empty stays empty.
  map.name = wide(mapNode.attribute("name").as_string("图层"));
  map.backColor = colorOfHex(mapNode.attribute("background").as_string(), 0xFFFFFF);
  map.referenceScale = mapNode.attribute("referenceScale").as_double();
  if (std::string_view(mapNode.attribute("units").as_string()) == "metres")
    map.units = MapControl::kUnitsMetres;
  // Gathered apart from the map because reading can pause for a login; until the last one is read
  // the map holds no layers rather than some of them.
  std::vector<std::unique_ptr<MapLayer>> layers;
  PostgisLogins logins(askLogin);
  for (pugi::xml_node node : mapNode.children("layer"))
    if (auto layer = readLayer(node, logins)) layers.push_back(std::move(layer));
  // Appended directly instead of through addLayer, which by default inserts at the top and would
  // turn the order round, and which also sets the extent for the first layer.
  for (auto& layer : layers) map.layers().push_back(std::move(layer));
  // The scale follows from this extent and the current window: the same window size brings back
  // the saved scale, another one still shows the extent whole.
  map.setExtent(readExtent(mapNode.child("extent")));
  return true;
}
