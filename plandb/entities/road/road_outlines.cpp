// The road's line work: the five outlines and the shown junction arcs, drawn segment by segment
// (the centre line whole) or handed out as polylines that carry the road extended data; the road
// id text they share; and the 3D explode.
#include <cmath>

#include "host/base/clock.h"
#include "host/base/format.h"
#include "host/db/polyline.h"
#include "host/ge/circarc2d.h"
#include "host/ge/circarc3d.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/road/road.h"
#include "plandb/entities/road/road_lines.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/xdata.h"

namespace {

// Produces the road's line work, on screen or as polylines for an explode. M_DrawRoadPline is the
// common end: it takes points, bulges and a kind number, where 0 to 4 are the plan lines and 5
// upwards the junction arcs, and from the kind it picks layer, marker and extended data.
// M_DrawRoadArc turns each shown arc into a two-vertex polyline and sends it the same way. The
// text from M_GetTimeText can serve as the id that links the pieces of one road.
constexpr int kCentreKind = 2;
constexpr int kFirstArcKind = 5;
constexpr std::intptr_t kOutlineMarker = 1000;
constexpr std::uint16_t kByLayer = 256;
// The junction arcs in the order they are drawn.
constexpr int kArcOrder[] = {2, 3, 4, 5, 0, 1, 6, 7};

// Arc p has kind 5 + p. Kinds 5 and 6 are thus the arcs of the left red line and 11 and 12 those
// of the right one, while 7 to 10 belong to the kerb lines.
bool isRedLine(int kind) {
  return kind == 0 || kind == 4 || kind == 5 || kind == 6 || kind == 11 || kind == 12;
}

// Left lines and the arcs of the left lines take "-2", the right ones "-1".
bool isLeft(int kind) { return kind == 0 || kind == 1 || (kind >= 5 && kind <= 8); }

}  // namespace

void AcdbPxaxgRoad::M_GetTimeText(CString& text) const {
  const PxaLocalTime t = pxaLocalTime();
  // The time is packed into 32 bits: six for the year, four for the month, five each for day and
  // hour, six each for minute and second. Fields run across byte borders, so 14:35:20 gives b2 = 8
  // + 14 * 16 = 232 and b3 = 20 + 3 * 64 = 212, printed as e8 and d4.
  const unsigned year = static_cast<unsigned>(t.year) % 64;
  const unsigned month = static_cast<unsigned>(t.month), day = static_cast<unsigned>(t.day);
  const unsigned hour = static_cast<unsigned>(t.hour), minute = static_cast<unsigned>(t.minute);
  const unsigned second = static_cast<unsigned>(t.second);
  const unsigned b0 = month / 4 + year * 4;
  const unsigned b1 = hour / 16 + day * 2 + (month % 4) * 64;
  const unsigned b2 = minute / 4 + (hour % 16) * 16;
  const unsigned b3 = second + (minute % 4) * 64;
  // The handle tells apart roads whose ids are made within the same second.
  const auto handleLow = static_cast<unsigned>(handle().value() & 0xFFFFFFFFu);
  // %x does not pad, so the text varies in length and cannot be split by position.
  text.Format(L"%x%x%x%x%x", b0 & 0xFF, b1 & 0xFF, b2 & 0xFF, b3 & 0xFF, handleLow);
}

void AcdbPxaxgRoad::M_DrawRoadPline(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents,
                                    AcGePoint3dArray points, AcGeDoubleArray bulges, CString idText,
                                    int kind) const {
  // addVertexAt below takes one bulge for each point, so lists of different length are refused.
  if (points.length() != bulges.length() || points.length() < 2) return;
  auto pline = std::make_unique<AcDbPolyline>();
  for (int i = 0; i < points.length(); ++i)
    pline->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(points[i].x, points[i].y), bulges[i],
                       0, 0);
  pline->setConstantWidth(0);
  pline->setThickness(0);
  // Lets a linetype pattern run on through the vertices instead of starting again at each.
  pline->setPlinegen(true);
  const plandb::road::RoadData& d = data();
  const AcDbObjectId layer =
      kind == kCentreKind ? d.layerzxId : (isRedLine(kind) ? d.layerhxId : d.layerbxId);
  if (draw) {
    AcGiSubEntityTraits& traits = draw->subEntityTraits();
    traits.setColor(kByLayer);
    traits.setLayer(layer);
    // The marker tells which line was picked: 1002 is the centre line and 1005 the first arc.
    traits.setSelectionMarker(kOutlineMarker + kind);
    if (kind == kCentreKind)
      draw->geometry().pline(*pline);
    else
      M_DrawPline(draw, pline.get());
    return;
  }
  // For an explode the centre line carries the data of the whole road, and the other pieces get
  // just the id with their side.
  if (kind == kCentreKind) {
    double length = 0, area = 0;
    M_GetArea(length, area);
    const struct {
      const wchar_t* key;
      CString value;
    } keys[] = {
        {L"RD-COD", idText},
        {L"RD-HXK", formatWide(L"%.2f", d.hxwidth)},
        {L"RD-CDK", formatWide(L"%.2f", d.cdwidth)},
        {L"RD-PRM", d.roadpm},
        {L"name", d.name},
        {L"roadtype", formatWide(L"%d", static_cast<int>(d.roadtype))},
        {L"roaddir", formatWide(L"%d", static_cast<int>(d.roaddir))},
        {L"endtxt", d.endtxt},
        {L"gnwidth", formatWide(L"%.3f", d.gnwidth)},
        {L"roadlen", formatWide(L"%.3f", length)},
        {L"roadarea", formatWide(L"%.3f", area)},
        // The whole road's cost in units of ten thousand.
        {L"cost", formatWide(L"%.2f", d.cost * area * 0.0001)},
        {L"remark", d.remark},
    };
    for (const auto& k : keys) M_AddXdata(pline.get(), k.key, k.value);
  } else {
    // Kind 7, a left kerb arc, gets the suffix "-2" and "Pxaxg-1"; kind 10, a right one, gets "-1"
    // and "Pxaxg-2".
    M_AddXdata(pline.get(), L"RD-ID1", idText + (isLeft(kind) ? L"-2" : L"-1"));
    if (kind >= kFirstArcKind)
      M_AddXdata(pline.get(), L"RD-ID2", kind <= 8 ? L"Pxaxg-1" : L"Pxaxg-2");
  }
  // A null layer id is not applied, so the polyline keeps its default layer.
  if (!layer.isNull()) pline->setLayer(layer);
  pline->setColorIndex(kByLayer);
  ents.append(pline.release());
}

