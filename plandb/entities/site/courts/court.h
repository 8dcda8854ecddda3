// What the five sports grounds share: a centre point and angle, a set of numbered dimensions with
// their defaults, three materials and a cost; one grip; the plan markings numbered in drawing
// order (their numbers are the selection markers, object snap relies on it) and a 3D model of
// flat surfaces and white-line bands. Each ground's kind table says what differs.
#pragma once

#include <vector>

#include "host/db/objectid.h"
#include "host/ge/matrix3d.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "plandb/entities/site/site_entity.h"

namespace plandb {

class Court;

namespace courts {

// One plan marking in the local frame; `through` is used by arcs only.
struct Marking {
  enum Kind { kLine, kDashedLine, kArc, kDashedArc };
  Kind kind;
  AcGePoint2d from, through, to;
};
using Markings = std::vector<Marking>;

// A listing value: what it shows and under which label (a parameter's label by default).
struct Listed {
  enum What { kNothing, kName, kBasePoint, kSurround, kSurface, kParm, kAngle, kCost };
  What what = kNothing;
  int parm = -1;
  const wchar_t* label = nullptr;
};
struct ListRow {
  Listed left, right;
};

struct Parameter {
  const wchar_t* label;
  double value;  // on construction
};

// The outer rectangle in the local frame.
struct LocalRect {
  double x0, x1, y0, y1;
};

// The angle's place in a filing order.
constexpr int kAngleItem = -1;

struct Kind {
  // The name in listings.
  const wchar_t* (*name)(const Court& court);
  // Index 0 is the angle (its row here holds a label and no default of its own).
  bool angleIsParameter;
  std::vector<Parameter> parameters;  // by index
  std::vector<int> filingOrder;       // parameter indices (or kAngleItem) after the version
  std::vector<ListRow> rows;
  double bandHalfWidth;
  // The request's markers go on to the other entity in an intersection (else 0 for both).
  bool passesMarkers;
  LocalRect (*outer)(const Court& court);
  // The plan markings in drawing order.
  Markings (*markings)(const Court& court);
  // The 3D model.
  void (*model)(const Court& court, AcGiViewportDraw* draw);
};

}  // namespace courts

class PLANDB_API Court : public SiteEntity {
 public:
  explicit Court(const courts::Kind& kind);

  // --- parameters: out-of-range indices read and change nothing; negative values are refused ---
  Acad::ErrorStatus getParm(int index, double& value) const;
  Acad::ErrorStatus setParm(int index, double value);

  Acad::ErrorStatus basePoint(AcGePoint3d& point) const;
  Acad::ErrorStatus setBasePoint(AcGePoint3d point);
  Acad::ErrorStatus elev(double& z) const;
  Acad::ErrorStatus setElev(double z);
  Acad::ErrorStatus ang(double& angle) const;
  Acad::ErrorStatus setAng(double angle);  // any angle, as given
  Acad::ErrorStatus cost(double& value) const;
  Acad::ErrorStatus setCost(double value);
  AcDbHardPointerId materialId() const;
  AcDbHardPointerId grassId() const;
  AcDbHardPointerId whiteLineId() const;
  // An erased material is stored as null.
  Acad::ErrorStatus setMaterialId(const AcDbHardPointerId& id);
  Acad::ErrorStatus setGrassId(const AcDbHardPointerId& id);
  Acad::ErrorStatus setWhiteLineId(const AcDbHardPointerId& id);

  // The parameter as stored (the angle for index 0 where it is one), for the layouts.
  double parm(int index) const;
  // Local frame to world: turned by the angle about the base point's vertical, moved to it.
  AcGeMatrix3d placement() const;

  // --- drawing ---
  int M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const override;
  void M_DrawBall(AcGiViewportDraw* draw) const;

  // Plan primitives: drawn with the counter as selection marker (then advanced), or, without a
  // draw, one plain entity on the court's layer appended to `entities`. An arc through three
  // points with no circle through them is the line from the first to the last.
  void M_ShowLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, AcGeMatrix3d m, double x1,
                  double y1, double x2, double y2, int& marker) const;
  void M_ShowHideLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, AcGeMatrix3d m, double x1,
                      double y1, double x2, double y2, int& marker) const;
  void M_ShowArc(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, AcGeMatrix3d m, double x1,
                 double y1, double x2, double y2, double x3, double y3, int& marker) const;
  void M_ShowHideArc(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, AcGeMatrix3d m, double x1,
                     double y1, double x2, double y2, double x3, double y3, int& marker) const;

  // 3D primitives: white-line bands of the kind's half-width at elevation + 0.1, marker 102.
  void M_DrawLine(AcGiViewportDraw* draw, AcGeMatrix3d m, double x1, double y1, double x2,
                  double y2) const;
  // The outline of the rectangle centred on the local origin, seamed in the middle of its left
  // side.
  void M_DrawRect(AcGiViewportDraw* draw, AcGeMatrix3d m, double width, double height) const;
  void M_DrawArc(AcGiViewportDraw* draw, AcGeMatrix3d m, double x1, double y1, double x2, double y2,
                 double x3, double y3) const;
  // The band along the open line through the points, its faces at height + 0.02.
  void M_Draw3dPLine(AcGiViewportDraw* draw, AcGePoint3dArray points, double height,
                     double halfWidth, int marker) const;
  // The faces as one shell, edges hidden; nothing below 3 points, 4 face entries or 3 edges.
  void M_DrawbyPoints(AcGiViewportDraw* draw, AcGePoint3dArray points, AcGeIntArray faces,
                      AcDbHardPointerId material, int marker) const;

  const courts::Kind& kind() const { return kind_; }

 protected:
  Adesk::UInt16 currentVersion() const override { return 1; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  void listFields() const override;

  // The 3D model, whatever the block-view switch says.
  void subViewportDraw(AcGiViewportDraw* mode) override;
  void M_ViewportDraw(AcGiViewportDraw* draw) const override { M_DrawBall(draw); }

  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     AcGePoint3dArray& points, std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     const AcGePlane& projPlane, AcGePoint3dArray& points,
                                     std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override;

 private:
  template <class T, class V>
  Acad::ErrorStatus store(T& member, V value) {
    assertWriteEnabled();
    member = static_cast<T>(value);
    return Acad::eOk;
  }
  // Appends the entity, on the court's layer, to the explode result.
  void append(AcDbVoidPtrArray& entities, AcDbEntity* entity) const;
  // The intersections of each plan marking with the other entity, through `ask`.
  template <class Ask>
  Acad::ErrorStatus intersectMarkings(Ask ask, AcGePoint3dArray& points) const;

  const courts::Kind& kind_;
  AcDbHardPointerId m_materialId, m_grassId, m_whiteLineId;
  AcGePoint3d m_basePoint;
  double m_ang = 0;
  std::vector<double> m_parm;  // by parameter index (the angle's slot unused)
  double m_cost = 0;
};

}  // namespace plandb
