// The building module's commands in registration order: the one place where their names stand.
// Each area declares its handlers in its <area>_commands.h. A row without a handler waits for
// the area that will carry it and is not registered.
#include "building/commands.h"

#include <vector>

#include "building/conversion/conversion_commands.h"
#include "building/dimensions/dimensions_commands.h"
#include "building/drafting/drafting_commands.h"
#include "building/draworder/draworder_commands.h"
#include "building/editing/editing_commands.h"
#include "building/masks/masks_commands.h"
#include "building/placement/placement_commands.h"
#include "building/statistics/statistics_commands.h"

namespace building {
namespace {

// Each row holds the command name, its handler, a 0, a description and, where the command has
// them, its prompts; a row may stop after the description. Row order is registration order, so
// moving a row changes the order in both tables below. Every row has a handler at present, so both
// tables list the same commands; a row added with a null handler would show up in the full table
// alone. ChgFlrhgts and BudList share one prompt list, so an edit to that list reaches both.
constexpr PxaCommandRow kCommands[] = {
    {L"M_AddBudParm", &M_AddBudParm, 0, L"Runs what the building placement dialog's buttons ask."},
    {L"ChgBudType", &ChgBudType, 0, L"Changes the type of buildings.", kChgBudTypePrompts},
    {L"ChgFloor", &ChgFloor, 0, L"Changes the number of floors of buildings.", kChgFloorPrompts},
    {L"addbud", &addbud, 0, L"Opens the building placement dialog."},
    {L"tjarea", &tjarea, 0, L"Finds the buildings inside a red line and opens the indicator table.",
     kTjAreaPrompts},
    {L"M_TjAreaParm", &M_TjAreaParm, 0, L"Runs what the indicator table's buttons ask."},
    {L"exptukuan", &exptukuan, 0, L"Makes a drawing frame from its outer and inner lines.",
     kExptukuanPrompts},
    {L"mkpxatext", &mkpxatext, 0, L"Turns texts into bordered texts, or shows or hides borders.",
     kMkpxatextPrompts},
    {L"mkpxaline", &mkpxaline, 0, L"Opens the styled-line dialog."},
    {L"MakePxaLine", &MakePxaLine, 0, L"Runs what the styled-line dialog's buttons ask."},
    {L"MkWipeout", &MkWipeout, 0, L"Runs the host's wipeout command."},
    {L"TxtMask", &TxtMask, 0, L"Puts masks behind single-line texts.", kTxtMaskPrompts},
    {L"TukMask", &TukMask, 0, L"Masks the band of drawing frames.", kTukMaskPrompts},
    {L"MyBlkOrder", &MyBlkOrder, 0, L"Orders the entities inside block references.",
     kMyBlkOrderPrompts},
    {L"ContDim", &ContDim, 0, L"Places a chain of dimensions along one line."},
    {L"ChgBlankflrs", &ChgBlankflrs, 0, L"Changes the number of podium floors of buildings.",
     kChgBlankflrsPrompts},
    {L"ChgUnderflrs", &ChgUnderflrs, 0, L"Changes the number of underground floors of buildings.",
     kChgUnderflrsPrompts},
    {L"ChgFlrhgts", &ChgFlrhgts, 0, L"Lists the floor heights of a building for editing.",
     kSelectBuildingsPrompts},
    {L"ChgBudElev", &ChgBudElev, 0, L"Changes the base elevation of buildings.",
     kChgBudElevPrompts},
    {L"ChgBudLnWid", &ChgBudLnWid, 0, L"Changes the thick-line width of buildings.",
     kChgBudLnWidPrompts},
    {L"ChgBudOffset", &ChgBudOffset, 0, L"Changes the inner-line offset of buildings.",
     kChgBudOffsetPrompts},
    {L"ChgBudTxthgt", &ChgBudTxthgt, 0, L"Changes the label text height of buildings.",
     kChgBudTxthgtPrompts},
    {L"ChgBudColor", &ChgBudColor, 0,
     L"Changes the fill gradient's colours, angle or kind of buildings.", kChgBudColorPrompts},
    {L"ChgBudShadow", &ChgBudShadow, 0, L"Changes the shadow colour, angle or length of buildings.",
     kChgBudShadowPrompts},
    {L"BudList", &BudList, 0, L"Lists buildings in a table.", kSelectBuildingsPrompts},
    {L"ChgBugViewFlg", &ChgBugViewFlg, 0, L"Switches one display flag of buildings.",
     kChgBugViewFlgPrompts},
    {L"FromxgBuild", &FromxgBuild, 0, L"Converts site-plan buildings into buildings.",
     kFromxgBuildPrompts},
    {L"ChgMatName", &ChgMatName, 0, L"Changes the wall or flat-roof material of buildings.",
     kChgMatNamePrompts},
    {L"SetBudParm", &SetBudParm, 0, L"Opens the building defaults dialog."},
};

}  // namespace

// The span views the constant array without copying it. The array has static storage, so callers
// may keep the span for the whole run.
std::span<const PxaCommandRow> fullCommandTable() { return kCommands; }

// Filters the full table on the first call and hands out a view of that same result on every later
// call.
std::span<const PxaCommandRow> commandTable() {
  // Must stay static: the returned span points into this vector, and with an ordinary local it
  // would dangle as soon as the function returned. The language runs the initialisation once, even
  // if several threads make the first call together. Nothing may change the vector afterwards,
  // because a reallocation would invalidate spans already handed out.
  static const std::vector<PxaCommandRow> built = pxaRowsWithHandlers(kCommands);
  return built;
}

}  // namespace building