void AcdbPxaxgRoad::M_DrawPline(AcGiWorldDraw* draw, const AcDbPolyline* pline) const {
  if (!draw || !pline) return;
  // The count is unsigned, so without the test an empty polyline would wrap to a huge number of
  // segments.
  const unsigned segments = pline->numVerts() > 0 ? pline->numVerts() - 1 : 0;
  for (unsigned i = 0; i < segments; ++i) {
    if (pline->segType(i) == AcDbPolyline::kLine) {
      AcGePoint2d a, b;
      pline->getPointAt(i, a);
      pline->getPointAt(i + 1, b);
      const AcGePoint3d ends[] = {AcGePoint3d(a.x, a.y, 0), AcGePoint3d(b.x, b.y, 0)};
      draw->geometry().polyline(2, ends);
    } else if (pline->segType(i) == AcDbPolyline::kArc) {
      AcGeCircArc3d arc;
      if (pline->getArcSegAt(i, arc) != Acad::eOk) continue;
      AcGePoint3dArray samples;
      // Three samples are the start, middle and end of the segment, just what circularArc needs.
      arc.getSamplePoints(3, samples);
      if (samples.length() != 3) continue;
      for (AcGePoint3d& p : samples) p.z = 0;
      draw->geometry().circularArc(samples[0], samples[1], samples[2]);
    }
  }
}

void AcdbPxaxgRoad::M_DrawRoadArc(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents,
                                  CString idText) const {
  const plandb::road::RoadData& d = data();
  for (int p : kArcOrder) {
    if (!M_GetArcShow(p)) continue;
    const AcGePoint3d& p0 = d.arcpts[static_cast<size_t>(3 * p)];
    const AcGePoint3d& p1 = d.arcpts[static_cast<size_t>(3 * p + 1)];
    const AcGePoint3d& p2 = d.arcpts[static_cast<size_t>(3 * p + 2)];
    // Even arcs store their near point last and odd ones first, as in kArcEnds. After the exchange
    // s lies on the end of the side line for both.
    const bool odd = p % 2 == 1;
    const AcGePoint3d& s = odd ? p0 : p2;
    const AcGePoint3d& e = odd ? p2 : p0;
    // Three points on one line define no circle, so such an arc is skipped.
    if (M_IsLine(s, p1, e)) continue;
    const AcGeCircArc2d arc(AcGePoint2d(s.x, s.y), AcGePoint2d(p1.x, p1.y), AcGePoint2d(e.x, e.y));
    AcGePoint2dArray q;
    arc.getSamplePoints(5, q);
    if (q.length() != 5) continue;
    const AcGePoint3d c(arc.center().x, arc.center().y, 0);
    // Of five evenly spaced samples the third is halfway, so the outline covers the half of the
    // arc that starts at the side line.
    const AcGePoint3d q0(q[0].x, q[0].y, 0), q2(q[2].x, q[2].y, 0);
    double a0 = M_Angle(c, q0), a2 = M_Angle(c, q2), sweep = 0;
    AcGePoint3dArray vertices;
    // The bulge below is positive, which means anticlockwise, so a clockwise arc is written from
    // its other end. The added full turn keeps the sweep positive across zero: from 30 down to 300
    // degrees it is 390 - 300 = 90.
    if (arc.isClockWise()) {
      if (a0 < a2) a0 += 2 * M_PI;
      sweep = a0 - a2;
      vertices.append(q2), vertices.append(q0);
    } else {
      if (a0 > a2) a2 += 2 * M_PI;
      sweep = a2 - a0;
      vertices.append(q0), vertices.append(q2);
    }
    AcGeDoubleArray bulges;
    // A bulge is the tangent of a quarter of the sweep, so 90 degrees give about 0.414. The last
    // vertex starts no segment and takes 0.
    bulges.append(std::tan(sweep / 4)), bulges.append(0.0);
    M_DrawRoadPline(draw, ents, vertices, bulges, idText, kFirstArcKind + p);
  }
}

void AcdbPxaxgRoad::M_Explode(void* slot) {
  assertReadEnabled();
  // The slot is the address of the caller's entity array. It is stored first because
  // M_ViewportDraw takes no array of its own, and it has to outlive the pointer kept here.
  fields().explodeEnts = static_cast<AcDbVoidPtrArray*>(slot);
  M_ViewportDraw(nullptr);
}

void AcdbPxaxgRoad::M_DrawLine(AcGiWorldDraw* draw, int count, const AcGePoint3d* points,
                               const AcCmColor& colour, AcDbVoidPtrArray&) const {
  // This primitive has no entity form: without a draw context it adds nothing to the array.
  if (!draw || count < 1 || !points) return;
  draw->subEntityTraits().setTrueColor(colour);
  draw->geometry().polyline(static_cast<std::uint32_t>(count), points);
}
