// The text module's commands in registration order: the one place where their names stand.
// Each area declares its handlers in its <area>_commands.h. A row without a handler waits for
// its area and is not registered.
#include "text/commands.h"

#include <vector>

#include "text/landscape/database_link/database_link_commands.h"
#include "text/landscape/free_paths/free_paths_commands.h"
#include "text/landscape/grass_edges/grass_edges_commands.h"
#include "text/landscape/green_regions/green_regions_commands.h"
#include "text/landscape/pergolas/pergolas_commands.h"
#include "text/landscape/planting_strips/planting_strips_commands.h"
#include "text/landscape/stepped_paths/stepped_paths_commands.h"
#include "text/landscape/trees/trees_commands.h"
#include "text/terrain/analysis/analysis_commands.h"
#include "text/terrain/contours/contours_commands.h"
#include "text/terrain/earthwork/earthwork_commands.h"
#include "text/terrain/elevation_points/elevation_points_commands.h"
#include "text/terrain/grid_mesh/grid_mesh_commands.h"
#include "text/terrain/land_cover/land_cover_commands.h"
#include "text/terrain/model/model_commands.h"
#include "text/terrain/ortho_outline/ortho_outline_commands.h"
#include "text/terrain/point_files/point_files_commands.h"
#include "text/terrain/sections/sections_commands.h"
#include "text/terrain/tin/tin_commands.h"
#include "text/terrain/worksheets/worksheets_commands.h"
#include "text/tools/arrangement/arrangement_commands.h"
#include "text/tools/booleans/booleans_commands.h"
#include "text/tools/chinese_conversion/chinese_conversion_commands.h"
#include "text/tools/curves/curves_commands.h"
#include "text/tools/drawing_aids/drawing_aids_commands.h"
#include "text/tools/excel_table/excel_table_commands.h"
#include "text/tools/font_repairs/font_repairs_commands.h"
#include "text/tools/hatches/hatches_commands.h"
#include "text/tools/land_ranges/land_ranges_commands.h"
#include "text/tools/layouts/layouts_commands.h"
#include "text/tools/leaders/leaders_commands.h"
#include "text/tools/linetypes/linetypes_commands.h"
#include "text/tools/openers/openers_commands.h"
#include "text/tools/parameter_bundle/parameter_bundle_commands.h"
#include "text/tools/recording/recording_commands.h"
#include "text/tools/road_curves/road_curves_commands.h"
#include "text/tools/shadow_bands/shadow_bands_commands.h"
#include "text/tools/shape_fonts/shape_fonts_commands.h"
#include "text/tools/text_files/text_files_commands.h"
#include "text/tools/text_table/text_table_commands.h"
#include "text/tools/texts/texts_commands.h"
#include "text/tools/ttf_outlines/ttf_outlines_commands.h"
#include "text/tools/writer/writer_commands.h"

