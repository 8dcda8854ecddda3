// The road information table.
#pragma once

namespace rgix {

void RdOutGrid();

}  // namespace rgix
