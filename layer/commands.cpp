// The layer module's commands in registration order: the one place where their names stand.
// Each area declares its handlers in its <area>_commands.h.
#include "layer/commands.h"

#include "layer/layers/layers_commands.h"
#include "layer/menus/menus_commands.h"
#include "layer/query/query_commands.h"
#include "layer/sysvars/sysvars_commands.h"

namespace layer {
namespace {

constexpr PxaCommandRow kCommands[] = {
    {L"resetvar", &ResetVarCmd, 0},   {L"cmpvar", &CmpVarCmd, 0},     {L"laydlg", &LayDlgCmd, 0},
    {L"entinfo", &EntInfoCmd, 0},     {L"showdock", &ShowDockCmd, 0}, {L"tavron", &ShowDockCmd, 0},
    {L"mklaydlg", &MakeLayDlgCmd, 0},
};

}  // namespace

std::span<const PxaCommandRow> commandTable() { return kCommands; }

}  // namespace layer
