// The SOLID command run by name: filled triangles and quadrilaterals, each after the first
// starting from the last two points of the one before; Enter at a fourth point makes a triangle,
// Enter at a third point ends.
#include "host/commands/drawing/drawing_commands.h"
#include "host/db/solid.h"
#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"

namespace {}  // namespace

namespace hostcmd {

void solidCommand() {
  ads_point first, second, third, fourth;
  if (acedGetPoint(nullptr, L"\nSpecify first point: ", first) != RTNORM ||
      acedGetPoint(first, L"\nSpecify second point: ", second) != RTNORM)
    return;
  const wchar_t* thirdPrompt = L"\nSpecify third point: ";
  while (acedGetPoint(second, thirdPrompt, third) == RTNORM) {
    int rc = acedGetPoint(third, L"\nSpecify fourth point or <exit>: ", fourth);
    if (rc == RTCAN) return;
    if (rc == RTNORM) {
      pxaAppendToCurrentSpace(new AcDbSolid(pxaToPoint(first), pxaToPoint(second),
                                            pxaToPoint(third), pxaToPoint(fourth)));
      for (int i = 0; i < 3; ++i) {
        first[i] = third[i];
        second[i] = fourth[i];
      }
    } else {
      pxaAppendToCurrentSpace(
          new AcDbSolid(pxaToPoint(first), pxaToPoint(second), pxaToPoint(third)));
      for (int i = 0; i < 3; ++i) {
        first[i] = second[i];
        second[i] = third[i];
      }
    }
    thirdPrompt = L"\nSpecify third point or <exit>: ";
  }
}

}  // namespace hostcmd
