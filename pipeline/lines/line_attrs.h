// Changing one attribute of every selected power or telecom line, the first line's value offered.
#pragma once

namespace pipeline {

// The attribute of the index (0 to 16): asked with the first selected line's value as default
// (a flag's opposite, so Enter toggles it) and written to every selected line. 1 when written.
int M_ChgPowerAttr(int index);
int M_ChgTelecAttr(int index);

}  // namespace pipeline
