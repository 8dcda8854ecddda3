// CutObjOut: the region asked for, clipped, then written to a file or dragged to a new place.
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/win/file_choice.h"
#include "object/tools/cut_out/clipping.h"
#include "object/tools/cut_out/cut_out_commands.h"
#include "object/tools/cut_out/cut_out_memory.h"
#include "object/tools/dialog_commands/dialog_commands.h"
#include "object/tools/exchange/drawing_files.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

constexpr PxaFileChoice kCutOutFileChoice = {
    FALSE, L"DWG文件(*.DWG)|*.dwg|所有文件(*.*)|*.*||", L"dwg",
    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, L"drawing file"};

// The ring of exactly one picked lightweight polyline; false when the pick gives anything else.
bool pickBoundary(BoundaryRing& ring) {
  const wchar_t* prompts[2] = {kCutOutBoundary, L""};
  ResbufChain filter(acutBuildList(RTDXF0, L"LWPOLYLINE", 0));
  SelectionSetGuard set;
  // ":S" ends the selection after a single pick and ":$" makes the command use the given prompts.
  // The second prompt, for removing objects, is empty.
  if (acedSSGet(L":$:S", prompts, nullptr, filter.get(), set.name()) != RTNORM) return false;
  const AcDbObjectIdArray ids = pxaSelectionSetIds(set.name());
  if (ids.length() != 1) return false;
  Opened<AcDbPolyline> polyline(ids[0], AcDb::kForRead);
  if (!polyline) return false;
  ring = polylineRing(*polyline.get());
  return true;
}

// The boundary from a rectangle's two corners or a closed polyline: false on a cancel, Enter at
// the second corner or a ring of fewer than three points.
bool askBoundary(BoundaryRing& ring) {
  // With no flags set, Enter is let through as an answer of its own. It is neither a point nor a
  // keyword, so it ends in the last branch like a cancel.
  acedInitGet(0, L"P p");
  ads_point first;
  const int answer = acedGetPoint(nullptr, kCutOutFirstCorner, first);
  if (answer == RTKWORD) {
    if (!pickBoundary(ring)) return false;
  } else if (answer == RTNORM) {
    ads_point second;
    if (acedGetCorner(first, kCutOutOtherCorner, second) != RTNORM) return false;
    AcGePoint3d a, b;
    M_ads_pt(first, a);
    M_ads_pt(second, b);
    // Heights are dropped, which puts the ring in the plane z = 0 whatever the picked points
    // carried.
    ring = rectangleRing(AcGePoint3d(a.x, a.y, 0), AcGePoint3d(b.x, b.y, 0));
  } else {
    return false;
  }
  // A rectangle always gives five points, so only a polyline ring can fail here.
  return ring.points.size() >= 3;
}

// The entities the ring's crossing polygon selects; false when it selects nothing.
bool selectInRing(const BoundaryRing& ring, AcDbObjectIdArray& ids) {
  // Left open because the ring already repeats its first point at the end.
  const std::unique_ptr<AcDbPolyline> outline = ringPolyline(ring, false);
  ResbufChain polygon(M_GetResBuf(outline.get()));
  SelectionSetGuard set;
  // A crossing polygon takes what lies inside as well as what touches the outline. clipToRing
  // depends on this, since it copies everything without a crossing whole and does not ask where it
  // lies.
  if (acedSSGet(L"CP", polygon.get(), nullptr, nullptr, set.name()) != RTNORM) return false;
  ids = pxaSelectionSetIds(set.name());
  return !ids.isEmpty();
}

void eraseAll(const AcDbObjectIdArray& ids) {
  for (AcDbObjectId id : ids)
    if (Opened<AcDbEntity> entity{id, AcDb::kForWrite}) entity->erase();
}

void dragCopy(const AcDbObjectIdArray& copy, const AcGePoint3d& base) {
  std::vector<PxaSelectedEntity> members;
  for (AcDbObjectId id : copy) members.push_back({id});
  SelectionSetGuard set;
  if (pxaMakeSelectionSet(members, set.name()) != RTNORM) return;
  ads_point from, to;
  // The ring is held in world coordinates, so the base point is converted to the user coordinate
  // system before the drag.
  M_pt_ads(base, from);
  M_ToUcs(from, from);
  M_Drag(from, set.name(), to, 1);
}

void writeCopy(const AcDbObjectIdArray& copy, const CString& path) {
  CString why;
  if (exchange::writeEntitiesFile(acdbHostApplicationServices()->workingDatabase(), copy, path,
                                  why))
    acutPrintf(L"\n输出成功!");
  else
    M_ReportFailure(L"", M_FileReason(path, why));
  // The copy was put into the drawing only to be written out, so it is erased whether or not the
  // file was saved. On failure the drawing is thus left as it was too.
  eraseAll(copy);
}

}  // namespace

// The questions come before the clipping, so a cancel at any of them adds nothing to the drawing.
// Clipping then makes real entities, and the mode decides whether they are moved to a new place or
// written out and erased.
void CutObjOut() {
  BoundaryRing ring;
  if (!askBoundary(ring)) return;
  int mode = cutOutMemory().outputMode;
  // The same variable is the default offered and the answer received, and a cancel leaves the
  // remembered mode alone.
  if (!M_GetInt(kCutOutMode, mode, mode, 0)) return;
  // Stored before the file dialog, so a mode typed just before cancelling that dialog is still
  // offered next time.
  cutOutMemory().outputMode = mode;
  CString path;
  if (mode == 0) {
    ModuleResources resources;
    // The path is settled before the slow work, and a cancel here leaves with no copy to tidy up.
    if (!pxaChooseFile(kCutOutFileChoice, path)) return;
  }
  // Selection by polygon finds only what is shown on the screen, so the region has to be brought
  // into view first; otherwise entities out of view would be missed. For a polyline boundary the
  // window is its extents, arcs included.
  M_ZoomWindow(AcGePoint3d(ring.lower.x, ring.lower.y, 0), AcGePoint3d(ring.upper.x, ring.upper.y, 0));
  acutPrintf(L"\n正在进行数据处理...\n");
  AcDbObjectIdArray selected;
  if (!selectInRing(ring, selected)) {
    acutPrintf(L"\n没有选择上实体!");
    return;
  }
  const AcDbObjectIdArray copy = clipToRing(ring, selected);
  acutPrintf(L"数据处理完成!");
  // The drag starts from the ring's upper corner, which for a rectangle is the second corner
  // picked, so the copy hangs from the point the user clicked last.
  if (mode == 1)
    dragCopy(copy, AcGePoint3d(ring.upper.x, ring.upper.y, 0));
  else if (mode == 0)
    writeCopy(copy, path);
}

}  // namespace object
