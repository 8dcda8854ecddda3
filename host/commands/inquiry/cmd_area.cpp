// AREA: the area and perimeter of points given in turn or of objects, alone or added up and
// subtracted.
#include <cmath>
#include <string>

#include "host/commands/inquiry/inquiry_commands.h"
#include "host/commands/inquiry/inquiry_output.h"
#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/region.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/units.h"
#include "host/ge/region_outline.h"
#include "host/rx/print.h"

namespace {

// kOnce ends the command after one measurement; the other two keep it running and decide the sign
// with which each area enters the total.
enum class Mode { kOnce, kAdd, kSubtract };

struct Measure {
  double area = 0;
  double perimeter = 0;
  const wchar_t* perimeterName = L"Perimeter";  // "Circumference" for circles
  // False for a hatch, for which only the area is taken.
  bool hasPerimeter = true;
};

const wchar_t* modeTag(Mode mode) {
  return mode == Mode::kAdd ? L"(ADD mode) " : mode == Mode::kSubtract ? L"(SUBTRACT mode) " : L"";
}

// Points until Enter; the closed polygon they make. RTNORM, RTNONE for fewer than three points,
// RTCAN for Escape.
int measurePoints(Mode mode, const ads_point first, Measure& m) {
  // The corner already picked is the first point. The loop ends on Escape, on Enter or on Total.
  Outline outline;
  outline.closed = true;
  outline.append({first[0], first[1]});
  for (;;) {
    // Three points are the least that enclose an area, so Total is offered only from then on.
    const bool closes = outline.points.size() >= 3;
    acedInitGet(0, closes ? L"Undo Total" : L"Undo");
    const std::wstring prompt = std::wstring(L"\n") + modeTag(mode) +
                                (closes ? L"Specify next point or [Undo/Total] <Total>: "
                                        : L"Specify next point or [Undo]: ");
    ads_point p;
    ads_point last = {outline.points.back().x, outline.points.back().y, 0};
    const int rc = acedGetPoint(last, prompt.c_str(), p);
    if (rc == RTCAN) return RTCAN;
    if (rc == RTNORM) {
      outline.append({p[0], p[1]});
      continue;
    }
    wchar_t keyword[16] = L"";
    if (rc == RTKWORD) acedGetInput(keyword);
    if (std::wstring(keyword) == L"Undo") {
      // The first corner cannot be undone, so points.back() above has a point to read on every
      // pass. Points and bulges run in parallel and have to be shortened together.
      if (outline.points.size() > 1) {
        outline.points.pop_back();
        outline.bulges.pop_back();
      }
      continue;
    }
    if (outline.points.size() < 3) return RTNONE;
    // The sign depends on the direction in which the points were given, so it is dropped. The
    // corners (0,0), (4,0), (4,3) give area 6 and, with the closing side, perimeter 3 + 4 + 5 =
    // 12.
    m.area = std::fabs(outlineSignedArea(outline));
    m.perimeter = outlineLength(outline);
    return RTNORM;
  }
}

// The area of an object: a curve (taken as closed), a hatch or a region.
bool measureObject(AcDbObjectId id, Measure& m) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return false;
  if (const AcDbCurve* curve = AcDbCurve::cast(entity.get())) {
    double end = 0;
    // The length runs from the start of the curve to its end parameter. For an open curve it
    // leaves out the closing side although the area counts it, hence the name "Length" below.
    if (curve->getArea(m.area) != Acad::eOk || curve->getEndParam(end) != Acad::eOk ||
        curve->getDistAtParam(end, m.perimeter) != Acad::eOk)
      return false;
    if (AcDbCircle::cast(curve))
      m.perimeterName = L"Circumference";
    else if (!curve->isClosed())
      m.perimeterName = L"Length";
    return true;
  }
  if (const AcDbRegion* region = AcDbRegion::cast(entity.get()))
    return region->getArea(m.area) == Acad::eOk && region->getPerimeter(m.perimeter) == Acad::eOk;
  if (const AcDbHatch* hatch = AcDbHatch::cast(entity.get())) {
    m.hasPerimeter = false;
    return hatch->getArea(m.area) == Acad::eOk;
  }
  return false;
}

