// Region: a planar area bounded by closed outlines, with Boolean operations through GEOS.
#pragma once

#include <memory>
#include <vector>

#include "host/base/status.h"
#include "host/ge/region_outline.h"

// Arcs are sampled for the Boolean work so that no chord strays more than this from its arc
// (drawing units); results bring input vertices back bit for bit and input arcs back as arcs.
constexpr double kRegionChordTolerance = 1e-3;

// The Boolean operations, numbered as the host numbers them.
enum class RegionOperation { kUnite = 0, kIntersect = 1, kSubtract = 2 };

// One connected face: an outer loop (counter-clockwise) and its holes (clockwise).
struct RegionFace {
  Outline outer;
  std::vector<Outline> holes;
};

class Region {
 public:
  Region() = default;  // the empty region

  // The region inside one closed outline; eInvalidInput for an open or degenerate one.
  static Acad::ErrorStatus fromOutline(const Outline& closed, Region& region);
  // One region per closed outline, in order; eInvalidInput (and no regions) if any is unusable.
  static Acad::ErrorStatus fromOutlines(const std::vector<Outline>& closed,
                                        std::vector<Region>& regions);
  // The union of many closed outlines in one pass (not pairwise).
  static Acad::ErrorStatus uniteAll(const std::vector<Outline>& closed, Region& region);

  // A region of given faces (from a file or a transform); loops are turned to run outer
  // counter-clockwise and holes clockwise.
  static Region fromFaces(std::vector<RegionFace> faces);

  // This region becomes this op other; other is left unchanged.
  Acad::ErrorStatus booleanOper(RegionOperation op, const Region& other);

  double area() const;  // arcs counted exactly
  bool isEmpty() const { return faces_.empty(); }
  const std::vector<RegionFace>& faces() const { return faces_; }
  std::vector<Outline> explode() const;  // every loop, outer loops before their holes

 private:
  friend class RegionClipper;
  std::vector<RegionFace> faces_;
};

// A region made ready once for cutting many pieces to it (the bands of a gradient): the Boolean
// work converts it a single time instead of once per piece.
class RegionClipper {
 public:
  explicit RegionClipper(const Region& region);
  ~RegionClipper();
  RegionClipper(const RegionClipper&) = delete;
  RegionClipper& operator=(const RegionClipper&) = delete;

  // The part of the piece inside the region, as `piece.booleanOper(kIntersect, region)` gives it.
  Acad::ErrorStatus intersect(const Region& piece, Region& within);

 private:
  struct Prepared;
  std::unique_ptr<Prepared> prepared_;
};
