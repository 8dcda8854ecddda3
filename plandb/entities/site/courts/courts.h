// The five sports grounds: football field with running track, basketball, tennis, volleyball and
// badminton court.
#pragma once

#include "plandb/entities/site/courts/court.h"

class PLANDB_API AcdbPxaxgFtBall : public plandb::Court {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgFtBall);
  AcdbPxaxgFtBall();

  using Court::M_DrawArc;
  using Court::M_DrawLine;
  // The football field's names for the solid line and arc of the plan.
  void M_DrawLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, AcGeMatrix3d m, double x1,
                  double y1, double x2, double y2, int& marker) const;
  void M_DrawArc(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, AcGeMatrix3d m, double x1,
                 double y1, double x2, double y2, double x3, double y3, int& marker) const;
  // The band along the open line through the four points, marker 103.
  void M_DrawPline(AcGiViewportDraw* draw, AcGeMatrix3d m, AcGePoint3d p1, AcGePoint3d p2,
                   AcGePoint3d p3, AcGePoint3d p4) const;
  // 1 and the point where the segment meets the arc from `start` through `on` to `end`, when it
  // meets it once; else 0 with `point` untouched.
  int M_GetInterPt(AcGePoint3d from, AcGePoint3d to, AcGePoint3d start, AcGePoint3d on,
                   AcGePoint3d end, AcGePoint3d& point) const;
};

class PLANDB_API AcdbPxaxgBkBall : public plandb::Court {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgBkBall);
  AcdbPxaxgBkBall();
};

class PLANDB_API AcdbPxaxgTnBall : public plandb::Court {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgTnBall);
  AcdbPxaxgTnBall();
};

class PLANDB_API AcdbPxaxgVlBall : public plandb::Court {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgVlBall);
  AcdbPxaxgVlBall();
};

class PLANDB_API AcdbPxaxgBdBall : public plandb::Court {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaxgBdBall);
  AcdbPxaxgBdBall();
};
