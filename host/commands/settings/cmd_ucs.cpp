// UCS: the user coordinate system back to the world's, or turned about its Z axis.
#include <cmath>

#include "host/commands/settings/settings_commands.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/ge/vector3d.h"
#include "host/rx/print.h"

namespace {

// On false v is left as it was, so a caller can put its default there first.
bool readUcsVector(const wchar_t* name, AcGeVector3d& v) {
  resbuf rb{};
  if (acedGetVar(name, &rb) != RTNORM || rb.restype != RT3DPOINT) return false;
  v.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
  return true;
}

void setUcsVector(const wchar_t* name, const AcGeVector3d& v) {
  resbuf rb{};
  rb.restype = RT3DPOINT;
  rb.resval.rpoint[0] = v.x;
  rb.resval.rpoint[1] = v.y;
  rb.resval.rpoint[2] = v.z;
  pxaSetSysVarInternal(name, &rb);
}

// Origin and both axes are set together, so nothing of the earlier system remains.
void setWorld() {
  setUcsVector(L"UCSORG", AcGeVector3d(0, 0, 0));
  setUcsVector(L"UCSXDIR", AcGeVector3d::kXAxis);
  setUcsVector(L"UCSYDIR", AcGeVector3d::kYAxis);
}

// The current axes turned about the current Z axis by the angle in degrees.
void turnAboutZ(double degrees) {
  // The world's axes stand in for a variable that cannot be read. Both are read before either is
  // set, as each new axis is built from both old ones.
  AcGeVector3d x = AcGeVector3d::kXAxis, y = AcGeVector3d::kYAxis;
  readUcsVector(L"UCSXDIR", x);
  readUcsVector(L"UCSYDIR", y);
  const double a = degrees * M_PI / 180;
  // Turned by 90 from the world, x becomes (0,1,0) and y becomes (-1,0,0). UCSORG is not touched.
  setUcsVector(L"UCSXDIR", x * std::cos(a) + y * std::sin(a));
  setUcsVector(L"UCSYDIR", y * std::cos(a) - x * std::sin(a));
}

void newUcs() {
  wchar_t axis[8] = L"";
  // RSG_NONULL bars an empty answer here; the angle below does take Enter, which keeps its 90.
  acedInitGet(RSG_NONULL, L"Z");
  if (acedGetKword(L"\nSpecify how to turn the new UCS [Z]: ", axis) != RTNORM) return;
  ads_real degrees = 90;
  const int got = acedGetReal(L"\nSpecify rotation angle about Z axis <90>: ", &degrees);
  if (got != RTNORM && got != RTNONE) return;
  turnAboutZ(degrees);
}

}  // namespace

namespace hostcmd {

void ucsCommand() {
  wchar_t option[16] = L"World";
  acedInitGet(0, L"New World");
  const int got = acedGetKword(L"\nEnter an option [New/World] <World>: ", option);
  if (got != RTNORM && got != RTNONE) return;
  // Enter does not yield N and so ends in setWorld.
  if (option[0] == L'N') return newUcs();
  setWorld();
}

}  // namespace hostcmd
