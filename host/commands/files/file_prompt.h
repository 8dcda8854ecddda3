// Asking a file name on the command line, as the file commands do with FILEDIA 0, and telling
// why a file could not be used.
#pragma once

#include <string>

// The answer without surrounding blanks and quotes; false when the prompt was cancelled.
bool pxaAskFileName(const wchar_t* prompt, std::wstring& name);

// "\nCannot open plan.dwg: The file is not a drawing.": what could not be done, the file and why,
// in the one wording of every command that reads or writes a file the planner named.
void pxaTellFileFailure(const wchar_t* what, const std::wstring& file, const std::wstring& why);
