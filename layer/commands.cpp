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
    {L"setlay", &SetLayCmd, 0, L"Makes the layer of a picked object current.", kSetLayPrompts},
    {L"offlay", &OffLayCmd, 0, L"Turns off the layer of a picked object.", kOffLayPrompts},
    {L"frzlay", &FrzLayCmd, 0, L"Freezes the layer of a picked object.", kFrzLayPrompts},
    {L"chglay", &ChgLayCmd, 0, L"Puts selected objects on the layer of a picked object.", kChgLayPrompts},
    {L"dellay", &DelLayCmd, 0, L"Erases every object on the layer of a picked object.", kDelLayPrompts},
    {L"onelay", &OneLayCmd, 0, L"Turns off all layers but a selection's; run again to restore.", kOneLayPrompts},
    {L"chbyclr", &ChByClrCmd, 0, L"Puts every object on a layer named for its colour number.", kChByClrPrompts},
    {L"getobjclr", &GetObjClrCmd, 0, L"Prints the colour number of a picked object.", kGetObjClrPrompts},
    {L"alllayon", &AllLayOnCmd, 0, L"Turns every layer on.", kAllLayOnPrompts},
    {L"alllayoff", &AllLayOffCmd, 0, L"Turns every layer off.", kAllLayOffPrompts},
    {L"alllayfz", &AllLayFzCmd, 0, L"Freezes every layer.", kAllLayFzPrompts},
    {L"alllayth", &AllLayThCmd, 0, L"Thaws every layer.", kAllLayThPrompts},
    {L"resetvar", &ResetVarCmd, 0, L"Sets the system variables that SysVarSet.dat lists."},
    {L"cmpvar", &CmpVarCmd, 0, L"Records the SysVarCom.dat variables, then reports or restores.", kCmpVarPrompts},
    {L"laydlg", &LayDlgCmd, 0, L"Edits the standard layer table layerParm.dat."},
    {L"ctc", &CtcCmd, 0, L"Puts selected objects on the current layer.", kCtcPrompts},
    {L"slidin", &SlidInCmd, 0, L"Turns a slide file into lines and solids."},
    {L"cszbcvt", &CszbcvtCmd, 0, L"Converts a point between the local grid and the zone grids.", kCszbcvtPrompts},
    {L"entinfo", &EntInfoCmd, 0, L"Query state: running snaps off and a large cursor until Enter."},
    {L"M_View3dParm", &View3dParmCmd, 0, L"Runs what the 3D view dialog's buttons ask."},
    {L"view3d", &View3dCmd, 0, L"Opens the 3D view dialog (viewpoints, styles, sun and sky)."},
    {L"showdock", &ShowDockCmd, 0, L"Shows or hides the main menu bar or the screen menu.", kShowDockPrompts},
    {L"tavron", &ShowDockCmd, 0, L"Shows or hides the main menu bar or screen menu, as showdock.", kShowDockPrompts},
    {L"blkaddent", &BlkAddEntCmd, 0, L"Adds selected objects to the block of a picked reference.", kBlkAddEntPrompts},
    {L"blkdelent", &BlkDelEntCmd, 0, L"Erases a picked member of a block.", kBlkDelEntPrompts},
    {L"delshort", &DelShortCmd, 0, L"Erases curves no longer than a given length.", kDelShortPrompts},
    {L"allz0", &AllZ0Cmd, 0, L"Moves curves, texts, hatches and dimensions onto elevation 0.", kAllZ0Prompts},
    {L"arxchk", &ArxChkCmd, 0, L"Lists, records or compares the registered commands.", kArxChkPrompts},
    {L"boundbox", &BoundBoxCmd, 0, L"Draws the box round a selection and prints its size.", kBoundBoxPrompts},
    {L"merglay", &MergLayCmd, 0, L"Moves every object of one layer onto another and purges it."},
    {L"layerorder", &LayerOrderCmd, 0, L"Sets the drawing order of layers, kept in orderParm.dat."},
    {L"ListBlk", &ListBlkCmd, 0, L"Lists the members of a picked block.", kListBlkPrompts},
    {L"mklaydlg", &MakeLayDlgCmd, 0, L"Makes layers chosen from the standard layer table."},
    {L"FileDlgBar", &FileDlgBarCmd, 0, L"Opens the drawing-file library bar."},
    {L"SetYDlayOff", &SetYDlayOffCmd, 0, L"Turns the land-use layers off, and back on."},
    {L"Ld1", &Ld1Cmd, 0, L"Loads (or reloads) a module chosen by file name."},
    {L"uld1", &Uld1Cmd, 0, L"Unloads the module that Ld1 loaded last."},
    {L"AddPxaMenu", &AddPxaMenuCmd, 0, L"Toggles the quick menu on the host's menu bar."},
    {L"blkMovEnt", &BlkMovEntCmd, 0, L"Moves a picked member of a block.", kBlkMovEntPrompts},
    {L"blkOutEnt", &BlkOutEntCmd, 0, L"Takes a picked member out of its block.", kBlkOutEntPrompts},
    {L"TavronView", &TavronViewCmd, 0, L"Opens the product's web page in the browser."},
    {L"LayerOut", &LayerOutCmd, 0, L"Writes the layer table to a workbook."},
};
// clang-format on

}  // namespace

// The span looks straight into kCommands, which lives as long as the module is loaded, so a caller
// may keep it without copying but cannot change a row through it. Its length comes from the array
// itself: a row added to the table needs no count changed elsewhere. Rows that stop after the
// description, such as resetvar, leave their prompts at the default, so code that walks the rows
// must cope with a command that names none. A handler may stand in several rows: showdock and
// tavron both run ShowDockCmd with the same prompts, so a handler does not identify a row.
std::span<const PxaCommandRow> commandTable() { return kCommands; }

}  // namespace layer
