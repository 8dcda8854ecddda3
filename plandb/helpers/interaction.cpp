// Interaction beyond prompts: temporary vectors, zooming, picks with markers, drags, clearing
// the command line.
#include "host/db/transaction.h"
#include "host/ed/cmdline.h"
#include "host/ed/command.h"
#include "host/ed/grread.h"
#include "host/ed/jig.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/transaction_manager.h"

namespace {

// Color -1 asks acedGrDraw for XOR ink, so drawing the same vector a second time takes it off the
// screen again.
constexpr int kContrastInk = -1;
constexpr int kZoomRegenMode = 1;

// The world base point of the drag under way (drags do not nest).
ads_point gDragBase = {0, 0, 0};

}  // namespace

void M_ClearAcadCmdLine() { pxaPostCommandText(L"\x1b\x1b"); }

void M_Drw(const ads_point from, const ads_point to) { acedGrDraw(from, to, kContrastInk, 0); }

void M_Drw(const AcGePoint3d& from, const AcGePoint3d& to) {
  ads_point a, b;
  M_pt_ads(from, a);
  M_pt_ads(to, b);
  M_Drw(a, b);
}

// Changes made inside an open transaction are queued and flushed first, so that the display update
// after it has them to show. Without a transaction manager only the update runs.
void M_RefreshDisplay() {
  if (AcTransactionManager* transactions = M_GetTransactionManager()) {
    transactions->queueForGraphicsFlush();
    transactions->flushGraphics();
  }
  acedUpdateDisplay();
}

void M_ZoomWindow(const AcGePoint3d& corner1, const AcGePoint3d& corner2) {
  ads_point a, b;
  M_pt_ads(corner1, a);
  M_pt_ads(corner2, b);
  plandb::SavedModes modes;
  M_SetSysVar(L"REGENMODE", kZoomRegenMode);
  acedCommand(RTSTR, L"_.zoom", RTSTR, L"w", RT3DPOINT, a, RT3DPOINT, b, RTNONE);
  // The factor is relative to the view the first zoom left, so the order matters: the window fills
  // the screen, then shrinks to 80 percent of it and leaves a margin around the two corners.
  acedCommand(RTSTR, L"_.zoom", RTSTR, L"0.8x", RTNONE);
}

// Answers 1 with both outputs set. On a cancelled or empty pick, or when no marker follows the
// entity name, it answers 0 and leaves id and marker as they were.
int M_GetObjectAndGsMarker(CString prompt, AcDbObjectId& id, int& marker) {
  const wchar_t* prompts[2] = {prompt.GetString(), L""};
  SelectionSetGuard set;
  // ":$" makes the call take its prompts from the array, and ":S" ends the selection after a
  // single pick.
  if (acedSSGet(L":$:S", prompts, nullptr, nullptr, set.name()) != RTNORM) return 0;
  resbuf* described = nullptr;
  if (acedSSNameX(&described, set.name(), 0) != RTNORM) return 0;
  ResbufChain description(described);
  // The entity name, then the marker, as 16 bits.
  const resbuf* name = description.get();
  while (name && name->restype != RTENAME) name = name->rbnext;
  if (!name || !name->rbnext) return 0;
  const resbuf* mark = name->rbnext;
  const long value = mark->restype == RTLONG ? mark->resval.rlong : mark->resval.rint;
  AcDbObjectId picked;
  if (acdbGetObjectId(picked, name->resval.rlname) != Acad::eOk) return 0;
  id = picked;
  // The cut to 16 bits keeps the sign: a value of 65535 becomes marker -1.
  marker = static_cast<short>(value);
  return 1;
}

// Called by acedDragGen for cursor positions during M_Drag. The cursor is turned from UCS to world
// and its offset from gDragBase becomes the translation column: with an identity matrix, base
// (10,0,0) and cursor (13,4,0), the column is 3, 4, 0. RTNORM tells the host to apply the matrix.
int M_Dragsampler(ads_point cursor, ads_matrix matrix) {
  ads_point world;
  M_Trans(cursor, 1, 0, world);
  const double d[3] = {world[0] - gDragBase[0], world[1] - gDragBase[1], world[2] - gDragBase[2]};
  for (int r = 0; r < 3; ++r)
    matrix[r][3] = matrix[r][0] * d[0] + matrix[r][1] * d[1] + matrix[r][2] * d[2];
  return RTNORM;
}

int M_Drag(const ads_point base, const ads_name selection, ads_point point, int erase) {
  // Must be set before acedDragGen, whose sampler measures from it. The move command below takes
  // base and point untransformed, as commands expect UCS points.
  M_Trans(base, 1, 0, gDragBase);
  const int result = acedDragGen(selection, kDragPosition, 0, &M_Dragsampler, point);
  plandb::SavedModes modes;
  if (result == RTNORM)
    acedCommand(RTSTR, L"move", RTPICKS, selection, RTSTR, L"", RT3DPOINT, base, RT3DPOINT, point,
                RTNONE);
  else if (erase == 1)
    acedCommand(RTSTR, L"erase", RTPICKS, selection, RTSTR, L"", RTNONE);
  // The result is that of the drag, also when the move or erase ran after it.
  return result;
}
