/*
 * Decides which layers a sheet category shows and switches them, and prepares entities for a sheet
 * by colour and layer. ShowSheetLayers first lets ShowLandUseLayers set every layer by its
 * land-use key and collect the names, then switches layers on by the rows of kSheetLayerRows. Each
 * row's string is indexed by category: "11111000111" for DX-地形 shows it in 0 to 4 and 8 to 10.
 * Layers are changed in the drawing itself, and nothing here keeps their earlier state.
 */
#include "pxa/core/sheetview/sheet_layers.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/rx/nocase.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/working_database.h"

namespace pxa {

// Categories: 0 道路交通, 1 用地规划, 2 控制指标, 3 给水排水, 4 电力电讯, 5 绿地系统, 6 村民安置,
// 7 城市设计, 8 公共设施, 9 用地现状, 10 用地指标.
const SheetLayerRow kSheetLayerRows[71] = {
    {L"RD-侧石线", "11111111111"},
    {L"RD-信息线", "10000000000"},
    {L"DM-横断面", "10000000000"},
    {L"RD-红线", "11111111111"},
    {L"RD-绿线", "11111111111"},
    {L"RD-地道天桥", "11111111111"},
    {L"RD-铁路线", "11111111111"},
    {L"RD-现状道路", "10000000010"},
    {L"RD-中线", "11111111111"},
    {L"DM-半径", "10000000000"},
    {L"DM-标高", "10010000000"},
    {L"DM-尺寸标注", "10000000000"},
    {L"DM-坡度", "10000000000"},
    {L"DM-坐标", "10000000000"},
    {L"DX-地形", "11111000111"},
    {L"GX-电力标注", "00001000000"},
    {L"GX-电力路灯", "00001000000"},
    {L"GX-电力", "00001000000"},
    {L"GX-电力现状", "00001000000"},
    {L"GX-电力走廊", "00001000000"},
    {L"GX-电讯标注", "00001000000"},
    {L"GX-收发信区", "00001000000"},
    {L"GX-微波通道", "00001000000"},
    {L"GX-电讯", "00001000000"},
    {L"GX-电讯现状", "00001000000"},
    {L"GX-给水标注", "00010000000"},
    {L"GX-给水", "00010000000"},
    {L"GX-给水现状", "00010000000"},
    {L"GX-检查井", "00010000000"},
    {L"GX-排水标注", "00010000000"},
    {L"GX-排水渠", "00010000000"},
    {L"GX-排水界线", "00010000000"},
    {L"GX-雨污合流", "00010000000"},
    {L"GX-雨污合流现状", "00010000000"},
    {L"GX-热力", "00001000000"},
    {L"GX-热力现状", "00001000000"},
    {L"GX-燃气", "00001000000"},
    {L"GX-燃气现状", "00001000000"},
    {L"GX-污水", "00010000000"},
    {L"GX-污水现状", "00010000000"},
    {L"GX-雨水", "00010000000"},
    {L"GX-雨水现状", "00010000000"},
    {L"HX-地块线", "11111111111"},
    {L"HX-现状单位界线", "01000000011"},
    {L"HX-规划界线", "11111111111"},
    {L"HX-行政界线", "11000000010"},
    {L"HX-用地红线", "01000000010"},
    {L"KZ-控制指标", "00100000001"},
    {L"KZ-指标符号", "01100000101"},
    {L"TX-编号", "01000000000"},
    {L"TX-道路名", "11111111111"},
    {L"TX-地名", "11000100011"},
    {L"TX-图块符号", "10000000000"},
    {L"TX-表格", "00100000001"},
    {L"TX-文字说明", "01000100001"},
    {L"TX-图框", "11111111111"},
    {L"TX-图例", "11100000000"},
    {L"TX-标注文字", "10000100000"},
    {L"TX-坐标网", "11111111111"},
    {L"FX-景观轴线", "00000001000"},
    {L"DM-断面线", "11111111101"},
    {L"ZZ-道路交通", "10000000000"},
    {L"ZZ-用地规划", "01000000000"},
    {L"ZZ-控制指标", "00100000001"},
    {L"ZZ-给水排水", "00010000000"},
    {L"ZZ-电力电信", "00001000000"},
    {L"ZZ-绿地系统", "00000100000"},
    {L"ZZ-村民安置", "00000010000"},
    {L"ZZ-城市设计", "00000001000"},
    {L"ZZ-公共设施", "00000000100"},
    {L"ZZ-用地现状", "00000000010"},
};

namespace {

bool startsWithNoCase(const CString& text, const wchar_t* prefix) {
  const std::wstring_view start(prefix);
  // The length is tested first, so a text shorter than the prefix is simply no match.
  return std::wstring_view(text.GetString()).size() >= start.size() &&
         rxEqualNoCase(std::wstring_view(text.GetString()).substr(0, start.size()), start);
}

// Whether the land-use layer of that standard key shows in the category.
bool landUseShown(const CString& key, int category) {
  if (startsWithNoCase(key, L"YD-")) {
    if (category == 1 || category == 10) return true;
    if (category == 5) return startsWithNoCase(key, L"YD-G") || startsWithNoCase(key, L"YD-E1");
    if (category == 6) return startsWithNoCase(key, L"YD-E6");
    return false;
  }
  return category == 9 && startsWithNoCase(key, L"XZYD-");
}

// Each layer of the working drawing that is not erased, open for writing.
template <class Visit>
void forEachLayer(Visit visit) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return;
  Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
  if (!table) return;
  for (AcDbObjectId id : table->recordIds()) {
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
    // A layer that cannot be opened is passed over and keeps its state.
    if (layer && !layer->isErased()) visit(*layer.get());
  }
}

CString nameOf(const AcDbLayerTableRecord& layer) {
  const wchar_t* name = nullptr;
  layer.getName(name);
  return name ? CString(name) : CString();
}

}  // namespace

