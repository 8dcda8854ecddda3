/*
 * Models a solid as a flat region pushed along its plane's normal by a signed height. Only the
 * profile, plane and height are kept and filed in DWG; extrude() sets them together. Drawing,
 * extents and DXF output each build a fresh mesh from them, with side quads along the loops and
 * triangulated caps, while the volume comes straight from the profile's area.
 */
#include "host/db/solid3d.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "host/db/extents.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/listing.h"
#include "host/db/outline_filing.h"
#include "host/db/region.h"
#include "host/ge/face_triangles.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/shelldata.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDb3dSolid, AcDbEntity, 0, 0, 0, L"3DSOLID", nullptr)

namespace {

// Arc chords of the faces stray no more than this from their arcs (drawing units).
constexpr double kChordTolerance = 1e-3;

using Key = std::pair<double, double>;

// A loop's samples, each marked when it is a vertex of the loop (not a point inside an arc).
struct Sample {
  AcGePoint2d point;
  bool vertex;
};
// Each segment adds its start but not its end, which is the next segment's start, so no point is
// doubled. An arc cut into 4 pieces gives its start, marked as a vertex, and 3 unmarked points at
// 1/4, 1/2 and 3/4 of its sweep.
std::vector<Sample> samplesOf(const Outline& loop) {
  std::vector<Sample> samples;
  for (int i = 0; i < loop.segmentCount(); ++i) {
    samples.push_back({loop.points[i], true});
    OutlineArc arc;
    if (!bulgeArc(loop.points[i], loop.segmentEnd(i), loop.bulges[i], arc)) continue;
    const int pieces = arcPiecesForTolerance(arc.radius, arc.sweep, kChordTolerance);
    for (int k = 1; k < pieces; ++k) samples.push_back({arc.pointAt(arc.sweep * k / pieces), false});
  }
  return samples;
}

// Builds one mesh from the faces passed to face(), then gives it up through take(). Corners are
// shared: sides and caps that meet at a point use the same vertex number.
class MeshBuilder {
 public:
  MeshBuilder(const CurvePlane& plane, double height)
      : plane_(plane), lift_(plane.normal.normal() * height), upward_(height > 0) {}

  void face(const RegionFace& face) {
    // An edge is entered in both directions because a cap triangle may run along it either way.
    std::set<std::pair<Key, Key>> rim;  // loop edges, both ways
    std::vector<std::vector<Sample>> loops{samplesOf(face.outer)};
    for (const Outline& hole : face.holes) loops.push_back(samplesOf(hole));
    for (const std::vector<Sample>& loop : loops) {
      for (size_t i = 0; i < loop.size(); ++i) {
        const Key a = keyOf(loop[i].point), b = keyOf(loop[(i + 1) % loop.size()].point);
        rim.insert({a, b});
        rim.insert({b, a});
      }
      sides(loop);
    }
    // The tolerance must be the one samplesOf uses. Points are matched by exact coordinates, so
    // differently cut arcs would give the caps vertices of their own and hide their rim edges.
    for (const auto& triangle : faceTriangles(face, kChordTolerance)) caps(triangle, rim);
  }
  // Moves the mesh out, so this is the last call on a builder.
  SolidMesh take() { return std::move(mesh_); }

 private:
  static Key keyOf(const AcGePoint2d& p) { return {p.x, p.y}; }
  int vertex(const AcGePoint2d& p, bool top) {
    // The candidate number is the next free index, and emplace ignores it when the point is
    // already known. Bottom and top have separate maps, as both share the same plane coordinates.
    auto [it, added] = (top ? tops_ : bottoms_).emplace(keyOf(p), int(mesh_.vertices.size()));
    if (added) {
      AcGePoint3d world = plane_.toWorld(p);
      if (top) world += lift_;
      mesh_.vertices.push_back(world);
    }
    return it->second;
  }
  // Loops run outer counter-clockwise and holes clockwise about the normal, so a side seen from
  // outside runs bottom forward, then top back.
  void sides(const std::vector<Sample>& loop) {
    for (size_t i = 0; i < loop.size(); ++i) {
      const Sample& a = loop[i];
      const Sample& b = loop[(i + 1) % loop.size()];
      // Flag i belongs to the edge from corner i to the next one. The bottom and top edges show;
      // an upright shows only at a true loop vertex, so a curved wall has no lines between its
      // chords.
      SolidMesh::Face side{{vertex(a.point, false), vertex(b.point, false), vertex(b.point, true),
                            vertex(a.point, true)},
                           {true, b.vertex, true, a.vertex}};
      orient(side);
      mesh_.faces.push_back(std::move(side));
    }
  }
  // Makes the bottom and top copies of a triangle, showing only edges that lie on a loop and
  // hiding the cuts between triangles. With a positive height the bottom copy is turned over; with
  // a negative one the top copy is, since it then lies below.
  void caps(const std::array<AcGePoint2d, 3>& triangle, const std::set<std::pair<Key, Key>>& rim) {
    for (bool top : {false, true}) {
      SolidMesh::Face cap;
      for (int i = 0; i < 3; ++i) {
        cap.corners.push_back(vertex(triangle[i], top));
        cap.edgeVisible.push_back(rim.count({keyOf(triangle[i]), keyOf(triangle[(i + 1) % 3])}) > 0);
      }
      // The top cap faces along the extrusion, the bottom one against it.
      if (top != upward_) reverse(cap);
      mesh_.faces.push_back(std::move(cap));
    }
  }
  void orient(SolidMesh::Face& side) const {
    // A negative height puts the top below the bottom, which turns the sides inside out unless
    // their corners are reversed.
    if (!upward_) reverse(side);
  }
  static void reverse(SolidMesh::Face& face) {
    const size_t n = face.corners.size();
    SolidMesh::Face turned;
    for (size_t i = 0; i < n; ++i) {
      turned.corners.push_back(face.corners[n - 1 - i]);
      // New edge i joins old corners n-1-i and n-2-i, so it takes old flag n-2-i. For a quad the
      // flags come from 2, 1, 0, 3; adding n before the remainder keeps the unsigned value from
      // wrapping at the last one.
      turned.edgeVisible.push_back(face.edgeVisible[(2 * n - 2 - i) % n]);
    }
    face = std::move(turned);
  }

