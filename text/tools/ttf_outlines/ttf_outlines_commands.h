// The handler of ttfpline; its name and flags stand in text/commands.cpp.
#pragma once

#include "text/common/common_prompts.h"

namespace text {

void ttfpline();

}  // namespace text
