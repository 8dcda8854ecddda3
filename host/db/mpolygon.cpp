/*
 * Keeps a polygon of several loops as 2D vertices and bulges in a plane given by a normal and an
 * elevation. The fill is not stored: hatch() builds a temporary AcDbHatch from the loops and
 * pattern fields, and drawing, exploding and the area use it. outlines() does the same for the
 * borders with closed polylines, which also give the extents. Throughout, a loop has one bulge for
 * each vertex, and code that walks both lists with one index relies on it.
 */
#include "host/db/mpolygon.h"

#include <cmath>
#include <memory>

#include "host/db/dxf_fields.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/hatch.h"
#include "host/db/listing.h"
#include "host/db/ocs.h"
#include "host/db/polyline.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbMPolygon, AcDbEntity, 0, 0, 0, L"MPOLYGON", nullptr)

namespace {

constexpr Adesk::Int16 kMPolygonRecordVersion = 1;
constexpr int kMostLoops = 100000, kMostVertices = 1000000;  // counts beyond are damage
// DXF loop flags: an exterior loop is "external", a loop kept aside is a "text box".
constexpr int kExteriorFlag = 1, kPolylineFlag = 2, kAnnotationFlag = 8;

// Whether the point lies inside the polygon of the vertices (their bulges taken as chords).
bool inside(const std::vector<AcGePoint2d>& polygon, const AcGePoint2d& p) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const AcGePoint2d &a = polygon[i], &b = polygon[j];
    // The first test passes only when the edge's ends lie on different sides of p.y, so the
    // division never meets two equal y values. It must stay in front of the second.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

}  // namespace

// Needs at least three vertices, and either no bulges or one for each vertex. The two unnamed
// arguments have no effect.
Acad::ErrorStatus AcDbMPolygon::appendMPolygonLoop(const AcGePoint2dArray& vertices,
                                                   const AcGeDoubleArray& bulges, bool, double) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (vertices.length() < 3 || (bulges.length() != 0 && bulges.length() != vertices.length()))
    return Acad::eInvalidInput;
  Loop loop;
  for (int i = 0; i < vertices.length(); ++i) {
    loop.vertices.push_back(vertices[i]);
    // Missing bulges are filled with 0, a straight edge, to keep both lists equally long.
    loop.bulges.push_back(bulges.length() ? bulges[i] : 0.0);
  }
  // Only the new loop's first vertex is tested, and loops already present keep their direction.
  // Append an outer loop before its holes: a hole added first has nothing around it and becomes
  // exterior.
  int around = 0;
  for (const Loop& other : loops_)
    if (other.direction == AcDb::kExterior && inside(other.vertices, loop.vertices.front()))
      ++around;
  loop.direction = around % 2 ? AcDb::kInterior : AcDb::kExterior;
  loops_.push_back(std::move(loop));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMPolygon::getMPolygonLoopAt(int loopIndex, AcGePoint2dArray& vertices,
                                                  AcGeDoubleArray& bulges) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (loopIndex < 0 || loopIndex >= static_cast<int>(loops_.size())) return Acad::eInvalidIndex;
  // The arrays are emptied only after the index is checked, so a failed call leaves them as they
  // were.
  vertices.setLogicalLength(0);
  bulges.setLogicalLength(0);
  for (std::size_t i = 0; i < loops_[loopIndex].vertices.size(); ++i) {
    vertices.append(loops_[loopIndex].vertices[i]);
    bulges.append(loops_[loopIndex].bulges[i]);
  }
  return Acad::eOk;
}

// Later loops move down by one index, and the remaining directions are not worked out again.
Acad::ErrorStatus AcDbMPolygon::removeMPolygonLoopAt(int loopIndex) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (loopIndex < 0 || loopIndex >= static_cast<int>(loops_.size())) return Acad::eInvalidIndex;
  loops_.erase(loops_.begin() + loopIndex);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMPolygon::getLoopDirection(int loopIndex,
                                                 AcDb::LoopDirection& direction) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (loopIndex < 0 || loopIndex >= static_cast<int>(loops_.size())) return Acad::eInvalidIndex;
  direction = loops_[loopIndex].direction;
  return Acad::eOk;
}

