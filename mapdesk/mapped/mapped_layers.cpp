// The mapped layers: the mapping database's [layer] rows opened in the chosen workspace, each
// with the symbols or labels of its kind, added on top of the map.
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <array>
#include <string>

#include "host/base/codepage.h"

#include "mapdesk/frame/status_text.h"
#include "mapdesk/sources/data_connection.h"
#include "mapdesk/symbols/area_renderer.h"
#include "mapdesk/symbols/line_renderer.h"
#include "mapdesk/view/mapdesk_view.h"
#include "plandb/helpers/gis_mapping/mapping_recordsets.h"

namespace {

// Serves as both the reference scale and the scale the map is set to after loading, so symbols
// start at their nominal size.
constexpr double kMappedScale = 1000;

// The fields of the CAD properties of a kind, in the order of its properties.
using MappedFields = std::array<CString, 5>;

// The view isn't needed here; the parameter keeps the signature that MappedKind::symbolize calls
// for every kind.
void applyLineSymbols(CMapdeskView&, MapLayer& layer, const MappedFields& fields) {
  ApplyLineRenderer(layer, fields[0], fields[1], fields[2]);
}

void applyAreaSymbols(CMapdeskView&, MapLayer& layer, const MappedFields& fields) {
  ApplyAreaRenderer(layer, fields[0]);
}

void applyAnnotationLabels(CMapdeskView& view, MapLayer& layer, const MappedFields& fields) {
  // Colour, content, rotation, height, style.
  view.ApplyLabelClasses(layer, fields[1], fields[2], fields[3], fields[4], fields[0]);
}

}  // namespace

// A layer kind that is loaded: its CAD properties looked up in order, whether it needs [field]
// rows, and how its symbols are made.
struct CMapdeskView::MappedKind {
  // The entries used come first; the lookup stops at the first null. Their positions are the
  // indexes the symbolize function reads from MappedFields, so the two must change together.
  std::array<const wchar_t*, 5> properties;
  bool needsFieldRows;
  void (*symbolize)(CMapdeskView&, MapLayer&, const MappedFields&);
};

namespace {

const CMapdeskView::MappedKind kLineKind{
    {L"基本.颜色", L"基本.线型", L"基本.线宽", nullptr, nullptr}, false, applyLineSymbols};
const CMapdeskView::MappedKind kAreaKind{
    {L"基本.颜色", nullptr, nullptr, nullptr, nullptr}, true, applyAreaSymbols};
const CMapdeskView::MappedKind kAnnotationKind{
    {L"基本.颜色", L"文字.内容", L"文字.旋转", L"文字.高度", L"文字.样式"},
    false,
    applyAnnotationLabels};

bool mapHoldsLayerNamed(const MapControl& map, const CString& name) {
  for (const auto& layer : map.layers())
    if (layer->name().CompareNoCase(name) == 0) return true;
  return false;
}

}  // namespace

// Opens the workspace and loads the rows' layers one by one. With no open recordset or no rows it
// returns before touching the map or the status text.
void CMapdeskView::LoadMappedLayers(const CString& kind, const CString& path) {
  if (!m_layerSet.IsOpen()) return;
  m_layerSet.m_strFilter = L"";
  // Each layer is inserted at position 0, above those loaded before it, so the descending order
  // leaves the lowest sortnum on top: rows 3, 2, 1 end with 1 uppermost.
  m_layerSet.m_strSort = L"sortnum desc";
  if (!m_layerSet.Requery() || (m_layerSet.IsBOF() && m_layerSet.IsEOF())) return;
  ShowStatusText(L"正在装入数据...", 0);
  MapLayerSource source;
  std::shared_ptr<MapDataset> dataset = OpenWorkspace(kind, path, source);
  if (!dataset) {
    ShowStatusText(L"装入失败!", 0);
    return;
  }
  // When none of the rows names a table of this workspace, its tables are added without the
  // mapping, and the map's units and scales are left alone.
  if (!holdsMappedTable(*dataset)) {
    AddWorkspaceTables(m_map, *dataset, source);
    RefreshMap();
    ShowStatusText(L"装入成功!", 0);
    return;
  }
  // Holds references to the local dataset and source, so it is good for this call only; each layer
  // takes its own copy of the source.
  const MappedWorkspace workspace{*dataset, source};
  // holdsMappedTable has left the recordset on the row it found, so the walk must start again from
  // the first.
  for (m_layerSet.MoveFirst(); !m_layerSet.IsEOF(); m_layerSet.MoveNext()) {
    const CString displayName =
        m_layerSet.m_aliasnm.IsEmpty() ? m_layerSet.m_gislayernm : m_layerSet.m_aliasnm;
    LoadMappedLayer(workspace, m_layerSet.m_gislayernm, displayName, m_layerSet.m_gislaytype,
                    m_layerSet.m_ID, m_layerSet.m_minscale, m_layerSet.m_maxscale);
  }
  m_map.units = MapControl::kUnitsMetres;
  m_map.referenceScale = kMappedScale;
  m_map.setMapScale(kMappedScale);
  RefreshMap();
  ShowStatusText(L"装入成功!", 0);
}

