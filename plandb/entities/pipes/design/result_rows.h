// The result rows of the designs: one row of text cells per segment, appended in segment order.
// A number that is no finite value leaves its cell empty.
#pragma once

#include <span>

#include "host/win/arrays.h"
#include "plandb/entities/pipes/pipe_run.h"

namespace plandb::pipes {

inline constexpr int kGravityRowCells = 20;
inline constexpr int kSupplyRowCells = 11;

void appendRainRows(const RunRecord& run, int formula, std::span<const double> params,
                    CStringArray& rows);
void appendSewageRows(const RunRecord& run, bool combined, CStringArray& rows);
void appendSupplyRows(const RunRecord& run, CStringArray& rows);

}  // namespace plandb::pipes
