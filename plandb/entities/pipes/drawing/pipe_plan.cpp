// A run in plan: drawing by regeneration type, explode, the walk over the wells and the pipe
// lines with the values they carry when exploded.
#include <memory>

#include "host/db/polyline.h"
#include "host/gi/draw.h"
#include "host/gi/mapper.h"
#include "host/gi/traits.h"
#include "plandb/entities/drafting/drafting_entity.h"
#include "plandb/entities/pipes/drawing/plan_pline.h"
#include "plandb/entities/pipes/drawing/plan_texts.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/xdata.h"

namespace {

constexpr int kWellMarker = 1000;    // well i: 1000 + i
constexpr int kSegmentMarker = 100;  // segment i: 100 + i

CString formatted(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

CString formatted(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}

// Replaces the height of the well by the invert, so that the z of a segment's ends tells which way
// it falls and supplies its elevation values.
AcGePoint3d atInvert(const AcGePoint3d& position, double invert) {
  return {position.x, position.y, invert};
}

}  // namespace

namespace plandb {

// The result tells the graphics system whether the drawing is complete: true ends it here, false
// asks for the viewport drawing as well. The three types that draw the run go through
// M_DrawPxaEnt, the routine explode uses too.
bool PipeRun::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (!mode || mode->regenAbort()) return true;
  switch (mode->regenType()) {
    case kAcGiStandardDisplay:
    case kAcGiForExplode:
    case kAcGiSaveWorldDrawForProxy: {
      AcDbVoidPtrArray none;  // with a world draw nothing is made
      M_DrawPxaEnt(mode, none);
      return true;
    }
    case kAcGiHideOrShadeCommand: return false;
    // Only sets the material mapping, a box projection mirrored in both directions, and draws no
    // geometry here.
    case kAcGiShadedDisplay: {
      AcGiMapper mapper;
      mapper.setProjection(AcGiMapper::kBox);
      mapper.setUTiling(AcGiMapper::kMirror);
      mapper.setVTiling(AcGiMapper::kMirror);
      mode->subEntityTraits().setMapper(&mapper);
      return false;
    }
    default: return true;
  }
}

void PipeRun::saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) { saveAsProxy(*this, mode, st); }

// A null draw is the signal to build entities instead of drawing. The same code therefore produces
// both, and a piece added to the drawing has to handle both cases. The new entities are handed
// over to the caller through the array.
Acad::ErrorStatus PipeRun::subExplode(AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  M_DrawPxaEnt(nullptr, entities);
  return Acad::eOk;
}

int PipeRun::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  // Every text of one drawing takes its style from here.
  pipes::PlanTextStyles styles(database(), m_.fields.txtstyId);
  // Shared with makeText and M_MakeHgtLine through the member for the length of this call. It
  // stays null when exploding, and the callees then do without it.
  textStyles_ = draw ? &styles : nullptr;
  // Clears the pointer on every way out, exceptions included, because the styles object lives only
  // as long as this call. Being declared after it, this guard is destroyed first, so the pointer
  // never outlasts its target.
  struct Done {
    const PipeRun& run;
    ~Done() { run.textStyles_ = nullptr; }
  } done{*this};
  // The plan stays in the network while the profile is shown at its own origin; a profile
  // being dragged moves alone.
  const bool profile = m_.fields.viewsectflg != 0;
  // The plan is left out in just one case: the profile is on, there is a draw, and it is dragging.
  // Exploding has no draw and so always includes the plan.
  if (!profile || !draw || !draw->isDragging()) M_MakeLine(draw, entities);
  if (profile) M_MakeVertSection(draw, entities);
  return 1;
}


// Goes through the wells in order, and from the second one on also handles the segment that
// arrives there: segment i joins well i - 1 to well i. Four wells thus give segments 1 to 3. The
// virtual steps makeWellPiece, M_MakeCodeText and makeSegmentLine let each kind of run draw its
// own pieces.
int PipeRun::walkPlan(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  const AcCmColor colour = color();
  const std::vector<Well>& wells = m_.wells;
  for (int i = 0; i < static_cast<int>(wells.size()); ++i) {
    makeWellPiece(draw, i, colour, entities);
    M_MakeCodeText(draw, i, colour, kWellMarker + i, entities);
    if (i == 0) continue;
    const Well& from = wells[static_cast<std::size_t>(i) - 1];
    const Well& to = wells[static_cast<std::size_t>(i)];
    // A segment leaves at the outgoing invert of its first well and arrives at the incoming invert
    // of its second. The two inverts of one well may differ, so they must not be swapped.
    const AcGePoint3d p1 = atInvert(from.position, from.outInvert);
    const AcGePoint3d p2 = atInvert(to.position, to.inInvert);
    makeSegmentLine(draw, p1, p2, to.diameter, colour, i, entities);
    if (!m_.fields.viewtextflg) continue;
    // Diameter, dimension distance and offset are all taken from the well at the segment's end;
    // those of the first well are not used for a segment.
    double outDia = 0, thickness = 0;
    M_GetOutDia(to.diameter, outDia, thickness);
    // The length is taken between the well positions, not between the invert points handed over as
    // ends.
    M_MakeDimText(draw, p1, p2, from.position.distanceTo(to.position), to.diameter, outDia,
                  thickness, to.dimDist, to.dimOffset, kSegmentMarker + i, colour, entities);
  }
  return 1;
}