bool CMapdeskView::holdsMappedTable(MapDataset& workspace) {
  for (m_layerSet.MoveFirst(); !m_layerSet.IsEOF(); m_layerSet.MoveNext()) {
    // GDAL takes layer names as UTF-8. Rows without a name are passed over, and the first table
    // found settles the answer.
    const std::string table = wideToUtf8(m_layerSet.m_gislayernm.str());
    if (!table.empty() && workspace.gdal->GetLayerByName(table.c_str())) return true;
  }
  return false;
}

int CMapdeskView::LoadMappedLayer(const MappedWorkspace& workspace, const CString& gisLayerName,
                                  const CString& displayName, const CString& kind, long id,
                                  double minScale, double maxScale) {
  // The display name is the key, ignoring case: a row whose name is already on the map is skipped,
  // so loading again adds no second copy.
  if (mapHoldsLayerNamed(m_map, displayName)) return 0;
  // Point rows are accepted without making a layer. For lines and areas the result says that the
  // kind was known, not that a layer was added; annotations pass on the result of their load.
  if (kind.CompareNoCase(L"点") == 0) return 1;
  if (kind.CompareNoCase(L"线") == 0) {
    LoadLineLayer(workspace, gisLayerName, displayName, id, minScale, maxScale);
    return 1;
  }
  if (kind.CompareNoCase(L"面") == 0) {
    LoadAreaLayer(workspace, gisLayerName, displayName, id, minScale, maxScale);
    return 1;
  }
  if (kind.CompareNoCase(L"注记") == 0)
    return LoadAnnotationLayer(workspace, gisLayerName, displayName, id, minScale, maxScale);
  return 0;
}

int CMapdeskView::LoadLineLayer(const MappedWorkspace& workspace, const CString& gisLayerName,
                                const CString& displayName, long id, double minScale,
                                double maxScale) {
  return loadKindLayer(kLineKind, workspace, gisLayerName, displayName, id, minScale, maxScale);
}

int CMapdeskView::LoadAreaLayer(const MappedWorkspace& workspace, const CString& gisLayerName,
                                const CString& displayName, long id, double minScale,
                                double maxScale) {
  return loadKindLayer(kAreaKind, workspace, gisLayerName, displayName, id, minScale, maxScale);
}

int CMapdeskView::LoadAnnotationLayer(const MappedWorkspace& workspace, const CString& gisLayerName,
                                      const CString& displayName, long id, double minScale,
                                      double maxScale) {
  return loadKindLayer(kAnnotationKind, workspace, gisLayerName, displayName, id, minScale,
                       maxScale);
}

// Returns 1 when a layer was added, and 0 when required field rows are missing, the table can't be
// read or it has no features. Nothing is put on the map before the last step, so an early return
// leaves it unchanged.
int CMapdeskView::loadKindLayer(const MappedKind& kind, const MappedWorkspace& workspace,
                                const CString& gisLayerName, const CString& displayName, long id,
                                double minScale, double maxScale) {
  // FindMappedField searches whatever rows m_fieldSet holds, so this layer's rows must be fetched
  // before the lookups.
  if (m_fieldSet.IsOpen()) plandb::RequeryLayerFields(m_fieldSet, static_cast<int>(id));
  MappedFields fields;
  // The lookup fails only when there are no field rows at all, which is the same for every
  // property, so testing the first is enough. A property without a row of its own leaves its field
  // name empty.
  for (std::size_t i = 0; i < kind.properties.size() && kind.properties[i]; ++i)
    if (!FindMappedField(kind.properties[i], fields[i]) && i == 0 && kind.needsFieldRows) return 0;
  std::unique_ptr<MapLayer> layer = readFeatureLayer(
      workspace.dataset, gisLayerName, defaultMapSymbol(static_cast<int>(m_map.layers().size())));
  if (!layer || layer->features.empty()) return 0;
  // As the GIS platform reads a layer's minimum scale: the least detailed scale it is drawn at,
  // so the mapping editor's 2000 shows the layer from 1:2000 in, and 1:1000 shows it.
  layer->minScale = minScale;
  layer->maxScale = maxScale;
  layer->setName(displayName);
  layer->source = workspace.source;
  // Must follow the copy of the source, which would overwrite the table name.
  layer->source.dataset = gisLayerName;
  kind.symbolize(*this, *layer, fields);
  // The renderer draws from the features, so the shapes read with the default symbol are dropped
  // to keep them from showing as well. The extent is stored apart and survives this.
  if (layer->renderer) {
    layer->shapes().clear();
    layer->points().clear();
  }
  layer->scaleSymbols = true;
  m_map.addLayer(std::move(layer), 0);
  return 1;
}

// True means that there were rows to search, not that the name was found. The first match,
// ignoring case, sets gisName; with no match it keeps the value it came with.
bool CMapdeskView::FindMappedField(const CString& cadName, CString& gisName) {
  if (!m_fieldSet.IsOpen() || (m_fieldSet.IsBOF() && m_fieldSet.IsEOF())) return false;
  for (m_fieldSet.MoveFirst(); !m_fieldSet.IsEOF(); m_fieldSet.MoveNext()) {
    if (m_fieldSet.m_cadname.CompareNoCase(cadName) == 0) {
      gisName = m_fieldSet.m_gisname;
      break;
    }
  }
  return true;
}
