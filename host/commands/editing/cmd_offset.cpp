// OFFSET: a curve's parallel at a distance or through a point, on the side picked; the source
// erased or kept, the copy on the source's layer or the current one.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "host/commands/editing/cmd_edit_util.h"
#include "host/commands/editing/editing_commands.h"
#include "host/db/curve.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/cmdutil.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/ed/units.h"
#include "host/rx/print.h"

namespace {

// Layer=Current is kept for the session, as OFFSETDIST and OFFSETERASE keep theirs.
bool gOnCurrentLayer = false;

// A failed read gives -1, and the callers take any negative value as Through, so it acts like a
// stored Through.
double offsetDist() {
  resbuf rb{};
  return acedGetVar(L"OFFSETDIST", &rb) == RTNORM ? rb.resval.rreal : -1;
}

void setOffsetDist(double d) {
  resbuf rb{};
  rb.restype = RTREAL;
  rb.resval.rreal = d;
  acedSetVar(L"OFFSETDIST", &rb);
}

void askErase() {
  pxaAskModeVariable(L"OFFSETERASE", L"Yes No",
                     L"\nErase source object after offsetting? [Yes/No] <Yes>: ",
                     L"\nErase source object after offsetting? [Yes/No] <No>: ");
}

void askLayer() {
  wchar_t kw[16];
  acedInitGet(0, L"Current Source");
  const int rc = acedGetKword(
      gOnCurrentLayer ? L"\nEnter layer option for offset objects [Current/Source] <Current>: "
                      : L"\nEnter layer option for offset objects [Current/Source] <Source>: ",
      kw);
  // Enter and a cancel return other codes than RTNORM, so both leave the shown default in force.
  if (rc == RTNORM) gOnCurrentLayer = std::wstring(kw) == L"Current";
}

// The distance, or Through (a negative OFFSETDIST); false when cancelled.
bool askDistance() {
  // Erase and Layer come back here after their question, with the prompt built again from
  // OFFSETDIST; a distance, Through, Enter or a cancel leaves the loop.
  for (;;) {
    const double d = offsetDist();
    const std::wstring prompt = L"\nSpecify offset distance or [Through/Erase/Layer] <" +
                                (d < 0 ? std::wstring(L"Through") : pxaLengthText(d)) + L">: ";
    // Zero and negative input is refused, so a typed distance can't be mistaken for the negative
    // value that stands for Through. Enter stays allowed and keeps OFFSETDIST.
    acedInitGet(RSG_NOZERO | RSG_NONEG, L"Through Erase Layer");
    double answer = 0;
    const int rc = acedGetDist(nullptr, prompt.c_str(), &answer);
    if (rc == RTCAN) return false;
    if (rc == RTNONE) return true;
    if (rc == RTNORM) {
      setOffsetDist(answer);
      return true;
    }
    wchar_t kw[16];
    acedGetInput(kw);
    const std::wstring option = kw;
    if (option == L"Through") {
      setOffsetDist(-1);
      return true;
    }
    if (option == L"Erase")
      askErase();
    else
      askLayer();
  }
}

// Leaves z out, so the height of the picked point doesn't count: (0,0,0) to (3,4,9) gives 5.
double offsetPlanDistance(const AcGePoint3d& a, const AcGePoint3d& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// How near a set of offset curves comes to a point; infinity when there are none.
double nearness(const AcDbVoidPtrArray& curves, const AcGePoint3d& p) {
  double best = INFINITY;
  for (int i = 0; i < curves.length(); ++i) {
    AcGePoint3d on;
    if (static_cast<AcDbCurve*>(curves[i])->getClosestPointTo(p, on) == Acad::eOk)
      best = std::min(best, offsetPlanDistance(on, p));
  }
  return best;
}

// The offset of a curve at a distance on the side of a point, appended beside the source.
std::vector<AcDbObjectId> offsetToward(const AcDbCurve* source, double distance,
                                       const AcGePoint3d& side) {
  // Both signs are computed and the set that comes nearer the side point wins. For a circle of
  // radius 5, distance 2 and a point 9 from the centre, the sets are circles of radius 7 and 3, at
  // 2 and 6 from the point, so the one of radius 7 is kept.
  AcDbVoidPtrArray plus, minus;
  source->getOffsetCurves(distance, plus);
  source->getOffsetCurves(-distance, minus);
  // An empty set is infinitely far and loses to one that was made; when both are empty the tie
  // goes to plus and the result is an empty list.
  const bool usePlus = nearness(plus, side) <= nearness(minus, side);
  AcDbVoidPtrArray& made = usePlus ? plus : minus;
  // The rejected curves were never appended to a block, so they have to be disposed of here.
  pxaDeleteCurves(usePlus ? minus : plus);
  std::vector<AcDbObjectId> ids;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  for (int i = 0; i < made.length(); ++i) {
    auto* curve = static_cast<AcDbCurve*>(made[i]);
    // Must come before setLayer, since the copied properties include the source's layer and would
    // overwrite the current one.
    curve->setPropertiesFrom(source);
    if (gOnCurrentLayer && db) curve->setLayer(db->clayer());
    AcDbObjectId id = pxaAppendToBlock(source->blockId(), curve);
    if (!id.isNull()) ids.push_back(id);
  }
  made.setLogicalLength(0);
  return ids;
}

// What one offset made, for Undo.
struct Step {
  std::vector<AcDbObjectId> made;
  // Null unless the source was really erased; undo restores a source only when this is set.
  AcDbObjectId erased;
};

void undo(std::vector<Step>& steps) {
  if (steps.empty()) {
    acutPrintf(L"\nNothing to undo.");
    return;
  }
  for (const AcDbObjectId& id : steps.back().made) {
    Opened<AcDbEntity> made(id, AcDb::kForWrite);
    if (made) made->erase();
  }
  if (!steps.back().erased.isNull()) {
    // The last argument lets the erased source be opened, which erase(false) needs to bring it
    // back.
    Opened<AcDbEntity> source(steps.back().erased, AcDb::kForWrite, true);
    if (source) source->erase(false);
  }
  steps.pop_back();
}

enum class Answer { kPoint, kExit, kUndo };

// The side point (or through point) for the picked object.
Answer askSide(bool through, AcGePoint3d& side) {
  acedInitGet(0, L"Exit Undo");
  ads_point p;
  const int rc =
      acedGetPoint(nullptr,
                   through ? L"\nSpecify through point or [Exit/Undo] <Exit>: "
                           : L"\nSpecify point on side to offset or [Exit/Undo] <Exit>: ",
                   p);
  if (rc == RTNORM) {
    side = pxaToPoint(p);
    return Answer::kPoint;
  }
  // Stays empty unless a keyword came back, so Enter and a cancel both end as Exit.
  wchar_t kw[8] = L"";
  if (rc == RTKWORD) acedGetInput(kw);
  return std::wstring(kw) == L"Undo" ? Answer::kUndo : Answer::kExit;
}

}  // namespace

namespace hostcmd {

void offsetCommand() {
  acutPrintf(L"\nCurrent settings: Erase source=%ls  Layer=%ls  OFFSETGAPTYPE=0",
             pxaShortVar(L"OFFSETERASE", 0) ? L"Yes" : L"No",
             gOnCurrentLayer ? L"Current" : L"Source");
  if (!askDistance()) return;
  // askDistance tells only whether to go on; the value itself travels through OFFSETDIST and is
  // then fixed for the whole run.
  const double distance = offsetDist();
  const bool through = distance < 0;
  // Lives as long as this run, so Undo can't reach the offsets of an earlier OFFSET.
  std::vector<Step> steps;
  for (;;) {
    AcDbObjectId id;
    ads_point pick;
    std::wstring keyword;
    const int rc = pxaAskForEntityOrKeyword(L"\nSelect object to offset or [Exit/Undo] <Exit>: ",
                                            L"Exit Undo", id, pick, nullptr, keyword);
    if (rc == RTNONE || rc == RTCAN || keyword == L"Exit") return;
    if (keyword == L"Undo") {
      undo(steps);
      continue;
    }
    if (rc != RTNORM) continue;
    {
      // Opened just to test that the pick is a curve, and closed at the brace so that nothing is
      // held open while the user is asked for the side.
      Opened<AcDbCurve> curve(id, AcDb::kForRead);
      if (!curve) {
        acutPrintf(L"\nCannot offset that object.");
        continue;
      }
    }
    AcGePoint3d side;
    const Answer answer = askSide(through, side);
    if (answer == Answer::kExit) return;
    // Undo here also drops the object just picked and takes back the last finished offset.
    if (answer == Answer::kUndo) {
      undo(steps);
      continue;
    }
    Step step;
    {
      Opened<AcDbCurve> curve(id, AcDb::kForRead);
      if (!curve) continue;
      double d = distance;
      if (through) {
        AcGePoint3d on;
        // The true measures to the curve extended past its ends: for a line from (0,0) to (10,0)
        // and the point (12,3), the nearest point is (12,0) and d is 3, not the 3.6 to the line's
        // end.
        curve->getClosestPointTo(side, on, true);
        d = offsetPlanDistance(on, side);
      }
      // A through point on the curve gives d 0, makes nothing and ends in the message below.
      if (d > 0) step.made = offsetToward(curve.get(), d, side);
    }
    if (step.made.empty()) {
      acutPrintf(L"\nCannot offset that object.");
      continue;
    }
    // Done after the offset exists and the read open above has closed, since a source still open
    // for reading could not be opened for write.
    if (pxaShortVar(L"OFFSETERASE", 0) == 1) {
      Opened<AcDbEntity> source(id, AcDb::kForWrite);
      if (source && source->erase() == Acad::eOk) step.erased = id;
    }
    steps.push_back(step);
  }
}

}  // namespace hostcmd
