// MVIEW, PSPACE and MSPACE: viewports of a paper layout and moving between paper space and
// the model space of a viewport.
#include <cmath>
#include <string>

#include "host/commands/layouts/layouts_commands.h"
#include "host/commands/layouts/selection.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/layout.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/viewport.h"
#include "host/ed/aplayoutmanager.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace {

// The working drawing when a paper layout is current; says so and fails the command otherwise.
AcDbDatabase* paperLayoutDrawing() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // TILEMODE on means the model tab is current, where there is no paper to work on. A null drawing
  // falls through to the second message.
  if (db && !db->tilemode()) return db;
  acutPrintf(db ? L"\n** Command not allowed in Model Tab **" : L"\nNo drawing is open.");
  pxaFailCommand();
  return nullptr;
}

// A viewport between two corners of the paper showing the model's extents.
AcDbObjectId addViewport(AcDbDatabase* db, const AcGePoint3d& a, const AcGePoint3d& b) {
  // The corners may be picked in any order, so only the size of the differences counts.
  const double w = std::fabs(b.x - a.x), h = std::fabs(b.y - a.y);
  // Written as a negated test so that a NaN size is refused along with zero.
  if (!(w > 0 && h > 0)) {
    acutPrintf(L"\nThe viewport has no area.");
    pxaFailCommand();
    return AcDbObjectId::kNull;
  }
  auto* viewport = new AcDbViewport;
  // Corners 20,20 and 120,100 give the centre 70,60, width 100 and height 80.
  viewport->setCenterPoint(AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0));
  viewport->setWidth(w);
  viewport->setHeight(h);
  // The viewport has its centre and size by now, before the model's extents are shown in it.
  pxaShowModelExtents(db, viewport);
  // The number is worked out while the new viewport is still outside the block, so it cannot count
  // itself.
  viewport->setNumber(acdbNextViewportNumber(db->paperSpaceId()));
  return pxaAppendToBlock(db->paperSpaceId(), viewport);
}

// Asks for viewports and hands each to the change while it is open for write. The pointer is good
// only during that call; viewports that cannot be opened are passed over.
template <class Change>
void changeViewports(Change change) {
  for (AcDbObjectId id : pxaSelectOfKind(AcDbViewport::desc())) {
    Opened<AcDbViewport> viewport(id, AcDb::kForWrite);
    if (viewport) change(viewport.get());
  }
}

void lockViewports() {
  // The flag 1 refuses an empty answer, as this prompt has no default.
  acedInitGet(1, L"ON OFF");
  wchar_t answer[16];
  if (acedGetKword(L"\nViewport View Locking [ON/OFF]: ", answer) != RTNORM) return;
  const bool lock = rxEqualNoCase(answer, L"ON");
  changeViewports([lock](AcDbViewport* v) { lock ? v->setLocked() : v->setUnlocked(); });
}

// A viewport clipped by a closed polyline or circle of the paper, which it shows through.
void objectViewport(AcDbDatabase* db) {
  AcDbObjectId clip;
  ads_point pick;
  if (pxaAskForEntity(L"\nSelect object to clip viewport: ", clip, pick, nullptr) != RTNORM) return;
  AcDbExtents box;
  {
    // The inner block closes the curve before the viewport is added and given the curve as its
    // clip.
    Opened<AcDbCurve> curve(clip, AcDb::kForRead);
    // The curve must lie in the same paper block as the viewport it will clip. The extents are
    // asked last, so box is filled only for a curve that passed the other tests.
    if (!curve || !curve->isClosed() || curve->ownerId() != db->paperSpaceId() ||
        curve->getGeomExtents(box) != Acad::eOk) {
      acutPrintf(L"\nThe object must be a closed curve of the paper.");
      pxaFailCommand();
      return;
    }
  }
  // The viewport itself is the curve's bounding box: a circle of radius 10 at 50,50 gives corners
  // 40,40 and 60,60. If that fails the null id opens nothing and the function ends below.
  const AcDbObjectId id = addViewport(db, box.minPoint(), box.maxPoint());
  Opened<AcDbViewport> viewport(id, AcDb::kForWrite);
  if (!viewport) return;
  // The clipping entity is named before clipping by it is switched on.
  viewport->setNonRectClipEntityId(clip);
  viewport->setNonRectClipOn();
}

}  // namespace

namespace hostcmd {

void mviewCommand() {
  AcDbDatabase* db = paperLayoutDrawing();
  if (!db) return;
  acedInitGet(0, L"ON OFF Fit Lock Object");
  ads_point first, second;
  // One prompt serves three answers: a point starts a rectangle, RTKWORD means a keyword that must
  // still be fetched, and RTNONE is Enter, which keeps the preset Fit.
  const int rc = acedGetPoint(
      nullptr, L"\nSpecify corner of viewport or [ON/OFF/Fit/Lock/Object] <Fit>: ", first);
  wchar_t option[16] = L"Fit";
  if (rc == RTKWORD)
    acedGetInput(option);
  else if (rc == RTNORM) {
    // A cancelled second corner adds nothing, and in both cases the command is done.
    if (acedGetCorner(first, L"\nSpecify opposite corner: ", second) == RTNORM)
      addViewport(db, pxaToPoint(first), pxaToPoint(second));
    return;
  } else if (rc != RTNONE) {
    return;
  }
  if (rxEqualNoCase(option, L"ON"))
    changeViewports([](AcDbViewport* v) { v->setOn(); });
  else if (rxEqualNoCase(option, L"OFF"))
    changeViewports([](AcDbViewport* v) { v->setOff(); });
  else if (rxEqualNoCase(option, L"Lock"))
    lockViewports();
  else if (rxEqualNoCase(option, L"Object"))
    objectViewport(db);
  else
    pxaMakeLayoutViewport(db, acdbLayoutOfBlock(db, db->paperSpaceId()));
}

// Viewport number 1 is the paper itself, so making it current leaves the model space of any
// viewport.
void pspaceCommand() {
  if (AcDbDatabase* db = paperLayoutDrawing()) db->setCvport(1);
}

// The last active viewport when it is still on, else the first that is on.
void mspaceCommand() {
  AcDbDatabase* db = paperLayoutDrawing();
  if (!db) return;
  Opened<AcDbBlockTableRecord> paper(db->paperSpaceId(), AcDb::kForRead);
  if (!paper) return;
  // Goes through the block in its entity order and stops at the first match.
  for (AcDbObjectId id : paper->entityIds()) {
    // The class is checked on the object first, so lines and other paper entities are not opened
    // at all.
    if (id.isErased() || !AcDbViewport::cast(acdbObjectOf(id))) continue;
    Opened<AcDbViewport> viewport(id, AcDb::kForRead);
    // Number 1 is the paper's own viewport and must not be entered as model space; the others
    // count from 2.
    if (viewport && viewport->isOn() && viewport->number() >= 2) {
      db->setCvport(static_cast<Adesk::Int16>(viewport->number()));
      return;
    }
  }
  acutPrintf(L"\nThere are no active model space viewports.");
  pxaFailCommand();
}

}  // namespace hostcmd
