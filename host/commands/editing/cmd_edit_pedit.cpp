// PEDIT: edits a lightweight polyline (turning a line or an arc into one when asked): close or
// open it, join curves to its ends, set its width and linetype generation, reverse it, undo.
// 2D polylines have options of their own.
#include <cwctype>
#include <vector>

#include "host/commands/editing/cmd_edit_util.h"
#include "host/commands/editing/editing_commands.h"
#include "host/db/circularcurve.h"
#include "host/db/curve_outline.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/polyline2d.h"
#include "host/ed/cmdutil.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"

namespace {

// Ends of joined curves meet when nearer than this (drawing units).
constexpr double kJoinTolerance = 1e-6;

// What Undo restores.
struct PolylineState {
  // Points, one bulge for each point, and the closed flag; reversing or joining works on this copy
  // and not on the polyline itself.
  Outline outline;
  double width = 0;
  bool plinegen = false;
};

// Reads the outline in the polyline's own plane, so that applyState can put the points back as
// they are. A width that cannot be read as one constant value is kept as 0.
PolylineState stateOf(const AcDbPolyline* pline) {
  PolylineState s;
  curveToOutline(pline, CurvePlane{pline->normal(), pline->elevation()}, s.outline, kJoinTolerance);
  if (pline->getConstantWidth(s.width) != Acad::eOk) s.width = 0;
  s.plinegen = pline->hasPlinegen();
  return s;
}

// Rebuilds the polyline from nothing: reset drops the old vertices, then the outline's are added
// in order. The normal and elevation are not touched, so the state must come from the same plane.
void applyState(AcDbPolyline* pline, const PolylineState& s) {
  pline->reset(false, 0);
  for (size_t i = 0; i < s.outline.points.size(); ++i)
    pline->addVertexAt(static_cast<unsigned>(i), s.outline.points[i], s.outline.bulges[i]);
  pline->setClosed(s.outline.closed);
  pline->setConstantWidth(s.width);
  pline->setPlinegen(s.plinegen);
}

// Replaces a line or an arc by a polyline along it; the new polyline's id, or null.
AcDbObjectId convertToPolyline(AcDbObjectId id) {
  AcDbVoidPtrArray made;
  {
    // The block ends the read open before pxaReplaceCurve works on the same object.
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    CurvePlane plane;
    Outline outline;
    if (!curve || curvePlaneOf(curve.get(), plane) != Acad::eOk ||
        curveToOutline(curve.get(), plane, outline, kJoinTolerance) != Acad::eOk)
      return {};
    made.append(polylineFromOutline(outline, plane));
  }
  // The pointer is taken before the replacement because the polyline has no object id until it is
  // in the database.
  auto* pline = static_cast<AcDbPolyline*>(made[0]);
  if (!pxaReplaceCurve(id, made)) return {};
  return pline->objectId();
}

// Appends the curves that meet the polyline's ends, as long as any does; the number joined.
int joinCurves(AcDbPolyline* pline, const AcDbObjectIdArray& ids) {
  // A closed polyline has no free ends to join to.
  if (pline->isClosed()) return 0;
  const CurvePlane plane{pline->normal(), pline->elevation()};
  PolylineState state = stateOf(pline);
  Outline& joined = state.outline;
  std::vector<std::pair<AcDbObjectId, Outline>> pieces;
  for (const AcDbObjectId& id : ids) {
    // The selection may include the polyline itself, which must not be joined to itself and then
    // erased.
    if (id == pline->objectId()) continue;
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    Outline piece;
    // Only open lines, arcs and lightweight polylines that can be outlined in this polyline's
    // plane qualify. At least two points are needed, as the first one merges with the polyline's
    // end.
    if (curve && !curve->isClosed() &&
        (AcDbLine::cast(curve.get()) || AcDbArc::cast(curve.get()) ||
         AcDbPolyline::cast(curve.get())) &&
        curveToOutline(curve.get(), plane, piece, kJoinTolerance) == Acad::eOk &&
        piece.points.size() > 1)
      pieces.emplace_back(id, std::move(piece));
  }
  int count = 0;
  // Each join moves an end, so a piece passed over earlier may fit now. With polyline A-B and
  // pieces C-D, B-C, the first pass joins only B-C and the second C-D; the third finds nothing and
  // ends the loop.
  for (bool found = true; found;) {
    found = false;
    for (auto& [id, piece] : pieces) {
      if (id.isNull()) continue;
      const bool atEnd = piece.points.front().distanceTo(joined.points.back()) <= kJoinTolerance ||
                         piece.points.back().distanceTo(joined.points.back()) <= kJoinTolerance;
      const bool atStart =
          !atEnd && (piece.points.front().distanceTo(joined.points.front()) <= kJoinTolerance ||
                     piece.points.back().distanceTo(joined.points.front()) <= kJoinTolerance);
      if (!atEnd && !atStart) continue;
      // Joining is written for the back end only, so a match at the start turns the outline round
      // and back again. For A-B and piece C-A: B-A, then B-A-C, then C-A-B, which keeps the
      // polyline's direction.
      if (atStart) reverseOutline(joined);
      if (piece.points.back().distanceTo(joined.points.back()) <= kJoinTolerance)
        reverseOutline(piece);
      // The last bulge of an open outline belongs to no segment; it now becomes that of the
      // piece's first segment. The piece's first point is skipped below because it coincides with
      // this end.
      joined.bulges.back() = piece.bulges.front();
      for (size_t k = 1; k < piece.points.size(); ++k)
        joined.append(piece.points[k], piece.bulges[k]);
      if (atStart) reverseOutline(joined);
      Opened<AcDbEntity> gone(id, AcDb::kForWrite);
      if (gone) gone->erase();
      // A null id marks the piece as used, so later passes skip it without removing elements from
      // the vector being walked.
      id = AcDbObjectId();
      ++count;
      found = true;
    }
  }
  if (count > 0) applyState(pline, state);
  return count;
}

// Runs the option menu until Enter, a cancel or eXit. The undo stack lives only as long as this
// call and gets one state before each change.
void editPolyline(AcDbObjectId id) {
  std::vector<PolylineState> undo;
  for (;;) {
    bool closed = false;
    {
      // Opened just to choose between Open and Close, and closed again before the prompt and the
      // later open for write.
      Opened<AcDbPolyline> pline(id, AcDb::kForRead);
      if (!pline) return;
      closed = pline->isClosed();
    }
    wchar_t answer[32] = L"";
    acedInitGet(0, closed ? L"Open Join Width Ltype Reverse Undo eXit"
                          : L"Close Join Width Ltype Reverse Undo eXit");
    const int rc =
        acedGetKword(closed ? L"\nEnter an option [Open/Join/Width/Ltype gen/Reverse/Undo]: "
                            : L"\nEnter an option [Close/Join/Width/Ltype gen/Reverse/Undo]: ",
                     answer);
    if (rc != RTNORM || std::wstring(answer) == L"eXit") return;
    const std::wstring option = answer;
    if (option == L"Undo") {
      if (undo.empty()) {
        acutPrintf(L"\nAll PEDIT operations have been undone.");
        continue;
      }
      Opened<AcDbPolyline> pline(id, AcDb::kForWrite);
      if (pline) applyState(pline.get(), undo.back());
      // Undo stores no state of its own, so repeating it steps further back.
      undo.pop_back();
      continue;
    }
    // Input is asked for before the state is saved, so a Width dropped at its prompt returns to
    // the menu without adding an undo step.
    AcDbObjectIdArray joinIds;
    ads_real width = 0;
    wchar_t onOff[16] = L"";
    if (option == L"Join") {
      SelectionSetGuard ss;
      if (pxaSelectObjects(ss.name()) == RTNORM) joinIds = pxaSelectionSetIds(ss.name());
    } else if (option == L"Width") {
      acedInitGet(RSG_NONEG, nullptr);
      if (acedGetDist(nullptr, L"\nSpecify new width for all segments: ", &width) != RTNORM)
        continue;
    } else if (option == L"Ltype") {
      acedInitGet(0, L"ON OFF");
      // Enter leaves onOff empty, which the comparison with ON below turns into the default, Off.
      if (acedGetKword(L"\nEnter polyline linetype generation option [ON/OFF] <Off>: ", onOff) ==
          RTERROR)
        continue;
    }
    Opened<AcDbPolyline> pline(id, AcDb::kForWrite);
    if (!pline) return;
    undo.push_back(stateOf(pline.get()));
    if (option == L"Close" || option == L"Open") {
      pline->setClosed(option == L"Close");
    } else if (option == L"Join") {
      acutPrintf(L"\n%d segments added to polyline", joinCurves(pline.get(), joinIds));
    } else if (option == L"Width") {
      pline->setConstantWidth(width);
    } else if (option == L"Ltype") {
      pline->setPlinegen(std::wstring(onOff) == L"ON");
    } else if (option == L"Reverse") {
      // Starts from a copy of the state just saved; the entry on the stack must stay unreversed
      // for Undo.
      PolylineState s = undo.back();
      reverseOutline(s.outline);
      applyState(pline.get(), s);
    }
  }
}

}  // namespace

