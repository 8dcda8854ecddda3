// Commands of the setback lines.
#pragma once

namespace rgix {

// Opens the setback-line panel.
void GetBackLine();
// Runs the panel's last action in command context; nothing without a panel.
void BackLineParm();

}  // namespace rgix
