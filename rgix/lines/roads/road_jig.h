// CRoadJig: drags a small road as a double line along its centre line, point by point, straight
// or through arcs, and cuts its two edges into the road edges already drawn.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ed/jig.h"
#include "host/ge/gearrays.h"

class AcdbPxaDubLine;

namespace rgix {

// The questions of the road jig: the start, then each next point.
inline constexpr const wchar_t* kRoadStartPoint = L"\n输入道路起点或[路宽(W)/正交(O)]:";
inline constexpr const wchar_t* kRoadNextPoint =
    L"\n输入下一点或[弧道路(A)/路宽(W)/正交(O)/回退U]:";

class CRoadJig : public AcEdJig {
 public:
  CRoadJig() = default;
  ~CRoadJig() override = default;

  double m_width = 3.0;
  int m_ortho = 1;  // the jig's own orthogonal mode, not the host's
  AcdbPxaDubLine* m_dubLine = nullptr;
  double m_angle = 0;  // direction of the first segment
  AcGePoint3d m_basePoint;
  AcGePoint3d m_lastSample;
  AcGePoint3d m_arcMid;
  int m_count = 0;     // fixed vertices; vertex m_count is the moving one
  int m_arcState = 0;  // 0 straight, 1 the next point is an arc's middle, 2 it ends the arc

  // The whole interaction, then the edges into the drawing.
  void drawRoad();
  DragStatus sampler() override;
  bool update() override { return true; }
  AcDbEntity* entity() const override;

  // The point with its smaller coordinate in the frame of the angle at the base set to 0.
  static int orthoPoint(const AcGePoint3d& base, const AcGePoint3d& point, double angle,
                        AcGePoint3d& result);
  // The edges of the double line on the edge layer, cut into the edges there; 1 when an edge
  // was added.
  int finishRoad(AcdbPxaDubLine* road);
  static void collectEdgeLines(const CString& layer, AcDbObjectIdArray& ids);
  static int addIntersections(AcDbObjectId a, AcDbObjectId b, AcGePoint3dArray& points);
  // The curve split at the points; pieces shorter than 1.5 widths dropped, the rest drawn. 1 when
  // a piece was drawn.
  static int breakAndKeep(AcDbObjectId curve, const AcGePoint3dArray& points, double width);

 private:
  // Takes the answer of one drag; false when the interaction ends.
  bool answer(DragStatus status, bool& cancelled);
  int m_orthoBeforeArc = 1;
};

}  // namespace rgix
