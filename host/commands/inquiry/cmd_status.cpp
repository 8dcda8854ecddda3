// STATUS: the drawing's counts, limits, extents and current settings.
#include <string>

#include "host/commands/inquiry/inquiry_commands.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/osnap.h"
#include "host/ed/property_text.h"
#include "host/ed/sysvars.h"
#include "host/ed/units.h"
#include "host/ed/view.h"
#include "host/rx/print.h"

namespace {

std::wstring variable(const wchar_t* name) { return pxaFormatSysVar(name); }

// Any value other than 0 reads as on.
std::wstring onOff(const wchar_t* name) { return pxaShortVar(name, 0) ? L"on" : L"off"; }

// The label is padded to 23 characters, one more than the longest label passed in, so a second
// corner printed with an empty label lines up under the first.
void printCorner(const wchar_t* label, double x, double y) {
  acutPrintf(L"\n%-23lsX: %10ls  Y: %10ls", label, pxaLengthText(x).c_str(),
             pxaLengthText(y).c_str());
}

// The live entities of a space and their extents.
int countEntities(AcDbObjectId space, AcDbExtents& extents, bool& any) {
  // The ids are copied out in an inner block, so the block record is closed again before the
  // entities are opened one by one.
  std::vector<AcDbObjectId> ids;
  {
    Opened<AcDbBlockTableRecord> block(space, AcDb::kForRead);
    if (!block) return 0;
    ids = block->entityIds();
  }
  int count = 0;
  for (const AcDbObjectId& id : ids) {
    // The record's list can still hold erased entities, which must be neither counted nor
    // measured.
    if (id.isErased()) continue;
    // Counted before it is opened, so an entity that has no extents still adds to the total.
    ++count;
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    AcDbExtents e;
    if (entity && entity->getGeomExtents(e) == Acad::eOk) {
      extents.addExt(e);
      // Tells the caller that the extents hold something; while it stays false they must not be
      // printed.
      any = true;
    }
  }
  return count;
}

}  // namespace

namespace hostcmd {

void statusCommand() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  AcDbExtents extents;
  bool any = false;
  const int count = countEntities(db->currentSpaceId(), extents, any);
  acutPrintf(L"\n%d objects in %ls", count, variable(L"DWGNAME").c_str());
  // One buffer serves both limits, so the lower corner has to be printed before LIMMAX is read
  // into it.
  resbuf lim{};
  acedGetVar(L"LIMMIN", &lim);
  printCorner(L"Model space limits are", lim.resval.rpoint[0], lim.resval.rpoint[1]);
  acedGetVar(L"LIMMAX", &lim);
  printCorner(L"", lim.resval.rpoint[0], lim.resval.rpoint[1]);
  // A space may hold objects of which none gives extents; then the count is above 0 and this still
  // prints Nothing.
  if (any) {
    printCorner(L"Model space uses", extents.minPoint().x, extents.minPoint().y);
    printCorner(L"", extents.maxPoint().x, extents.maxPoint().y);
  } else {
    acutPrintf(L"\nModel space uses       *Nothing*");
  }
  const PxaView& view = pxaCurrentView();
  // The view is kept as a centre and a size, so each corner lies half the size away: centre X 50
  // and width 20 show 40 to 60.
  printCorner(L"Display shows", view.centreX() - view.width() / 2,
              view.centreY() - view.height() / 2);
  printCorner(L"", view.centreX() + view.width() / 2, view.centreY() + view.height() / 2);
  // The blanks after these labels are typed by hand to reach the same 23 columns that printCorner
  // pads to.
  acutPrintf(L"\nCurrent space:         %ls",
             db->currentSpaceId() == db->modelSpaceId() ? L"Model space" : L"Paper space");
  acutPrintf(L"\nCurrent layer:         %ls", acdbSymbolName(db->clayer()).c_str());
  acutPrintf(L"\nCurrent color:         %ls", pxaColorText(db->cecolor()).c_str());
  acutPrintf(L"\nCurrent linetype:      %ls", acdbSymbolName(db->celtype()).c_str());
  acutPrintf(L"\nCurrent lineweight:    %ls", pxaLineWeightText(db->celweight()).c_str());
  acutPrintf(L"\nCurrent elevation:     %ls  thickness:  %ls", variable(L"ELEVATION").c_str(),
             variable(L"THICKNESS").c_str());
  acutPrintf(L"\nFill %ls  Grid %ls  Ortho %ls  Qtext %ls  Snap %ls", onOff(L"FILLMODE").c_str(),
             onOff(L"GRIDMODE").c_str(), onOff(L"ORTHOMODE").c_str(), onOff(L"QTEXTMODE").c_str(),
             onOff(L"SNAPMODE").c_str());
  acutPrintf(L"\nObject snap modes:     %ls", pxaSnapModeNames(pxaRunningSnapModes()).c_str());
}

}  // namespace hostcmd
