// StepRoad and Youlang: a stepped garden path with rests, and a covered corridor with handrails,
// drawn point by point on their own layers.
#include "plandb/helpers/layers.h"
#include "text/landscape/stepped_paths/step_road_jig.h"
#include "text/landscape/stepped_paths/stepped_paths_commands.h"
#include "text/landscape/stepped_paths/stepped_paths_memory.h"

namespace text {

void StepRoad() {
  SteppedPathsMemory& memory = steppedPathsMemory();
  AcdbPxaStepRdJig jig;
  jig.mode = 1;
  jig.ortho = memory.stepOrtho;
  jig.width = memory.stepWidth;
  jig.tread = memory.stepTread;
  jig.flatLength = memory.stepFlat;
  jig.restCount = memory.stepRestCount;
  jig.handrail = 0;
  jig.draw(M_GetLayerText(L"GN-STP", 1));
  memory.stepOrtho = jig.ortho;
  memory.stepWidth = jig.width;
  memory.stepTread = jig.tread;
  memory.stepFlat = jig.flatLength;
  memory.stepRestCount = jig.restCount;
}

void Youlang() {
  SteppedPathsMemory& memory = steppedPathsMemory();
  AcdbPxaStepRdJig jig;
  jig.mode = 0;
  jig.ortho = memory.corridorOrtho;
  jig.width = memory.corridorWidth;
  jig.restCount = 0;
  jig.handrail = memory.corridorHandrail;
  jig.draw(M_GetLayerText(L"GN-YUL", 1));
  memory.corridorOrtho = jig.ortho;
  memory.corridorWidth = jig.width;
  memory.corridorHandrail = jig.handrail;
}

}  // namespace text
