// Handlers of the parcel check commands, and the close operation of its dialog.
#pragma once

namespace rgix {

class CLandCheckDlg;

// Opens the parcel check dialog unless it is open.
void LandCheck();
// Runs the action recorded by the open parcel check dialog.
void LandCheckParm();

// Destroys the open parcel check dialog (at unload, and by its Cancel and close box).
void M_CloseLandCheckDlg();
// Called once the dialog's window is gone: the module lets go of it.
void M_LandCheckDlgDestroyed(CLandCheckDlg* dialog);
// The open dialog, or null.
CLandCheckDlg* M_LandCheckDlg();

}  // namespace rgix
