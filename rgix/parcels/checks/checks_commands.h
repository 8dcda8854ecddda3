// Handlers of the parcel check commands, and the close operation of its dialog.
#pragma once

namespace rgix {

class CLandCheckDlg;

// Opens the parcel check dialog unless it is open.
void LandCheck();
// Runs the action recorded by the open parcel check dialog.
void LandCheckParm();

// Destroys the parcel check dialog (at unload).
void M_CloseLandCheckDlg();
// The open dialog, or null.
CLandCheckDlg* M_LandCheckDlg();

}  // namespace rgix
