// The handler of the orthogonal outline command; its name stands in text/commands.cpp.
#pragma once

namespace text {

void OrthoPline();

}  // namespace text
