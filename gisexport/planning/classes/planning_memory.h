// The answer to "数据已存在，需要更新吗？", kept while the module stays loaded: Yes and No hold for
// every later kind and run, Cancel asks again.
#pragma once

#include "gisexport/module_state.h"

namespace gisexport::planning {

enum UpdateAnswer : int { kNoAnswer = 0, kReplace = 1, kAdd = 2 };

struct CodeUpdateMemory {
  int answer = kNoAnswer;
};

inline CodeUpdateMemory& codeUpdateMemory() { return remembered<CodeUpdateMemory>(); }

}  // namespace gisexport::planning
