// The PLINE command run by name: straight and arc segments, widths, Close and Undo.
#include <cmath>
#include <string>
#include <vector>

#include "host/commands/drawing/drawing_commands.h"
#include "host/db/polyline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/ge/arc_bulge.h"
#include "host/ge/vector2d.h"
#include "host/rx/print.h"

namespace {

// Drops the Z of a pick, as the polyline's vertices are 2D.
AcGePoint2d flat(const ads_point p) { return AcGePoint2d(p[0], p[1]); }

// The polyline as it grows: vertices with the bulge and widths of the segment that follows each.
class PlineBuilder {
 public:
  // The start vertex has no segment yet; its bulge and widths are written again when add or close
  // gives it one. There is thus at least one vertex at all times, which first and last rely on.
  explicit PlineBuilder(const AcGePoint2d& start, double width) : width_{width, width} {
    vertices_.push_back({start, 0, width, width});
  }

  const AcGePoint2d& first() const { return vertices_.front().point; }
  const AcGePoint2d& last() const { return vertices_.back().point; }
  size_t count() const { return vertices_.size(); }
  // Sets the widths for the next segment only; segments already drawn keep theirs.
  void setWidths(double start, double end) {
    width_[0] = start;
    width_[1] = end;
  }
  double endWidth() const { return width_[1]; }

  // A segment to p; after it the start width takes the end width.
  void add(const AcGePoint2d& p, double bulge) {
    // The segment's data go on the vertex it starts from, not on the new one. With widths set to 0
    // and 2, the old vertex gets 0 and 2, and the next segment starts out as 2 and 2. The
    // reference must not be used after push_back, which may move the vertices.
    AcDbPolyline::Vertex& from = vertices_.back();
    from.bulge = bulge;
    from.startWidth = width_[0];
    from.endWidth = width_[1];
    width_[0] = width_[1];
    vertices_.push_back({p, 0, width_[0], width_[1]});
  }
  // The segment back to the first vertex.
  void close(double bulge) {
    // Adds no vertex: the last one carries the bulge and widths of the closing segment, and the
    // closed flag makes it run back to the first.
    AcDbPolyline::Vertex& from = vertices_.back();
    from.bulge = bulge;
    from.startWidth = width_[0];
    from.endWidth = width_[1];
    closed_ = true;
  }
  bool undo() {
    // The start point cannot be undone, so the polyline never becomes empty; false lets the caller
    // say so.
    if (vertices_.size() < 2) return false;
    vertices_.pop_back();
    // The removed segment's bulge was kept on the vertex before it, which is now the last one and
    // has no segment.
    vertices_.back().bulge = 0;
    return true;
  }
  // The direction of travel at the end of the last segment (+X before the first).
  AcGeVector2d tangent() const {
    // An arc ends in the direction of its chord turned by half its sweep. For a counter-clockwise
    // half circle from (0, 0) to (2, 0) the chord points to +X and the sweep is 180 degrees, so
    // the travel ends towards +Y. The result has the chord's length, so a caller that needs a unit
    // vector must normalise it.
    if (vertices_.size() < 2) return AcGeVector2d(1, 0);
    const AcDbPolyline::Vertex& from = vertices_[vertices_.size() - 2];
    AcGeVector2d chord = last() - from.point;
    return chord.rotateBy(pxaSweepOfBulge(from.bulge) / 2);
  }

  // Builds a new entity, which the caller then owns. The builder itself is left unchanged.
  AcDbPolyline* make() const {
    auto* pline = new AcDbPolyline(static_cast<unsigned>(vertices_.size()));
    for (size_t i = 0; i < vertices_.size(); ++i) {
      const AcDbPolyline::Vertex& v = vertices_[i];
      pline->addVertexAt(static_cast<unsigned>(i), v.point, v.bulge, v.startWidth, v.endWidth);
    }
    pline->setClosed(closed_);
    return pline;
  }

