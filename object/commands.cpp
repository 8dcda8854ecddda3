// The object module's commands in registration order: the one place where their names stand.
// Each area declares its handlers in its <area>_commands.h.
#include "object/commands.h"

#include "object/road/cross_sections/cross_sections_commands.h"
#include "object/road/offsetting/offsetting_commands.h"

namespace object {
namespace {

// clang-format off
constexpr PxaCommandRow kCommands[] = {
    {L"rdofst", &rdofst, ACRX_CMD_MODAL,
     L"Gives road centre lines a new road code and offsets their edge and red lines."},
    {L"setwid", &setwid, ACRX_CMD_MODAL,
     L"Turns curves into road centre lines with a cross-section, and offsets their side lines."},
};
// clang-format on

}  // namespace

std::span<const PxaCommandRow> commandTable() { return kCommands; }

}  // namespace object
