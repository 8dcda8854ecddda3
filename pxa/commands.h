// The main module's command table.
#pragma once

#include <span>

#include "host/ed/command_tables.h"

namespace pxa {

// The command group every row is added to.
inline constexpr const wchar_t* kCommandGroup = L"PXA_CMD";

// All 52 rows in registration order: the 50 gated by the version check, then the 2 that are
// always added.
std::span<const PxaCommandRow> fullCommandTable();
// How many rows of the whole table the version check gates (the first ones).
inline constexpr std::size_t kGatedRows = 50;
// The rows that are added (those with a handler), in the table's order.
std::span<const PxaCommandRow> commandTable();
// The same split by the version check: the gated rows with a handler, then the others.
std::span<const PxaCommandRow> gatedCommands();
std::span<const PxaCommandRow> alwaysCommands();

}  // namespace pxa