// The line may be drawn from p2 to p1, which sets the direction a linetype runs in. The trims
// follow the drawn direction, so trimStart belongs to p2 when reversed. They are measured in plan,
// as the direction has no z.
void PipeRun::makePipeLine(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                           bool reversed, double trimStart, double trimEnd, double diameter,
                           const AcCmColor& colour, int marker, AcDbVoidPtrArray& entities) const {
  const AcGePoint3d& s = reversed ? p2 : p1;
  const AcGePoint3d& e = reversed ? p1 : p2;
  AcGeVector3d d(e.x - s.x, e.y - s.y, 0);
  if (!d.isZeroLength()) d.normalize();
  const AcGePoint3d first = s + d * trimStart;
  const AcGePoint3d last = e - d * trimEnd;
  const pipes::RunFields& f = m_.fields;
  pipes::PlanPline line;
  line.addVertex(AcGePoint2d(first.x, first.y));
  line.addVertex(AcGePoint2d(last.x, last.y));
  line.setConstantWidth(f.linewith);
  // putPline returns null when it draws, so the values are attached only to an exploded polyline.
  // They get p1 and p2 in their original order, which keeps elev1 the first well's invert even
  // when the line is reversed.
  if (AcDbPolyline* made = putPline(draw, line, f.lntype, f.lnscale, colour, marker, entities))
    writeSegmentValues(*made, p1, p2, diameter);
}

void PipeRun::writeSegmentValues(AcDbPolyline& line, const AcGePoint3d& p1, const AcGePoint3d& p2,
                                 double diameter) const {
  const pipes::RunFields& f = m_.fields;
  // The numbers are stored as text with fixed decimals, so a reader gets rounded values: a
  // diameter of 300 becomes "300.000". Apart from the diameter and the two elevations, the values
  // are the run's own and equal on all its segments.
  const XdataItem values[] = {
      {L"name", f.name},
      {L"code", f.code},
      {L"dia", formatted(L"%.3f", diameter)},
      {L"elev1", formatted(L"%.3f", p1.z)},
      {L"elev2", formatted(L"%.3f", p2.z)},
      {L"type", formatted(f.type)},
      {L"pipemat", f.pipemat},
      {L"roughness", formatted(L"%.3f", f.roughness)},
      {L"dimtxt", f.dimtxt},
      {L"cost", formatted(L"%.2f", f.cost)},
      {L"linewith", formatted(L"%.2f", f.linewith)},
      {L"stakenum", formatted(L"%.2f", f.stakenum)},
      {L"oldpipe", formatted(f.isoldflg)},
      {L"remark", f.remark},
  };
  addXdataItems(&line, values);
}

// At least two wells are a precondition of the walk here: makeWellPiece reads well 1 as the
// neighbour of well 0.
int GravityRun::M_MakeLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  if (m_.wells.size() < 2) return 0;
  return walkPlan(draw, entities);
}

// Hands on the plain segment index and the number of wells, from which M_MakePlinebyTwoPt
// recognises the first and the last segment; the selection marker is added there.
void GravityRun::makeSegmentLine(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                                 double diameter, const AcCmColor& colour, int segment,
                                 AcDbVoidPtrArray& entities) const {
  M_MakePlinebyTwoPt(draw, p1, p2, diameter, colour, segment, static_cast<int>(m_.wells.size()),
                     entities);
}

