// What the watermark command remembers from the module's load to its unload: the values of the
// last lock, shown again the next time (never the password).
#pragma once

#include "host/base/cstring.h"
#include "pxa/module_state.h"

namespace pxa {

struct WatermarkMemory {
  unsigned long color = 0xC0C0C0;  // 192, 192, 192; red in the low byte
  int noPrint = 1;
  int protect = 0;  // 隐藏水印
  double textHeight = 3.5;
  int validNum = 0;
  CString issueText, markText, projName, projType, corpName, corpCode, remark, paperName, stage;
};

inline WatermarkMemory& watermarkMemory() { return remembered<WatermarkMemory>(); }

}  // namespace pxa
