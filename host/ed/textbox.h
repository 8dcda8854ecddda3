// The box a text takes, asked by its description.
#pragma once

#include "host/rx/resbuf.h"

// The box of the text described by its groups (1 the text, 40 height, 41 width factor, 7 the
// style's name; others are read past) in the working drawing: p1 its lower-left and p2 its
// upper-right corner, relative to its insertion point and along its baseline. RTNORM; RTERROR
// without a text, or for a style the drawing lacks.
int acedTextBox(const resbuf* ent, ads_point p1, ads_point p2);
