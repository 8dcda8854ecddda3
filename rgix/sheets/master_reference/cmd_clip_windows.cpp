// clipxref, insclip, ClipBlk and blkbound: clipped windows of the master drawing moved into
// the sheet, map-window rectangles, clipped blocks of copies, and clip boundaries as polylines.
#include <memory>

#include "host/db/blockreference.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/command.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/ssgeometry.h"
#include "host/ed/ssget.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/working_database.h"
#include "rgix/common/shared_prompts.h"
#include "rgix/sheets/master_reference/clip_windows.h"
#include "rgix/sheets/master_reference/master_reference_commands.h"
#include "rgix/sheets/master_reference/sheet_scale.h"
#include "rgix/sheets/sheet_tools/sheet_tools_memory.h"

namespace rgix {

namespace {

constexpr double kWindowWidth = 265, kWindowHeight = 252;  // paper units at 1:1000

// Drags one entity from the point (erased when the user cancels); RTNORM and the point.
int dragOne(const ads_name entity, const AcGePoint3d& from, ads_point to) {
  SelectionSetGuard set;
  acedSSAdd(entity, nullptr, set.name());
  const ads_point base = {from.x, from.y, from.z};
  return M_Drag(base, set.name(), to, 1);
}

void eraseEntity(const ads_name name) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, name) != Acad::eOk) return;
  if (Opened<AcDbEntity> entity(id, AcDb::kForWrite); entity) entity->erase();
}

// The reference that `TuzeXref` names.
bool linkedReference(ads_name& reference) {
  CString text;
  AcDbHandle handle;
  AcDbObjectId id;
  // A handle outlasts saving and reopening, which an object id does not, and it can still resolve
  // after its entity is erased, hence the last test.
  if (!M_GetXrecord(L"TuzeXref", text) || !AcDbHandle::fromText(text, handle) ||
      plandb::workingDatabase()->getAcDbObjectId(id, false, handle) != Acad::eOk || id.isErased())
    return false;
  Opened<AcDbBlockReference> opened(id, AcDb::kForRead);
  return opened && acdbGetAdsName(reference, id) == Acad::eOk;
}

// The window of ClipBlk's first prompt: a rectangle, a polyline, or the last window with Enter.
// False when the command ends.
bool askWindow() {
  // No restricting bits are set, so Enter is accepted and comes back as RTNONE, while P comes back
  // as RTKWORD.
  acedInitGet(0, L"P p");
  ads_point first;
  const int rc = acedGetPoint(nullptr, kWindowFirstOrPolyline, first);
  if (rc == RTCAN) return false;
  if (rc == RTNORM) {
    ads_point second;
    if (acedGetCorner(first, kWindowSecondPoint, second) != RTNORM) return false;
    M_ClipWindowFromRect(AcGePoint2d(first[0], first[1]), AcGePoint2d(second[0], second[1]));
    return true;
  }
  // Enter needs an earlier window of at least four vertices. ClipBlk repeats the test for picked
  // polylines, so a triangle is turned down there.
  if (rc == RTNONE && sheetToolsMemory().clipWindow.length() < 4) {
    acutPrintf(L"\n无缺省值!");
    return false;
  }
  if (rc != RTKWORD) return true;
  wchar_t keyword[8] = {};
  acedGetInput(keyword);
  if (keyword[0] != L'P' && keyword[0] != L'p') return true;
  ads_name picked;
  ads_point at;
  if (acedEntSel(kPickClosedPolylines, picked, at) != RTNORM) return false;
  if (!M_ClipWindowFromPline(picked)) {
    acutPrintf(L"\n不是闭合多段线!");
    return false;
  }
  return true;
}

}  // namespace

