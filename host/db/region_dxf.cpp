// DXF of regions. The loops travel as the region's proxy graphics (lines as polylines, arcs as
// arcs) at the end of its common groups, which other programs draw; the modeler-geometry marker
// and its version follow, with no modeler data. Reading takes the loops back from those graphics:
// their plane from the way they turn, outer loops and holes from how deep each lies inside the
// others.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <vector>

#include "host/db/database.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/proxy_graphics.h"
#include "host/db/region.h"
#include "host/gi/capture.h"
#include "host/gi/displaylist.h"
#include "host/gi/proxy_graphics.h"

namespace {

constexpr const wchar_t* kModelerMarker = L"AcDbModelerGeometry";
constexpr Adesk::Int16 kModelerVersion = 1;
// Ends of the drawn pieces of one loop meet within this (drawing units).
constexpr double kPieceTolerance = 1e-6;

// A drawn piece of a loop in world coordinates: a run of straight segments, or one arc.
struct DrawnPiece {
  std::vector<AcGePoint3d> points;  // a run's vertices; an arc's start, middle and end
  bool arc = false;
  AcGeVector3d arcNormal;  // the arc turns counter-clockwise about it
  double sweep = 0;        // the arc's sweep, positive
};

AcGePoint3d rotated(const AcGePoint3d& center, const AcGeVector3d& from, double angle,
                    const AcGeVector3d& axis) {
  AcGeVector3d turned = from;
  return center + turned.rotateBy(angle, axis);
}

// The lines and arcs a stream draws.
std::vector<DrawnPiece> piecesOf(const std::vector<unsigned char>& stream) {
  AcGiDisplayList list;
  {
    AcGiCapture capture(list);
    acgiDrawProxyGraphics(stream, &capture.worldDraw());
  }
  std::vector<DrawnPiece> pieces;
  for (const AcGiPrimitive& primitive : list.primitives) {
    if (const auto* run = acgiShapeIf<AcGiPolylinePrimitive>(primitive.shape)) {
      pieces.push_back({run->points, false, AcGeVector3d(), 0});
    } else if (const auto* arc = acgiShapeIf<AcGiArcPrimitive>(primitive.shape)) {
      const AcGeVector3d axis = arc->normal.normal();
      const double sweep = std::fabs(arc->sweepAngle);
      const AcGeVector3d turn = arc->sweepAngle < 0 ? -axis : axis;
      pieces.push_back({{arc->center + arc->startVector,
                         rotated(arc->center, arc->startVector, sweep / 2, turn),
                         rotated(arc->center, arc->startVector, sweep, turn)},
                        true,
                        turn,
                        sweep});
    }
  }
  return pieces;
}

// The normal of the plane the pieces span, by the area they enclose (Newell's sum over every
// segment, arcs by two chords): outer loops turn counter-clockwise about it.
bool planeOf(const std::vector<DrawnPiece>& pieces, CurvePlane& plane) {
  AcGeVector3d sum;
  for (const DrawnPiece& piece : pieces)
    for (std::size_t i = 0; i + 1 < piece.points.size(); ++i) {
      const AcGePoint3d& a = piece.points[i];
      const AcGePoint3d& b = piece.points[i + 1];
      sum += AcGeVector3d((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x),
                          (a.x - b.x) * (a.y + b.y));
    }
  if (sum.isZeroLength() || pieces.empty()) return false;
  plane.normal = sum.normal();
  plane.elevation = plane.normal.dotProduct(pieces.front().points.front().asVector());
  return true;
}

Outline outlineOf(const DrawnPiece& piece, const CurvePlane& plane) {
  Outline outline;
  if (piece.arc) {
    const double turn = piece.arcNormal.dotProduct(plane.normal) < 0 ? -1 : 1;
    const double bulge = std::tan(piece.sweep / 4) * turn;
    outline.append(plane.toPlane(piece.points.front()), bulge);
    outline.append(plane.toPlane(piece.points.back()));
    return outline;
  }
  for (const AcGePoint3d& p : piece.points) outline.append(plane.toPlane(p));
  return outline;
}

// A point well inside the loop's longest segment, to ask the other loops whether they hold it.
AcGePoint2d probeOf(const Outline& loop) {
  int longest = 0;
  double best = -1;
  for (int i = 0; i < loop.segmentCount(); ++i) {
    const double length = loop.points[i].distanceTo(loop.segmentEnd(i));
    if (length > best) best = length, longest = i;
  }
  Outline segment;
  segment.append(loop.points[longest], loop.bulges[longest]);
  segment.append(loop.segmentEnd(longest));
  OutlineArc arc;
  if (bulgeArc(segment.points[0], segment.points[1], segment.bulges[0], arc))
    return arc.pointAt(arc.sweep / 2);
  return loop.points[longest] + (loop.segmentEnd(longest) - loop.points[longest]) / 2;
}

// Loops inside an even number of others are outer loops; each other one is a hole of the
// smallest outer loop holding it.
Region regionOf(const std::vector<Outline>& loops) {
  std::vector<int> depth(loops.size(), 0);
  std::vector<std::vector<std::size_t>> holders(loops.size());
  for (std::size_t i = 0; i < loops.size(); ++i) {
    const AcGePoint2d probe = probeOf(loops[i]);
    for (std::size_t j = 0; j < loops.size(); ++j)
      if (j != i && outlineWindingNumber(loops[j], probe) != 0) {
        ++depth[i];
        holders[i].push_back(j);
      }
  }
  std::vector<RegionFace> faces;
  std::vector<int> faceOf(loops.size(), -1);
  for (std::size_t i = 0; i < loops.size(); ++i)
    if (depth[i] % 2 == 0) {
      faceOf[i] = static_cast<int>(faces.size());
      faces.push_back({loops[i], {}});
    }
  for (std::size_t i = 0; i < loops.size(); ++i) {
    if (depth[i] % 2 == 0) continue;
    for (std::size_t j : holders[i])
      if (depth[j] == depth[i] - 1) faces[faceOf[j]].holes.push_back(loops[i]);
  }
  return Region::fromFaces(std::move(faces));
}

}  // namespace

