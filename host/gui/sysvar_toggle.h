// Switches bound to bits of a system variable (the status bar's and the tool bar's): whether one
// is on, and the variable's value after a switch.
#pragma once

// Bits that, when set, mean off: OSMODE's 16384 suspends the running snaps.
constexpr int kOsnapSuspended = 16384;

// On when the bits are set, or for OSMODE's 16384 when it is clear and a mode is chosen.
bool pxaSysVarBitsOn(const wchar_t* name, int bits);
// The variable's value with the bits flipped; running snaps switched on with no mode chosen take
// the usual ones.
int pxaSysVarFlipped(const wchar_t* name, int bits);