// Replaces the direction that appendMPolygonLoop worked out; the other loops are not adjusted.
Acad::ErrorStatus AcDbMPolygon::setLoopDirection(int loopIndex, AcDb::LoopDirection direction) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (loopIndex < 0 || loopIndex >= static_cast<int>(loops_.size())) return Acad::eInvalidIndex;
  loops_[loopIndex].direction = direction;
  return Acad::eOk;
}

// Stores the normal at length 1. The 2D vertices stay as they are, so the polygon swings in space
// with its plane.
Acad::ErrorStatus AcDbMPolygon::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  return writeField(normal_, normal.normal());
}

Acad::ErrorStatus AcDbMPolygon::setPattern(const wchar_t* name) {
  if (!name || !*name) return Acad::eInvalidInput;
  return writeField(pattern_, std::wstring(name));
}

Acad::ErrorStatus AcDbMPolygon::setPatternScale(double scale) {
  // NaN fails the comparison with 0, so the test for a finite value is what stops it.
  if (!std::isfinite(scale) || scale <= 0) return Acad::eInvalidInput;
  return writeField(scale_, scale);
}

// The caller owns the returned hatch. Null means the polygon has no loops or is not open for
// reading.
AcDbHatch* AcDbMPolygon::hatch() const {
  if (assertReadEnabled() != Acad::eOk || loops_.empty()) return nullptr;
  auto fill = std::make_unique<AcDbHatch>();
  fill->setPropertiesFrom(this);
  // The fill colour replaces the polygon's own colour, so it must be set after the properties are
  // copied. By layer means no separate fill colour.
  if (!fillColor_.isByLayer()) fill->setColor(fillColor_);
  fill->setNormal(normal_);
  fill->setElevation(elevation_);
  fill->setPatternScale(scale_);
  fill->setPatternAngle(angle_);
  fill->setPattern(AcDbHatch::kPreDefined, pattern_.c_str());
  for (const Loop& loop : loops_) {
    // Loops kept aside do not bound the fill, though outlines() still draws them.
    if (loop.direction == AcDb::kAnnotation) continue;
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    for (std::size_t i = 0; i < loop.vertices.size(); ++i) {
      vertices.append(loop.vertices[i]);
      bulges.append(loop.bulges[i]);
    }
    int type =
        AcDbHatch::kPolyline | (loop.direction == AcDb::kExterior ? AcDbHatch::kExternal : 0);
    fill->appendLoop(type, vertices, bulges);
  }
  // The hatch is evaluated last, once its plane, pattern and loops are in place.
  fill->evaluateHatch();
  return fill.release();
}

// Gives one closed polyline for each loop, of whatever direction, in the polygon's plane.
void AcDbMPolygon::outlines(std::vector<std::unique_ptr<AcDbEntity>>& out) const {
  for (const Loop& loop : loops_) {
    auto outline = std::make_unique<AcDbPolyline>();
    for (std::size_t i = 0; i < loop.vertices.size(); ++i)
      outline->addVertexAt(static_cast<unsigned>(i), loop.vertices[i], loop.bulges[i]);
    outline->setClosed(true);
    outline->setNormal(normal_);
    outline->setElevation(elevation_);
    outline->setPropertiesFrom(this);
    out.push_back(std::move(outline));
  }
}

// Goes through a temporary hatch, so each call costs a full evaluation; eInvalidInput stands for a
// null hatch.
Acad::ErrorStatus AcDbMPolygon::getArea(double& area) const {
  std::unique_ptr<AcDbHatch> fill(hatch());
  if (!fill) return Acad::eInvalidInput;
  return fill->getArea(area);
}

bool AcDbMPolygon::subWorldDraw(AcGiWorldDraw* mode) {
  std::unique_ptr<AcDbHatch> fill(hatch());
  if (fill) mode->geometry().draw(fill.get());
  std::vector<std::unique_ptr<AcDbEntity>> lines;
  outlines(lines);
  for (const auto& line : lines) mode->geometry().draw(line.get());
  return true;
}

