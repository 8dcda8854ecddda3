// InsertGXBlk and PoduScale.
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/text_styles.h"
#include "pxa/checks/facilities/facilities_commands.h"
#include "pxa/checks/facilities/facility_library.h"
#include "pxa/checks/facilities/facility_placing.h"
#include "pxa/checks/facilities/insrt_gx_blk.h"
#include "pxa/common/module_resources.h"

namespace pxa {
namespace {

// The entry chosen in the dialog; false unless "确认" closed it.
bool chooseFacility(const CString& libraryPath, FacilityEntry& entry) {
  ModuleResources resources;
  CInsrtGxBlk dialog(libraryPath, entry);
  if (dialog.DoModal() != IDOK) return false;
  // The dialog edits its own copy, so a cancel leaves the caller's entry as it was.
  entry = dialog.m_entry;
  return true;
}

// The slope labels and arrows picked; empty when nothing was.
AcDbObjectIdArray pickSlopeLabels() {
  const CString layer = M_GetLayerText(L"DM-POD", 0);
  // Layer and (TEXT or INSERT): the conditions are joined by "and", the -4 pair brackets the "or".
  // Group code 0 is passed as RTDXF0 because a plain 0 ends the argument list.
  ResbufChain filter(acutBuildList(8, layer.GetString(), -4, L"<OR", RTDXF0, L"TEXT", RTDXF0,
                                   L"INSERT", -4, L"OR>", 0));
  const wchar_t* prompts[2] = {kPickSlopeLabels, L""};
  AcDbObjectIdArray ids;
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) == RTNORM)
    M_GetObjectIdsBySname(selection.name(), ids);
  return ids;
}

void scaleSlopeLabel(AcDbObjectId id, double factor) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (!entity) return;
  // AcDbAttribute derives from AcDbText, so the cast alone would let attributes through. An entity
  // that is neither a text nor a block reference is left as it is.
  if (auto* text = AcDbText::cast(entity.get()); text && !AcDbAttribute::cast(text)) {
    text->setHeight(text->height() * factor);
  } else if (auto* reference = AcDbBlockReference::cast(entity.get())) {
    const AcGeScale3d s = reference->scaleFactors();
    // Each axis is multiplied by itself, so a mirrored or uneven reference keeps its proportions:
    // (1, -1, 1) by 2 becomes (2, -2, 2). The insertion point is not touched.
    reference->setScaleFactors(AcGeScale3d(s.sx * factor, s.sy * factor, s.sz * factor));
  }
}

}  // namespace

void InsertGXBlk() {
  const CString libraryPath = facilityLibraryPath();
  double t = 3.5;
  M_GetTextHgt(t);  // 3.5 when missing or 0
  // A reference, not a copy: what the dialog confirms is stored here and fills the dialog at the
  // next run.
  FacilityEntry& entry = rememberedFacility();
  if (!chooseFacility(libraryPath, entry)) return;
  const CString blockLayer = M_GetLayerText(L"KZ-ZBF", 1);
  const CString labelLayer = M_GetLayerText(L"TX-TXT", 1);
  AcDbObjectId style;
  M_MakePxaStyle(0, style);
  ads_point picked;
  // Each point places the same facility again; Enter, a cancel or an error ends the loop.
  while (acedGetPoint(nullptr, L"\n输入插入点:", picked) == RTNORM) {
    AcGePoint3d point;
    M_ads_pt(picked, point);
    PlaceFacility(entry, point, t, libraryPath, style, blockLayer, labelLayer);
  }
}

void PoduScale() {
  const AcDbObjectIdArray labels = pickSlopeLabels();
  if (labels.isEmpty()) return;
  double factor = 1;
  // Refused before the first label is opened, so a factor of 0 or below changes nothing.
  if (M_GetReal(kSlopeLabelFactor, 1, factor, 0) != 1 || factor <= 0) return;
  for (AcDbObjectId id : labels) scaleSlopeLabel(id, factor);
}

}  // namespace pxa
