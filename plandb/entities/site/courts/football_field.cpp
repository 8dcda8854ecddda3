// The football field with running track: the track's edges and the pitch markings in plan, the
// track surface, the grass and the pitch's white lines in 3D.
#include <cmath>

#include "host/ge/circarc3d.h"
#include "host/ge/line3d.h"
#include "plandb/entities/site/courts/court_faces.h"
#include "plandb/entities/site/courts/court_kinds.h"
#include "plandb/entities/site/courts/court_layouts.h"
#include "plandb/entities/site/courts/courts.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgFtBall)

namespace plandb::courts::football {

// These values are the indexes given to parm and setParm, so they must follow the order of the
// parameter table in kFootball. Callers also use the bare numbers: the tests clear 1 and 4 for the
// straight and the bend radius.
enum : int {
  kStartRunOut,
  kStraight,
  kFinishRunOut,
  kTrackWidth,
  kBendRadius,
  kPitchLength,
  kPitchWidth,
  kPenaltyLength,
  kGoalLength,
  kPenaltyWidth,
  kGoalWidth,
  kCentreRadius,
  kPenaltyArcRadius,
  kPenaltyMark
};

constexpr int kPlineMarker = 103;
// Added to the court's elevation in M_DrawPline, which keeps the area bands above the ground.
constexpr double kBandRise = 0.1;
constexpr int kTrackMarker = 100;
constexpr int kGrassMarker = 101;
// Used only when there is no track; otherwise the grass fills the inside of the track.
constexpr double kGrassBeyondPitch = 2.0;

// The derived values of the layout.
struct Sizes {
  // Here o is the outer radius of the bend, and yT and yB are the ends of the sprint strip. With
  // the default values r is 37.898, o is 47.658, yT is 87.5 and yB is -87.5.
  double s, r, o, yT, yB, l, w, p, g, d, h, c, k, m, half;  // half: the penalty arcs' half-chord
};

Sizes sizes(const Court& c) {
  Sizes z{};
  z.s = c.parm(kStraight);
  z.r = c.parm(kBendRadius);
  z.o = z.r + c.parm(kTrackWidth);
  z.yT = z.s / 2 + c.parm(kStartRunOut);
  z.yB = -(z.s / 2 + c.parm(kFinishRunOut));
  z.l = c.parm(kPitchLength);
  z.w = c.parm(kPitchWidth);
  z.p = c.parm(kPenaltyLength);
  z.g = c.parm(kGoalLength);
  z.d = c.parm(kPenaltyWidth);
  z.h = c.parm(kGoalWidth);
  z.c = c.parm(kCentreRadius);
  z.k = c.parm(kPenaltyArcRadius);
  z.m = c.parm(kPenaltyMark);
  // The penalty arc is centred on the penalty mark, which lies d - m from the front of the area.
  // By default that is 5.5 with a radius of 9.15, so half is the root of 83.7225 - 30.25, about
  // 7.31. If the circle does not reach past the front, half is 0 and both the plan and the model
  // leave the arcs out.
  const double square = z.k * z.k - (z.d - z.m) * (z.d - z.m);
  z.half = square > 0 ? std::sqrt(square) : 0;
  return z;
}

bool hasTrack(const Sizes& z) { return z.s > 0 && z.r > 0; }
bool hasPitch(const Sizes& z) { return z.l > 0 && z.w > 0; }

AcGePoint3d at(double x, double y) { return AcGePoint3d(x, y, 0); }

// The through point stays empty, since M_DrawPxaEnt passes only from and to for a line.
Marking lineMarking(double x1, double y1, double x2, double y2) {
  return {Marking::kLine, {x1, y1}, {}, {x2, y2}};
}
Marking arcMarking(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c) {
  return {Marking::kArc, a, b, c};
}

// Where the sprint straight meets the outer arc of the bend at the end `sign` (+1 for the start
// side): the run-up's inner edge, else its end line, else the whole arc.
void appendEndGroup(const AcdbPxaxgFtBall& f, const Sizes& z, int sign, Markings& out) {
  const double yEnd = sign > 0 ? z.yT : z.yB, ys = sign * z.s / 2;
  const AcGePoint3d start = at(-z.o, ys), on = at(0, ys + sign * z.o), end = at(z.o, ys);
  const AcGePoint2d top(0, ys + sign * z.o), far(z.o, ys);
  AcGePoint3d q;
  // The segment runs the whole length of the strip for either sign; the half arc of this end picks
  // the crossing. By default, at the + end, x = -37.898 meets the circle of radius 47.658 about
  // (0, 40) at y = 40 + 28.90 = 68.90, and the outer arc starts there.
  if (f.M_GetInterPt(at(-z.r, z.yT), at(-z.r, z.yB), start, on, end, q)) {
    out.push_back(lineMarking(-z.o, yEnd, -z.r, yEnd));
    out.push_back(lineMarking(-z.r, yEnd, q.x, q.y));
    out.push_back(arcMarking(q.convert2d(), top, far));
  } else if (f.M_GetInterPt(at(-z.o, yEnd), at(-z.r, yEnd), start, on, end, q)) {
    out.push_back(lineMarking(-z.o, yEnd, q.x, q.y));
    out.push_back(arcMarking(q.convert2d(), top, far));
  } else {
    out.push_back(arcMarking(start.convert2d(), top, far));
  }
}

void appendTrack(const AcdbPxaxgFtBall& f, const Sizes& z, Markings& out) {
  appendEndGroup(f, z, 1, out);
  appendEndGroup(f, z, -1, out);
  const double y = z.s / 2;
  // The outer edge on the sprint side runs from yT to yB, past both bends, while the other three
  // straight edges cover only the straight itself.
  out.insert(out.end(), {lineMarking(-z.o, z.yT, -z.o, z.yB), lineMarking(-z.r, y, -z.r, -y),
                         lineMarking(z.r, y, z.r, -y), lineMarking(z.o, y, z.o, -y),
                         arcMarking({-z.r, y}, {0, y + z.r}, {z.r, y}),
                         arcMarking({-z.r, -y}, {0, -y - z.r}, {z.r, -y})});
}

void appendPitch(const Sizes& z, Markings& out) {
  const double x = z.w / 2, y = z.l / 2, p = z.p / 2, g = z.g / 2;
  out.insert(out.end(),
             {lineMarking(-x, 0, x, 0), lineMarking(-x, y, x, y), lineMarking(-x, -y, x, -y),
              lineMarking(-x, y, -x, -y), lineMarking(x, y, x, -y)});
  // The penalty and goal areas: sides then front, +y end then -y end.
  for (auto [a, depth] : {std::pair{p, z.d}, std::pair{g, z.h}})
    for (double sign : {1.0, -1.0}) {
      const double line = sign * y, front = sign * (y - depth);
      out.insert(out.end(), {lineMarking(-a, line, -a, front), lineMarking(a, line, a, front),
                             lineMarking(-a, front, a, front)});
    }
  if (z.half > 0)
    for (double sign : {1.0, -1.0}) {
      const double front = sign * (y - z.d);
      // The middle point is the arc's furthest reach from the goal line: by default 50.1 - 11 -
      // 9.15 = 29.95, with the ends at y = 33.6.
      out.push_back(arcMarking({-z.half, front}, {0, sign * (y - z.m - z.k)}, {z.half, front}));
    }
  // The centre circle is two half arcs, because an arc through three distinct points cannot close
  // on itself.
  out.push_back(arcMarking({-z.c, 0}, {0, z.c}, {z.c, 0}));
  out.push_back(arcMarking({-z.c, 0}, {0, -z.c}, {z.c, 0}));
}

Markings markings(const Court& c) {
  const Sizes z = sizes(c);
  Markings out;
  // The cast holds because only AcdbPxaxgFtBall's constructor passes kFootball to Court. The track
  // goes first, so the pitch's markers start after the track's; the default sizes give 12 track
  // and 21 pitch markings.
  if (hasTrack(z)) appendTrack(static_cast<const AcdbPxaxgFtBall&>(c), z, out);
  if (hasPitch(z)) appendPitch(z, out);
  return out;
}

// The half ring of the bend at the end `sign`: outer samples, then inner ones back.
void appendHalfRing(const Sizes& z, int sign, const AcGeMatrix3d& m, AcGePoint3dArray& points,
                    AcGeIntArray& faces) {
  const double y = sign * z.s / 2;
  AcGePoint3dArray outer, inner;
  M_GetPoint(localPoint(m, -z.o, y), localPoint(m, 0, y + sign * z.o), localPoint(m, z.o, y),
             outer);
  // The inner arc is sampled from right to left, against the outer one, so that the two runs
  // follow each other round the ring.
  M_GetPoint(localPoint(m, z.r, y), localPoint(m, 0, y + sign * z.r), localPoint(m, -z.r, y),
             inner);
  M_AddPoint(outer, inner, points, faces);
}

// Splits the quad along the diagonal from corner 0 to corner 2. It reads exactly four corners
// without checking the count, and they must go round the outline in order, or the triangles would
// overlap.
void addQuad(const AcGeMatrix3d& m, std::initializer_list<AcGePoint2d> q, AcGePoint3dArray& points,
             AcGeIntArray& faces) {
  const AcGePoint2d* c = q.begin();
  auto p = [&](int i) { return localPoint(m, c[i].x, c[i].y); };
  M_AddPoint(p(0), p(1), p(2), points, faces);
  M_AddPoint(p(0), p(2), p(3), points, faces);
}

void trackModel(const Court& court, AcGiViewportDraw* draw, const Sizes& z) {
  const AcGeMatrix3d m = court.placement();
  AcGePoint3dArray points;
  AcGeIntArray faces;
  const double y = z.s / 2;
  addQuad(m, {{-z.o, z.yT}, {-z.r, z.yT}, {-z.r, z.yB}, {-z.o, z.yB}}, points, faces);
  addQuad(m, {{z.r, y}, {z.o, y}, {z.o, -y}, {z.r, -y}}, points, faces);
  appendHalfRing(z, 1, m, points, faces);
  appendHalfRing(z, -1, m, points, faces);
  court.M_DrawbyPoints(draw, points, faces, court.materialId(), kTrackMarker);
  // Both arrays are emptied so that the grass call does not draw the track's faces again with the
  // grass material and marker.
  points.setLogicalLength(0);
  faces.setLogicalLength(0);
  AcGePoint3dArray top, bottom;
  // The grass is bounded by the two inner bends, one sampled left to right and the other right to
  // left, so the straight sides come from joining their ends.
  M_GetPoint(localPoint(m, -z.r, y), localPoint(m, 0, y + z.r), localPoint(m, z.r, y), top);
  M_GetPoint(localPoint(m, z.r, -y), localPoint(m, 0, -y - z.r), localPoint(m, -z.r, -y), bottom);
  M_AddPoint(top, bottom, points, faces);
  court.M_DrawbyPoints(draw, points, faces, court.grassId(), kGrassMarker);
}

void pitchModel(const AcdbPxaxgFtBall& f, AcGiViewportDraw* draw, const Sizes& z) {
  const AcGeMatrix3d m = f.placement();
  const double x = z.w / 2, y = z.l / 2;
  // With a track, trackModel has already laid grass over the whole inside. Without one, the
  // default pitch gets a rectangle reaching 35 by 52.1 from the centre.
  if (!hasTrack(z)) {
    const double gx = x + kGrassBeyondPitch, gy = y + kGrassBeyondPitch;
    AcGePoint3dArray points;
    AcGeIntArray faces;
    addQuad(m, {{-gx, gy}, {gx, gy}, {gx, -gy}, {-gx, -gy}}, points, faces);
    f.M_DrawbyPoints(draw, points, faces, f.grassId(), kGrassMarker);
  }
  f.M_DrawLine(draw, m, -x, 0, x, 0);
  f.M_DrawRect(draw, m, z.w, z.l);
  for (auto [a, depth] : {std::pair{z.p / 2, z.d}, std::pair{z.g / 2, z.h}})
    for (double sign : {1.0, -1.0}) {
      const double line = sign * y, front = sign * (y - depth);
      // The three open sides of an area form one band that starts and ends on the goal line; the
      // goal line itself comes from M_DrawRect.
      f.M_DrawPline(draw, m, at(-a, line), at(-a, front), at(a, front), at(a, line));
    }
  if (z.half > 0)
    for (double sign : {1.0, -1.0}) {
      const double front = sign * (y - z.d);
      f.M_DrawArc(draw, m, -z.half, front, 0, sign * (y - z.m - z.k), z.half, front);
    }
  f.M_DrawArc(draw, m, -z.c, 0, 0, z.c, z.c, 0);
  f.M_DrawArc(draw, m, -z.c, 0, 0, -z.c, z.c, 0);
}

void model(const Court& c, AcGiViewportDraw* draw) {
  const Sizes z = sizes(c);
  if (hasTrack(z)) trackModel(c, draw, z);
  if (hasPitch(z)) pitchModel(static_cast<const AcdbPxaxgFtBall&>(c), draw, z);
}

const Kind kFootball = {
    [](const Court& c) {
      // The same condition as hasTrack, so the name changes exactly when the track appears or
      // disappears.
      return c.parm(kStraight) > 0 && c.parm(kBendRadius) > 0 ? L"田径运动场" : L"足球场";
    },
    false,
    {{L"起点缓冲长", 47.5},
     {L"直段长", 80.0},
     {L"终点缓冲长", 47.5},
     {L"跑道宽度", 9.76},
     {L"圆弧段半径", 37.898},
     {L"足球场长度", 100.2},
     {L"足球场宽度", 66.0},
     {L"罚球区长度", 40.32},
     {L"球门区长度", 18.32},
     {L"罚球区宽度", 16.5},
     {L"球门区宽度", 5.5},
     {L"中圈半径", 9.15},
     {L"罚球弧半径", 9.15},
     {L"罚球点距离", 11.0}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, kAngleItem},
    {{nameItem(), basePointItem()},
     {surroundItem(L"跑道材质"), surfaceItem()},
     {parmItem(kStraight), parmItem(kStartRunOut)},
     {parmItem(kFinishRunOut), parmItem(kTrackWidth)},
     {parmItem(kBendRadius), parmItem(kPitchLength)},
     {parmItem(kPitchWidth), parmItem(kPenaltyLength)},
     {parmItem(kPenaltyWidth), parmItem(kGoalLength)},
     {parmItem(kGoalWidth), parmItem(kCentreRadius)},
     {parmItem(kPenaltyArcRadius), parmItem(kPenaltyMark)},
     {angleItem(), costItem()}},
    0.6,
    false,
    [](const Court& c) {
      const double x = c.parm(kTrackWidth) + c.parm(kBendRadius), half = c.parm(kStraight) / 2;
      return LocalRect{-x, x, -(half + c.parm(kFinishRunOut)), half + c.parm(kStartRunOut)};
    },
    markings,
    model,
};

}  // namespace plandb::courts::football

