// The object module's commands in registration order: the one place where their names stand.
// Each area declares its handlers in its <area>_commands.h.
#include "object/commands.h"

#include "object/road/busbay/busbay_commands.h"
#include "object/road/cross_sections/cross_sections_commands.h"
#include "object/road/curves/curves_commands.h"
#include "object/road/greenbelts/greenbelts_commands.h"
#include "object/road/heights/heights_commands.h"
#include "object/road/junctions/junctions_commands.h"
#include "object/road/lines/lines_commands.h"
#include "object/road/marks/marks_commands.h"
#include "object/road/names/names_commands.h"
#include "object/road/offsetting/offsetting_commands.h"
#include "object/road/parameters/parameters_commands.h"
#include "object/road/sections/sections_commands.h"
#include "object/road/slopes/slopes_commands.h"
#include "object/road/widening/widening_commands.h"
#include "object/road/widths/widths_commands.h"

namespace object {
namespace {

// clang-format off
constexpr PxaCommandRow kCommands[] = {
    {L"rdofst", &rdofst, ACRX_CMD_MODAL,
     L"Gives road centre lines a new road code and offsets their edge and red lines."},
    {L"setwid", &setwid, ACRX_CMD_MODAL,
     L"Turns curves into road centre lines with a cross-section, and offsets their side lines."},
    {L"rdzb", &rdzb, ACRX_CMD_MODAL,
     L"Marks the coordinates of every bend and crossing of the road centre lines."},
    {L"MultiPxaZb", &MultiPxaZb, ACRX_CMD_MODAL,
     L"Marks the coordinates of every vertex of picked polylines, leaders in, out or at an angle."},
    {L"rdsect", &rdsect, ACRX_CMD_MODAL,
     L"Draws the cross-section of a form from the section dialog and drags it into place."},
    {L"mkrdsect", &mkrdsect, ACRX_CMD_MODAL,
     L"Draws a cross-section for every section symbol letter, in a column below a point."},
    {L"rdwid", &rdwid, ACRX_CMD_MODAL,
     L"Dimensions the widths of every road in each stretch between its crossings."},
    {L"rdwidm", &rdwidm, ACRX_CMD_MODAL,
     L"Dimensions the widths of picked roads at picked places."},
    {L"sectline", &sectline, ACRX_CMD_MODAL,
     L"Draws section lines, a zigzag in their middle, between picked points."},
    {L"dimrdsect", &dimrdsect, ACRX_CMD_MODAL,
     L"Marks road sections with lettered bars, on every road or by hand, or resizes the marks."},
    {L"setrdparm", &setrdparm, ACRX_CMD_MODAL,
     L"Edits the turning radii of road widths and the junction options (RoadParm.dat)."},
    {L"SetRdCutPm", &SetRdCutPm, ACRX_CMD_MODAL,
     L"Edits the corner cuts of road widths (RoadcutPm.dat)."},
    {L"rdbk", &rdbk, ACRX_CMD_MODAL,
     L"Splits the side lines at the centre lines and makes the corners of every junction."},
    {L"rdbkmen", &rdbkmen, ACRX_CMD_MODAL,
     L"Makes the corners of picked junctions, splits side lines or lays roundabouts."},
    {L"qfillet", &qfillet, ACRX_CMD_MODAL,
     L"Joins two picked lines by a corner of the kept radius, road lines like a junction."},
    {L"minter", &minter, ACRX_CMD_MODAL,
     L"Moves the ends of selected curves onto curves they stop short of or overshoot a little."},
    {L"hanjie", &hanjie, ACRX_CMD_MODAL,
     L"Erases the edge and red lines and the corners of the road of a picked line."},
    {L"rdlink", &rdlink, ACRX_CMD_MODAL,
     L"Joins selected pieces of one road side line across their gaps."},
    {L"linkline", &linkline, ACRX_CMD_MODAL,
     L"Joins the red-line polylines that touch end to end into longer polylines."},
    {L"rdpodu", &rdpodu, ACRX_CMD_MODAL,
     L"Labels the slope between two picked elevation marks, its arrow pointing downhill."},
    {L"allrdpodu", &allrdpodu, ACRX_CMD_MODAL,
     L"Labels the slopes of every road between junctions that carry an elevation mark."},
    {L"chgdimhgt", &chgdimhgt, ACRX_CMD_MODAL,
     L"Changes the values of elevation marks and, when asked, the slopes tied to them."},
    {L"ChgPoduDim", &ChgPoduDim, ACRX_CMD_MODAL,
     L"Scales slope labels, their arrows or texts, or changes the prefixes of their texts."},
    {L"DimPodu", &DimPodu, ACRX_CMD_MODAL,
     L"Labels the slope between two picked points, heights from the design marks or typed."},
    {L"CalBG", &CalBG, ACRX_CMD_MODAL,
     L"Marks heights at picked points from a start height and a slope, or along two heights."},
    {L"DimAllBg", &DimAllBg, ACRX_CMD_MODAL,
     L"Marks the height of the ground or of the design marks at every road junction."},
    {L"CalAnyGH", &CalAnyGH, ACRX_CMD_MODAL,
     L"Tells, and marks if asked, the height of the design marks at picked points."},
    {L"HgtToLsd", &HgtToLsd, ACRX_CMD_MODAL,
     L"Turns elevation marks, elevation points and number texts into one another."},
    {L"roadnm", &roadnm, ACRX_CMD_MODAL,
     L"Names picked road centre lines and places the name, spaced, along the road."},
    {L"rdarc", &rdarc, ACRX_CMD_MODAL,
     L"Dimensions the radius of every arc of the road edge lines."},
    {L"rdarcm", &rdarcm, ACRX_CMD_MODAL,
     L"Dimensions the radius of picked road arcs."},
    {L"DimArcRad", &DimArcRad, ACRX_CMD_MODAL,
     L"Dimensions the radius of selected arcs on any layer."},
    {L"MirArrow", &MirArrow, ACRX_CMD_MODAL,
     L"Turns selected slope arrows about their insertion points."},
    {L"DimPSDir", &DimPSDir, ACRX_CMD_MODAL,
     L"Inserts drainage direction signs, each turned to a picked direction."},
    {L"AllRdToPl", &AllRdToPl, ACRX_CMD_MODAL,
     L"Turns every line and arc of the road layers into a polyline."},
    {L"addline", &addline, ACRX_CMD_MODAL,
     L"Rebuilds a polyline with a straight of length 0 between any two arcs."},
    {L"MakeHHCurve", &MakeHHCurve, ACRX_CMD_MODAL,
     L"Lays a transition curve between two lines, cuts them back and writes its elements."},
    {L"MkArcTang", &MkArcTang, ACRX_CMD_MODAL,
     L"Draws the tangent lines of selected arcs, or of every arc of the road centre lines."},
    {L"cvtrp", &cvtrp, ACRX_CMD_MODAL,
     L"Turns the red-line corners of every junction from rounded to square or back."},
    {L"tuokuan", &tuokuan, ACRX_CMD_MODAL,
     L"Widens junction corners into the block with straight tapers, automatically or by hand."},
    {L"gwpark", &gwpark, ACRX_CMD_MODAL,
     L"Cuts a bus bay with its platform into the red line and kerb of a road."},
    {L"rdgrnbk", &rdgrnbk, ACRX_CMD_MODAL,
     L"Cuts openings into the green belts that a drawn line crosses, closing them with arcs."},
    {L"mkgrnln", &mkgrnln, ACRX_CMD_MODAL,
     L"Draws the divider belts and outer green lines of picked roads, cut back at junctions."},
};
// clang-format on

}  // namespace

std::span<const PxaCommandRow> commandTable() { return kCommands; }

}  // namespace object
