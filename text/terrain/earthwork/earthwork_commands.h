// The handler of the earthwork; its name and flags stand in text/commands.cpp.
#pragma once

namespace text {

void DixinVol();

}  // namespace text