void ShowLandUseLayers(int category, std::vector<CString>& names) {
  forEachLayer([&](AcDbLayerTableRecord& layer) {
    const CString name = nameOf(layer);
    if (!name.IsEmpty()) names.push_back(name);
    // Layers of an attached drawing are named "drawing|layer". The part after the bar decides, so
    // "base|YD-G1" is judged as "YD-G1", while `names` keeps the full name for the later look-up.
    const int bar = name.Find(L'|');
    const CString key = M_GetOldLayerText(bar >= 0 ? name.Mid(bar + 1) : name);
    layer.setIsOff(!landUseShown(key, category));
  });
}

void SetLayersOnByName(const std::vector<CString>& names, const CString& text, bool on) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return;
  Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
  if (!table) return;
  for (const CString& name : names) {
    // The text may stand anywhere in the name, so "GX-给水" also reaches "GX-给水标注" and "base|GX-给水".
    // Rows may overlap, since ShowSheetLayers uses them only to switch layers on.
    if (name.Find(text) < 0) continue;
    AcDbObjectId id;
    if (table->getAt(name.GetString(), id) != Acad::eOk) continue;
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
    if (layer) layer->setIsOff(!on);
  }
}

void ShowSheetLayers(int category) {
  if (category < 0 || category > 10 || !plandb::workingDatabase()) return;
  std::vector<CString> names;
  // Must come before the rows: it switches off every layer that is not a shown land-use layer, and
  // would undo what they switch on.
  ShowLandUseLayers(category, names);
  for (const SheetLayerRow& row : kSheetLayerRows)
    if (row.categories[category] == '1') SetLayersOnByName(names, row.text, true);
  // Category 10 shows all "YD-" keys, so layers holding "YD-CODE" are switched off last, after the
  // steps that could have switched them on.
  if (category == 10) SetLayersOnByName(names, L"YD-CODE", false);
}

void SetAllLayersOn() {
  forEachLayer([](AcDbLayerTableRecord& layer) { layer.setIsOff(false); });
}

int FixColorsFromLayer(const AcDbObjectIdArray& ids) {
  int changed = 0;
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (!entity) continue;
    const Adesk::UInt16 index = entity->colorIndex();
    // Colour index 0 means by block and 256 by layer; an entity with a colour of its own is left
    // alone and not counted.
    if (index != 0 && index != 256) continue;
    Opened<AcDbLayerTableRecord> layer(entity->layerId(), AcDb::kForRead);
    if (!layer) continue;
    // The colour now belongs to the entity, so moving it to another layer afterwards does not
    // change how it looks.
    entity->setColor(layer->color(), true);
    ++changed;
  }
  return changed;
}

CString SheetLayerOfAnswer(int answer) {
  static const wchar_t* const kLayers[10] = {L"ZZ-用地现状", L"ZZ-道路交通", L"ZZ-用地规划",
                                             L"ZZ-控制指标", L"ZZ-给水排水", L"ZZ-电力电信",
                                             L"ZZ-绿地系统", L"ZZ-村民安置", L"ZZ-城市设计",
                                             L"ZZ-公共设施"};
  // The range is tested before the array is read, so answers such as -1 or 10 give an empty name,
  // on which moveToSheetLayer gives up.
  return answer >= 0 && answer < 10 ? CString(kLayers[answer]) : CString();
}

}  // namespace pxa
