// Coordinate transforms between world, UCS and display.
#include "host/ge/trans.h"

// Use m only after true: for code 3 with a zero scale it already holds the display frame when
// false is returned.
bool frameToWorld(int code, const CoordinateFrames& f, AcGeMatrix3d& m) {
  switch (code) {
    case 0: m.setToIdentity(); return true;
    case 1: {
      AcGeVector3d x = f.ucsXAxis.normal(), y = f.ucsYAxis.normal();
      AcGeVector3d z = x.crossProduct(y).normal();
      if (z.isZeroLength()) return false;
      // Y is rebuilt from z and x, so the frame stays orthonormal even if the given axes are not
      // quite perpendicular.
      m.setCoordSystem(f.ucsOrigin, x, z.crossProduct(x), z);
      return true;
    }
    case 2:
    case 3: {
      AcGeVector3d z = f.viewDirection.normal();
      if (z.isZeroLength()) return false;
      AcGeVector3d x = z.perpVector().rotateBy(-f.viewTwist, z);
      m.setCoordSystem(f.viewTarget, x, z.crossProduct(x), z);
      if (code == 3) {
        if (f.viewScale == 0) return false;
        // Undoes the paper formula, read from right to left. With scale 2, paper centre 5 and view
        // centre 1, paper x 9 becomes (9 - 5) / 2 + 1 = 3.
        AcGeMatrix3d paperToDisplay =
            AcGeMatrix3d::translation({f.viewCenter.x, f.viewCenter.y, 0}) *
            AcGeMatrix3d::scaling(1 / f.viewScale) *
            AcGeMatrix3d::translation({-f.paperCenter.x, -f.paperCenter.y, 0});
        m = m * paperToDisplay;
      }
      return true;
    }
    default: return false;
  }
}

AcGeMatrix3d worldToDisplay(const AcGeVector3d& viewDirection, const AcGePoint3d& target) {
  CoordinateFrames frames;
  frames.viewDirection = viewDirection;
  frames.viewTarget = target;
  AcGeMatrix3d toWorld;
  if (!frameToWorld(2, frames, toWorld)) return AcGeMatrix3d::kIdentity;
  return toWorld.inverse();
}

int transPoint(const ads_point pt, int from, int to, int disp, ads_point result,
               const CoordinateFrames& frames) {
  AcGeMatrix3d fromWorld, toWorld;
  if (!frameToWorld(from, frames, fromWorld) || !frameToWorld(to, frames, toWorld)) return RTERROR;
  // Goes through world coordinates, so each system needs only its own frame.
  AcGeMatrix3d m = toWorld.inverse() * fromWorld;
  AcGeVector3d v(pt[0], pt[1], pt[2]);
  // A displacement skips the translation, a point takes it. The input was copied to v first, so
  // result may be the same array as pt.
  AcGeVector3d out =
      disp ? AcGeVector3d(v).transformBy(m) : AcGePoint3d(v.x, v.y, v.z).transformBy(m).asVector();
  result[0] = out.x;
  result[1] = out.y;
  result[2] = out.z;
  return RTNORM;
}
