// The handler of the text writer command; its name and flags stand in text/commands.cpp.
#pragma once

namespace text {

void mmtext();

}  // namespace text