namespace hostcmd {

void peditCommand() {
  AcDbObjectId id;
  ads_point pick;
  if (pxaAskForEntity(L"\nSelect polyline or [Multiple]: ", id, pick, nullptr) != RTNORM) return;
  bool isPolyline = false, is2d = false, convertible = false;
  {
    // The type is read in a block of its own, so the object is closed before it is replaced or
    // edited.
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) return;
    isPolyline = AcDbPolyline::cast(entity.get()) != nullptr;
    is2d = AcDb2dPolyline::cast(entity.get()) != nullptr;
    convertible = AcDbLine::cast(entity.get()) || AcDbArc::cast(entity.get());
  }
  if (is2d) {
    pxaEdit2dPolyline(id);
    return;
  }
  if (!isPolyline) {
    if (!convertible) {
      acutPrintf(L"\nObject selected is not a polyline.");
      return;
    }
    wchar_t answer[16] = L"";
    acedInitGet(0, L"Yes No");
    const int rc = acedGetKword(
        L"\nObject selected is not a polyline\nDo you want to turn it into one? <Y> ", answer);
    // Enter is neither a cancel nor No, so it takes the default and converts.
    if (rc == RTCAN || (rc == RTNORM && std::wstring(answer) == L"No")) return;
    // The line or arc is replaced, so editing must go on with the new polyline's id.
    id = convertToPolyline(id);
    if (id.isNull()) return;
  }
  editPolyline(id);
}

}  // namespace hostcmd
