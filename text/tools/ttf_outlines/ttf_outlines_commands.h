// The handler of ttfpline; its name and flags stand in text/commands.cpp.
#pragma once

namespace text {

void ttfpline();

}  // namespace text
