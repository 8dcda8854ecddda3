/*
 * Links land-use hatches to their outlines and hides those whose recorded code matches their
 * layer. allHatches supplies the ids that the other two functions work on, and layerLandCode
 * decides for both whether a hatch counts as land use. Hatch and outlines share the hatch's handle
 * as M_ID, which is how one is found from the other.
 */
#include "pxa/checks/layer_tools/parcel_hatches.h"

#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/hatch_boundaries.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace pxa {
namespace {

constexpr const wchar_t* kLandUsePrefix = L"YD-";

// The land-use code the hatch's layer stands for (its key without "YD-"); false on other layers.
bool layerLandCode(const AcDbEntity& hatch, CString& code) {
  const CString key = M_GetOldLayerText(M_GetEntLayer(&hatch));
  // The three characters compared are the ones cut off below: the key "YD-R" gives the code "R".
  if (key.Left(3).CompareNoCase(kLandUsePrefix) != 0) return false;
  code = key.Mid(3);
  return true;
}

}  // namespace

AcDbObjectIdArray allHatches() {
  AcDbObjectIdArray ids;
  ResbufChain filter(acutBuildList(RTDXF0, L"hatch", 0));
  SelectionSetGuard selection;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) == RTNORM)
    M_GetObjectIdsBySname(selection.name(), ids);
  return ids;
}

int outlineParcelHatch(AcDbObjectId id, const CString& outlineLayer) {
  Opened<AcDbHatch> hatch(id, AcDb::kForWrite);
  CString code;
  if (!hatch || !layerLandCode(*hatch.get(), code)) return 0;
  const CString handle = hatch->handle().text().c_str();
  AcArray<AcDbObjectId> outlines;
  AcArray<long> types;
  M_GetHatchBoundId(hatch.get(), outlines, types);
  int made = 0;
  for (AcDbObjectId outlineId : outlines) {
    Opened<AcDbEntity> outline(outlineId, AcDb::kForWrite);
    // An outline that cannot be opened is passed over and not counted.
    if (!outline) continue;
    M_AddXdata(outline.get(), L"M_ID", handle);
    outline->setLayer(outlineLayer.GetString());
    ++made;
  }
  M_AddXdata(hatch.get(), L"M_ID", handle);
  return made;
}

int hideConformingHatches(const AcDbObjectIdArray& hatches) {
  int hidden = 0;
  for (AcDbObjectId id : hatches) {
    Opened<AcDbEntity> hatch(id, AcDb::kForWrite);
    CString code, recorded;
    if (!hatch || !layerLandCode(*hatch.get(), code)) continue;
    // A hatch without a LandCode stays visible, just like one with a differing code.
    if (!M_GetXdata(hatch.get(), L"LandCode", recorded) || recorded.CompareNoCase(code) != 0)
      continue;
    hatch->setVisibility(AcDb::kInvisible);
    ++hidden;
  }
  return hidden;
}

}  // namespace pxa
