// The handler of the text table command; its name and flags stand in text/commands.cpp.
#pragma once

namespace text {

void editxt();

}  // namespace text
