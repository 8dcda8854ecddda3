// Knot vectors.
#include "host/ge/knotvector.h"

#include <cmath>

// The array must hold at least size values; they are copied in the order given, without sorting.
AcGeKnotVector::AcGeKnotVector(int size, const double* knots, double tol) : tol_(tol) {
  for (int i = 0; i < size; ++i) knots_.append(knots[i]);
}

int AcGeKnotVector::multiplicityAt(int i) const {
  // An index outside the vector gives 0; a valid one counts its own knot too.
  return knots_.isValid(i) ? multiplicityAt(knots_[i]) : 0;
}

int AcGeKnotVector::multiplicityAt(double param) const {
  int n = 0;
  for (double k : knots_)
    if (std::fabs(k - param) <= tol_) ++n;
  return n;
}

void AcGeKnotVector::getDistinctKnots(AcGeDoubleArray& knots) const {
  knots.setLogicalLength(0);
  // Relies on non-decreasing order and compares with the last knot kept: 0, 0, 1, 2, 2 gives 0, 1,
  // 2 and so two intervals.
  for (double k : knots_)
    if (knots.isEmpty() || k - knots.last() > tol_) knots.append(k);
}

int AcGeKnotVector::numIntervals() const {
  AcGeDoubleArray distinct;
  getDistinctKnots(distinct);
  return distinct.isEmpty() ? 0 : distinct.length() - 1;
}

AcGeKnotVector& AcGeKnotVector::insert(double knot) {
  int i = 0;
  while (i < length() && knots_[i] <= knot) ++i;
  // Lands after knots of equal value.
  knots_.insertAt(i, knot);
  return *this;
}

bool AcGeKnotVector::isEqualTo(const AcGeKnotVector& other) const {
  if (length() != other.length()) return false;
  for (int i = 0; i < length(); ++i)
    if (std::fabs(knots_[i] - other.knots_[i]) > tol_) return false;
  return true;
}
