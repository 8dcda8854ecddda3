// The handlers of the number, text and elevation tools; their names and flags stand in
// object/commands.cpp.
#pragma once

namespace object {

void addtxt();
void myscale();
void chgbg();
void SjBgbyTxt();
void dimoutbg();
void diminbg();
void inscrk();

}  // namespace object
