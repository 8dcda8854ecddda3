// The handlers of the shape-font commands; their names and flags stand in text/commands.cpp.
#pragma once

#include "text/common/common_prompts.h"

namespace text {

void ShxToPln();
void ShxToShp();

}  // namespace text
