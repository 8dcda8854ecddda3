// Geometric tolerance and the global tolerance every comparison defaults to.
#pragma once

// Two distances: points closer than equalPoint are equal; vectors whose difference (or, for
// direction tests, whose unit forms' difference) is shorter than equalVector are equal.
class AcGeTol {
 public:
  AcGeTol() = default;
  AcGeTol(double equalPoint, double equalVector) : point_(equalPoint), vector_(equalVector) {}
  double equalPoint() const { return point_; }
  double equalVector() const { return vector_; }
  void setEqualPoint(double value) { point_ = value; }
  void setEqualVector(double value) { vector_ = value; }

 private:
  double point_ = 1e-10;
  double vector_ = 1e-10;
};

// Global settings of the geometry library.
struct AcGeContext {
  static AcGeTol gTol;  // default tolerance of every geometric comparison
};