// Drags a copy of the map window over the master, clips a copy of the linked reference with it and
// drags that copy into the sheet. The frame must already be drawn on the layer, because
// M_CopySheetClipFrame takes the window from it.
void clipxref() {
  const CString layer = M_GetLayerText(L"TX-TUZ", 1);
  ads_name window;
  AcGePoint3d first;
  if (!M_CopySheetClipFrame(layer, window, first)) {
    acutPrintf(L"\n没有找到图则剪切框!");
    return;
  }
  ads_point placed;
  // Nothing is erased here, since a cancelled drag has already erased the window copy.
  if (dragOne(window, first, placed) != RTNORM) return;
  ads_name reference;
  if (linkedReference(reference)) {
    plandb::SavedModes modes;
    // Base and target are the same point, so the copy lies exactly over the linked reference and
    // the window still covers the part it was dropped on.
    const ads_point base = {first.x, first.y, first.z};
    // The host's COPY goes on asking for further copies: Enter ends it.
    acedCommand(RTSTR, L"_.copy", RTENAME, reference, RTSTR, L"", RTPOINT, base, RTPOINT, base,
                RTSTR, L"", RTNONE);
    ads_name copy;
    if (acdbGetAdsName(copy, pxaLastEntity(plandb::workingDatabase())) == Acad::eOk) {
      acedCommand(RTSTR, L"_.xclip", RTENAME, copy, RTSTR, L"", RTSTR, L"n", RTSTR, L"s", RTENAME,
                  window, RTNONE);
      M_SetOsMode(32);
      ads_point moved;
      // The drag starts where the window was dropped, so the picked point receives the window's
      // first vertex: from 100,-5 to 1010,1010 the copy moves by 910,1015.
      dragOne(copy, AcGePoint3d(placed[0], placed[1], placed[2]), moved);
    }
  }
  // Comes after XCLIP, which reads its boundary from this polyline; it is also reached when no
  // master is linked.
  eraseEntity(window);
}

void insclip() {
  int scale = M_GetTuzeScale(1000);
  CString prompt;
  prompt.Format(L"%s<%d>:", kClipScale, scale);
  int typed = 0;
  // Enter and cancel both leave the default in place and go on to draw; only a typed number is
  // stored.
  if (acedGetInt(prompt, &typed) == RTNORM) {
    scale = typed;
    M_SetTuzeScale(scale);
  }
  // A scale of 500 gives 0.5 and a rectangle of 132.5 by 126.
  const double f = scale / 1000.0;
  auto pline = std::make_unique<AcDbPolyline>();
  const AcGePoint2d corners[] = {
      {0, 0}, {kWindowWidth * f, 0}, {kWindowWidth * f, kWindowHeight * f}, {0, kWindowHeight * f}};
  for (unsigned i = 0; i < 4; ++i) pline->addVertexAt(i, corners[i]);
  pline->setClosed(true);
  pline->setDatabaseDefaults();
  ads_name name;
  if (!M_Append(pline.get(), name)) return;
  pline.release()->close();
  ads_point placed;
  dragOne(name, AcGePoint3d::kOrigin, placed);
}

void ClipBlk() {
  if (!askWindow()) return;
  const CString layer = M_GetLayerText(L"TX-TUZ", 1);
  if (sheetToolsMemory().clipWindow.length() < 4) return;
  ads_name window;
  AcGePoint3d corner;
  if (!M_ClipWindowToPline(layer, window, corner)) return;
  plandb::SavedModes modes;
  ads_point placed;
  if (dragOne(window, corner, placed) != RTNORM) return;
  SelectionSetGuard inside;
  // Runs after the drag, so the selection is made where the window was dropped, not where it was
  // stored. Entities that cross the edge come in whole and are cut to it by the clip below.
  if (!M_SelectInsidePline(window, inside.name())) return;
  if (!M_AddPickedImages(inside.name())) return;
  ads_name reference;
  if (!M_BlockFromSelection(layer, inside.name(), reference)) return;
  acedCommand(RTSTR, L"_.xclip", RTENAME, reference, RTSTR, L"", RTSTR, L"n", RTSTR, L"s", RTENAME,
              window, RTNONE);
  acedCommand(RTSTR, L"_.xclip", RTENAME, reference, RTSTR, L"", RTSTR, L"on", RTNONE);
  // Erased only now, as XCLIP has taken its boundary from the polyline.
  eraseEntity(window);
  M_SetSysVar(L"XCLIPFRAME", 1);
  M_SetOsMode(32);
  ads_point moved;
  // The window's lower-left corner is the base point: with the window dropped at 10,10, a pick at
  // 200,0 moves the reference by 190,-10.
  dragOne(reference, AcGePoint3d(placed[0], placed[1], placed[2]), moved);
}

void blkbound() {
  const wchar_t* prompts[2] = {kPickPageBlocks, L""};
  resbuf* filter = acutBuildList(RTDXF0, L"insert", 0);
  SelectionSetGuard set;
  const int status = acedSSGet(L":$", prompts, nullptr, filter, set.name());
  acutRelRb(filter);
  if (status != RTNORM) return;
  Adesk::Int32 count = 0;
  acedSSLength(set.name(), &count);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name reference;
    // A reference without a clip yields no new polyline and is passed over, and the loop goes on
    // with the next one.
    if (acedSSName(set.name(), i, reference) == RTNORM) M_XclipBoundary(reference);
  }
}

}  // namespace rgix
