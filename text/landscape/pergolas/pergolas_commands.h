// The handler of the pergola command; its name stands in text/commands.cpp.
#pragma once

namespace text {

void MkHuaJia();

}  // namespace text
