// The handler of Fan2Jian; its name and flags stand in text/commands.cpp.
#pragma once

namespace text {

void Fan2Jian();

}  // namespace text