 private:
  std::vector<AcDbPolyline::Vertex> vertices_;
  // Start and end width of the next segment, held here until add or close writes them to a vertex.
  double width_[2];
  bool closed_ = false;
};

// What an answer did to the polyline.
enum class Step { kGoOn, kLineMode, kArcMode, kClosed, kDone };

// Reads the keyword of the prompt just answered, so it must be called before the next prompt and
// only once for each answer. It comes back as spelled in the acedInitGet list, which is why
// callers compare it exactly.
std::wstring keyword() {
  wchar_t kw[32];
  acedGetInput(kw);
  return kw;
}

// Asks a real with a default shown as "<0.0000>"; false when cancelled.
bool askWidth(const wchar_t* label, double& value) {
  // The value is both the default shown and the result, so Enter leaves it as it was.
  wchar_t prompt[96];
  std::swprintf(prompt, 96, L"\nSpecify %ls <%.4f>: ", label, value);
  acedInitGet(RSG_NONEG, nullptr);
  int rc = acedGetDist(nullptr, prompt, &value);
  return rc == RTNORM || rc == RTNONE;
}

// Width and Halfwidth: the start width, then the end width (defaulting to the start).
void askWidths(PlineBuilder& pline, bool half) {
  // Half-widths are halved for display and doubled for storage: with a width of 3 the default
  // shown is 1.5, and answers of 1 and 2 are stored as 2 and 4. Nothing is stored until both
  // questions are answered, so cancelling the second one keeps the old pair.
  double start = pline.endWidth() / (half ? 2 : 1);
  if (!askWidth(half ? L"starting half-width" : L"starting width", start)) return;
  double end = start;
  if (!askWidth(half ? L"ending half-width" : L"ending width", end)) return;
  double factor = half ? 2 : 1;
  pline.setWidths(start * factor, end * factor);
}

Step lineStep(PlineBuilder& pline) {
  // Close is offered only once there is a segment. The keyword list and the prompt depend on the
  // same test and must name the same options.
  bool canClose = pline.count() >= 2;
  acedInitGet(
      0, canClose ? L"Arc Close Halfwidth Length Undo Width" : L"Arc Halfwidth Length Undo Width");
  ads_point last{pline.last().x, pline.last().y, 0}, next;
  int rc =
      acedGetPoint(last,
                   canClose ? L"\nSpecify next point or [Arc/Close/Halfwidth/Length/Undo/Width]: "
                            : L"\nSpecify next point or [Arc/Halfwidth/Length/Undo/Width]: ",
                   next);
  if (rc == RTNORM) {
    pline.add(flat(next), 0);
    return Step::kGoOn;
  }
  // Enter and Escape both end the command here, and plineCommand keeps the segments drawn so far.
  if (rc != RTKWORD) return Step::kDone;
  std::wstring kw = keyword();
  if (kw == L"Arc") return Step::kArcMode;
  if (kw == L"Close") {
    pline.close(0);
    return Step::kClosed;
  }
  if (kw == L"Undo") {
    if (!pline.undo()) acutPrintf(L"\nAll segments already undone.");
    return Step::kGoOn;
  }
  if (kw == L"Length") {
    double length = 0;
    if (acedGetDist(last, L"\nSpecify length of line: ", &length) == RTNORM) {
      // The line goes on in the direction of the last segment: after an arc, along its tangent; as
      // the first segment, towards +X. The tangent must be normalised first or the length would be
      // multiplied by the last chord.
      AcGeVector2d along = pline.tangent().normal();
      pline.add(pline.last() + along * length, 0);
    }
    return Step::kGoOn;
  }
  // Only Width and Halfwidth are left at this point; a new keyword needs its own test above, or it
  // would ask for widths.
  askWidths(pline, kw == L"Halfwidth");
  return Step::kGoOn;
}

// The arc of a radius and a signed included angle, along a chord whose direction is asked, by
// default the one that keeps the arc tangent to the last segment.
bool arcByRadiusAndAngle(PlineBuilder& pline, double radius, double included) {
  // Start, radius and angle fix the arc's shape but not its direction, so that is asked last;
  // Enter takes the default.
  const AcGePoint2d start = pline.last();
  ads_point base{start.x, start.y, 0};
  // The chord of an arc lies half the included angle away from its starting tangent: leaving
  // towards 0 degrees with an included angle of 90, the chord points to 45.
  double chordAngle = pxaPositiveAngle(pline.tangent().angle() + included / 2);
  wchar_t prompt[96];
  std::swprintf(prompt, 96, L"\nSpecify direction of chord for arc <%.0f>: ",
                chordAngle * 180 / M_PI);
  int rc = acedGetAngle(base, prompt, &chordAngle);
  if (rc != RTNORM && rc != RTNONE) return false;
  // The end lies one chord length from the start: 10 for a radius of 5 and an angle of 180
  // degrees.
  pline.add(start + pxaDirection(chordAngle) * pxaChordOfSweep(radius, included),
            pxaBulgeOfSweep(included));
  return true;
}

// The end of an arc of a known included angle (signed): by its end point, its centre or its radius.
bool arcByAngle(PlineBuilder& pline, double included) {
  // The angle is known, so the bulge is too, and each option only has to find the end point. False
  // means that nothing was added.
  const AcGePoint2d start = pline.last();
  ads_point base{start.x, start.y, 0}, pt;
  acedInitGet(0, L"CEnter Radius");
  int rc = acedGetPoint(base, L"\nSpecify endpoint of arc or [CEnter/Radius]: ", pt);
  if (rc == RTNORM) {
    // The bulge is the tangent of a quarter of the sweep, negative when clockwise: 180 degrees
    // gives 1, 90 degrees about 0.414.
    pline.add(flat(pt), pxaBulgeOfSweep(included));
    return true;
  }
  if (rc != RTKWORD) return false;
  if (keyword() == L"CEnter") {
    if (acedGetPoint(base, L"\nSpecify center point of arc: ", pt) != RTNORM) return false;
    // The end is not asked: it is the start turned about the centre by the included angle.
    pline.add(pxaTurned(start, flat(pt), included), pxaBulgeOfSweep(included));
    return true;
  }
  double radius = 0;
  acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
  if (acedGetDist(base, L"\nSpecify radius of arc: ", &radius) != RTNORM) return false;
  return arcByRadiusAndAngle(pline, radius, included);
}

// Asks an included angle as every arc option takes it; false when cancelled.
bool askIncludedAngle(const ads_point base, double& included) {
  // Zero and a bare Enter are refused, but a negative angle is let through, since its sign gives
  // the direction of the arc.
  acedInitGet(RSG_NONULL | RSG_NOZERO, nullptr);
  if (acedGetAngle(base, L"\nSpecify included angle: ", &included) != RTNORM) return false;
  included = pxaIncludedAngle(included);
  return true;
}

bool arcByCentre(PlineBuilder& pline) {
  // Three kinds of answer (an end point, an angle, a chord length) each lead to the included
  // angle, from which one shared step at the end adds the arc.
  const AcGePoint2d start = pline.last();
  ads_point base{start.x, start.y, 0}, pt;
  if (acedGetPoint(base, L"\nSpecify center point of arc: ", pt) != RTNORM) return false;
  const AcGePoint2d centre = flat(pt);
  ads_point c{centre.x, centre.y, 0};
  acedInitGet(0, L"Angle Length");
  int rc = acedGetPoint(c, L"\nSpecify endpoint of arc or [Angle/Length]: ", pt);
  double included = 0;
  if (rc == RTNORM) {
    // Only the direction of the pick counts, as the radius is set by the start. With the centre at
    // (0, 0) and the start at (1, 0), a pick at (0, 5) gives 90 degrees and an arc ending at (0,
    // 1). The angle is made positive, so this arc runs counter-clockwise.
    included = pxaPositiveAngle(pxaTurn(start - centre, flat(pt) - centre));
  } else if (rc == RTKWORD && keyword() == L"Angle") {
    if (!askIncludedAngle(c, included)) return false;
  } else if (rc == RTKWORD) {
    // Length is the one keyword left here. The flags let a negative chord through to
    // pxaSweepOfChord.
    double chord = 0;
    acedInitGet(RSG_NONULL | RSG_NOZERO, nullptr);
    if (acedGetDist(base, L"\nSpecify length of chord: ", &chord) != RTNORM) return false;
    // No chord is longer than the diameter: with a radius of 2 the limit is 4. When no sweep is
    // found, nothing is added.
    if (!pxaSweepOfChord(chord, (start - centre).length(), included)) {
      acutPrintf(L"\n*Invalid*");
      return false;
    }
  } else {
    return false;
  }
  pline.add(pxaTurned(start, centre, included), pxaBulgeOfSweep(included));
  return true;
}

bool arcByRadius(PlineBuilder& pline) {
  const AcGePoint2d start = pline.last();
  ads_point base{start.x, start.y, 0}, pt;
  double radius = 0;
  acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
  if (acedGetDist(base, L"\nSpecify radius of arc: ", &radius) != RTNORM) return false;
  acedInitGet(0, L"Angle");
  int rc = acedGetPoint(base, L"\nSpecify endpoint of arc or [Angle]: ", pt);
  if (rc == RTNORM) {
    double sweep = 0;  // the minor arc, counter-clockwise
    // The distance between the two ends is the chord, which together with the radius gives the
    // sweep.
    if (!pxaSweepOfChord((flat(pt) - start).length(), radius, sweep)) {
      acutPrintf(L"\n*Invalid*");
      return false;
    }
    pline.add(flat(pt), pxaBulgeOfSweep(sweep));
    return true;
  }
  double included = 0;
  // The angle is asked only after the keyword; Enter or Escape at the end point prompt skips both
  // calls and returns false.
  return rc == RTKWORD && askIncludedAngle(base, included) &&
         arcByRadiusAndAngle(pline, radius, included);
}

Step arcStep(PlineBuilder& pline) {
  bool canClose = pline.count() >= 2;
  // The capitals mark the shortest form that is accepted: CE for the centre and CL for closing, as
  // C alone would fit both.
  acedInitGet(0, canClose ? L"Angle CEnter CLose Direction Halfwidth Line Radius Second Undo Width"
                          : L"Angle CEnter Direction Halfwidth Line Radius Second Undo Width");
  const AcGePoint2d start = pline.last();
  ads_point base{start.x, start.y, 0}, pt;
  int rc = acedGetPoint(
      base,
      canClose ? L"\nSpecify endpoint of arc "
                 L"or\n[Angle/CEnter/CLose/Direction/Halfwidth/Line/Radius/Second pt/Undo/Width]: "
               : L"\nSpecify endpoint of arc "
                 L"or\n[Angle/CEnter/Direction/Halfwidth/Line/Radius/Second pt/Undo/Width]: ",
      pt);
  if (rc == RTNORM) {
    // By default the arc leaves in the direction in which the last segment arrived. Travelling
    // towards +X at (0, 0), an end at (0, 2) gives a counter-clockwise half circle, bulge 1.
    pline.add(flat(pt), pxaBulgeFromTangent(pline.tangent(), start, flat(pt)));
    return Step::kGoOn;
  }
  if (rc != RTKWORD) return Step::kDone;
  std::wstring kw = keyword();
  if (kw == L"Line") return Step::kLineMode;
  if (kw == L"Undo") {
    if (!pline.undo()) acutPrintf(L"\nAll segments already undone.");
    return Step::kGoOn;
  }
  if (kw == L"CLose") {
    // The closing arc is tangent to the last segment; where it meets the first segment there may
    // be a corner.
    pline.close(pxaBulgeFromTangent(pline.tangent(), start, pline.first()));
    return Step::kClosed;
  }
  if (kw == L"Width" || kw == L"Halfwidth") {
    askWidths(pline, kw == L"Halfwidth");
    return Step::kGoOn;
  }
  if (kw == L"Angle") {
    double included = 0;
    // The results of the arc options are not used: a cancelled option adds nothing, and the arc
    // prompt simply comes back.
    if (askIncludedAngle(base, included)) arcByAngle(pline, included);
    return Step::kGoOn;
  }
  if (kw == L"CEnter") {
    arcByCentre(pline);
    return Step::kGoOn;
  }
  if (kw == L"Radius") {
    arcByRadius(pline);
    return Step::kGoOn;
  }
  if (kw == L"Direction") {
    // The direction asked takes the place of the last segment's tangent, for this arc only.
    // Cancelling either prompt adds nothing.
    double angle = 0;
    if (acedGetAngle(base, L"\nSpecify the tangent direction for the start point of arc: ",
                     &angle) != RTNORM ||
        acedGetPoint(base, L"\nSpecify endpoint of the arc: ", pt) != RTNORM)
      return Step::kGoOn;
    pline.add(flat(pt), pxaBulgeFromTangent(pxaDirection(angle), start, flat(pt)));
    return Step::kGoOn;
  }
  // Second is the keyword left over. The arc is added only when both points are given, and runs
  // from the start through the first of them to the other.
  ads_point second;
  if (acedGetPoint(base, L"\nSpecify second point on arc: ", second) == RTNORM &&
      acedGetPoint(second, L"\nSpecify end point of arc: ", pt) == RTNORM)
    pline.add(flat(pt), pxaBulgeThrough(start, flat(second), flat(pt)));
  return Step::kGoOn;
}

// The width is 0 when the variable cannot be read.
double currentWidth() {
  resbuf rb{};
  return acedGetVar(L"PLINEWID", &rb) == RTNORM ? rb.resval.rreal : 0;
}

}  // namespace

namespace hostcmd {

void plineCommand() {
  ads_point first;
  if (acedGetPoint(nullptr, L"\nSpecify start point: ", first) != RTNORM) return;
  PlineBuilder pline(flat(first), currentWidth());
  acutPrintf(L"\nCurrent line-width is %.4f", pline.endWidth());
  // The mode lasts from one segment to the next until Arc or Line switches it; the steps report a
  // switch and do not make it themselves.
  bool arcs = false;
  for (;;) {
    Step step = arcs ? arcStep(pline) : lineStep(pline);
    if (step == Step::kArcMode) arcs = true;
    if (step == Step::kLineMode) arcs = false;
    if (step == Step::kClosed || step == Step::kDone) break;
  }
  // A start point alone makes no entity, whether it was never followed by a segment or all of them
  // were undone.
  if (pline.count() >= 2) pxaAppendToCurrentSpace(pline.make());
}

}  // namespace hostcmd
