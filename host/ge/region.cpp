/*
 * Builds planar regions from closed outlines and combines them by turning their faces into GEOS
 * polygons and back. A Boolean operation creates a Context and a Codec, encodes its operands with
 * polygonal(), runs the GEOS call and decodes the result with codec.faces(). One Codec has to
 * serve both directions, because it remembers the vertices and circles that decoding needs to
 * restore arcs. Stored faces keep outer loops counter-clockwise and holes clockwise, which area()
 * relies on. RegionClipper holds an encoded region so that many pieces can be cut to it.
 */
#include "host/ge/region.h"

#include <cmath>

#include <geos_c.h>

#include "host/ge/region_geos.h"

namespace {

using region_geos::Codec;
using region_geos::Context;
using region_geos::Geometry;

// The point becomes the codec's local origin. Null means that no face has an outer point, so
// callers must test it before use.
const AcGePoint2d* firstVertex(const std::vector<RegionFace>& faces) {
  for (const RegionFace& f : faces) {
    if (!f.outer.points.empty()) return &f.outer.points.front();
  }
  return nullptr;
}

// Two segments are enough because two arcs can enclose an area, as two half circles do. The strict
// comparison turns away a zero area and also one that is not a number.
bool usable(const Outline& outline) {
  return outline.closed && outline.segmentCount() >= 2 && std::fabs(outlineSignedArea(outline)) > 0;
}

// A valid polygonal geometry of the faces (a self-crossing input is made valid).
Geometry polygonal(const Context& context, Codec& codec, const std::vector<RegionFace>& faces) {
  std::vector<Geometry> parts;
  for (const RegionFace& f : faces) {
    Geometry p = codec.polygon(f.outer, f.holes);
    // A face whose outer loop has too few distinct points gives no polygon and is left out.
    if (p) parts.push_back(std::move(p));
  }
  std::vector<GEOSGeometry*> raw;
  for (Geometry& p : parts) raw.push_back(p.get());
  Geometry all = region_geos::own(
      context, GEOSGeom_createCollection_r(context.handle(), GEOS_GEOMETRYCOLLECTION, raw.data(),
                                           static_cast<unsigned>(raw.size())));
  if (!all) return all;
  for (Geometry& p : parts) p.release();  // owned by the collection now
  // Unary union dissolves overlaps between faces in one pass and gives a polygon or multipolygon.
  if (GEOSisValid_r(context.handle(), all.get()) != 1) {
    // Any answer but 1 leads here, including the one GEOS gives when the check itself fails. The
    // new geometry is made before the assignment frees the old one.
    all = region_geos::own(context, GEOSMakeValid_r(context.handle(), all.get()));
    if (!all) return all;
  }
  return region_geos::own(context, GEOSUnaryUnion_r(context.handle(), all.get()));
}

std::vector<RegionFace> toFaces(const std::vector<region_geos::Face>& faces) {
  std::vector<RegionFace> result;
  for (const region_geos::Face& f : faces) result.push_back({f.outer, f.holes});
  return result;
}

}  // namespace

Acad::ErrorStatus Region::fromOutline(const Outline& closed, Region& region) {
  if (!usable(closed)) return Acad::eInvalidInput;
  Outline outer = closed;
  // A positive signed area means counter-clockwise; the turn is made on the copy, so the caller's
  // outline keeps its direction.
  if (outlineSignedArea(outer) < 0) reverseOutline(outer);
  region.faces_ = {RegionFace{outer, {}}};
  return Acad::eOk;
}

Acad::ErrorStatus Region::fromOutlines(const std::vector<Outline>& closed,
                                       std::vector<Region>& regions) {
  // Built aside, so that one bad outline leaves the caller's vector as it was.
  std::vector<Region> made(closed.size());
  for (size_t i = 0; i < closed.size(); ++i) {
    const Acad::ErrorStatus es = fromOutline(closed[i], made[i]);
    if (es != Acad::eOk) return es;
  }
  regions = std::move(made);
  return Acad::eOk;
}

Acad::ErrorStatus Region::uniteAll(const std::vector<Outline>& closed, Region& region) {
  std::vector<RegionFace> faces;
  for (const Outline& o : closed) {
    if (!usable(o)) return Acad::eInvalidInput;
    // Direction does not matter here, since codec.faces() orients the loops of the result.
    faces.push_back({o, {}});
  }
  // Without this return, firstVertex() would give null and the codec below would have no origin.
  if (faces.empty()) {
    region.faces_.clear();
    return Acad::eOk;
  }
  Context context;
  if (!context.handle()) return Acad::eOutOfMemory;
  Codec codec(context, *firstVertex(faces), kRegionChordTolerance);
  Geometry united = polygonal(context, codec, faces);
  if (!united) return Acad::eGeneralModelingFailure;
  region.faces_ = toFaces(codec.faces(united.get()));
  return Acad::eOk;
}

