// The handler of ReadExcel; its name and flags stand in text/commands.cpp.
#pragma once

namespace text {

void ReadExcel();

}  // namespace text
