// The three groups of the setback distance table as the panel and the settings dialog lay them
// out: a control per table entry, numbered from a base by the entry's place.
#pragma once

#include <vector>

#include "host/win/dialog.h"

namespace rgix {

// The place of table entry `index` (0 to 21) among the controls: base + place is its control.
int setbackControlPlace(int index);

// The groups with their heads, row labels and one control of `kind` per entry from `base`;
// `residentialTitle` and `otherTitle` name the two boundary groups.
std::vector<ControlTemplate> setbackTableControls(ControlKind kind, int base,
                                                  const wchar_t* residentialTitle,
                                                  const wchar_t* otherTitle);

}  // namespace rgix
