// The layer module's commands in registration order: the one place where their names stand.
// Each area declares its handlers in its <area>_commands.h.
#include "layer/commands.h"

#include "layer/blocks/blocks_commands.h"
#include "layer/coords/coords_commands.h"
#include "layer/layers/layers_commands.h"
#include "layer/library/library_commands.h"
#include "layer/menus/menus_commands.h"
#include "layer/query/query_commands.h"
#include "layer/slides/slides_commands.h"
#include "layer/sysvars/sysvars_commands.h"
#include "layer/tools/tools_commands.h"
#include "layer/views/views_commands.h"

namespace layer {
namespace {

// One row a line, so that rows of different areas merge line by line.
// clang-format off
constexpr PxaCommandRow kCommands[] = {
    {L"setlay", &SetLayCmd, 0},
    {L"offlay", &OffLayCmd, 0},
    {L"frzlay", &FrzLayCmd, 0},
    {L"chglay", &ChgLayCmd, 0},
    {L"dellay", &DelLayCmd, 0},
    {L"onelay", &OneLayCmd, 0},
    {L"chbyclr", &ChByClrCmd, 0},
    {L"getobjclr", &GetObjClrCmd, 0},
    {L"alllayon", &AllLayOnCmd, 0},
    {L"alllayoff", &AllLayOffCmd, 0},
    {L"alllayfz", &AllLayFzCmd, 0},
    {L"alllayth", &AllLayThCmd, 0},
    {L"resetvar", &ResetVarCmd, 0},
    {L"cmpvar", &CmpVarCmd, 0},
    {L"laydlg", &LayDlgCmd, 0},
    {L"ctc", &CtcCmd, 0},
    {L"slidin", &SlidInCmd, 0},
    {L"cszbcvt", &CszbcvtCmd, 0},
    {L"entinfo", &EntInfoCmd, 0},
    {L"M_View3dParm", &View3dParmCmd, 0},
    {L"view3d", &View3dCmd, 0},
    {L"showdock", &ShowDockCmd, 0},
    {L"tavron", &ShowDockCmd, 0},
    {L"blkaddent", &BlkAddEntCmd, 0},
    {L"blkdelent", &BlkDelEntCmd, 0},
    {L"delshort", &DelShortCmd, 0},
    {L"allz0", &AllZ0Cmd, 0},
    {L"arxchk", &ArxChkCmd, 0},
    {L"boundbox", &BoundBoxCmd, 0},
    {L"merglay", &MergLayCmd, 0},
    {L"layerorder", &LayerOrderCmd, 0},
    {L"ListBlk", &ListBlkCmd, 0},
    {L"mklaydlg", &MakeLayDlgCmd, 0},
    {L"FileDlgBar", &FileDlgBarCmd, 0},
    {L"SetYDlayOff", &SetYDlayOffCmd, 0},
    {L"Ld1", &Ld1Cmd, 0},
    {L"uld1", &Uld1Cmd, 0},
    {L"AddPxaMenu", &AddPxaMenuCmd, 0},
    {L"blkMovEnt", &BlkMovEntCmd, 0},
    {L"blkOutEnt", &BlkOutEntCmd, 0},
    {L"TavronView", &TavronViewCmd, 0},
    {L"LayerOut", &LayerOutCmd, 0},
};
// clang-format on

}  // namespace

std::span<const PxaCommandRow> commandTable() { return kCommands; }

}  // namespace layer
