// The handler of the land-cover command; its name stands in text/commands.cpp.
#pragma once

namespace text {

void Dixinhatch();

}  // namespace text
