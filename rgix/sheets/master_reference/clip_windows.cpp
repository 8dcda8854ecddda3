// The clip window and what the clipping commands make from it: window polylines, selections
// inside them, time-named blocks of copies, and clip boundaries as polylines.
#include "rgix/sheets/master_reference/clip_windows.h"

#include <algorithm>
#include <ctime>
#include <memory>

#include "host/db/blockreference.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/command.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssgeometry.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/xdata.h"
#include "rgix/sheets/sheet_tools/sheet_tools_memory.h"
#include "rgix/sheets/sheet_tools/vport_blocks.h"

namespace rgix {

namespace {

// Module memory handed out by reference, so a window stored by one command is still there for the
// next ClipBlk.
AcGePoint2dArray& clipWindow() { return sheetToolsMemory().clipWindow; }

AcDbObjectId idOf(const ads_name name) {
  AcDbObjectId id;
  acdbGetObjectId(id, name);
  return id;
}

// The map window's first vertex when the polyline is one.
bool mapWindowStart(AcDbObjectId id, AcGePoint3d& first) {
  Opened<AcDbPolyline> pline(id, AcDb::kForRead);
  CString mark;
  // The mark is tested before the vertex is read, so first keeps its old value for a polyline that
  // is not a map window.
  return pline && M_GetXdata(pline.get(), L"TUZE", mark) && mark == L"1" &&
         pline->getPointAt(0, first) == Acad::eOk;
}

// Local time as "%x" of year, month, day, hour, minute and second, run together.
CString timeBlockName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  CString name;
  // No field is padded: 5 March 2024, 14:07:09 gives 7e8, 3, 5, e, 7 and 9, so 7e835e79. Different
  // times can share a name (day 1 hour 17 and day 17 hour 1 both give 111), so
  // M_BlockFromSelection passes it through UnusedBlockName.
  name.Format(L"%x%x%x%x%x%x", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
              local.tm_min, local.tm_sec);
  return name;
}

}  // namespace

int M_CopySheetClipFrame(const CString& layer, ads_name copy, AcGePoint3d& first) {
  // Selection filters match layer names as wildcard patterns, so a name with # or @ in it must be
  // escaped to match only itself. The list is released before the status is looked at, so no path
  // leaks it.
  resbuf* filter = acutBuildList(-4, L"<AND", RTDXF0, L"LWPOLYLINE", 8,
                                 pxaEscapeWildcards(layer).c_str(), -4, L"AND>", 0);
  SelectionSetGuard set;
  const int status = acedSSGet(L"X", nullptr, nullptr, filter, set.name());
  acutRelRb(filter);
  if (status != RTNORM) return 0;
  AcDbObjectIdArray ids;
  M_GetObjectIdsBySname(set.name(), ids);
  for (AcDbObjectId id : ids) {
    if (!mapWindowStart(id, first)) continue;
    AcDbEntity* duplicate = nullptr;
    {
      // The identity transform yields a plain copy that no database owns yet. The scope closes the
      // original before the copy is appended.
      Opened<AcDbEntity> window(id, AcDb::kForRead);
      if (window->getTransformedCopy(AcGeMatrix3d::kIdentity, duplicate) != Acad::eOk) return 0;
    }
    if (!M_Append(duplicate, copy)) {
      // Until M_Append succeeds the copy belongs to this function and must be deleted; afterwards
      // the database owns it and it is only closed.
      delete duplicate;
      return 0;
    }
    duplicate->close();
    return 1;
  }
  return 0;
}

void M_ClipWindowFromRect(const AcGePoint2d& a, const AcGePoint2d& b) {
  AcGePoint2dArray& window = clipWindow();
  window.setLogicalLength(0);
  // The corners go round the rectangle, not across it: 10,10 and 30,20 give 10,10, 30,10, 30,20
  // and 10,20. Either corner may be the lower one, since M_ClipWindowToPline works out the
  // lower-left itself.
  for (const AcGePoint2d& p : {a, AcGePoint2d(b.x, a.y), b, AcGePoint2d(a.x, b.y)})
    window.append(p);
}

int M_ClipWindowFromPline(const ads_name entity) {
  Opened<AcDbPolyline> pline(idOf(entity), AcDb::kForRead);
  // Checked before the window is cleared, so a wrong pick leaves the last window usable.
  if (!pline || pline->numVerts() == 0) return 0;
  AcGePoint2dArray& window = clipWindow();
  window.setLogicalLength(0);
  for (unsigned i = 0; i < pline->numVerts(); ++i) {
    AcGePoint2d p;
    pline->getPointAt(i, p);
    window.append(p);
  }
  return 1;
}

