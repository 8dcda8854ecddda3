// The handler of the slide import; its name stands in layer/commands.cpp.
#pragma once

namespace layer {

void SlidInCmd();

}  // namespace layer
