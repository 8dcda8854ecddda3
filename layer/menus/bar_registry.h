// The bars' registry values (product key, decimal text).
#pragma once

namespace layer {

int readBarValue(const wchar_t* name, int absent);
void writeBarValue(const wchar_t* name, int value);

}  // namespace layer
