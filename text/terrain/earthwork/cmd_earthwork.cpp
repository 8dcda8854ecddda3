// DixinVol: the design level asked, then the report.
#include "plandb/helpers/command_input.h"
#include "text/module_state.h"
#include "text/terrain/earthwork/earthwork.h"
#include "text/terrain/earthwork/earthwork_commands.h"
#include "text/terrain/earthwork/earthwork_memory.h"

namespace text {

void DixinVol() {
  double& level = remembered<EarthworkMemory>().level;
  double answer = level;
  if (!M_GetReal(kLevelHeight, level, answer, 0)) return;
  level = answer;
  EarthworkReport(level);
}

}  // namespace text
