// AcGeCurve3d: the protocol common to every curve of space.
#pragma once

#include "host/ge/boundblock3d.h"
#include "host/ge/gearrays.h"
#include "host/ge/geentity.h"
#include "host/ge/interval.h"

class AcGeLine3d;
class AcGePlane;

class AcGeCurve3d : public AcGeEntity3d {
 public:
  AcGeCurve3d* copy() const override = 0;

  // The parameter range; lines and rays are unbounded at one end or both.
  virtual void getInterval(AcGeInterval& interval) const = 0;
  AcGeInterval interval() const;
  bool hasStartPoint(AcGePoint3d& p) const;  // false when unbounded below
  bool hasEndPoint(AcGePoint3d& p) const;

  AcGePoint3d evalPoint(double param) const;
  // The point and its first numDeriv derivatives (at most 2) in derivatives[0 ..].
  AcGePoint3d evalPoint(double param, int numDeriv, AcGeVector3dArray& derivatives) const;

  // Arc length between two parameters (either order gives the positive length).
  virtual double length(double fromParam, double toParam, double tol = 1e-9) const;
  double length() const;  // over the whole bounded interval
  // Parameter at arc length from datumParam, forwards or backwards, clamped to the interval.
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = 1e-9) const;

  virtual AcGePoint3d closestPointTo(const AcGePoint3d& p,
                                     const AcGeTol& tol = AcGeContext::gTol) const;
  // Closest points between two curves: on this curve returned, on the other in pntOnOther.
  AcGePoint3d closestPointTo(const AcGeCurve3d& other, AcGePoint3d& pntOnOther,
                             const AcGeTol& tol = AcGeContext::gTol) const;
  virtual double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isOn(const AcGePoint3d& p, double& param, const AcGeTol& tol = AcGeContext::gTol) const;
  double distanceTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;

  // numSample points evenly spaced in parameter from start to end, both included.
  void getSamplePoints(int numSample, AcGePoint3dArray& points) const;
  void getSamplePoints(int numSample, AcGePoint3dArray& points, AcGeDoubleArray& params) const;
  // Points whose chords stay within approxEps of the curve between two parameters (approxEps <= 0:
  // a few even steps per smooth piece).
  void getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points,
                       AcGeDoubleArray& params) const;

  // Two new curves (the caller deletes them), before and after param. At an end of the range the
  // empty side is null; outside the range both are.
  void getSplitCurves(double param, AcGeCurve3d*& piece1, AcGeCurve3d*& piece2) const;
  // Restricts the curve to a part of its range; false when the kind cannot.
  virtual bool setInterval(const AcGeInterval& interval) = 0;
  virtual AcGeCurve3d& reverseParam() = 0;

  virtual bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const;
  virtual bool isPlanar(AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const;
  // True when the bounded curve runs along one line (not a single point), given in line.
  bool isLinear(AcGeLine3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  virtual AcGeBoundBlock3d boundBlock() const;
  // Area between the curve and the chord from its end back to its start, in the curve's plane.
  bool area(double startParam, double endParam, double& value,
            const AcGeTol& tol = AcGeContext::gTol) const;

  // The point and derivatives at param: the one thing every kind must provide.
  virtual void evaluate(double param, int numDeriv, AcGePoint3d& point,
                        AcGeVector3d* derivatives) const = 0;

  // Parameters at which the curve may turn sharply (ends, joints, knots); sampling includes them.
  virtual void getBreakParams(AcGeDoubleArray& params) const;

 protected:
  // Number of samples per smooth piece that a search starts from.
  virtual int samplesPerPiece() const { return 32; }
};
