// The regulatory module's command table.
#pragma once

#include <span>

#include "host/ed/command_tables.h"

namespace rgix {

// The command group every row is added to.
inline constexpr const wchar_t* kCommandGroup = L"RGIX_CMD";

// The rows in registration order.
std::span<const PxaCommandRow> commandTable();

}  // namespace rgix