void GravityRun::M_MakePlinebyTwoPt(AcGiWorldDraw* draw, AcGePoint3d p1, AcGePoint3d p2,
                                    double diameter, AcCmColor colour, int segment, int wells,
                                    AcDbVoidPtrArray& entities) const {
  const pipes::RunFields& f = m_.fields;
  // Only a well symbol trims the line; another facility leaves its end whole.
  bool keepStart = segment == 1 && f.leftblock != 0;
  // Segments count from 1, so with four wells the last one is segment 3. A run of two wells has a
  // single segment, for which both ends are tested.
  bool keepEnd = segment == wells - 1 && f.righblock != 0;
  // With text in the linetype towards increasing x, else from the higher invert down.
  const bool reversed = f.txtlntypeflg ? p2.x < p1.x : p1.z < p2.z;
  // The flags were set for p1 and p2, while makePipeLine trims by drawn direction. Without the
  // swap, a reversed last segment would be trimmed at its facility and left whole at the well
  // circle.
  if (reversed) std::swap(keepStart, keepEnd);
  // Equals the radius of the well circles, so the line stops at the circle's edge: 1.5 for a text
  // height of 3. With the symbols switched off there is nothing to stop at and the line runs to
  // the well's centre.
  const double trim = f.viewcirflg ? f.texthgt * 0.5 : 0.0;
  makePipeLine(draw, p1, p2, reversed, keepStart ? 0.0 : trim, keepEnd ? 0.0 : trim, diameter,
               colour, kSegmentMarker + segment, entities);
}

// The two ends take the symbol chosen by their facility code, and the wells between them a circle.
// An end also passes its neighbour, from which the facility gets its direction.
void GravityRun::makeWellPiece(AcGiWorldDraw* draw, int index, const AcCmColor& colour,
                               AcDbVoidPtrArray& entities) const {
  const pipes::RunFields& f = m_.fields;
  if (!f.viewcirflg) return;
  const int last = static_cast<int>(m_.wells.size()) - 1;
  const auto position = [&](int i) { return m_.wells[static_cast<std::size_t>(i)].position; };
  const int marker = kWellMarker + index;
  if (index == 0)
    makeFacility(draw, f.leftblock, position(0), position(1), colour, marker, entities);
  else if (index == last)
    makeFacility(draw, f.righblock, position(last), position(last - 1), colour, marker, entities);
  else
    M_MakeCircle(draw, position(index), colour, f.texthgt * 0.5, marker, entities);
}

void GravityRun::makeFacility(AcGiWorldDraw* draw, Adesk::UInt16 code, const AcGePoint3d& end,
                              const AcGePoint3d& neighbour, const AcCmColor& colour, int marker,
                              AcDbVoidPtrArray& entities) const {
  // Code 0 is the ordinary well, the same circle as at the middle wells and the only code for
  // which the pipe line is trimmed.
  switch (code) {
    case 0: M_MakeCircle(draw, end, colour, m_.fields.texthgt * 0.5, marker, entities); break;
    case 2: M_MakeWaterWayOut(draw, end, neighbour, colour, marker, entities); break;
    case 3: M_MakeWaterWayIn(draw, end, neighbour, colour, marker, entities); break;
    default: break;  // none, and codes without a symbol
  }
}

}  // namespace plandb

// Needs no minimum of wells, since the symbol of a well here depends on that well alone: a single
// well gives its symbol and no segment.
int AcdbPxaxgSupwt::M_MakeLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  walkPlan(draw, entities);
  return 1;
}

// Drawn at every well, the ends included, without regard to viewcirflg or the facility codes.
void AcdbPxaxgSupwt::makeWellPiece(AcGiWorldDraw* draw, int index, const AcCmColor& colour,
                                   AcDbVoidPtrArray& entities) const {
  M_MakeCircle(draw, m_.wells[static_cast<std::size_t>(index)].position, colour,
               m_.fields.texthgt * 0.5, kWellMarker + index, entities);
}

// The marker is already added here, so M_MakePlinebyTwoPt receives a finished marker and not a
// segment index as in GravityRun.
void AcdbPxaxgSupwt::makeSegmentLine(AcGiWorldDraw* draw, const AcGePoint3d& p1,
                                     const AcGePoint3d& p2, double diameter,
                                     const AcCmColor& colour, int segment,
                                     AcDbVoidPtrArray& entities) const {
  M_MakePlinebyTwoPt(draw, p1, p2, diameter, colour, kSegmentMarker + segment, entities);
}

void AcdbPxaxgSupwt::M_MakePlinebyTwoPt(AcGiWorldDraw* draw, AcGePoint3d p1, AcGePoint3d p2,
                                        double diameter, AcCmColor colour, int marker,
                                        AcDbVoidPtrArray& entities) const {
  // Towards increasing x, the second well first where both lie at one x.
  const bool reversed = m_.fields.txtlntypeflg ? !(p2.x > p1.x) : p1.z < p2.z;
  // No trims: the line runs from well centre to well centre, through the crosses.
  makePipeLine(draw, p1, p2, reversed, 0, 0, diameter, colour, marker, entities);
}
