// The small drawing work of the sheet drawings: base areas on storey-count blocks and the
// earthwork table.
#pragma once

#include "host/base/cstring.h"
#include "host/win/arrays.h"

namespace rgix {

// The drawing file and block of the earthwork table.
inline constexpr const wchar_t* kEarthworkDrawing = L"土石方表.dwg";
inline constexpr const wchar_t* kEarthworkBlock = L"土石方表";
// The table's fixed scale factor.
inline constexpr double kEarthworkScale = 2.0;

// Lets the user select storey-count blocks and gives each the area as xdata "m_area" ("%.2f"),
// its colour then by layer; true when at least one block took it.
int M_SetBaseArea(double area);

// The 50 tag and value pairs of the earthwork table (eight set, the rest empty) for the total
// fill, the total cut and the loose-soil coefficient in percent.
void earthworkPairs(double fill, double cut, double looseSoil, CStringArray& tags,
                    CStringArray& values);
// Inserts the earthwork table with its attributes filled and lets the user place it (a cancelled
// placement erases it); 1 once it was in the drawing, 0 when the block is not to be had.
int M_InsertEarthworkTable(const CStringArray& tags, const CStringArray& values, double scale);

}  // namespace rgix