  CurvePlane plane_;
  AcGeVector3d lift_;
  bool upward_;
  std::map<Key, int> bottoms_, tops_;
  SolidMesh mesh_;
};

}  // namespace

Acad::ErrorStatus AcDb3dSolid::extrude(const AcDbRegion* region, double height, double taperAngle) {
  if (!region) return Acad::eNullEntityPointer;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (taperAngle != 0) return Acad::eNotImplemented;
  // All checks come before the first assignment, so a refused call leaves the solid as it was. A
  // negative height is allowed and extrudes against the normal.
  if (region->isNull() || height == 0 || !std::isfinite(height)) return Acad::eInvalidInput;
  profile_ = region->geometry();
  plane_ = region->plane();
  height_ = height;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::getVolume(double& volume) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // The height is signed, so its size is used: area 10 and height -3 give 30.
  volume = profile_.area() * std::fabs(height_);
  return Acad::eOk;
}

// One builder serves all the faces. A square profile whose caps are cut into two triangles gives 8
// vertices and 8 faces, 4 sides and 4 cap triangles.
SolidMesh AcDb3dSolid::mesh() const {
  MeshBuilder builder(plane_, height_);
  for (const RegionFace& face : profile_.faces()) builder.face(face);
  return builder.take();
}

bool AcDb3dSolid::subWorldDraw(AcGiWorldDraw* mode) {
  const SolidMesh shells = mesh();
  if (shells.faces.empty()) return true;
  std::vector<std::int32_t> faceList;
  std::vector<std::uint8_t> visibility;
  for (const SolidMesh::Face& face : shells.faces) {
    // The list holds a corner count and then the corner numbers for each face, while visibility
    // has one entry per edge in the same order. A quad and a triangle make 9 list entries and 7
    // flags.
    faceList.push_back(static_cast<std::int32_t>(face.corners.size()));
    faceList.insert(faceList.end(), face.corners.begin(), face.corners.end());
    for (bool shown : face.edgeVisible) visibility.push_back(shown ? 1 : 0);
  }
  AcGiEdgeData edges;
  edges.setVisibility(visibility.data());
  mode->geometry().shell(static_cast<std::uint32_t>(shells.vertices.size()), shells.vertices.data(),
                         static_cast<std::uint32_t>(faceList.size()), faceList.data(), &edges);
  return true;
}

Acad::ErrorStatus AcDb3dSolid::subGetGeomExtents(AcDbExtents& extents) const {
  const SolidMesh shells = mesh();
  // An empty solid has no box, and the caller's extents are left untouched.
  if (shells.vertices.empty()) return Acad::eInvalidExtents;
  for (const AcGePoint3d& p : shells.vertices) extents.addPoint(p);
  return Acad::eOk;
}

void AcDb3dSolid::subList() const {
  AcDbEntity::subList();
  double volume = 0;
  if (getVolume(volume) == Acad::eOk) acdbListReal(L"Volume:", volume);
  acdbListReal(L"Height:", height());
  AcDbExtents box;
  if (subGetGeomExtents(box) == Acad::eOk) {
    acdbListPoint(L"Bounding Box: Lower", box.minPoint());
    acdbListPoint(L"Upper", box.maxPoint());
  }
}

Acad::ErrorStatus AcDb3dSolid::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeVector3d(plane_.normal);
  filer->writeDouble(plane_.elevation);
  filer->writeDouble(height_);
  // The profile is filed instead of the mesh, so arcs stay exact. dwgInFields must read the same
  // sequence.
  writeRegionFaces(filer, profile_.faces());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dSolid::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  filer->readVector3d(&plane_.normal);
  filer->readDouble(&plane_.elevation);
  filer->readDouble(&height_);
  std::vector<RegionFace> faces;
  readRegionFaces(filer, faces);
  profile_ = Region::fromFaces(std::move(faces));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dSolid::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  const SolidMesh shells = mesh();
  // Face records name their corners by 16-bit numbers.
  if (shells.vertices.size() > 32767 || shells.faces.size() > 32767) return Acad::eInvalidInput;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbPolyFaceMesh");
  filer->writeInt16(66, 1);
  filer->writePoint3d(10, AcGePoint3d::kOrigin);
  filer->writeInt16(70, 64);  // polyface mesh
  // The casts cannot overflow, as larger counts were turned away above.
  filer->writeInt16(71, static_cast<Adesk::Int16>(shells.vertices.size()));
  filer->writeInt16(72, static_cast<Adesk::Int16>(shells.faces.size()));
  return filer->filerStatus();
}
