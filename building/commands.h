// The building module's command table.
#pragma once

#include <span>

#include "host/ed/command_tables.h"

namespace building {

// The command group every row is added to.
inline constexpr const wchar_t* kCommandGroup = L"WIPEOUT_CMD";

// The module's whole table in registration order, the rows still waiting for their handler (no
// handler yet) included.
std::span<const PxaCommandRow> fullCommandTable();
// The rows that are registered: those of the whole table that have a handler, in its order.
std::span<const PxaCommandRow> commandTable();

}  // namespace building
