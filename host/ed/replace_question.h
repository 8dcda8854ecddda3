// The question every command asks before it writes over a file that is there: the same words in
// the terminal and in scripts, where the next line answers it.
#pragma once

#include <string>

// True when nothing is at `path`, or when the planner answers Yes to
// "\nPATH already exists. Replace it? [Yes/No] <N>: "; Enter, No and a cancel keep the file.
// Another answer is asked again at the terminal; in a script it stops the script at its line
// (the lines after it are not taken as answers) and the file is kept.
bool pxaMayReplaceFile(const std::wstring& path);
