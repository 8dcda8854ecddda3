// The object module's command table.
#pragma once

#include <span>

#include "host/ed/command_tables.h"

namespace object {

// The command group every row is added to.
inline constexpr const wchar_t* kCommandGroup = L"MYOBJECT_CMD";

// All rows in registration order.
std::span<const PxaCommandRow> fullCommandTable();
// The rows that have a handler, in registration order: the rows added.
std::span<const PxaCommandRow> commandTable();

}  // namespace object
