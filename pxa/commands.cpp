// The main module's commands in registration order: the one place where their names stand.
// Each area declares its handlers in its <area>_commands.h.
#include "pxa/commands.h"

#include <vector>

#include "pxa/checks/data_check/data_check_commands.h"
#include "pxa/checks/drafting/drafting_dialogs.h"
#include "pxa/checks/facilities/facilities_commands.h"
#include "pxa/checks/layer_tools/layer_tools_commands.h"
#include "pxa/checks/polylines/polylines_commands.h"
#include "pxa/checks/road_info/road_info_commands.h"
#include "pxa/checks/road_stats/road_stats_commands.h"
#include "pxa/checks/scale/scale_commands.h"
#include "pxa/checks/sheet_tools/sheet_tools_commands.h"
#include "pxa/checks/watermark/watermark_commands.h"
#include "pxa/core/exchange/exchange_commands.h"
#include "pxa/core/images/images_commands.h"
#include "pxa/core/naming/naming_commands.h"
#include "pxa/core/plotting/plotting_commands.h"
#include "pxa/core/scanner/scanner_commands.h"
#include "pxa/core/sheetview/sheetview_commands.h"
#include "pxa/core/small_handlers/small_handlers_commands.h"
#include "pxa/core/startup/startup_commands.h"
#include "pxa/sunlight/rizhao/rizhao_commands.h"

