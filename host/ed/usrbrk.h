// User break: the user asks a long operation to stop.
#pragma once

// 1 once after the user asked to stop: an Escape or "*cancel*" waiting as the next answer of the
// input (it is taken), or Ctrl-C at the terminal since the last call; else 0.
int acedUsrBrk();

// Makes Ctrl-C at the terminal a user break instead of ending the program (the host program
// calls it when it reads from the terminal).
void pxaCatchUserBreak();

// Takes a Ctrl-C at the terminal since the last look (the terminal's line editor cancels the
// line with it); false when there was none.
bool pxaTakeInterrupt();

// A user break as Ctrl-C makes one: the window's Cancel of a long operation.
void pxaRequestUserBreak();
