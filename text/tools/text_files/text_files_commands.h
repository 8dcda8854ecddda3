// The handlers of the text file and text repair commands; their names and flags stand in
// text/commands.cpp.
#pragma once

namespace text {

void textin();
void textout();
void unicode();
void findtxt();
void chgtomtxt();
void addundln();

}  // namespace text
