// A file chooser asked on the command line: what commands do while FILEDIA is 0.
#pragma once

#include "host/win/file_chooser.h"

// False while FILEDIA is 0 (every script): choosers then ask on the command line.
bool pxaFileDialogsOn();

// "\nEnter name of Excel file to save <balance.xlsx>: ": what the request asks for (its prompt
// name, else its title, else the kind its first filter names) and the initial name it offers.
CString pxaFileNamePrompt(const FileChooserRequest& request);

// Asks on the command line and fills request.chosen. Enter takes the offered name; quotes and
// blanks around a name go; several names, quoted where they hold blanks, when the request allows
// them. False when cancelled or nothing is given, when a file to open is missing (that prints
// "\nCannot find NAME." and fails the command), and when a file to save is there, the request
// asks before replacing it (OFN_OVERWRITEPROMPT) and the answer is not Yes.
bool pxaAskFileNameOnCommandLine(FileChooserRequest& request);
