// AcGeCurve2d: the protocol common to every curve of the plane. Each plane curve is kept as the
// same curve of space in the XY plane, which does the work.
#pragma once

#include <memory>

#include "host/ge/curve3d.h"
#include "host/ge/matrix2d.h"

// Gives plane boxes, entities and curves a shared interface over their counterparts in space. A
// derived curve hands a new space curve to the protected constructor; the base owns it in space_
// and forwards calls to it, converting points, vectors and matrices at the border. Derived kinds
// reach their own form through space<T>(). Moving, turning, mirroring and scaling an entity all
// come down to the virtual transformBy, so one override serves them all.
class AcGeLine2d;

// An axis-aligned rectangle, the extents of plane geometry.
class AcGeBoundBlock2d {
 public:
  AcGeBoundBlock2d() = default;
  AcGeBoundBlock2d(const AcGePoint2d& p1, const AcGePoint2d& p2) { set(p1, p2); }
  AcGeBoundBlock2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2);
  AcGeBoundBlock2d& extend(const AcGePoint2d& p);
  bool isEmpty() const { return box_.isEmpty(); }
  void getMinMaxPoints(AcGePoint2d& minPoint, AcGePoint2d& maxPoint) const;
  bool contains(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isDisjoint(const AcGeBoundBlock2d& other, const AcGeTol& tol = AcGeContext::gTol) const;

  // Keeps the z range of the box; contains() allows for it.
  explicit AcGeBoundBlock2d(const AcGeBoundBlock3d& box) : box_(box) {}

 private:
  // Plane points enter at z 0, so a box built from them is flat.
  AcGeBoundBlock3d box_;
};

class AcGeEntity2d {
 public:
  virtual ~AcGeEntity2d() = default;
  virtual AcGe::EntityId type() const = 0;
  // Goes by type(), so it answers for the derived kind even through a base reference.
  bool isKindOf(AcGe::EntityId kind) const;
  virtual AcGeEntity2d* copy() const = 0;  // the caller deletes the copy

  virtual AcGeEntity2d& transformBy(const AcGeMatrix2d& m) = 0;
  // This and the helpers below build a matrix and return whatever transformBy returns, so they
  // change the entity in place.
  AcGeEntity2d& translateBy(const AcGeVector2d& v) {
    return transformBy(AcGeMatrix2d::translation(v));
  }
  AcGeEntity2d& rotateBy(double angle, const AcGePoint2d& wrtPoint = AcGePoint2d::kOrigin) {
    return transformBy(AcGeMatrix2d::rotation(angle, wrtPoint));
  }
  AcGeEntity2d& mirror(const AcGeLine2d& line);
  AcGeEntity2d& scaleBy(double factor, const AcGePoint2d& wrtPoint = AcGePoint2d::kOrigin) {
    return transformBy(AcGeMatrix2d::scaling(factor, wrtPoint));
  }

 protected:
  // Protected copying keeps an entity from being sliced through the base; copy() is the way to
  // duplicate one.
  AcGeEntity2d() = default;
  AcGeEntity2d(const AcGeEntity2d&) = default;
  AcGeEntity2d& operator=(const AcGeEntity2d&) = default;
};

class AcGeCurve2d : public AcGeEntity2d {
 public:
  // Narrows the return type, so copying a curve needs no cast.
  AcGeCurve2d* copy() const override = 0;

  void getInterval(AcGeInterval& interval) const { space_->getInterval(interval); }
  AcGeInterval interval() const { return space_->interval(); }
  bool hasStartPoint(AcGePoint2d& p) const;
  bool hasEndPoint(AcGePoint2d& p) const;
  AcGePoint2d evalPoint(double param) const { return space_->evalPoint(param).convert2d(); }
  AcGePoint2d evalPoint(double param, int numDeriv, AcGeVector2dArray& derivatives) const;

  double length(double fromParam, double toParam, double tol = 1e-9) const {
    return space_->length(fromParam, toParam, tol);
  }
  double length() const { return space_->length(); }
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = 1e-9) const {
    return space_->paramAtLength(datumParam, length, posParamDir, tol);
  }
  AcGePoint2d closestPointTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  AcGePoint2d closestPointTo(const AcGeCurve2d& other, AcGePoint2d& pntOnOther,
                             const AcGeTol& tol = AcGeContext::gTol) const;
  double paramOf(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isOn(const AcGePoint2d& p, double& param, const AcGeTol& tol = AcGeContext::gTol) const;
  double distanceTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;

  void getSamplePoints(int numSample, AcGePoint2dArray& points) const;
  void getSamplePoints(int numSample, AcGePoint2dArray& points, AcGeDoubleArray& params) const;
  void getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint2dArray& points,
                       AcGeDoubleArray& params) const;

  // Two new curves (the caller deletes them), as AcGeCurve3d::getSplitCurves.
  void getSplitCurves(double param, AcGeCurve2d*& piece1, AcGeCurve2d*& piece2) const;
  // Changes the curve itself; false means the space form refused the range.
  bool setInterval(const AcGeInterval& interval) { return space_->setInterval(interval); }
  AcGeCurve2d& reverseParam() {
    space_->reverseParam();
    return *this;
  }
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const { return space_->isClosed(tol); }
  AcGeBoundBlock2d boundBlock() const { return AcGeBoundBlock2d(space_->boundBlock()); }
  bool area(double startParam, double endParam, double& value,
            const AcGeTol& tol = AcGeContext::gTol) const {
    return space_->area(startParam, endParam, value, tol);
  }
  AcGeCurve2d& transformBy(const AcGeMatrix2d& m) override;

  // The same curve in the XY plane of space.
  const AcGeCurve3d& curve3d() const { return *space_; }
  // A new plane curve of the right kind for a curve of space lying in the XY plane (null for
  // kinds that have no plane form); the caller deletes it.
  static AcGeCurve2d* fromCurve3d(const AcGeCurve3d& curve);

  ~AcGeCurve2d() override;

 protected:
  // Takes ownership of space, which must not be null, as the members dereference it without a
  // test.
  explicit AcGeCurve2d(AcGeCurve3d* space) : space_(space) {}
  // Copies deeply, so two plane curves do not share a space form.
  AcGeCurve2d(const AcGeCurve2d& other) : AcGeEntity2d(other), space_(other.space_->copy()) {}
  AcGeCurve2d& operator=(const AcGeCurve2d& other);
  // The cast is unchecked: T must be the class the derived constructor passed in, or a base of it.
  template <class T>
  T& space() {
    return static_cast<T&>(*space_);
  }
  template <class T>
  const T& space() const {
    return static_cast<const T&>(*space_);
  }

 private:
  // Set for the whole life of the curve: assignment replaces it with a copy, and declaring the
  // copy operations leaves no implicit move that could empty it.
  std::unique_ptr<AcGeCurve3d> space_;
};

// Plane and space forms of a transform of the plane.
AcGeMatrix3d toMatrix3d(const AcGeMatrix2d& m);
// The zero z is what keeps plane curves in the XY plane.
inline AcGePoint3d toPoint3d(const AcGePoint2d& p) { return {p.x, p.y, 0}; }
inline AcGeVector3d toVector3d(const AcGeVector2d& v) { return {v.x, v.y, 0}; }
AcGePoint3dArray toPoint3dArray(const AcGePoint2dArray& points);
// Drops z without looking at it.
AcGePoint2dArray toPoint2dArray(const AcGePoint3dArray& points);
