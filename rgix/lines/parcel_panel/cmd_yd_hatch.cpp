// YdSolid opens the parcel panel; MakeYDSolid draws, reads or rewrites parcels as its buttons ask.
#include <memory>
#include <vector>

#include "host/db/opened.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/outlines.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/common/confirm_boundary.h"
#include "rgix/common/data_folder.h"
#include "rgix/common/hatch_to_land.h"
#include "rgix/common/parcel_outlines.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/lines/parcel_panel/dialogs/yd_hatch.h"
#include "rgix/lines/parcel_panel/parcel_panel_commands.h"

namespace rgix {
namespace {

resbuf* parcelFilter() { return acutBuildList(RTDXF0, L"PXA_LAND", 0); }

// Picks one region after another until no region is found or its preview is not confirmed. The
// arrays are declared inside the loop, so each pass starts empty and no island is carried into the
// next parcel.
void pickInside(CYDHatch& dialog) {
  for (;;) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    std::vector<plandb::Loop2d> islands;
    if (!M_GetRegionByPt(points, bulges, islands) || !ConfirmBoundary(points, bulges)) return;
    dialog.CreateLand(points, bulges, islands);
  }
}

void selectPolylines(CYDHatch& dialog) {
  M_TakeSelectedPolylines([&](const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) {
    dialog.CreateLand(points, bulges);
  });
}

void traceOutline(CYDHatch& dialog) {
  for (;;) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (!M_GetPlineByLineOut(points, bulges)) return;
    dialog.CreateLand(points, bulges);
  }
}

// SaveCodeRow must come before the controls are refreshed: it stores the taken values in the row
// of their code, if the table has one, so a later reload of that code brings them back. It also
// adds an unlisted code to the combo.
void getFromLand(CYDHatch& dialog) {
  AcDbObjectIdArray ids;
  if (pickEntities(L"\n选择地块对象:", true, parcelFilter(), ids) != RTNORM) return;
  Opened<AcdbPxaLand> land(ids[0], AcDb::kForRead);
  if (!land) return;
  dialog.TakeFromLand(*land.get());
  dialog.SaveCodeRow();
  dialog.SyncControls(false);
}

void modifyLands(CYDHatch& dialog) {
  CString layer;
  // GetLandLayer also reads the controls into the template, so the parcels receive what the panel
  // shows. Without a code nothing is asked.
  if (!dialog.GetLandLayer(layer)) return;
  AcDbObjectIdArray ids;
  if (pickEntities(L"\n选择地块对象:", false, parcelFilter(), ids) != RTNORM) return;
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
    if (land) dialog.GiveToLand(*land.get(), layer);
  }
}

void linkEdges(CYDHatch& dialog) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (M_GetLinkPlinePts(points, bulges)) dialog.CreateLand(points, bulges);
}

}  // namespace

int CYDHatch::CreateLand(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                         const std::vector<plandb::Loop2d>& holes) {
  if (points.isEmpty() || points.length() != bulges.length()) return 0;
  if (!M_HasArea(points, bulges)) return 0;
  // The controls are read before anything is built, so a number or value just typed goes into this
  // parcel.
  SyncControls(true);
  AcDbObjectId style;
  M_MakePxaStyle(1, style);
  AcDbObjectIdArray blocks;
  M_LoadIndexBlocks(blocks);
  // Every early return comes before the parcel is allocated and before the number advances, so a
  // refused outline uses up no number.
  if (blocks.length() != 5) return 0;
  CString layer;
  if (!GetLandLayer(layer)) return 0;
  AcArray<Adesk::UInt8> flags;
  double lineWidth = 0;
  M_ReadLandView(flags, lineWidth);
  if (flags.length() != 10) return 0;
  SaveCodeRow();

  // The pointer owns the parcel until M_Append succeeds. After that the drawing owns it, so it is
  // released and closed, not deleted; a failed append leaves it to be deleted here.
  auto land = std::make_unique<AcdbPxaLand>();
  land->setOutpts(points, bulges);
  M_AddLandHoles(*land, holes);
  plandb::writeLandValues(*land, m_values);
  land->setLayer(layer.GetString());
  setParcelDisplay(*land, style, m_textHeight, lineWidth, blocks, flags);
  land->setBlockScale(m_blockScale);
  land->M_UpdateMinMaxPt();
  land->M_CalBasePt();

  int made = 0;
  AcDbObjectId id;
  if (M_Append(land.get(), id)) {
    NextLandIndex();
    land.release()->close();
    made = 1;
  }
  SyncControls(false);
  return made;
}

void YdSolid() { M_ShowYDHatch(); }

void MakeYDSolid() {
  CYDHatch* dialog = M_YDHatch();
  if (!dialog) return;
  using Action = void (*)(CYDHatch&);
  // The order must match the mode numbers bound in CYDHatch::GetMessageMap: 0 picks a point, 3
  // reads a parcel, 5 links edges.
  static const Action kActions[] = {pickInside,  selectPolylines, traceOutline,
                                    getFromLand, modifyLands,     linkEdges};
  if (dialog->m_mode >= 0 && dialog->m_mode < 6) kActions[dialog->m_mode](*dialog);
}

}  // namespace rgix
