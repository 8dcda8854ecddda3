// The module's commands in registration order: the one place where their names stand. Each area
// declares its handlers in its <area>_commands.h.
#include "vexo/commands.h"

#include <vector>

#include "vexo/checks/audit/audit_commands.h"
#include "vexo/checks/earthwork/earthwork_commands.h"
#include "vexo/furniture/frames/frames_commands.h"
#include "vexo/furniture/images/images_commands.h"
#include "vexo/furniture/legends/legends_commands.h"
#include "vexo/furniture/library/block_icon_commands.h"
#include "vexo/furniture/quick_menu/quick_menu_commands.h"
#include "vexo/furniture/slides/slides_commands.h"
#include "vexo/furniture/utilities/utilities_commands.h"

namespace vexo {
namespace {

// One row a line, so that rows of different areas merge line by line.
// clang-format off
constexpr PxaCommandRow kCommands[] = {
    {L"mypurge", &mypurge, 0, L"Purges the drawing of unreferenced named objects."},
    {L"tukuan", &tukuan, 0, L"Draws a sheet frame with its title and countersign blocks."},
    {L"hzbw", &hzbw, 0, L"Marks and labels the coordinate grid inside a frame.", kHzbwPrompts},
    {L"tuqian", &tuqian, 0, L"Edits the fields of a title block.", kTuqianPrompts},
    {L"vexo", &vexo, 0, L"Opens the block library browser."},
    {L"inall", &inall, 0, L"Inserts every drawing of a folder as a block."},
    {L"mktuli", &mktuli, 0, L"Draws a legend."},
    {L"chgucs", &chgucs, 0, L"Turns the user coordinate system to a picked line.", kChgucsPrompts},
    {L"imgpath", &imgpath, ACRX_CMD_USEPICKSET, L"Changes the folder of raster images.", kImgpathPrompts},
    {L"instimg", &instimg, 0, L"Inserts raster image files."},
    {L"loadimg", &loadimg, 0, L"Shows selected raster images.", kLoadimgPrompts},
    {L"unldimg", &unldimg, 0, L"Hides selected raster images.", kUnldimgPrompts},
    {L"copyimg", &copyimg, 0, L"Copies the image files of selected raster images.", kCopyimgPrompts},
    {L"clipimg", &clipimg, 0, L"Clips a raster image by a window or a polygon.", kClipimgPrompts},
    {L"adjimg", &adjimg, 0, L"Corrects a raster image by two points.", kAdjimgPrompts},
    {L"adjimg3p", &adjimg3p, 0, L"Corrects a raster image by three points.", kAdjimg3pPrompts},
    {L"mnudlg", &mnudlg, 0, L"Opens the quick-menu builder."},
    {L"tfcs", &tfcs, 0, L"Prints the cut and fill of one grid square from four picked difference texts.", kTfcsPrompts},
    {L"tfgrid", &tfgrid, 0, L"Lays out the earthwork grid over a red line or a rectangle.", kTfgridPrompts},
    {L"tfxzbg", &tfxzbg, 0, L"Enters current elevations node after node."},
    {L"tfsjbg", &tfsjbg, 0, L"Enters design elevations node after node."},
    {L"tfcal", &tfcal, 0, L"Computes cut and fill over the earthwork grid.", kTfcalPrompts},
    {L"tftj", &tftj, 0, L"Tabulates earthwork totals by row or column.", kTftjPrompts},
    {L"tfchgtxt", &tfchgtxt, 0, L"Adds a value to selected number texts.", kTfchgtxtPrompts},
    {L"tfgetnum", &tfgetnum, 0, L"Reports the grid's corner, spacing and counts."},
    {L"tfinxz", &tfinxz, 0, L"Reads current elevations from a csv file."},
    {L"tfinsj", &tfinsj, 0, L"Reads design elevations from a csv file."},
    {L"tfoutxz", &tfoutxz, 0, L"Writes current elevations to a csv file."},
    {L"tfoutsj", &tfoutsj, 0, L"Writes design elevations to a csv file."},
    {L"tfxzbgs", &tfxzbgs, 0, L"Enters current elevations at picked points."},
    {L"tfsjbgs", &tfsjbgs, 0, L"Enters design elevations at picked points."},
    {L"autogetxz", &autogetxz, 0, L"Takes current elevations from the terrain."},
    {L"autogetsj", &autogetsj, 0, L"Takes design elevations from the terrain."},
    {L"insfmg", &insfmg, 0, L"Inserts the wind rose."},
    {L"InsScale", &InsScale, 0, L"Inserts the scale bar."},
    {L"mkSlide", &mkSlide, 0, L"Opens the slide library window."},
    {L"mkhtch", &mkhtch, 0, L"Opens the paving-hatch chooser."},
    {L"ntfgrid", &ntfgrid, 0, L"Fills a parcel boundary with earthwork cells.", kNtfgridPrompts},
    {L"ntf", &ntf, 0, L"Inserts one earthwork cell and prints its figures.", kNtfPrompts},
    {L"ChgTfXzBg", &ChgTfXzBg, 0, L"Changes current elevations at earthwork cell corners."},
    {L"ChgTfSjBg", &ChgTfSjBg, 0, L"Changes design elevations at earthwork cell corners."},
    {L"MakeTFMesh", &MakeTFMesh, 0, L"Builds the earthwork surface mesh.", kMakeTFMeshPrompts},
    {L"mkblkIcon", &mkblkIcon, 0, L"Makes block icons."},
    {L"AuditChk", &AuditChk, 0, L"Opens the drawing-check window."},
    {L"LeastSqu", &LeastSqu, 0, L"Fits the design surface by least squares."},
    {L"checkTufang", &checkTufang, 0, L"Checks the earthwork against the red-line area."},
    {L"gggg", &gggg, 0, L"Draws the image tile grid.", kGgggPrompts},
};
// clang-format on

}  // namespace

// The span looks straight into the constant array, so it stays valid for the whole run and costs
// no copy. Row order is registration order, so moving a row changes it. A new row also changes the
// count of 47 that the header states. The imgpath row is the only one with a flag:
// ACRX_CMD_USEPICKSET lets the command work on objects selected before it was started. Rows that
// end after their description leave the prompts at their default value.
std::span<const PxaCommandRow> fullCommandTable() { return kCommands; }

// Leaves out rows without a handler and keeps the order of the rest, so an index into this table
// need not match the same index in fullCommandTable. Look rows up by name when going from one
// table to the other.
std::span<const PxaCommandRow> commandTable() {
  // Filtering needs storage of its own, and the static gives it a life beyond the call; with a
  // plain local the returned span would dangle. The vector is built on the first call, and the
  // language makes that initialization happen once even with several threads. Later calls skip the
  // filter and return the same rows. It is const, so nothing can resize it and move the elements
  // away from under a span handed out earlier.
  static const std::vector<PxaCommandRow> built = pxaRowsWithHandlers(kCommands);
  // The vector turns into a span, a pointer and a length, without copying rows. The caller owns
  // nothing and may keep the span until the program's statics are destroyed. These elements are
  // separate from those of kCommands, so comparing row addresses between the two tables does not
  // work.
  return built;
}

}  // namespace vexo
