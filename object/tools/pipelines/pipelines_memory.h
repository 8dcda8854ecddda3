// What the pipeline commands keep while the module is loaded.
#pragma once

#include <array>

#include "host/base/cstring.h"
#include "object/module_state.h"
#include "object/tools/pipelines/pipe_kinds.h"

namespace object {

struct PipelinesMemory {
  PipelinesMemory() {
    for (int kind = 0; kind < kPipeKinds; ++kind) {
      letters[std::size_t(kind)] = kPipeKindTable[std::size_t(kind)].letters;
      labels[std::size_t(kind)] = kPipeKindTable[std::size_t(kind)].label;
    }
  }
  int choice = 2;        // 0 linetype setting, 1 existing lines, 2 planned lines
  int textLinetype = 0;  // 1: the letters as a text linetype
  std::array<CString, kPipeKinds> letters;
  std::array<CString, kPipeKinds> labels;  // after the kind's case rule
  int drainOption = 0;
  int powerOption = 0;
};

inline PipelinesMemory& pipelinesMemory() { return remembered<PipelinesMemory>(); }

}  // namespace object
