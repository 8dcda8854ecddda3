// The system drawings: made from a frame and a window, filled with copies, retitled; and the
// theme the parcels show in model space.
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/aplayoutmanager.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/command_input.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/parcels/themes/dialogs/chg_tuzhi_dlg.h"
#include "rgix/parcels/themes/system_drawings.h"
#include "rgix/parcels/themes/themes_commands.h"
#include "rgix/parcels/themes/themes_memory.h"

namespace rgix {
namespace {

// The OSMODE bit for intersection snap, used alone while the window corners are picked.
constexpr int kOsnapIntersection = 32;

// Drops the picked z, so the window lies at elevation 0 whatever the picks snapped to.
AcGePoint3d worldPoint(const ads_point p) { return AcGePoint3d(p[0], p[1], 0); }

// The two corners of the window, picked with intersection snap; false on cancel.
bool askWindow(AcGePoint3d& corner1, AcGePoint3d& corner2) {
  // Lives until the function returns, so its scope spans the snap change, both prompts and the
  // early returns on cancel.
  plandb::SavedModes modes;
  M_SetOsMode(kOsnapIntersection);
  ads_point first, second;
  if (acedGetPoint(nullptr, kWindowLowerLeft, first) != RTNORM) return false;
  // The first pick is the base point the rectangle is dragged from. The second may lie on any side
  // of it, because makeSystemDrawings sorts the coordinates itself.
  if (acedGetCorner(first, kWindowUpperRight, second) != RTNORM) return false;
  corner1 = worldPoint(first);
  corner2 = worldPoint(second);
  return true;
}

// Works through themes 1 to 22 and passes over those without a layout. M_CopyToPaper writes into
// the current layout, so the target has to be made current before the copy, and the last one
// reached stays current: with 道路 and 人口 present, both get the copies and 人口 is left showing.
void copyToSystemDrawings() {
  AcDbObjectIdArray ids;
  if (pickEntities(kPickObjects, false, nullptr, ids) != RTNORM) return;
  CStringArray names;
  M_GetSysLayoutNames(names);
  AcDbLayoutManager* layouts = acdbLayoutManager();
  for (int theme = 1; theme < kThemeCount; ++theme) {
    if (!layouts->layoutExists(names[theme])) continue;
    if (layouts->setCurrentLayout(names[theme]) != Acad::eOk) continue;
    // Numbering 0 leaves the copies as they are, even one marked "UsePlot".
    M_CopyToPaper(ids, theme, 0);
  }
}

// Theme 0 is accepted too and offers an empty title as the default.
void retitle(int theme) {
  AcDbObjectIdArray ids;
  if (!M_SelectTexts(ids) || theme < 0 || theme >= kThemeCount) return;
  CString title;
  if (!M_GetStr(kNewPaperName, systemDrawingTitle(theme), title, 0)) return;
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    // The two text classes set their content through different calls; a selected entity of another
    // class is left unchanged.
    if (AcDbText* text = AcDbText::cast(entity.get()))
      text->setTextString(title);
    else if (AcDbMText* mtext = AcDbMText::cast(entity.get()))
      mtext->setContents(title);
  }
}

}  // namespace

// Both prompts finish before any layout is made, so a cancel at either leaves the drawing as it
// was.
void MakeSyslayOut() {
  AcGePoint3d corner1, corner2;
  if (!askWindow(corner1, corner2)) return;
  AcDbObjectIdArray frames;
  if (pickEntities(kPickFrames, false, nullptr, frames) != RTNORM) return;
  makeSystemDrawings(frames, corner1, corner2);
}

// A non-zero theme goes straight to retitling, whether it comes from a paper layout's name or, in
// model space, from the first parcel. The question of copying or retitling is asked when the theme
// is 0.
void ChgPaperName() {
  const int theme = M_GetCurViewType();
  if (theme != 0) {
    retitle(theme);
    return;
  }
  // A reference into the module's memory: the answer is written there and becomes the next
  // default, so after answering 1 the prompt offers <1>. Values other than 0 and 1 do nothing.
  int& choice = themesMemory().paperNameChoice;
  if (!M_GetInt(kChoosePaperNameChange, choice, choice, 0)) return;
  if (choice == 0)
    copyToSystemDrawings();
  else if (choice == 1)
    retitle(0);
}

void ChgTuzhi() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db && !db->tilemode()) {
    acutPrintf(L"\n请在模型空间使用该命令!");
    return;
  }
  if (!db) return;
  AcDbObjectIdArray parcels;
  if (!M_SelectAllLands(parcels, 1)) return;
  Adesk::UInt16 current = 0;
  {
    // The inner scope closes the first parcel again before the loop below opens it for writing;
    // left open for reading, it would refuse that.
    Opened<AcdbPxaLand> first(parcels.first(), AcDb::kForRead);
    if (first) first->viewType(current);
  }
  CChgTuzhiDlg dialog;
  M_GetSysLayoutNames(dialog.m_names);
  // The names are in theme order, so a theme number serves directly as the list position, and back
  // again after OK.
  dialog.m_selected = current;
  if (dialog.DoModal() != IDOK) return;
  for (AcDbObjectId id : parcels) {
    Opened<AcdbPxaLand> parcel(id, AcDb::kForWrite);
    if (parcel) parcel->setViewType(Adesk::UInt16(dialog.m_selected));
  }
}

}  // namespace rgix
