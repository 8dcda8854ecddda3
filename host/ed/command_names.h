// The names a user can type at the command prompt: host commands, module commands and aliases;
// for Tab completion, HELP and the suggestions after an unknown command.
#pragma once

#include <string>
#include <vector>

// Every command name, host and module, in upper case and alphabetical order, each once.
std::vector<std::wstring> pxaAllCommandNames();
// Names close to a mistyped one (the same but for a letter or two, or starting with it), nearest
// first, at most `limit`.
std::vector<std::wstring> pxaCloseCommandNames(const std::wstring& typed, std::size_t limit = 5);
// Prints "Unknown command "NAME"." with the close names the user may have meant.
void pxaReportUnknownCommand(const std::wstring& name);
