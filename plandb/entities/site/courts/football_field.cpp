// The football field with running track: its dimensions, filing and listing, and the football
// field's own plan and band routines. Its layout is not drawn yet.
#include "host/ge/circarc3d.h"
#include "host/ge/line3d.h"
#include "plandb/entities/site/courts/court_faces.h"
#include "plandb/entities/site/courts/court_kinds.h"
#include "plandb/entities/site/courts/courts.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgFtBall)

namespace plandb::courts::football {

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
constexpr double kBandRise = 0.1;

const Kind kFootball = {
    [](const Court& c) {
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
    nullptr,
    nullptr,
};

}  // namespace plandb::courts::football

AcdbPxaxgFtBall::AcdbPxaxgFtBall() : Court(plandb::courts::football::kFootball) {}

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
  for (AcGePoint3d* p : {&p1, &p2, &p3, &p4}) points.append(p->transformBy(m));
  double z = 0;
  elev(z);
  M_Draw3dPLine(draw, points, z + plandb::courts::football::kBandRise, kind().bandHalfWidth,
                plandb::courts::football::kPlineMarker);
}

int AcdbPxaxgFtBall::M_GetInterPt(AcGePoint3d from, AcGePoint3d to, AcGePoint3d start,
                                  AcGePoint3d on, AcGePoint3d end, AcGePoint3d& point) const {
  if (!plandb::courts::hasCircle(start, on, end)) return 0;
  int count = 0;
  AcGePoint3d first, second;
  if (!AcGeCircArc3d(start, on, end).intersectWith(AcGeLineSeg3d(from, to), count, first, second) ||
      count != 1)
    return 0;
  point = first;
  return 1;
}
