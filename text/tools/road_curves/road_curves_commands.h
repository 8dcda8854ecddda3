// The handlers of the road-curve commands; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

void dimrdprm();
void dlpm();

}  // namespace text
