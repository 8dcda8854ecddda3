// The handlers of the sheet boundary panel and the sheet layer settings; their names and flags
// stand in rgix/commands.cpp.
#pragma once

namespace rgix {

// The model tab, then the sheet boundary panel for paper-layout sheets.
void MakeStreetLine();
// The model tab, then the sheet boundary panel for sheet blocks.
void PxaVportSTLn();
// Runs what the open sheet boundary panel's last button asked for, in the panel's drawing.
void M_StreetLine();
// The layers each sheet viewport kind hides, edited in a dialog.
void TzLayOption();

}  // namespace rgix
