// The object module's command table.
#pragma once

#include <span>

#include "host/ed/command_tables.h"

namespace object {

// The command group every row is added to.
inline constexpr const wchar_t* kCommandGroup = L"MYOBJECT_CMD";

// The rows in registration order.
std::span<const PxaCommandRow> commandTable();

}  // namespace object
