// Base areas on storey-count blocks and the earthwork table.
#include "rgix/sheets/sheet_index/sheet_drawing.h"

#include <cmath>
#include <memory>

#include "host/db/blockreference.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"
#include "rgix/common/data_folder.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/indexes/index_editor/index_block_kinds.h"
#include "rgix/sheets/sheet_index/sheet_index.h"

namespace rgix {
namespace {

CString twoDecimals(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text;
}

// The percentage as "%.2f" without trailing zeros and point: 5 -> "5", 12.5 -> "12.5".
CString shortPercent(double value) {
  CString text = twoDecimals(value);
  // Zeros go first and the point second, because the point shields the whole part: 10 becomes
  // "10.00", "10." and then "10", and 0 ends as "0".
  text.TrimRight(L'0');
  text.TrimRight(L'.');
  return text;
}

}  // namespace

int M_SetBaseArea(double area) {
  const CString layer = M_GetLayerText(L"XG-FLR", 0);
  AcDbObjectIdArray blocks;
  if (pickEntities(L"\n选择层数实体块:", false, insertsOnLayer(layer), blocks) != RTNORM) return 0;
  const CString text = twoDecimals(area);
  int given = 0;
  for (AcDbObjectId id : blocks) {
    ads_name name;
    // A block that cannot be resolved or refuses the xdata is passed over and keeps its colour;
    // the rest still get the area.
    if (acdbGetAdsName(name, id) != Acad::eOk || !M_AddEntXdata(name, L"m_area", text)) continue;
    M_SetObjColor(name, 256);
    given = 1;
  }
  return given;
}

void earthworkPairs(double fill, double cut, double looseSoil, CStringArray& tags,
                    CStringArray& values) {
  // The cut swells by the loose-soil percentage before it is compared with the fill. With fill
  // 1000, cut 960 and 5 percent, loose soil is 48.00 and the total cut 1008.00, so the cut exceeds
  // the fill by 8.00. Equal totals fall under the cut-heavy type, since the comparison is strict.
  const double cutWithLooseSoil = (1 + looseSoil * 0.01) * cut;
  const struct {
    const wchar_t* tag;
    CString value;
  } pairs[] = {
      {L"填方量", twoDecimals(fill)},
      {L"挖方量", twoDecimals(cut)},
      {L"松土量", twoDecimals(cut * looseSoil * 0.01)},
      {L"填方总量", twoDecimals(fill)},
      {L"挖方总量", twoDecimals(cutWithLooseSoil)},
      {L"填挖类型", cutWithLooseSoil < fill ? L"填方多于挖方" : L"挖方多于填方"},
      {L"填挖相差", twoDecimals(std::fabs(fill - cutWithLooseSoil))},
      {L"松土系数", L"松土系数:" + shortPercent(looseSoil) + L"%"},
  };
  tags.RemoveAll();
  values.RemoveAll();
  for (const auto& pair : pairs) {
    tags.Add(pair.tag);
    values.Add(pair.value);
  }
  // Both arrays grow together so that a tag and its value keep the same index up to the full slot
  // count.
  while (tags.GetSize() < plandb::kAttributeSlots) {
    tags.Add(CString());
    values.Add(CString());
  }
}

int M_InsertEarthworkTable(const CStringArray& tags, const CStringArray& values, double scale) {
  const CString layer = M_GetLayerText(L"TF-TJ", 1);
  AcDbObjectId block;
  if (!M_InsertDataBlock(kEarthworkDrawing, kEarthworkBlock, block)) return 0;
  // The pointer owns the reference until the append succeeds, so a failed append frees it on
  // return. Afterwards the database owns it, and release() followed by close() gives it up without
  // deleting it.
  auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, block);
  reference->setDatabaseDefaults();
  reference->setScaleFactors(AcGeScale3d(scale, scale, scale));
  reference->setLayer(layer.GetString());
  ads_name name;
  if (!M_Append(reference.get(), name)) return 0;
  // The attributes are added once the reference is in the drawing and while it is still open.
  M_AddBlockAttribs(reference.get(), block, tags, values, scale);
  reference.release()->close();
  SelectionSetGuard selection;
  acedSSAdd(name, nullptr, selection.name());
  // The reference was created at the origin, so the drag measures its displacement from there.
  const ads_point origin = {0, 0, 0};
  ads_point placed;
  M_Drag(origin, selection.name(), placed, 1);
  return 1;
}

}  // namespace rgix
