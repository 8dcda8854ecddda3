// The handler of UserPrmFile; its name and flags stand in text/commands.cpp.
#pragma once

namespace text {

void UserPrmFile();

}  // namespace text
