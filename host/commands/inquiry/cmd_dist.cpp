// DIST and ID: the distance between two points with its angles and deltas; a point's coordinates.
#include <cmath>

#include "host/commands/inquiry/inquiry_commands.h"
#include "host/commands/inquiry/inquiry_output.h"
#include "host/ed/prompts.h"
#include "host/ed/units.h"
#include "host/rx/print.h"

namespace hostcmd {

// Cancelling either prompt ends the command before anything is printed, so DISTANCE keeps its
// earlier value.
void distCommand() {
  ads_point a, b;
  if (acedGetPoint(nullptr, L"\nSpecify first point: ", a) != RTNORM) return;
  if (acedGetPoint(a, L"\nSpecify second point: ", b) != RTNORM) return;
  const double dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
  // The length in the XY plane is kept apart since the angle from the plane needs it too: from 1,1
  // to 4,5 the deltas 3 and 4 give flat 5, and with dz 0 the distance is also 5.
  const double flat = std::hypot(dx, dy), distance = std::hypot(flat, dz);
  acutPrintf(L"\nDistance = %ls,  Angle in XY Plane = %ls,  Angle from XY Plane = %ls",
             pxaLengthText(distance).c_str(), pxaAngleText(std::atan2(dy, dx)).c_str(),
             pxaAngleText(std::atan2(dz, flat)).c_str());
  acutPrintf(L"\nDelta X = %ls,  Delta Y = %ls,  Delta Z = %ls", pxaLengthText(dx).c_str(),
             pxaLengthText(dy).c_str(), pxaLengthText(dz).c_str());
  pxaKeepResult(L"DISTANCE", distance);
}

// Only prints the coordinates; nothing here writes LASTPOINT itself.
void idCommand() {
  ads_point p;
  if (acedGetPoint(nullptr, L"\nSpecify point: ", p) != RTNORM) return;
  acutPrintf(L"\nX = %ls     Y = %ls     Z = %ls", pxaLengthText(p[0]).c_str(),
             pxaLengthText(p[1]).c_str(), pxaLengthText(p[2]).c_str());
}

}  // namespace hostcmd
