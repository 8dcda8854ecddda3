// The regulatory module's commands in registration order: the one place where their names stand.
// Each area declares its handlers in its <area>_commands.h.
#include "rgix/commands.h"

#include "rgix/parcels/parcels_commands.h"

namespace rgix {
namespace {

constexpr PxaCommandRow kCommands[] = {
    {L"PxaDir", &PxaDir, ACRX_CMD_MODAL},
};

}  // namespace

std::span<const PxaCommandRow> commandTable() { return kCommands; }

}  // namespace rgix