Region Region::fromFaces(std::vector<RegionFace> faces) {
  // Loops are only turned, not checked; a loop of zero area stays as it is.
  for (RegionFace& f : faces) {
    if (outlineSignedArea(f.outer) < 0) reverseOutline(f.outer);
    for (Outline& h : f.holes)
      if (outlineSignedArea(h) > 0) reverseOutline(h);
  }
  Region region;
  region.faces_ = std::move(faces);
  return region;
}

// On any error faces_ keeps its old value, because it is assigned only after the result is
// decoded.
Acad::ErrorStatus Region::booleanOper(RegionOperation op, const Region& other) {
  const AcGePoint2d* origin = firstVertex(faces_);
  if (!origin) origin = firstVertex(other.faces_);
  if (!origin) return Acad::eOk;  // both empty
  Context context;
  if (!context.handle()) return Acad::eOutOfMemory;
  // Both operands share this codec, so a point common to both gets the same key and arcs on one
  // circle get the same grid samples. The geometries are declared after the context and are
  // therefore destroyed before it.
  Codec codec(context, *origin, kRegionChordTolerance);
  Geometry a = polygonal(context, codec, faces_);
  Geometry b = polygonal(context, codec, other.faces_);
  if (!a || !b) return Acad::eGeneralModelingFailure;
  GEOSGeometry* made = nullptr;
  switch (op) {
    case RegionOperation::kUnite: made = GEOSUnion_r(context.handle(), a.get(), b.get()); break;
    case RegionOperation::kIntersect:
      made = GEOSIntersection_r(context.handle(), a.get(), b.get());
      break;
    case RegionOperation::kSubtract:
      made = GEOSDifference_r(context.handle(), a.get(), b.get());
      break;
    default: return Acad::eInvalidInput;
  }
  Geometry result = region_geos::own(context, made);
  if (!result) return Acad::eGeneralModelingFailure;
  faces_ = toFaces(codec.faces(result.get()));
  return Acad::eOk;
}

// Holes run clockwise and have negative area, so adding them subtracts: a 10 by 10 square with a 2
// by 2 hole gives 100 + (-4) = 96.
double Region::area() const {
  double sum = 0;
  for (const RegionFace& f : faces_) {
    sum += outlineSignedArea(f.outer);
    for (const Outline& h : f.holes) sum += outlineSignedArea(h);
  }
  return sum;
}

std::vector<Outline> Region::explode() const {
  std::vector<Outline> loops;
  for (const RegionFace& f : faces_) {
    loops.push_back(f.outer);
    loops.insert(loops.end(), f.holes.begin(), f.holes.end());
  }
  return loops;
}

struct RegionClipper::Prepared {
  Prepared(const AcGePoint2d& origin) : codec(context, origin, kRegionChordTolerance) {}
  // Member order matters: the codec is built from the context, and the region geometry, declared
  // last, is destroyed while the GEOS handle still exists.
  Context context;
  Codec codec;
  Geometry region;
};

// A constructor returns no status, so a missing handle or a failed conversion stays in prepared_
// for intersect() to report.
RegionClipper::RegionClipper(const Region& region) {
  const AcGePoint2d* origin = firstVertex(region.faces());
  if (!origin) return;  // the empty region: every cut is empty
  prepared_ = std::make_unique<Prepared>(*origin);
  if (prepared_->context.handle())
    prepared_->region = polygonal(prepared_->context, prepared_->codec, region.faces());
}

// Defined here because unique_ptr needs the complete Prepared type to delete it.
RegionClipper::~RegionClipper() = default;

Acad::ErrorStatus RegionClipper::intersect(const Region& piece, Region& within) {
  // Cleared first, so an error also leaves it empty; within must not be the same object as piece.
  within = Region();
  if (!prepared_ || piece.isEmpty()) return Acad::eOk;
  if (!prepared_->context.handle()) return Acad::eOutOfMemory;
  const Context& context = prepared_->context;
  // Each call adds the piece's vertices and circles to the shared codec, so calls on one clipper
  // must not run at the same time.
  Geometry cut = polygonal(context, prepared_->codec, piece.faces());
  if (!prepared_->region || !cut) return Acad::eGeneralModelingFailure;
  Geometry result = region_geos::own(
      context, GEOSIntersection_r(context.handle(), cut.get(), prepared_->region.get()));
  if (!result) return Acad::eGeneralModelingFailure;
  within.faces_ = toFaces(prepared_->codec.faces(result.get()));
  return Acad::eOk;
}
