// Modeless windows post their work to the command line through this hook; the command line
// registers the function that takes the text.
#pragma once
#include "host/win/window.h"

using CommandLinePoster = void (*)(LPCTSTR text);

// Registers the command line's taker of posted text (null removes it); answers the one before.
CommandLinePoster setCommandLinePoster(CommandLinePoster poster);
// Posts command text; FALSE when no command line has registered.
BOOL postToCommandLine(LPCTSTR text);
