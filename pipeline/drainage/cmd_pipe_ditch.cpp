// Drainage ditches: a wide polyline along each route, labelled on its straight segments.
#include "pipeline/drainage/ditch_lines.h"
#include "pipeline/drainage/drainage_commands.h"
#include "pipeline/drainage/drainage_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/outlines.h"
#include "plandb/helpers/text_styles.h"

namespace pipeline {

// A route that comes back to its start loses the closing point: the ditch does not return.
void Pipeditch() {
  int scale = 1000;
  M_GetPageScale(scale);
  DrainageMemory& memory = drainageMemory();
  int mode = memory.ditchMode;
  if (!M_GetInt(kRouteMode, mode, mode, 0)) return;
  memory.ditchMode = mode;
  const CString layer = M_GetLayerText(L"GX-PSJQ", 1);
  AcDbObjectId style;
  M_MakePxaStyle(0, style);
  for (;;) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    const int got = mode == 0   ? M_GetOutlinePts(points, bulges)
                    : mode == 1 ? M_GetPlineByLineOut(points, bulges)
                                : 0;
    if (!got) return;
    const int n = points.length();
    if (n > 1 && points[n - 1].distanceTo(points[0]) <= 1e-4) {
      points.removeLast();
      if (bulges.length() == n) bulges.removeLast();
    }
    M_MakeWidePline(layer, scale * 0.0008, points, bulges);
    M_LabelDitch(layer, points, bulges, scale * 0.0035, style);
  }
}

}  // namespace pipeline