int M_ClipWindowToPline(const CString& layer, ads_name name, AcGePoint3d& lowerLeft) {
  const AcGePoint2dArray& window = clipWindow();
  if (window.isEmpty()) return 0;
  auto pline = std::make_unique<AcDbPolyline>();
  AcGePoint2d low = window[0];
  for (int i = 0; i < window.length(); ++i) {
    pline->addVertexAt(i, window[i]);
    // The minima of x and y are taken separately, so the corner is that of the bounding box and
    // need not be a vertex: 0,5, 5,0 and 9,9 give 0,0.
    low.x = std::min(low.x, window[i].x);
    low.y = std::min(low.y, window[i].y);
  }
  pline->setClosed(true);
  pline->setDatabaseDefaults();
  // Must follow setDatabaseDefaults, which would put the current layer back.
  pline->setLayer(layer);
  if (!M_Append(pline.get(), name)) return 0;
  // Ownership passes to the database only now that the append has worked; on failure the
  // unique_ptr frees the polyline.
  pline.release()->close();
  lowerLeft = AcGePoint3d(low.x, low.y, 0);
  return 1;
}

int M_SelectInsidePline(const ads_name name, ads_name set) {
  Opened<AcDbPolyline> pline(idOf(name), AcDb::kForRead);
  resbuf* polygon = pline ? M_GetResBuf(pline.get()) : nullptr;
  pline.close();
  if (!polygon) return 0;
  const int status = acedSSGet(L"CP", polygon, nullptr, nullptr, set);
  acutRelRb(polygon);
  return status == RTNORM ? 1 : 0;
}

int M_AddPickedImages(ads_name set) {
  AcDbObjectIdArray ids;
  M_GetObjectIdsBySname(set, ids);
  auto light = [&](bool on) {
    for (AcDbObjectId id : ids)
      if (Opened<AcDbEntity> entity(id, AcDb::kForRead); entity)
        on ? entity->highlight() : entity->unhighlight();
  };
  light(true);
  const wchar_t* prompts[2] = {L"\n选择对象:", L""};
  resbuf* filter = acutBuildList(RTDXF0, L"IMAGE", 0);
  SelectionSetGuard images;
  const int status = acedSSGet(L":$", prompts, nullptr, filter, images.name());
  acutRelRb(filter);
  // Comes ahead of the cancel test, so a cancelled pick does not leave the set highlighted.
  light(false);
  if (status == RTCAN) return 0;
  Adesk::Int32 count = 0;
  // Picking nothing keeps the count at 0 and still returns 1, so ClipBlk carries on without
  // images.
  if (status == RTNORM) acedSSLength(images.name(), &count);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name image;
    if (acedSSName(images.name(), i, image) == RTNORM) acedSSAdd(image, set, set);
  }
  return 1;
}

int M_BlockFromSelection(const CString& layer, const ads_name set, ads_name name) {
  if (!acdbHostApplicationServices()->workingDatabase()) return 0;
  AcDbObjectIdArray ids;
  if (!M_GetObjectIdsBySname(set, ids) || ids.isEmpty()) return 0;
  // A time already used by a block gets a suffix: an existing block is never defined again.
  const AcDbObjectId block = DefineBlockOf(UnusedBlockName(timeBlockName()), ids);
  if (block.isNull()) return 0;
  // The copies keep their drawing coordinates, so a reference at the origin lies exactly over the
  // originals.
  auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, block);
  reference->setDatabaseDefaults();
  reference->setLayer(layer);
  if (!M_Append(reference.get(), name)) return 0;
  reference.release()->close();
  return 1;
}

int M_IsClosedPline(const ads_name entity) {
  Opened<AcDbEntity> opened(idOf(entity), AcDb::kForRead);
  auto* pline = opened ? AcDbPolyline::cast(opened.get()) : nullptr;
  // The exact class is compared because cast also accepts classes derived from AcDbPolyline.
  return pline && opened->isA() == AcDbPolyline::desc() && pline->isClosed() ? 1 : 0;
}

void M_XclipBoundary(const ads_name name) {
  AcGePoint3d at;
  {
    Opened<AcDbEntity> entity(idOf(name), AcDb::kForRead);
    if (!entity || entity->isA() != AcDbBlockReference::desc()) return;
    at = AcDbBlockReference::cast(entity.get())->position();
  }
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  plandb::SavedModes modes;
  // Only a polyline the command added is the boundary: one that was last before stays.
  const AcDbObjectId before = pxaLastEntity(db);
  if (acedCommand(RTSTR, L"_.xclip", RTENAME, name, RTSTR, L"", RTSTR, L"p", RTNONE) != RTNORM)
    return;
  const AcDbObjectId after = pxaLastEntity(db);
  ads_name boundary;
  if (after == before || acdbGetAdsName(boundary, after) != Acad::eOk || !M_IsClosedPline(boundary))
    return;
  // Moving by minus the insertion point puts the boundary into the block's own coordinates when
  // the reference is neither scaled nor rotated: with the insertion at 90,90 a corner at 100,100
  // goes to 10,10.
  const ads_point from = {at.x, at.y, at.z}, to = {0, 0, 0};
  acedCommand(RTSTR, L"_.move", RTENAME, boundary, RTSTR, L"", RTPOINT, from, RTPOINT, to, RTNONE);
}

}  // namespace rgix
