// The module's command table.
#pragma once

#include <span>

#include "host/ed/command_tables.h"

namespace vexo {

// The command group every row is added to.
inline constexpr const wchar_t* kCommandGroup = L"VEXO_CMD";

// The module's whole table of 47 rows in registration order.
std::span<const PxaCommandRow> fullCommandTable();
// The rows that are registered: those of the whole table that have a handler, in its order.
std::span<const PxaCommandRow> commandTable();

}  // namespace vexo