// The new entities pass to the caller as raw pointers: the hatch first, if there is one, then the
// outlines.
Acad::ErrorStatus AcDbMPolygon::subExplode(AcDbVoidPtrArray& entities) const {
  if (AcDbHatch* fill = hatch()) entities.append(fill);
  std::vector<std::unique_ptr<AcDbEntity>> lines;
  outlines(lines);
  for (auto& line : lines) entities.append(line.release());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMPolygon::subGetGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  std::vector<std::unique_ptr<AcDbEntity>> lines;
  outlines(lines);
  for (const auto& line : lines) {
    AcDbExtents part;
    if (line->getGeomExtents(part) == Acad::eOk) extents.addExt(part);
  }
  // A polygon without loops has no extents.
  return lines.empty() ? Acad::eInvalidExtents : Acad::eOk;
}

// Moves the loops through the world: their plane follows the transform; a mirror turns the
// bulges.
Acad::ErrorStatus AcDbMPolygon::subTransformBy(const AcGeMatrix3d& xform) {
  AcDbOcsFrame from(normal_);
  AcGeVector3d normal = normal_;
  normal.transformBy(xform);
  // This check comes before any member changes, so a transform that flattens the normal leaves the
  // polygon untouched.
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  AcDbOcsFrame to(normal);
  AcGeVector3d x = from.x, y = from.y;
  x.transformBy(xform);
  y.transformBy(xform);
  // The moved axes no longer turn counterclockwise about the moved normal when the transform
  // mirrors. Flipping x turns (1,0,0) into (-1,0,0); its cross product with (0,1,0) is (0,0,-1),
  // which against the normal (0,0,1) gives -1.
  const bool mirrored = x.crossProduct(y).dotProduct(normal) < 0;
  // The plane's own origin is moved to find the new elevation. With normal (0,0,1), elevation 3
  // and a move by (10,0,2), (0,0,3) goes to (10,0,5), and the elevation becomes 5.
  AcGePoint3d origin = AcGePoint3d::kOrigin + from.z * elevation_;
  AcGePoint3d movedOrigin = origin;
  movedOrigin.transformBy(xform);
  double newElevation = (movedOrigin - AcGePoint3d::kOrigin).dotProduct(to.z);
  for (Loop& loop : loops_) {
    for (AcGePoint2d& v : loop.vertices) {
      // Each vertex is lifted into the world from the old frame, moved, and measured along the new
      // frame's axes. In the same move, (1,1) becomes (1,1,3), then (11,1,5), and is stored as
      // (11,1).
      AcGePoint3d p = origin + from.x * v.x + from.y * v.y;
      p.transformBy(xform);
      AcGeVector3d w = p - AcGePoint3d::kOrigin;
      v = AcGePoint2d(w.dotProduct(to.x), w.dotProduct(to.y));
    }
    // A bulge's sign gives the side its arc bends to, and a mirror swaps the sides.
    if (mirrored)
      for (double& b : loop.bulges) b = -b;
  }
  // The plane is replaced only after the loops are done, since their old coordinates have meaning
  // only in the old plane.
  normal_ = to.z;
  elevation_ = newElevation;
  return Acad::eOk;
}

void AcDbMPolygon::subList() const {
  AcDbEntity::subList();
  acdbListText(L"pattern:", pattern_);
  acdbListInt(L"loops:", static_cast<int>(loops_.size()));
  double area = 0;
  // The area line is left out when no area can be had.
  if (getArea(area) == Acad::eOk) acdbListReal(L"area:", area);
}

