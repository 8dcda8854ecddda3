// The layer module's command table.
#pragma once

#include <span>

#include "host/ed/command_tables.h"

namespace layer {

// The command group every row is added to.
inline constexpr const wchar_t* kCommandGroup = L"LAYER_CMD";

// The rows in registration order.
std::span<const PxaCommandRow> commandTable();

}  // namespace layer
