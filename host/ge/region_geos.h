// GEOS support for regions and boundaries: owned context and geometries, and the conversion of
// outlines to GEOS and back (arcs sampled within a chord tolerance, input vertices and arcs
// restored exactly on the way back). Internal to the geometry library.
#pragma once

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
    int sampleOf = -1;            // arc this point is an inner sample of
    std::vector<int> endOf;       // arcs this vertex ends
  };
  struct Arc {
    AcGePoint2d center;           // local
    bool operator==(const Arc&) const = default;
  };

  std::vector<double> coordinates(const Outline& outline, bool closeRing);
  void remember(const Key& key, const AcGePoint2d& world, int sampleOf, int endOf);
  bool onSameArc(const Key& a, const Key& b, int& arc) const;

  const Context& context_;
  AcGePoint2d origin_;
  double chordTolerance_;
  std::unordered_map<Key, Vertex, KeyHash> vertices_;
  std::vector<Arc> arcs_;
};

}  // namespace region_geos
