// The handler of the terrain section; its name and flags stand in text/commands.cpp.
#pragma once

namespace text {

void DxSect();

}  // namespace text
