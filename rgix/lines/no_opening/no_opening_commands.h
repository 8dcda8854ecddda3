// Handlers of the no-opening line commands, and the operations of their panel.
#pragma once

class CWnd;

namespace rgix {

class CExitLineDlg;

// Opens the no-opening line panel.
void MakeNoOutLn();
// Runs the action recorded by the open panel; nothing without one.
void ExitLineParm();

// Shows the panel unless it exists.
void M_ShowExitLineDlg();
// Destroys the panel; 1 when none is left.
int M_DestroyExitLineDlg();
// The open panel, or null.
CExitLineDlg* M_ExitLineDlg();

}  // namespace rgix
