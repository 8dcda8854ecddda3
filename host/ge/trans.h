// The math of the host's point transformation between world (0), UCS (1), display (2) and
// paper-space display (3) coordinates, given the frames; the editor supplies the current ones.
#pragma once

#include "host/ge/matrix3d.h"
#include "host/rx/resbuf.h"

struct CoordinateFrames {
  // The current UCS, in world coordinates.
  AcGePoint3d ucsOrigin;
  AcGeVector3d ucsXAxis = AcGeVector3d::kXAxis;
  AcGeVector3d ucsYAxis = AcGeVector3d::kYAxis;
  // The current view: display coordinates have their origin at the target and Z towards the
  // viewer; X follows the arbitrary-axis rule, turned by the twist (radians, clockwise).
  AcGeVector3d viewDirection = AcGeVector3d::kZAxis;
  AcGePoint3d viewTarget;
  double viewTwist = 0;
  // Paper-space display of the viewport: paper = (display - viewCenter) * viewScale + paperCenter.
  AcGePoint2d viewCenter;
  AcGePoint2d paperCenter;
  double viewScale = 1;
};

// The matrix taking coordinates of a system (by code) to world coordinates; false for an unknown
// code.
bool frameToWorld(int code, const CoordinateFrames& frames, AcGeMatrix3d& m);
// The matrix taking world coordinates to the display coordinates of a view looking down the
// direction (from the target toward the viewer) at the target, untwisted; identity for a zero
// direction.
AcGeMatrix3d worldToDisplay(const AcGeVector3d& viewDirection, const AcGePoint3d& target);
// Transforms pt from one system to another (a displacement when disp is not 0): RTNORM, or
// RTERROR with result untouched for an unknown code or a degenerate frame.
int transPoint(const ads_point pt, int from, int to, int disp, ads_point result,
               const CoordinateFrames& frames);
