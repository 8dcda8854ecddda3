// The handlers of the drawing aids; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

void instblk();
void roadarea();
void mirdim();
void make3d();
void enumdict();
void TreeCount();
void ZBDataIn();
void drwback();
void drwfront();

}  // namespace text
