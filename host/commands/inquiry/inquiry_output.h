// What the inquiry commands share: storing their results in the system variables that keep them.
#pragma once

// Sets a read-only real variable that a command keeps its answer in (DISTANCE, AREA, PERIMETER).
void pxaKeepResult(const wchar_t* name, double value);