// Writes the plane, pattern and colour, then the loop count, and for each loop its direction,
// vertex count and pairs of point and bulge. dwgInFields reads in this order, so a change here
// needs the same change there and a new record version.
Acad::ErrorStatus AcDbMPolygon::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt16(kMPolygonRecordVersion);
  filer->writeDouble(elevation_);
  filer->writeVector3d(normal_);
  filer->writeString(pattern_);
  filer->writeDouble(scale_);
  filer->writeDouble(angle_);
  filer->writeInt32(static_cast<Adesk::Int32>(fillColor_.color()));
  filer->writeInt32(static_cast<Adesk::Int32>(loops_.size()));
  for (const Loop& loop : loops_) {
    filer->writeInt16(static_cast<Adesk::Int16>(loop.direction));
    filer->writeInt32(static_cast<Adesk::Int32>(loop.vertices.size()));
    for (std::size_t i = 0; i < loop.vertices.size(); ++i) {
      filer->writePoint2d(loop.vertices[i]);
      filer->writeDouble(loop.bulges[i]);
    }
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbMPolygon::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::Int16 version = 0;
  filer->readInt16(&version);
  // Tested before anything else is read, because a newer record may be laid out differently.
  if (version > kMPolygonRecordVersion) return Acad::eMakeMeProxy;
  filer->readDouble(&elevation_);
  filer->readVector3d(&normal_);
  filer->readString(&pattern_);
  filer->readDouble(&scale_);
  filer->readDouble(&angle_);
  Adesk::Int32 color = 0, count = 0;
  filer->readInt32(&color);
  fillColor_.setColor(static_cast<std::uint32_t>(color));
  filer->readInt32(&count);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // The count is checked before it sizes the list, so a damaged number cannot ask for a huge
  // allocation. The vertex count below is treated the same way.
  if (count < 0 || count > kMostLoops) return Acad::eInvalidDwgVersion;
  loops_.assign(count, Loop());
  for (Loop& loop : loops_) {
    Adesk::Int16 direction = 0;
    Adesk::Int32 vertices = 0;
    filer->readInt16(&direction);
    filer->readInt32(&vertices);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // The direction is later cast to an enum, so numbers outside 0 to 2 are refused.
    if (vertices < 0 || vertices > kMostVertices || direction < 0 || direction > 2)
      return Acad::eInvalidDwgVersion;
    loop.direction = static_cast<AcDb::LoopDirection>(direction);
    loop.vertices.assign(vertices, AcGePoint2d());
    // Both lists get the same length up front, and the loop below fills them pair by pair.
    loop.bulges.assign(vertices, 0.0);
    for (Adesk::Int32 i = 0; i < vertices; ++i) {
      filer->readPoint2d(&loop.vertices[i]);
      filer->readDouble(&loop.bulges[i]);
    }
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbMPolygon::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbMPolygon");
  filer->writeInt16(70, 1);
  // The elevation travels as the z of a group 10 in front of the loops. dxfInFields tells it from
  // a vertex by no loop being open yet, so it must stay ahead of the first group 92.
  filer->writePoint3d(10, AcGePoint3d(0, 0, elevation_));
  filer->writeVector3d(210, normal_);
  filer->writeItem(2, pattern_.c_str());
  filer->writeInt16(70, pattern_ == L"SOLID" ? 1 : 0);
  filer->writeInt16(71, 0);
  filer->writeInt32(91, static_cast<Adesk::Int32>(loops_.size()));
  for (const Loop& loop : loops_) {
    // An exterior loop is written as 2 | 1 = 3, a loop kept aside as 2 | 8 = 10 and an interior
    // one as 2.
    int flags = kPolylineFlag | (loop.direction == AcDb::kExterior     ? kExteriorFlag
                                 : loop.direction == AcDb::kAnnotation ? kAnnotationFlag
                                                                       : 0);
    filer->writeInt32(92, flags);
    filer->writeInt16(72, 1);
    filer->writeInt16(73, 1);
    filer->writeInt32(93, static_cast<Adesk::Int32>(loop.vertices.size()));
    for (std::size_t i = 0; i < loop.vertices.size(); ++i) {
      filer->writePoint2d(10, loop.vertices[i]);
      filer->writeDouble(42, loop.bulges[i]);
    }
  }
  filer->writeInt16(75, 0);
  filer->writeInt16(76, 1);
  // The angle is kept in radians and filed in degrees; dxfInFields turns it back.
  filer->writeDouble(52, acdbDxfDegrees(angle_));
  filer->writeDouble(41, scale_);
  filer->writeInt16(77, 0);
  filer->writeInt16(78, 0);
  filer->writeInt16(63, static_cast<Adesk::Int16>(fillColor_.colorIndex()));
  // The index in group 63 is written in any case, and a true colour follows it so that the reader
  // applies it last.
  if (fillColor_.isByColor()) filer->writeInt32(421, dxfTrueColorOf(fillColor_));
  return filer->filerStatus();
}

// Loops whose vertex count their vertices do not fill are refused.
Acad::ErrorStatus AcDbMPolygon::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  loops_.clear();
  bool inPolygon = false;
  // The vertex count announced by group 93 for the loop being read.
  int expected = 0;
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    if (group.restype == AcDb::kDxfSubclass) {
      inPolygon = std::wstring(dxfTextOf(group)) == L"AcDbMPolygon";
      return Acad::eOk;
    }
    if (!inPolygon) {
      dxfInEntityGroup(filer, group);
      return Acad::eOk;
    }
    Loop* loop = loops_.empty() ? nullptr : &loops_.back();
    switch (group.restype) {
      case 70: break;  // the version, then whether it is solid: the pattern tells
      case 10:
        // A loop takes only as many points as announced: after a group 93 of 3, a fourth group 10
        // is dropped. Before the first loop, a group 10 sets the elevation.
        if (loop && static_cast<int>(loop->vertices.size()) < expected) {
          loop->vertices.emplace_back(group.resval.rpoint[0], group.resval.rpoint[1]);
          loop->bulges.push_back(0);
        } else if (!loop) {
          elevation_ = group.resval.rpoint[2];
        }
        break;
      case 42:
        // The bulge follows its vertex, so it replaces the 0 stored with the last one.
        if (loop && !loop->bulges.empty()) loop->bulges.back() = group.resval.rreal;
        break;
      case 210:
        if (AcGeVector3d n = acdbDxfVector(group); !n.isZeroLength()) normal_ = n.normal();
        break;
      // An empty pattern name is read as a solid fill.
      case 2: pattern_ = *dxfTextOf(group) ? dxfTextOf(group) : L"SOLID"; break;
      case 92:
        if (loops_.size() >= static_cast<std::size_t>(kMostLoops)) return Acad::eInvalidInput;
        // A new loop may start only when the one before it is full.
        if (loop && static_cast<int>(loop->vertices.size()) != expected) return Acad::eInvalidInput;
        loops_.push_back(Loop());
        // The exterior bit is tested first, so flags of 9, with both bits set, give an exterior
        // loop.
        loops_.back().direction = group.resval.rlong & kExteriorFlag     ? AcDb::kExterior
                                  : group.resval.rlong & kAnnotationFlag ? AcDb::kAnnotation
                                                                         : AcDb::kInterior;
        // Without a reset, a loop lacking its own group 93 would take over the previous count.
        // With 0 it stays empty and is refused at the end.
        expected = 0;
        break;
      case 93:
        if (group.resval.rlong < 0 || group.resval.rlong > kMostVertices)
          return Acad::eInvalidInput;
        expected = group.resval.rlong;
        break;
      case 52: angle_ = acdbDxfRadians(group.resval.rreal); break;
      case 41:
        // An unusable scale is passed over and the current one kept, as a zero normal is above.
        if (std::isfinite(group.resval.rreal) && group.resval.rreal > 0)
          scale_ = group.resval.rreal;
        break;
      case 63: fillColor_.setColorIndex(group.resval.rint); break;
      case 421: dxfSetTrueColor(fillColor_, group.resval.rlong); break;
      default: break;
    }
    return Acad::eOk;
  });
  if (es != Acad::eOk) return es;
  // The last loop has no group 92 after it to trigger the check, so it is made here.
  if (!loops_.empty() && static_cast<int>(loops_.back().vertices.size()) != expected)
    return Acad::eInvalidInput;
  // Applies the minimum that appendMPolygonLoop asks for, so both ways of adding loops agree on
  // it.
  for (const Loop& loop : loops_)
    if (loop.vertices.size() < 3) return Acad::eInvalidInput;
  return Acad::eOk;
}
