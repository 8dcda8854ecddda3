// GEOS support for regions and boundaries: owned context and geometries, and the conversion of
// outlines to GEOS and back (arcs sampled within a chord tolerance, input vertices and arcs
// restored exactly on the way back). Internal to the geometry library.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/ge/region_outline.h"

typedef struct GEOSContextHandle_HS* GEOSContextHandle_t;
typedef struct GEOSGeom_t GEOSGeometry;

namespace region_geos {

// A reentrant GEOS context, finished on destruction; keeps the last error message.
class Context {
 public:
  Context();
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  GEOSContextHandle_t handle() const { return handle_; }
  const std::string& lastError() const { return error_; }

 private:
  static void onError(const char* message, void* self);
  GEOSContextHandle_t handle_ = nullptr;
  std::string error_;
};

// Destroys a geometry with the context that made it.
struct GeometryDeleter {
  GEOSContextHandle_t handle = nullptr;
  void operator()(GEOSGeometry* g) const;
};
using Geometry = std::unique_ptr<GEOSGeometry, GeometryDeleter>;

// Takes ownership of a geometry a GEOS call returned (null stays null).
Geometry own(const Context& context, GEOSGeometry* g);

// A polygon face as outlines: outer loop counter-clockwise, holes clockwise.
struct Face {
  Outline outer;
  std::vector<Outline> holes;
};

// Converts outlines to GEOS coordinates relative to a local origin, remembering every input
// vertex and arc sample so that results come back with exact vertices and their arcs.
class Codec {
 public:
  Codec(const Context& context, const AcGePoint2d& origin, double chordTolerance);

  // Notes where the outline's arcs end, so that arcs coded later on the same circle pass through
  // those points and overlapping arcs share their samples exactly (boundary tracing notes every
  // curve before coding any).
  void noteArcEnds(const Outline& outline);
  // A line string through the outline (closed outlines end on their first point); null when
  // it has fewer than two distinct points.
  Geometry lineString(const Outline& outline);
  // A polygon of one outer loop and its holes; null for a degenerate outer loop.
  Geometry polygon(const Outline& outer, const std::vector<Outline>& holes);
  // Faces of a polygonal result (polygon, multipolygon or collection); other parts are skipped.
  std::vector<Face> faces(const GEOSGeometry* polygonal) const;
  // Outline of one ring with the input's vertices and arcs restored.
  Outline ring(const GEOSGeometry* ring) const;

  const AcGePoint2d& origin() const { return origin_; }

 private:
  struct Key {
    double x, y;
    bool operator==(const Key& k) const { return x == k.x && y == k.y; }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Vertex {
    AcGePoint2d world;
    int sampleOf = -1;       // arc this point is an inner sample of
    std::vector<int> endOf;  // arcs this vertex ends
  };
  // Arcs on one circle share it: its samples lie on a fixed grid of angles, and each arc is
  // sampled through the ends of the others that fall within it.
  struct Circle {
    AcGePoint2d center;  // local
    double radius = 0;
    int pieces = 0;  // grid samples of the whole circle
    std::vector<Key> ends;
  };

  std::vector<double> coordinates(const Outline& outline, bool closeRing);
  void remember(const Key& key, const AcGePoint2d& world, int sampleOf, int endOf);
  bool onSameArc(const Key& a, const Key& b, int& arc) const;
  bool endsArcOn(const Key& key, int circle) const;
  // The circle of an arc between two local points (made on first sight), or -1 for a straight one.
  int circleOf(const Key& from, const Key& to, double bulge, double& sweep);
  // The inner points of an arc of a circle, from one end to the other.
  std::vector<Key> arcSamples(int circle, const Key& from, const Key& to, double sweep) const;

  const Context& context_;
  AcGePoint2d origin_;
  double chordTolerance_;
  std::unordered_map<Key, Vertex, KeyHash> vertices_;
  std::vector<Circle> circles_;
  std::map<std::array<long long, 3>, std::vector<int>> circleCells_;
};

}  // namespace region_geos
