// Asking a file name on the command line, as the file commands do with FILEDIA 0.
#pragma once

#include <string>

// The answer without surrounding blanks and quotes; false when the prompt was cancelled.
bool pxaAskFileName(const wchar_t* prompt, std::wstring& name);
