// The handlers of the old-version conversion commands; their names and flags stand in
// rgix/commands.cpp.
#pragma once

namespace rgix {

void CvtOldHatch();
void SetHtchAttDlgParm();
void LandFromRgix();

}  // namespace rgix
