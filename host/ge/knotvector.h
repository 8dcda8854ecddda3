// AcGeKnotVector: the non-decreasing knots of a spline, with the tolerance under which two knots
// count as one.
#pragma once

#include "host/ge/gearrays.h"

class AcGeKnotVector {
 public:
  AcGeKnotVector() = default;
  explicit AcGeKnotVector(const AcGeDoubleArray& knots, double tol = 1e-9)
      : knots_(knots), tol_(tol) {}
  AcGeKnotVector(int size, const double* knots, double tol = 1e-9);

  int length() const { return knots_.length(); }
  int logicalLength() const { return knots_.length(); }
  bool isEmpty() const { return knots_.isEmpty(); }
  double operator[](int i) const { return knots_[i]; }
  double& operator[](int i) { return knots_[i]; }
  double startParam() const { return knots_.first(); }
  double endParam() const { return knots_.last(); }
  const AcGeDoubleArray& getPtr() const { return knots_; }
  double tolerance() const { return tol_; }
  AcGeKnotVector& setTolerance(double tol) {
    tol_ = tol;
    return *this;
  }

  // How many knots lie within tolerance of the knot at index i.
  int multiplicityAt(int i) const;
  int multiplicityAt(double param) const;
  // The distinct knot values in order.
  void getDistinctKnots(AcGeDoubleArray& knots) const;
  int numIntervals() const;  // spans of non-zero length
  bool isOn(double param) const {
    return !isEmpty() && param >= startParam() - tol_ && param <= endParam() + tol_;
  }

  AcGeKnotVector& append(double knot) {
    knots_.append(knot);
    return *this;
  }
  AcGeKnotVector& insertAt(int i, double knot) {
    knots_.insertAt(i, knot);
    return *this;
  }
  AcGeKnotVector& removeAt(int i) {
    knots_.removeAt(i);
    return *this;
  }
  AcGeKnotVector& setLogicalLength(int n) {
    knots_.setLogicalLength(n);
    return *this;
  }
  // Inserts a knot in order.
  AcGeKnotVector& insert(double knot);
  bool isEqualTo(const AcGeKnotVector& other) const;

 private:
  AcGeDoubleArray knots_;
  double tol_ = 1e-9;
};