namespace pxa {
namespace {

// One row a line, so that rows of different areas merge line by line.
// clang-format off
constexpr PxaCommandRow kCommands[] = {
    {L"ld", &ld, 0, L"Loads a module chosen in a file dialog, unloading it first when loaded."},
    {L"uld", &uld, 0, L"Unloads the module last loaded by ld."},
    {L"mnu", &mnu, 0, L"Reloads the system's menu file PXA.mnu."},
    {L"pxa", &mnu, 0, L"Reloads the system's menu file PXA.mnu, as mnu does."},
    {L"pxahlp", &pxahlp, 0, L"Opens the system's help file."},
    {L"guifan", &guifan, 0, L"Opens the planning-standard help file."},
    {L"DimArcLen", &DimArcLen, 0, L"Places an arc-length dimension.", kDimArcLenPrompts},
    {L"DrwCompass", &DrwCompass, 0, L"Places a north arrow."},
    {L"SetRdLength", &SetRdLength, 0, L"Builds road information lines from road centre lines.", kSetRdLengthPrompts},
    {L"RdParmGrid", &RdParmGrid, 0, L"Edits the road information of a road information line.", kRdParmGridPrompts},
    {L"RoadMiDu", &RoadMiDu, 0, L"Computes the road density of road information lines.", kRoadMiDuPrompts},
    {L"MulCurLen", &MulCurLen, 0, L"Measures and labels lengths.", kMulCurLenPrompts},
    {L"IndexNm", &IndexNm, 0, L"Inserts an index mark with its sheet and index numbers."},
    {L"HatchRoad", &HatchRoad, 0, L"Hatches road areas."},
    {L"PlnAddPt", &PlnAddPt, 0, L"Inserts a vertex into a polyline at the picked point.", kPlnAddPtPrompts},
    {L"Killacad", &Killacad, 0, L"Scans the drives for rogue start-up LISP files."},
    {L"SavePxaF", &SavePxaF, 0, L"Writes selected entities to an exchange file.", kSavePxaFPrompts},
    {L"LoadPxaF", &LoadPxaF, 0, L"Reads an exchange file into the drawing."},
    {L"TriPln", &TriPln, 0, L"Draws the triangulation of closed polylines.", kTriPlnPrompts},
    {L"RiZhao", &RiZhao, 0, L"Shows the sunlight-analysis panel."},
    {L"DoRiZhao", &DoRiZhao, 0, L"Carries out the operation chosen in the sunlight panel."},
    {L"PoduScale", &PoduScale, 0, L"Scales slope annotations and their arrows.", kPoduScalePrompts},
    {L"FlNameTool", &FlNameTool, 0, L"Opens the dialog of standard deliverable names."},
    {L"ColorRGB", &ColorRGB, 0, L"Prints the red, green and blue values of colour indexes.", kColorRGBPrompts},
    {L"Color256", &Color256, 0, L"Draws the colour index chart."},
    {L"InsertGXBlk", &InsertGXBlk, 0, L"Inserts pipeline facility blocks."},
    {L"RdDataInfo", &RdDataInfo, 0, L"Copies the road information lines' data onto the road centre lines."},
    {L"SetEntData", &SetEntData, 0, L"Shows the entity-data panel."},
    {L"mkSetEntData", &mkSetEntData, 0, L"Carries out the operation chosen in the entity-data panel."},
    {L"mypageScale", &mypageScale, 0, L"Sets a new drawing scale.", kMypageScalePrompts},
    {L"MyDimScale", &MyDimScale, 0, L"Scales dimensions or changes their text height.", kMyDimScalePrompts},
    {L"HatchOutLn", &HatchOutLn, 0, L"Draws the boundaries of all hatches."},
    {L"lldd", &lldd, 0, L"Prints the layer key and layer name of a picked entity.", kLlddPrompts},
    {L"ChgNormal", &ChgNormal, 0, L"Runs the land check.", kChgNormalPrompts},
    {L"mkTuZhiView", &mkTuZhiView, 0, L"Carries out the button pressed in the sheet-view window."},
    {L"TuZhiView", &TuZhiView, 0, L"Shows the sheet-view window."},
    {L"AllDataChk", &AllDataChk, 0, L"Checks the drawing's data by group.", kAllDataChkPrompts},
    {L"RevCurve", &RevCurve, 0, L"Reverses lines, polylines and arrow blocks.", kRevCurvePrompts},
    {L"DelLaynm", &DelLaynm, 0, L"Opens the layer purge dialog."},
    {L"DelPinepts", &DelPinepts, 0, L"Removes polyline vertices below a minimum angle.", kDelPineptsPrompts},
    {L"HtchRdSing", &HtchRdSing, 0, L"Draws road grade lines by road type.", kHtchRdSingPrompts},
    {L"M_EpsPlotParm", &M_EpsPlotParm, 0, L"Carries out the operation posted by the EPS plot dialog."},
    {L"EpsPlot", &EpsPlot, 0, L"Opens the EPS plotting dialog."},
    {L"TextDim", &TextDim, 0, L"Labels tree blocks with their names, repeatedly.", kTextDimPrompts},
    {L"dtq", &dtq, 0, L"Draws a symbol line along a curve on a chosen side.", kDtqPrompts},
    {L"sldoutln", &sldoutln, 0, L"Replaces solids and traces by their outlines.", kSldoutlnPrompts},
    {L"MakePxamark", &MakePxamark, 0, L"Opens the drawing watermark dialog."},
    {L"SetBhatch", &SetBhatch, 0, L"Sets the hatch gap tolerance HPGAPTOL.", kSetBhatchPrompts},
    {L"CvtImage", &CvtImage, 0, L"Opens the image conversion dialog."},
    {L"llll", &llll, 0, L"Prints the definition list of a picked entity.", kLlllPrompts},
    {L"mytitle", &mytitle, 0, L"Shows the title window for five minutes."},
    {L"pxaabout", &pxaabout, 0, L"Opens the about box."},
};
// clang-format on

static_assert(std::size(kCommands) == 52);

// The range is half open: from is included, to is not, so (0, 50) and (50, 52) cover the table
// without taking a row twice. It needs from <= to <= 52, because the difference is unsigned and
// would wrap below zero, and subspan does not have to check its bounds.
std::vector<PxaCommandRow> withHandlers(std::size_t from, std::size_t to) {
  // subspan wants an offset and a count, hence the subtraction: (50, 52) becomes offset 50 and
  // count 2, which are mytitle and pxaabout. The span only views kCommands, while the result is a
  // vector of its own that must outlive every view of it.
  return pxaRowsWithHandlers(std::span<const PxaCommandRow>(kCommands).subspan(from, to - from));
}

}  // namespace

// Views the constant array itself, rows without a handler included, so the size is 52 whatever
// handlers there are, and the view stays valid for the whole run.
std::span<const PxaCommandRow> fullCommandTable() { return kCommands; }

std::span<const PxaCommandRow> commandTable() {
  // The vector is static because the function returns a span into it: a plain local would be
  // destroyed on return and leave the span pointing at freed memory. It is built on the first
  // call, and const keeps it from growing and moving its rows later.
  static const std::vector<PxaCommandRow> rows = withHandlers(0, std::size(kCommands));
  return rows;
}

// The split goes by position alone; nothing in a row marks it as gated. The first 50 rows run from
// ld to llll. A new gated row needs kGatedRows raised together with the asserted total, otherwise
// llll slides into alwaysCommands; the assertion checks the total and not the split.
std::span<const PxaCommandRow> gatedCommands() {
  // The cut is made before the rows are filtered, since kGatedRows counts rows of the whole table.
  // If three of the first 50 had no handler, 47 would be left here and the other group would still
  // begin at row 51.
  static const std::vector<PxaCommandRow> rows = withHandlers(0, kGatedRows);
  return rows;
}

// Takes everything from kGatedRows to the end, so a row appended after pxaabout lands here and
// only the asserted total has to follow.
std::span<const PxaCommandRow> alwaysCommands() {
  static const std::vector<PxaCommandRow> rows = withHandlers(kGatedRows, std::size(kCommands));
  // The vector converts to a span of const rows, so callers can read the rows but not change them,
  // and may keep the view between calls.
  return rows;
}

}  // namespace pxa
