// Points, angles and coordinate transforms: world geometry points and UCS command-line points.
#pragma once

#include "host/ge/gearrays.h"
#include "host/ge/matrix3d.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/export.h"

// Conversions between world points and command-line points in the current UCS, through the
// host's point transformation (codes: 0 world, 1 current UCS, 2 display, 3 paper-space display;
// an unknown code leaves the result untouched). Each writes its result.
PLANDB_API void M_ToWcs(const ads_point point, ads_point result);
PLANDB_API void M_ToUcs(const ads_point point, ads_point result);
PLANDB_API void M_Trans(const ads_point point, int from, int to, ads_point result);
PLANDB_API void M_pt_ads(const AcGePoint2d& point, ads_point result);
PLANDB_API void M_pt_ads(const AcGePoint3d& point, ads_point result);
PLANDB_API void M_ads_pt(const ads_point point, AcGePoint2d& result);
PLANDB_API void M_ads_pt(const ads_point point, AcGePoint3d& result);

// M_ads_pt for many points: the current UCS taken once, when made.
class PLANDB_API UcsToWorld {
 public:
  UcsToWorld();
  AcGePoint3d operator()(const ads_point point) const;

 private:
  AcGePoint3d origin_;
  AcGeVector3d x_, y_, z_;
};

// Angle of the direction from a to b in the XY plane, in [0, 2 pi); z is ignored.
PLANDB_API double M_Angle(const AcGePoint2d& a, const AcGePoint2d& b);
PLANDB_API double M_Angle(const AcGePoint3d& a, const AcGePoint3d& b);

// The point at the angle and distance from the origin (the 3D form keeps the origin's z).
PLANDB_API void M_Polar(const AcGePoint2d& origin, double angle, double distance,
                        AcGePoint2d& result);
PLANDB_API void M_Polar(const AcGePoint3d& origin, double angle, double distance,
                        AcGePoint3d& result);

// The distance of a and b in plan (z ignored).
PLANDB_API double M_PlanDistance(const AcGePoint3d& a, const AcGePoint3d& b);

// The drag v split along and across the plan line from a to b (z ignored): (along, across, v.z),
// across flipped for a line whose angle lies in (pi/2, 3pi/2], as a text along it reads.
PLANDB_API AcGePoint3d M_GetDistByVector(AcGePoint3d a, AcGePoint3d b, AcGeVector3d v);

// Plan intersection of the lines from1-to1 and from2-to2 (within both segments when the flag
// is not 0): 1 and the point (z 0), or 0 with the result untouched.
PLANDB_API int M_Inters(const AcGePoint2d& from1, const AcGePoint2d& to1, const AcGePoint2d& from2,
                        const AcGePoint2d& to2, int segments, AcGePoint2d& result);
PLANDB_API int M_Inters(const AcGePoint3d& from1, const AcGePoint3d& to1, const AcGePoint3d& from2,
                        const AcGePoint3d& to2, int segments, AcGePoint3d& result);

// Pieces given as consecutive start and end points, joined at the crossings of their lines: the
// first point, then where each piece's line meets the next one's (unbounded lines; the z of the
// later piece's start, or the earlier piece's end where the lines are parallel), then the last
// point of the list. 1 with the points appended; 0 (nothing appended) without a whole piece.
PLANDB_API int M_GetExtendPts(const AcGePoint3dArray& pieces, AcGePoint3dArray& points);
// The point at the distance from a towards b; a itself when b is a.
PLANDB_API void M_GetLinePtbyDist(const AcGePoint3d& a, const AcGePoint3d& b, double distance,
                                  AcGePoint3d& point);

// z of (b - a) x (p - a): positive when p lies left of the line from a to b.
PLANDB_API double M_IsPtRightLine(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p);

// Unit normal of the plane through a, b, c (right-hand rule); the zero vector when collinear.
PLANDB_API AcGeVector3d M_GetNormal(const AcGePoint3d& a, const AcGePoint3d& b,
                                    const AcGePoint3d& c);

// Rotation about the world X axis: +pi/2 (Y up to Z up) when the flag is not 0, else -pi/2.
PLANDB_API void M_Ogre2World(int flag, AcGeMatrix3d& matrix);

// Copies the three coordinates.
PLANDB_API void M_ads_ads(const ads_point source, ads_point target);
