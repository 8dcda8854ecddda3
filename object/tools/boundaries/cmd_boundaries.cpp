// DrawDKX and the four closed planning boundary lines.
#include "object/tools/boundaries/boundaries_commands.h"
#include "object/tools/boundaries/boundary_lines.h"

namespace object {

void DrawDKX() { drawParcelLines(); }
void DrawGHJX() { DrawPlanningLine(0); }
void DrawYDHX() { DrawPlanningLine(1); }
void DrawXZJX() { DrawPlanningLine(2); }
void DrawGLDYX() { DrawPlanningLine(3); }

}  // namespace object
