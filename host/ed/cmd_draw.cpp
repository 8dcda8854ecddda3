// Drawing commands run by name: LINE, CIRCLE, PLINE (straight segments and Close).
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/cmdline.h"
#include "host/ed/hostcmds.h"
#include "host/ed/print.h"
#include "host/ed/prompts.h"

namespace {

AcGePoint3d toPoint(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }

// Appends a new entity to the current space with the current properties and closes it; when
// that fails, says so and fails the command.
void appendToCurrentSpace(AcDbEntity* entity) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  Acad::ErrorStatus es = Acad::eNoDatabase;
  if (db) {
    Opened<AcDbBlockTableRecord> space(db->currentSpaceId(), AcDb::kForWrite);
    entity->setDatabaseDefaults(db);
    es = space ? space->appendAcDbEntity(entity) : space.status();
  }
  if (es == Acad::eOk) {
    entity->close();
    return;
  }
  delete entity;
  acutPrintf(L"\nCannot add to the drawing: %hs.\n", Acad::errorStatusName(es));
  pxaFailCommand();
}

// Points after the first until Enter: "Close" (from the third point) and "Undo" as keywords.
// Returns true when the figure was closed.
bool askFigure(std::vector<AcGePoint3d>& points, const wchar_t* prompt, const wchar_t* closePrompt) {
  for (;;) {
    bool canClose = points.size() >= 3;
    acedInitGet(0, canClose ? L"Close Undo" : L"Undo");
    ads_point last{points.back().x, points.back().y, points.back().z}, next;
    int rc = acedGetPoint(last, canClose ? closePrompt : prompt, next);
    if (rc == RTNORM) { points.push_back(toPoint(next)); continue; }
    if (rc != RTKWORD) return false;
    wchar_t kw[16];
    acedGetInput(kw);
    if (kw[0] == L'C') return true;
    if (points.size() > 1) points.pop_back();
  }
}

void lineCommand() {
  ads_point first;
  if (acedGetPoint(nullptr, L"\nSpecify first point: ", first) != RTNORM) return;
  std::vector<AcGePoint3d> points{toPoint(first)};
  bool closed = askFigure(points, L"\nSpecify next point or [Undo]: ",
                          L"\nSpecify next point or [Close/Undo]: ");
  if (closed) points.push_back(points.front());
  for (size_t i = 0; i + 1 < points.size(); ++i)
    appendToCurrentSpace(new AcDbLine(points[i], points[i + 1]));
}

void plineCommand() {
  ads_point first;
  if (acedGetPoint(nullptr, L"\nSpecify start point: ", first) != RTNORM) return;
  std::vector<AcGePoint3d> points{toPoint(first)};
  bool closed = askFigure(points, L"\nSpecify next point or [Undo]: ",
                          L"\nSpecify next point or [Close/Undo]: ");
  if (points.size() < 2) return;
  auto* pline = new AcDbPolyline;
  for (size_t i = 0; i < points.size(); ++i)
    pline->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(points[i].x, points[i].y));
  pline->setClosed(closed);
  appendToCurrentSpace(pline);
}

void circleCommand() {
  ads_point centre;
  if (acedGetPoint(nullptr, L"\nSpecify center point for circle: ", centre) != RTNORM) return;
  double radius = 0;
  acedInitGet(RSG_NOZERO | RSG_NONEG | RSG_NONULL, L"Diameter");
  int rc = acedGetDist(centre, L"\nSpecify radius of circle or [Diameter]: ", &radius);
  if (rc == RTKWORD) {
    acedInitGet(RSG_NOZERO | RSG_NONEG | RSG_NONULL, nullptr);
    rc = acedGetDist(centre, L"\nSpecify diameter of circle: ", &radius);
    radius /= 2;
  }
  if (rc == RTNORM)
    appendToCurrentSpace(new AcDbCircle(toPoint(centre), AcGeVector3d::kZAxis, radius));
}

constexpr PxaHostCommand kCommands[] = {
    {L"LINE", &lineCommand, ACRX_CMD_MODAL},
    {L"PLINE", &plineCommand, ACRX_CMD_MODAL},
    {L"CIRCLE", &circleCommand, ACRX_CMD_MODAL},
};
const bool added = pxaAddHostCommands(kCommands);

}  // namespace
