// AcGeMatrix2d: a 3x3 transform of the plane (points as columns, applied as m * p).
#pragma once

#include "host/ge/point2d.h"

// Describes transforms of the plane as 3x3 matrices whose last column holds the translation. The
// setTo calls overwrite the matrix and return it, so they chain, while the static makers hand back
// a new matrix by value. The multiply helpers all go through operator*, and the tests for
// equality, singularity and perpendicular axes use AcGeContext::gTol unless the caller passes
// another tolerance.
class AcGeLine2d;

class AcGeMatrix2d {
 public:
  // Row first, then column. Neither form of operator() checks its indexes, so both must be 0 to 2.
  double entry[3][3];

  AcGeMatrix2d();  // identity
  static const AcGeMatrix2d kIdentity;

  double operator()(int row, int column) const { return entry[row][column]; }
  double& operator()(int row, int column) { return entry[row][column]; }
  AcGeMatrix2d operator*(const AcGeMatrix2d& m) const;
  // The product is complete before the assignment starts, so m may be this same matrix.
  AcGeMatrix2d& operator*=(const AcGeMatrix2d& m) { return *this = *this * m; }
  // Equality holds within gTol, so a == b and b == c do not prove a == c.
  bool operator==(const AcGeMatrix2d& m) const { return isEqualTo(m); }
  bool operator!=(const AcGeMatrix2d& m) const { return !isEqualTo(m); }

  AcGeMatrix2d& setToIdentity();
  // left acts after the present transform: a rotation premultiplied by a translation turns a point
  // first and then moves it. postMultBy gives the reverse order.
  AcGeMatrix2d& preMultBy(const AcGeMatrix2d& left) { return *this = left * *this; }
  AcGeMatrix2d& postMultBy(const AcGeMatrix2d& right) { return *this = *this * right; }
  AcGeMatrix2d& setToProduct(const AcGeMatrix2d& a, const AcGeMatrix2d& b) { return *this = a * b; }

  AcGeMatrix2d& setToTranslation(const AcGeVector2d& v);
  AcGeMatrix2d& setToRotation(double angle, const AcGePoint2d& center = AcGePoint2d::kOrigin);
  AcGeMatrix2d& setToScaling(double factor, const AcGePoint2d& center = AcGePoint2d::kOrigin);
  AcGeMatrix2d& setToMirroring(const AcGePoint2d& center);  // point reflection
  AcGeMatrix2d& setToMirroring(const AcGeLine2d& line);     // reflection in the line
  // Maps the first coordinate system onto the second (origin to origin, axis to axis).
  AcGeMatrix2d& setToAlignCoordSys(const AcGePoint2d& fromOrigin, const AcGeVector2d& fromE0,
                                   const AcGeVector2d& fromE1, const AcGePoint2d& toOrigin,
                                   const AcGeVector2d& toE0, const AcGeVector2d& toE1);
  AcGeMatrix2d& setCoordSystem(const AcGePoint2d& origin, const AcGeVector2d& e0,
                               const AcGeVector2d& e1);
  void getCoordSystem(AcGePoint2d& origin, AcGeVector2d& e0, AcGeVector2d& e1) const;

  static AcGeMatrix2d translation(const AcGeVector2d& v);
  static AcGeMatrix2d rotation(double angle, const AcGePoint2d& center = AcGePoint2d::kOrigin);
  static AcGeMatrix2d scaling(double factor, const AcGePoint2d& center = AcGePoint2d::kOrigin);
  static AcGeMatrix2d mirroring(const AcGePoint2d& center);
  static AcGeMatrix2d mirroring(const AcGeLine2d& line);
  static AcGeMatrix2d alignCoordSys(const AcGePoint2d& fromOrigin, const AcGeVector2d& fromE0,
                                    const AcGeVector2d& fromE1, const AcGePoint2d& toOrigin,
                                    const AcGeVector2d& toE0, const AcGeVector2d& toE1);

  AcGeVector2d translation() const { return {entry[0][2], entry[1][2]}; }
  double det() const;
  AcGeMatrix2d inverse() const;  // a singular matrix comes back unchanged
  AcGeMatrix2d& invert();
  bool inverse(AcGeMatrix2d& result, double tol = 1e-14) const;
  AcGeMatrix2d transpose() const;
  AcGeMatrix2d& transposeIt() { return *this = transpose(); }
  // The default argument is read at each call, so a change to AcGeContext::gTol takes effect from
  // the next test on.
  bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isEqualTo(const AcGeMatrix2d& m, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isUniScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;
  double scale() const;
  double norm() const;
};
