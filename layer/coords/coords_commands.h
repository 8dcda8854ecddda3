// The handler of the coordinate conversion; its name stands in layer/commands.cpp.
#pragma once

namespace layer {

void CszbcvtCmd();

}  // namespace layer