// Prints one measurement and brings the total up to date. In kOnce the total is replaced;
// otherwise the area is added or subtracted, so adding 10 and then subtracting 3 leaves 7.
void report(const Measure& m, Mode mode, double& total) {
  if (m.hasPerimeter)
    acutPrintf(L"\nArea = %ls, %ls = %ls", pxaAreaText(m.area).c_str(), m.perimeterName,
               pxaLengthText(m.perimeter).c_str());
  else
    acutPrintf(L"\nArea = %ls", pxaAreaText(m.area).c_str());
  // A hatch stores 0, so that the perimeter of an earlier object isn't taken for its own.
  pxaKeepResult(L"PERIMETER", m.hasPerimeter ? m.perimeter : 0);
  if (mode == Mode::kOnce) {
    total = m.area;
  } else {
    total += mode == Mode::kAdd ? m.area : -m.area;
    acutPrintf(L"\nTotal area = %ls", pxaAreaText(total).c_str());
  }
  // AREA keeps the running total, not the area of the last object.
  pxaKeepResult(L"AREA", total);
}

// Objects picked one at a time (until Enter when adding or subtracting).
int measureObjects(Mode mode, double& total) {
  const std::wstring prompt = std::wstring(L"\n") + modeTag(mode) + L"Select objects: ";
  for (;;) {
    AcDbObjectId id;
    ads_point pick;
    const int rc = pxaAskForEntity(prompt.c_str(), id, pick, nullptr);
    if (rc == RTCAN) return RTCAN;
    if (rc != RTNORM) {
      if (mode != Mode::kOnce) return RTNONE;  // Enter ends the objects of this mode
      // In kOnce an answer without an object asks again; only Escape or a measured object ends the
      // loop.
      continue;
    }
    Measure m;
    if (!measureObject(id, m)) {
      acutPrintf(L"\nSelected object does not have an area.");
      continue;
    }
    report(m, mode, total);
    if (mode == Mode::kOnce) return RTNORM;
  }
}

}  // namespace

namespace hostcmd {

// Asks for a corner or an option until the command ends. The mode and the total live across the
// passes, so points and objects can be mixed in one sum and changing the mode does not reset it.
void areaCommand() {
  Mode mode = Mode::kOnce;
  double total = 0;
  for (;;) {
    const wchar_t* prompt =
        mode == Mode::kOnce
            ? L"\nSpecify first corner point or [Object/Add area/Subtract area] <Object>: "
        : mode == Mode::kAdd ? L"\nSpecify first corner point or [Object/Subtract area/eXit]: "
                             : L"\nSpecify first corner point or [Object/Add area/eXit]: ";
    acedInitGet(0, mode == Mode::kOnce ? L"Object Add Subtract" : L"Object Add Subtract eXit");
    ads_point first;
    const int rc = acedGetPoint(nullptr, prompt, first);
    if (rc == RTCAN) return;
    wchar_t keyword[16] = L"";
    if (rc == RTKWORD) acedGetInput(keyword);
    // Enter takes the default of the current prompt: Object at the start, eXit once a mode is
    // chosen.
    const std::wstring option =
        rc == RTNONE ? (mode == Mode::kOnce ? L"Object" : L"eXit") : keyword;
    if (option == L"eXit") return;
    if (option == L"Add" || option == L"Subtract") {
      mode = option == L"Add" ? Mode::kAdd : Mode::kSubtract;
      continue;
    }
    if (option == L"Object") {
      // In the add and subtract modes Enter at the object prompt comes back here and leads to the
      // corner prompt again, with the total kept.
      if (measureObjects(mode, total) == RTCAN || mode == Mode::kOnce) return;
      continue;
    }
    Measure m;
    const int measured = measurePoints(mode, first, m);
    if (measured == RTCAN) return;
    // Fewer than three points give RTNONE: nothing is reported and the total stays as it was.
    if (measured == RTNORM) report(m, mode, total);
    if (mode == Mode::kOnce) return;
  }
}

}  // namespace hostcmd