// The common groups as AcDbEntity reads them, keeping the proxy graphics among them (92, then
// its 310 groups): the stream, or none when its groups hold fewer bytes than it counts.
Acad::ErrorStatus AcDbRegion::dxfInCommonGroups(AcDbDxfFiler* filer,
                                                std::vector<unsigned char>& graphics) {
  if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  if (AcDbDatabase* db = filer->database(); db && !db->byLayerLinetype().isNull())
    AcDbEntity::setLinetype(db->byLayerLinetype());
  std::size_t counted = 0;
  for (;;) {
    resbuf group{};
    const Acad::ErrorStatus es = filer->readResBuf(&group);
    if (es != Acad::eOk && es != Acad::eEndOfObject) return es;
    const bool ends = es == Acad::eEndOfObject ||
                      (group.restype == AcDb::kDxfSubclass && group.resval.rstring &&
                       std::wcscmp(group.resval.rstring, L"AcDbEntity") != 0);
    if (ends) {
      AcDbDxfFiler::releaseValue(group);
      if (graphics.size() < counted) graphics.clear();
      graphics.resize(std::min(graphics.size(), counted));
      return es == Acad::eOk ? filer->pushBackItem() : Acad::eOk;
    }
    if (group.restype == kProxyGraphicsSizeCode) {
      counted = group.resval.rlong > 0 ? static_cast<std::size_t>(group.resval.rlong) : 0;
    } else if (group.restype == kProxyGraphicsBytesCode && group.resval.rbinary.buf) {
      const auto* bytes = reinterpret_cast<const unsigned char*>(group.resval.rbinary.buf);
      graphics.insert(graphics.end(), bytes,
                      bytes + std::max<short>(group.resval.rbinary.clen, 0));
    } else {
      dxfInEntityGroup(filer, group);
    }
    AcDbDxfFiler::releaseValue(group);
  }
}

Acad::ErrorStatus AcDbRegion::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  if (filer->writesProxyGraphics()) acdbDxfOutProxyGraphics(filer, acdbProxyGraphicsOf(*this));
  filer->writeItem(AcDb::kDxfSubclass, kModelerMarker);
  filer->writeInt16(70, kModelerVersion);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRegion::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  std::vector<unsigned char> graphics;
  if (Acad::ErrorStatus es = dxfInCommonGroups(filer, graphics); es != Acad::eOk) return es;
  // Other programs' modeler data (groups 1 and 3) is not read: such a region keeps what its
  // proxy graphics draw, when they draw loops.
  bool modelerData = false;
  for (;;) {
    resbuf group{};
    const Acad::ErrorStatus es = filer->readResBuf(&group);
    modelerData = modelerData || (es == Acad::eOk && (group.restype == 1 || group.restype == 3));
    AcDbDxfFiler::releaseValue(group);
    if (es == Acad::eEndOfObject) break;
    if (es != Acad::eOk) return es;
  }
  area_ = Region{};
  plane_ = CurvePlane{};
  const std::vector<DrawnPiece> pieces = piecesOf(graphics);
  CurvePlane plane;
  std::vector<Outline> outlines, loops;
  if (planeOf(pieces, plane)) {
    for (const DrawnPiece& piece : pieces) outlines.push_back(outlineOf(piece, plane));
    if (chainIntoLoops(std::move(outlines), kPieceTolerance, loops) != Acad::eOk) loops.clear();
  }
  if (loops.empty()) {
    if (modelerData || !graphics.empty())
      filer->noteRefusal(L"its boundary, whose modeler data is not read");
    return Acad::eOk;
  }
  area_ = regionOf(loops);
  plane_ = plane;
  return Acad::eOk;
}