AcdbPxaxgFtBall::AcdbPxaxgFtBall() : Court(plandb::courts::football::kFootball) {}

// The world-draw overloads carry the marker and the explode array. The model's calls with a
// viewport draw resolve to Court's overloads, which the using declarations in the class keep
// visible beside these.
void AcdbPxaxgFtBall::M_DrawLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, AcGeMatrix3d m,
                                 double x1, double y1, double x2, double y2, int& marker) const {
  M_ShowLine(draw, entities, m, x1, y1, x2, y2, marker);
}

void AcdbPxaxgFtBall::M_DrawArc(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, AcGeMatrix3d m,
                                double x1, double y1, double x2, double y2, double x3, double y3,
                                int& marker) const {
  M_ShowArc(draw, entities, m, x1, y1, x2, y2, x3, y3, marker);
}

void AcdbPxaxgFtBall::M_DrawPline(AcGiViewportDraw* draw, AcGeMatrix3d m, AcGePoint3d p1,
                                  AcGePoint3d p2, AcGePoint3d p3, AcGePoint3d p4) const {
  AcGePoint3dArray points;
  // The points are parameters by value, so transforming them in place leaves the caller's points
  // unchanged.
  for (AcGePoint3d* p : {&p1, &p2, &p3, &p4}) points.append(p->transformBy(m));
  double z = 0;
  elev(z);
  M_Draw3dPLine(draw, points, z + plandb::courts::football::kBandRise, kind().bandHalfWidth,
                plandb::courts::football::kPlineMarker);
}

int AcdbPxaxgFtBall::M_GetInterPt(AcGePoint3d from, AcGePoint3d to, AcGePoint3d start,
                                  AcGePoint3d on, AcGePoint3d end, AcGePoint3d& point) const {
  // Three points without a circle cannot define the arc, so they are turned away before it is
  // built.
  if (!plandb::courts::hasCircle(start, on, end)) return 0;
  int count = 0;
  AcGePoint3d first, second;
  if (!AcGeCircArc3d(start, on, end).intersectWith(AcGeLineSeg3d(from, to), count, first, second) ||
      count != 1)
    return 0;
  // Written only on success. Two crossings count as a failure too, so a caller may reuse the same
  // variable for a second try, as appendEndGroup does.
  point = first;
  return 1;
}
