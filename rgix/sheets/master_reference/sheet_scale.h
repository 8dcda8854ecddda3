// The sheet scale of the drawing: the xrecord `TuzeScale`, the denominator as decimal text.
#pragma once

namespace rgix {

// The stored scale, or `fallback` when the drawing has none.
int M_GetTuzeScale(int fallback);
// Stores the scale as "%d" text.
void M_SetTuzeScale(int scale);

}  // namespace rgix
