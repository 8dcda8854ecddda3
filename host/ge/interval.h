// AcGeInterval: a parameter range, bounded or not at either end.
#pragma once

#include <limits>

// Each end has a flag beside its number, and the accessors turn a cleared flag into an infinity,
// so callers can compare or clamp without testing for open ends.
class AcGeInterval {
 public:
  AcGeInterval() = default;  // unbounded both ways
  AcGeInterval(double lower, double upper) { set(lower, upper); }

  AcGeInterval& set(double lower, double upper);
  // Does not compare with the upper bound; only set() puts the two in order.
  AcGeInterval& setLower(double lower) {
    lower_ = lower;
    boundedBelow_ = true;
    return *this;
  }
  AcGeInterval& setUpper(double upper) {
    upper_ = upper;
    boundedAbove_ = true;
    return *this;
  }
  AcGeInterval& setUnbounded() {
    // The old numbers stay stored but are masked by the flags.
    boundedBelow_ = boundedAbove_ = false;
    return *this;
  }

  double lowerBound() const {
    return boundedBelow_ ? lower_ : -std::numeric_limits<double>::infinity();
  }
  double upperBound() const {
    return boundedAbove_ ? upper_ : std::numeric_limits<double>::infinity();
  }
  void getBounds(double& lower, double& upper) const {
    lower = lowerBound();
    upper = upperBound();
  }
  bool isBoundedBelow() const { return boundedBelow_; }
  bool isBoundedAbove() const { return boundedAbove_; }
  bool isBounded() const { return boundedBelow_ && boundedAbove_; }
  // Infinite when either end is open.
  double length() const { return upperBound() - lowerBound(); }
  bool contains(double value, double tol = 1e-12) const {
    // An infinite bound stays infinite after the tolerance, so an open end accepts every finite
    // value.
    return value >= lowerBound() - tol && value <= upperBound() + tol;
  }

 private:
  double lower_ = 0, upper_ = 0;
  bool boundedBelow_ = false, boundedAbove_ = false;
};

inline AcGeInterval& AcGeInterval::set(double lower, double upper) {
  // Bounds may come in either order: set(5, 2) gives 2 to 5.
  lower_ = lower < upper ? lower : upper;
  upper_ = lower < upper ? upper : lower;
  boundedBelow_ = boundedAbove_ = true;
  return *this;
}