namespace text {
namespace {

// The eight rows that take the selection made before the command.
constexpr int kPickfirst = ACRX_CMD_USEPICKSET;

// One row a line, so that rows of different areas merge line by line.
// clang-format off
constexpr PxaCommandRow kCommands[] = {
    {L"setparm", &OpenSetParm, 0, L"Sets the drawing's scale, text height, unit and code standard."},
    {L"setydcode", &setydcode, 0, L"Opens the land-use code tree."},
    {L"txthgt", &txthgt, 0, L"Sets the height of selected texts.", kTxtHgtPrompts},
    {L"txtwid", &txtwid, 0, L"Sets the width factor of selected texts.", kTxtWidPrompts},
    {L"txtsiz", &txtsiz, 0, L"Scales the height of selected texts.", kTxtSizPrompts},
    {L"txtang", &txtang, 0, L"Sets the rotation of selected texts.", kTxtAngPrompts},
    {L"txtstr", &txtstr, 0, L"Asks a new string for each selected text.", kTxtStrPrompts},
    {L"txtexp", &txtexp, 0, L"Splits a text into one text per character."},
    {L"txtlnk", &txtlnk, 0, L"Joins selected texts into one, left to right."},
    {L"mctext", &mctext, 0, L"Writes texts at picked points.", kWriteTextsPrompts},
    {L"mmtext", &mmtext, 0, L"Writes a text from the text writer and drags it into place."},
    {L"cctext", &cctext, 0, L"Writes texts at picked points, one text per character.", kWriteTextsPrompts},
    {L"txtsty", &txtsty, 0, L"Chooses a text style and gives it to selected texts."},
    {L"Setsty", &Setsty, 0, L"Chooses the current text style."},
    {L"txtbyln", &txtbyln, 0, L"Turns selected texts parallel to a picked line."},
    {L"textob", &textob, 0, L"Sets the oblique angle of selected texts.", kTextObPrompts},
    {L"editxt", &editxt, 0, L"Lists and edits every text of model space in a table."},
    {L"txtlef", &txtlef, 0, L"Lines up the left edges of texts on a picked x."},
    {L"txtcen", &txtcen, 0, L"Lines up the centres of texts on a picked x."},
    {L"txtrig", &txtrig, 0, L"Lines up the right edges of texts on a picked x."},
    {L"txtline", &txtline, 0, L"Lines up the baselines of texts on a picked y."},
    {L"txteqd", &txteqd, 0, L"Spaces selected texts evenly from top to bottom."},
    {L"textin", &textin, 0, L"Writes the lines of a text file as texts."},
    {L"textout", &textout, 0, L"Writes the strings of selected texts to a text file."},
    {L"tabldel", &tabldel, 0, L"Opens the purge of unused table entries."},
    {L"unicode", &unicode, 0, L"Turns \\U+ codes in every text into their characters."},
    {L"findtxt", &findtxt, 0, L"Finds the texts holding a string and zooms to each in turn."},
    {L"funcalc", &funcalc, 0, L"Opens the calculator."},
    {L"dimrdprm", &dimrdprm, 0, L"Labels picked road curves with their elements."},
    {L"dlpm", &dlpm, 0, L"Marks chainages along a picked route."},
    {L"chglt", &chglt, 0, L"Gives selected entities a linetype chosen by letter."},
    {L"chgtomtxt", &chgtomtxt, 0, L"Replaces selected texts by multiline texts."},
    {L"addundln", &addundln, 0, L"Draws a double underline under selected texts."},
    {L"delhole", &delhole, 0, L"Removes the holes of selected hatches."},
    {L"instblk", &instblk, 0, L"Inserts every block of the drawing, one above the other."},
    {L"viewhtch", &viewhtch, 0, L"Lists the loop types of selected hatches."},
    {L"roadarea", &roadarea, 0, L"Measures the length and area of road sections."},
    {L"divhatch", &divhatch, 0, L"Divides hatches into one hatch per outer loop."},
    {L"addhtchln", &addhtchln, 0, L"Adds a picked boundary to a hatch."},
    {L"mirdim", &mirdim, 0, L"Turns the text of selected dimensions to the other side."},
    {L"Fan2Jian", &Fan2Jian, 0, L"Converts texts between simplified and traditional Chinese."},
    {L"htchAssoc", &htchAssoc, 0, L"Makes selected hatches follow new boundary outlines."},
    {L"merghtch", &merghtch, 0, L"Merges selected hatches into the first."},
    {L"plinebool", &plinebool, 0, L"Unites, intersects or subtracts two closed curves."},
    {L"htchbool", &htchbool, kPickfirst, L"Cuts hatches by a picked curve or a dragged rectangle."},
    {L"imgBool", &imgBool, kPickfirst, L"Cuts raster images by a picked curve or a dragged rectangle."},
    {L"ttfpline", &ttfpline, kPickfirst, L"Replaces TrueType texts by closed polylines of their outlines."},
    {L"make3d", &make3d, kPickfirst, L"Extrudes closed polylines into solids with holes."},
    {L"mklayout", &mklayout, kPickfirst, L"Puts a viewport of a model window into the current layout."},
    {L"vwlayout", &vwlayout, 0, L"Draws and places the extent of a sheet in model space."},
    {L"chglayoutsc", &chglayoutsc, 0, L"Changes the scale of a viewport about its view."},
    {L"flash3d", &flash3d, 0, L"Records a walk-through along a path curve as an AVI video."},
    {L"ReadExcel", &ReadExcel, 0, L"Draws a worksheet of a workbook as a table."},
    {L"DrawShadow", &DrawShadow, 0, L"Draws shadow bands around picked, selected or traced outlines."},
    {L"ChgHatch", &ChgHatch, 0, L"Sets or multiplies the pattern scale of hatches."},
    {L"enumdict", &enumdict, 0, L"Lists the named dictionaries and their keys."},
    {L"HtchData", &HtchData, 0, L"Prints the pattern lines of a hatch in the pattern-file form."},
    {L"TreeCount", &TreeCount, 0, L"Counts the references of a picked tree block."},
    {L"ZBDataIn", &ZBDataIn, 0, L"Draws polylines from a file of coordinates."},
    {L"myCloud", &myCloud, 0, L"Draws a shrub clump of arcs following the cursor."},
    {L"mkLvLi", &mkLvLi, 0, L"Draws hedges along picked points or chosen curves."},
    {L"ReplaceTree", &ReplaceTree, 0, L"Gives trees of one kind, or chosen trees, another kind."},
    {L"TreeScale", &TreeScale, 0, L"Scales a tree, or every tree of its kind, to an entered radius."},
    {L"MkHuaJia", &MkHuaJia, 0, L"Draws pergolas along picked points or in place of chosen curves."},
    {L"StoneRoad", &StoneRoad, 0, L"Draws gravel paths along picked points or chosen curves."},
    {L"DrawGrass", &DrawGrass, 0, L"Draws a tufted grass edge along boundaries."},
    {L"CmdEdit", &CmdEdit, 0, L"Opens the editor of the command aliases."},
    {L"drwback", &drwback, kPickfirst, L"Moves objects to the back of the draw order."},
    {L"drwfront", &drwfront, kPickfirst, L"Moves objects to the front of the draw order."},
    {L"FreeRoad", &FreeRoad, 0, L"Draws a free garden path joined to the paths it meets."},
    {L"BHDim", &BHDim, 0, L"Places a tree-number label with the tree's name."},
    {L"hzsb", &hzsb, 0, L"Lists the tree-number labels by number in rows and columns."},
    {L"MtMesh", &MtMesh, 0, L"Spans a polygon mesh between two adjacent contours."},
    {L"ChgElev", &ChgElev, 0, L"Gives picked curves contour elevations an interval apart."},
    {L"HgtPoint", &HgtPoint, kPickfirst, L"Turns height texts into elevation points."},
    {L"drawlsd", &drawlsd, 0, L"Places, scales and revalues elevation points."},
    {L"ReadLsd", &ReadLsd, 0, L"Reads elevation points from a worksheet."},
    {L"DrawDgx", &DrawDgx, 0, L"Draws contours point by point or interpolates between two."},
    {L"DrawSJDGX", &DrawSJDGX, 0, L"Draws design contours or turns curves into them."},
    {L"CalAnyW", &CalAnyW, 0, L"Prints the elevation, slope and aspect of the terrain at picked points."},
    {L"mkDX3D", &mkDX3D, 0, L"Draws a grid terrain mesh over a rectangle."},
    {L"DxSect", &DxSect, 0, L"Draws a terrain section along a line or a curve."},
    {L"FindLsd", &FindLsd, 0, L"Finds the highest, lowest or a repeated elevation point."},
    {L"DwgOutLsd", &DwgOutLsd, 0, L"Writes the elevation data to a new workbook."},
    {L"GroupDgx", &GroupDgx, 0, L"Numbers the curves a fence line crosses as contours."},
    {L"ZuoFaDim", &ZuoFaDim, 0, L"Draws a construction note with a leader and ticks."},
    {L"DrawWEdge", &DrawWEdge, 0, L"Draws a water edge: a thick bank line and a thin water line."},
    {L"StepRoad", &StepRoad, 0, L"Draws a stepped garden path with rests."},
    {L"Youlang", &Youlang, 0, L"Draws a covered corridor with handrails."},
    {L"FlwBord", &FlwBord, 0, L"Draws flower beds: boundary, inner line and hatched grass edge."},
    {L"ListMem", &ListMem, 0, L"Prints the memory status in hexadecimal."},
    {L"Dixinhatch", &Dixinhatch, 0, L"Fills boundaries with the symbols of a land-cover kind."},
    {L"OrthoPline", &OrthoPline, 0, L"Draws a closed outline with sides along or across the first."},
    {L"SetUnTxtSty", &SetUnTxtSty, 0, L"Gives the font \"宋体\" to text styles whose fonts are missing."},
    {L"ExcelInPln", &ExcelInPln, 0, L"Draws a polyline from the rows of a worksheet."},
    {L"ExcelOutPln", &ExcelOutPln, 0, L"Writes the vertices of selected polylines to a new workbook."},
    {L"makeAvi", &makeAvi, 0, L"Records 100 screen captures as an AVI video."},
    {L"ShxToShp", &ShxToShp, 0, L"Lists a compiled shapes file as shape source."},
    {L"hid2Cont", &hid2Cont, 0, L"Switches curves between the HIDDEN and Continuous linetypes."},
    {L"GetCurLen", &GetCurLen, 0, L"Prints the total length of selected curves."},
    {L"GetdataS", &GetdataS, 0, L"Links selected entities to a row of a database table."},
    {L"ViewDataS", &ViewDataS, 0, L"Shows the record linked to a picked entity."},
    {L"EditDataS", &EditDataS, 0, L"Shows the record linked to a picked entity in a grid."},
    {L"MemView", &MemView, 0, L"Opens the memory monitor."},
    {L"SaveOldVer", &SaveOldVer, 0, L"Saves a copy of model space with plain pieces of the system entities."},
    {L"GetCurByBg", &GetCurByBg, 0, L"Erases the selected curves that start at elevation 0."},
    {L"ReplacTxt", &ReplacTxt, 0, L"Replaces a string by another in chosen texts."},
    {L"DelMeshErrPt", &DelMeshErrPt, 0, L"Flattens the elevation spikes of a polygon mesh."},
    {L"Delaunay", &Delaunay, 0, L"Builds the triangulated terrain from the terrain points."},
    {L"DixinPodu", &DixinPodu, 0, L"Colours the terrain by slope classes with a legend."},
    {L"MakeDGX", &MakeDGX, 0, L"Traces contours or a flood line through the terrain."},
    {L"RdLsdTxtF", &RdLsdTxtF, 0, L"Reads elevation points from a point file."},
    {L"WtLsdTxtF", &WtLsdTxtF, 0, L"Writes the elevation data to a point file."},
    {L"DixinVol", &DixinVol, 0, L"Reports cut, fill and the balance level of the terrain."},
    {L"DxPoduDir", &DxPoduDir, 0, L"Draws the aspect of every terrain triangle as fills or arrows."},
    {L"DxPoduTxt", &DxPoduTxt, 0, L"Labels every terrain triangle with its slope."},
    {L"InstDinPt", &InstDinPt, 0, L"Inserts a point into a triangle of the triangulated terrain."},
    {L"SetTxtSty", &SetTxtSty, 0, L"Switches every text style to single-line fonts, \"宋体\" or \"黑体\"."},
    {L"ShxToPln", &ShxToPln, 0, L"Draws the strokes of texts in shape fonts as polylines."},
    {L"DrwLnType", &DrwLnType, 0, L"Draws the linetype dashes of selected lines as lines."},
    {L"ChkYDRegion", &ChkYDRegion, 0, L"Stores closed land outlines in checkregion.dat."},
    {L"UserPrmFile", &UserPrmFile, 0, L"Saves the user's parameter files into a bundle or restores them."},
    {L"mkGreenReg", &mkGreenReg, 0, L"Opens the green-region window."},
    {L"PxaGreenReg", &PxaGreenReg, 0, L"Does the work of the green-region window's last button."},
    {L"CalGreenReg", &CalGreenReg, 0, L"Reports the total area of selected green regions."},
    {L"DXHightFX", &DXHightFX, 0, L"Colours the terrain by elevation bands with a legend."},
    {L"CreatePxaDx", &CreatePxaDx, 0, L"Builds the 3D terrain model from the terrain points."},
    {L"SetDxCoords", &SetDxCoords, 0, L"Drapes a raster image over a terrain model."},
    {L"ChgPxadxScale", &ChgPxadxScale, 0, L"Changes the vertical scale of terrain models."},
    {L"ChgPxadxNurbs", &ChgPxadxNurbs, 0, L"Switches the smooth display of terrain models."},
    {L"ReCalNormals", &ReCalNormals, 0, L"Recomputes the normals of terrain models."},
    {L"ChgPxadxColor", &ChgPxadxColor, 0, L"Switches the colour by elevation of terrain models."},
    {L"DixinColorMat", &DixinColorMat, 0, L"Writes an elevation-coloured texture and drapes it over a terrain model."},
    {L"ChgPxaDxMat", &ChgPxaDxMat, 0, L"Gives terrain models another material."},
    {L"DelLongTriangle", &DelLongTriangle, 0, L"Removes the picked faces of a terrain model."},
    {L"DixinOutLsd", &DixinOutLsd, 0, L"Makes an elevation point at every vertex of picked terrain models."},
    {L"CreateGridDx", &CreateGridDx, 0, L"Draws a grid terrain mesh over a rectangle with its own settings."},
    {L"ChgDX3DScale", &ChgDX3DScale, 0, L"Changes the vertical scale of grid meshes and terrain models."},
    {L"LeaderDim", &LeaderDim, 0, L"Places a leader with a text above and below its landing."},
    {L"DelShape", &DelShape, 0, L"Clears the shape files of styles whose shape files are missing."},
};
// clang-format on

}  // namespace

// Gives the table as written, whether or not a row has a handler, so a row's position here is its
// place in the source. The span refers to the constant array without copying it and stays valid
// for the whole run. The array is local to this file, which leaves this function and
// commandTable() as the ways to reach it. Inserting a row shifts the position of all rows after
// it.
std::span<const PxaCommandRow> fullCommandTable() { return kCommands; }

// Gives the rows meant for registration. A row whose handler is null stays in fullCommandTable()
// and is left out here, so a command can hold its place before its area is written. At present all
// rows name a handler, so the two tables list the same commands; code that needs positions in the
// full table should still not count in this one, because the first row without a handler would
// make them differ.
std::span<const PxaCommandRow> commandTable() {
  // Built on the first call and kept until the program ends; later calls reuse it, and the
  // language makes sure that concurrent first calls build it once. It has to be static because the
  // function returns a span, which owns nothing: with an ordinary local vector the caller would be
  // left with a view of freed rows. Being const, it can't grow and move its rows while a caller
  // holds the span.
  static const std::vector<PxaCommandRow> built = pxaRowsWithHandlers(kCommands);
  // The vector converts to a span over its own rows, so repeated calls give the same addresses. A
  // caller may keep the span or pointers to its rows, but these are not the addresses that
  // fullCommandTable() gives; match rows of the two tables by name, not by pointer.
  return built;
}

}  // namespace text
