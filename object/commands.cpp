// The object module's commands in registration order: the one place where their names stand.
// Each area declares its handlers in its <area>_commands.h.
#include "object/commands.h"

#include <vector>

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
#include "object/tools/annotations/annotations_commands.h"
#include "object/tools/attributes/attributes_commands.h"
#include "object/tools/blocks/blocks_commands.h"
#include "object/tools/boundaries/boundaries_commands.h"
#include "object/tools/clipboard/clipboard_commands.h"
#include "object/tools/coordinates/coordinates_commands.h"
#include "object/tools/copy_paste/copy_paste_commands.h"
#include "object/tools/curves/curves_commands.h"
#include "object/tools/cut_out/cut_out_commands.h"
#include "object/tools/exchange/exchange_commands.h"
#include "object/tools/facilities/facilities_commands.h"
#include "object/tools/file_browser/file_browser_commands.h"
#include "object/tools/floors/floors_commands.h"
#include "object/tools/hatch_drawing/hatch_drawing_commands.h"
#include "object/tools/land_use/land_use_commands.h"
#include "object/tools/linetypes/linetypes_commands.h"
#include "object/tools/numbers/numbers_commands.h"
#include "object/tools/pipelines/pipelines_commands.h"
#include "object/tools/selection/selection_commands.h"
#include "object/tools/site/site_commands.h"

namespace object {
namespace {

// One row a line, so that rows of different areas merge line by line.
// clang-format off
constexpr PxaCommandRow kCommands[] = {
    {L"chgwid", &chgwid, ACRX_CMD_MODAL, L"Gives curves a constant width, turning those that are not polylines into polylines.", kChgWidPrompts},
    {L"chgclr", &chgclr, ACRX_CMD_MODAL, L"Gives entities a chosen colour, or their layer's colour where they follow the layer or block.", kChgClrPrompts},
    {L"brkpt", &brkpt, ACRX_CMD_MODAL, L"Breaks the curves at a picked crossing, or every selected curve at all their crossings.", kBrkPtPrompts},
    {L"wedline", &wedline, ACRX_CMD_MODAL, L"Welds two collinear lines, or two arcs of one circle, into the first.", kWedLinePrompts},
    {L"dwgview", &dwgview, ACRX_CMD_MODAL, L"Opens the drawing file browser with its previews and title-block data."},
    {L"myscale", &myscale, ACRX_CMD_MODAL, L"Scales texts, blocks with their attributes, circles and ellipses about their own base points.", kMyScalePrompts},
    {L"addtxt", &addtxt, ACRX_CMD_MODAL, L"Adds, subtracts, multiplies or divides number texts, or gives their percentages, as a new text.", kAddTxtPrompts},
    {L"mkunblk", &mkunblk, ACRX_CMD_MODAL, L"Turns selected entities into an anonymous block at a picked point.", kMkUnblkPrompts},
    {L"cvtunblk", &cvtunblk, ACRX_CMD_MODAL, L"Turns references of named blocks into anonymous blocks.", kCvtUnblkPrompts},
    {L"CpyEnt", &CpyEnt, ACRX_CMD_USEPICKSET, L"Copies selected entities to the module's temporary drawing.", kCpyEntPrompts},
    {L"PstEnt", &PstEnt, ACRX_CMD_MODAL, L"Pastes the entities of the module's temporary drawing.", kPstEntPrompts},
    {L"SelEnt", &SelEnt, ACRX_CMD_MODAL, L"Selects entities like a picked one: same layer, kind, both, colour or colour on its layer.", kSelEntPrompts},
    {L"EaseEnt", &EaseEnt, ACRX_CMD_MODAL, L"Erases every entity of the picked entity's kind on its layer.", kEaseEntPrompts},
    {L"selpln", &selpln, ACRX_CMD_MODAL, L"Selects every polyline of the drawing."},
    {L"selhtch", &selhtch, ACRX_CMD_MODAL, L"Selects every hatch of the drawing."},
    {L"seltxt", &seltxt, ACRX_CMD_MODAL, L"Selects every text of the drawing."},
    {L"qtrim", &qtrim, ACRX_CMD_MODAL, L"Trims a picked curve at the entities it crosses, erasing it when nothing trims it.", kQtrimPrompts},
    {L"dwOrder", &dwOrder, ACRX_CMD_MODAL, L"Puts hatches and land parcels behind images and regenerates the drawing."},
    {L"zoomx", &zoomx, ACRX_CMD_MODAL, L"Zooms out to half the size."},
    {L"zoomd", &zoomd, ACRX_CMD_MODAL, L"Zooms in to twice the size."},
    {L"zoomz", &zoomz, ACRX_CMD_MODAL, L"Zooms out to 0.8 of the size."},
    {L"zoomp", &zoomp, ACRX_CMD_MODAL, L"Zooms back to the previous view."},
    {L"zoome", &zoome, ACRX_CMD_MODAL, L"Zooms to the drawing's extents."},
    {L"qfillet", &qfillet, ACRX_CMD_MODAL, L"Joins two picked lines by a corner of the kept radius, road lines like a junction.", kQfilletPrompts},
    {L"hideent", &hideent, ACRX_CMD_MODAL, L"Hides selected entities."},
    {L"showall", &showall, ACRX_CMD_MODAL, L"Shows every entity of model space, also on locked layers."},
    {L"hideall", &hideall, ACRX_CMD_MODAL, L"Hides every entity of model space, also on locked layers."},
    {L"showent", &showent, ACRX_CMD_MODAL, L"Shows only the selected entities."},
    {L"undelall", &undelall, ACRX_CMD_MODAL, L"Brings back every erased entity of model space."},
    {L"savedel", &savedel, ACRX_CMD_MODAL, L"Saves the erased entities to a drawing file."},
    {L"diminbg", &diminbg, ACRX_CMD_MODAL, L"Places indoor elevation marks at picked points, heights from the terrain, Z or typed.", kDimInBgPrompts},
    {L"dimoutbg", &dimoutbg, ACRX_CMD_MODAL, L"Places outdoor elevation marks at picked points, heights from the terrain, Z or typed.", kDimOutBgPrompts},
    {L"chgbg", &chgbg, ACRX_CMD_MODAL, L"Rescales elevation marks by a factor or to a text height.", kChgBgPrompts},
    {L"setxd", &setxd, ACRX_CMD_MODAL, L"Opens the drawing information dialog (文件信息)."},
    {L"myofst", &myofst, ACRX_CMD_MODAL, L"Offsets curves to both sides by half a distance each.", kMyOfstPrompts},
    {L"mkcloud", &mkcloud, ACRX_CMD_MODAL, L"Draws a cloud line of arcs through picked points.", kMkCloudPrompts},
    {L"mkZYL", &mkZYL, ACRX_CMD_MODAL, L"Draws a spiked line of arcs through picked points.", kMkZylPrompts},
    {L"multree", &multree, ACRX_CMD_MODAL, L"Plants rows of trees, circles or a tree block, along boundaries at a distance.", kMultreePrompts},
    {L"minter", &minter, ACRX_CMD_MODAL, L"Moves the ends of selected curves onto curves they stop short of or overshoot a little.", kMinterPrompts},
    {L"delmuline", &delmuline, ACRX_CMD_MODAL, L"Erases lines that lie on other selected lines.", kDelMuLinePrompts},
    {L"mylist", &mylist, ACRX_CMD_USEPICKSET, L"Lists the selected entities."},
    {L"LnJoin", &LnJoin, ACRX_CMD_MODAL, L"Joins curves into polylines, across small gaps or by the host's polyline edit.", kLnJoinPrompts},
    {L"rdofst", &rdofst, ACRX_CMD_MODAL, L"Gives road centre lines a new road code and offsets their edge and red lines.", kRdofstPrompts},
    {L"setwid", &setwid, ACRX_CMD_MODAL, L"Turns curves into road centre lines with a cross-section, and offsets their side lines."},
    {L"rdbk", &rdbk, ACRX_CMD_MODAL, L"Splits the side lines at the centre lines and makes the corners of every junction."},
    {L"htchins", &htchins, ACRX_CMD_MODAL, L"Labels land-use hatches with their code in a circle, automatically or by hand.", kHtchinsPrompts},
    {L"htchdel", &htchdel, ACRX_CMD_MODAL, L"Removes the code labels tied to land-use hatches.", kHtchdelPrompts},
    {L"mydim", &mydim, ACRX_CMD_MODAL, L"Chains distance dimensions between picked points, with a prefix and a suffix.", kMyDimPrompts},
    {L"inscrk", &inscrk, ACRX_CMD_MODAL, L"Inserts entrance symbols turned towards a reference point."},
    {L"rdsect", &rdsect, ACRX_CMD_MODAL, L"Draws the cross-section of a form from the section dialog and drags it into place."},
    {L"txtlntp", &txtlntp, ACRX_CMD_MODAL, L"Makes a linetype that repeats a typed text and makes it current.", kTxtlntpPrompts},
    {L"listlt", &listlt, ACRX_CMD_MODAL, L"Lists the definition of a picked entity's linetype.", kListltPrompts},
    {L"chglsc", &chglsc, ACRX_CMD_MODAL, L"Sets linetype scales so that one period of the pattern has a chosen length.", kChglscPrompts},
    {L"shplt", &shplt, ACRX_CMD_MODAL, L"Adds a test linetype with a shape dash under a typed name.", kShpltPrompts},
    {L"mktlx", &mktlx, ACRX_CMD_MODAL, L"Turns curves into railway lines: a wide dashed centre line and two side lines.", kMktlxPrompts},
    {L"linkline", &linkline, ACRX_CMD_MODAL, L"Joins the red-line polylines that touch end to end into longer polylines."},
    {L"addline", &addline, ACRX_CMD_MODAL, L"Rebuilds a polyline with a straight of length 0 between any two arcs.", kAddlinePrompts},
    {L"setrdparm", &setrdparm, ACRX_CMD_MODAL, L"Edits the turning radii of road widths and the junction options (RoadParm.dat)."},
    {L"lkpln", &lkpln, ACRX_CMD_MODAL, L"Joins picked curves in order into a polyline.", kLkplnPrompts},
    {L"mtsld", &mtsld, ACRX_CMD_MODAL, L"Fills a closed polyline, or curves picked in order, with a solid hatch on the layer of a land-use code.", kMtsldPrompts},
    {L"setydcolr", &setydcolr, ACRX_CMD_MODAL, L"Edits the land-use hatch table."},
    {L"rdbkmen", &rdbkmen, ACRX_CMD_MODAL, L"Makes the corners of picked junctions, splits side lines or lays roundabouts.", kRdbkmenPrompts},
    {L"hanjie", &hanjie, ACRX_CMD_MODAL, L"Erases the edge and red lines and the corners of the road of a picked line.", kHanjiePrompts},
    {L"rdlink", &rdlink, ACRX_CMD_MODAL, L"Joins selected pieces of one road side line across their gaps.", kRdlinkPrompts},
    {L"rdzb", &rdzb, ACRX_CMD_MODAL, L"Marks the coordinates of every bend and crossing of the road centre lines.", kRdzbPrompts},
    {L"rdwidm", &rdwidm, ACRX_CMD_MODAL, L"Dimensions the widths of picked roads at picked places.", kRdwidmPrompts},
    {L"rdwid", &rdwid, ACRX_CMD_MODAL, L"Dimensions the widths of every road in each stretch between its crossings.", kRdwidPrompts},
    {L"delxdata", &delxdata, ACRX_CMD_MODAL, L"Strips every application's extended data from selected entities.", kDelXdataPrompts},
    {L"rdarc", &rdarc, ACRX_CMD_MODAL, L"Dimensions the radius of every arc of the road edge lines."},
    {L"rdarcm", &rdarcm, ACRX_CMD_MODAL, L"Dimensions the radius of picked road arcs.", kRdarcmPrompts},
    {L"cvtrp", &cvtrp, ACRX_CMD_MODAL, L"Turns the red-line corners of every junction from rounded to square or back.", kCvtrpPrompts},
    {L"rdpodu", &rdpodu, ACRX_CMD_MODAL, L"Labels the slope between two picked elevation marks, its arrow pointing downhill.", kRdpoduPrompts},
    {L"chgdimhgt", &chgdimhgt, ACRX_CMD_MODAL, L"Changes the values of elevation marks and, when asked, the slopes tied to them.", kChgdimhgtPrompts},
    {L"addxdata", &addxdata, ACRX_CMD_MODAL, L"Adds extended data of a typed application to selected entities.", kAddXdataPrompts},
    {L"roadnm", &roadnm, ACRX_CMD_MODAL, L"Names picked road centre lines and places the name, spaced, along the road.", kRoadnmPrompts},
    {L"laydim", &laydim, ACRX_CMD_MODAL, L"Places floor blocks: a dot a floor, or the count above eight floors.", kLaydimPrompts},
    {L"setzmj", &setzmj, ACRX_CMD_MODAL, L"Stores the total site area of the drawing.", kSetzmjPrompts},
    {L"areatj", &areatj, ACRX_CMD_MODAL, L"Prints the base and building areas of floor blocks by building kind, and their totals.", kAreatjPrompts},
    {L"viewarea", &viewarea, ACRX_CMD_MODAL, L"Shows the areas of floor blocks."},
    {L"setbudtyp", &setbudtyp, ACRX_CMD_MODAL, L"Gives floor blocks a building kind.", kSetbudtypPrompts},
    {L"offsetbud", &offsetbud, ACRX_CMD_MODAL, L"Offsets the outline of the closed area around a picked point inwards as a building outline.", kOffsetbudPrompts},
    {L"singtodub", &singtodub, ACRX_CMD_MODAL, L"Turns centre lines into double lines of a width, open where they meet.", kSingtodubPrompts},
    {L"explodatt", &explodatt, ACRX_CMD_MODAL, L"Explodes block references, keeping their attributes as texts.", kExplodattPrompts},
    {L"att2txt", &att2txt, ACRX_CMD_MODAL, L"Turns attributes into texts.", kAtt2txtPrompts},
    {L"schoolmj", &schoolmj, ACRX_CMD_MODAL, L"Tells the land area of public facilities from their standards."},
    {L"cvthline", &cvthline, ACRX_CMD_MODAL, L"Turns land-use hatches into line hatches.", kCvthlinePrompts},
    {L"cvtsolid", &cvtsolid, ACRX_CMD_MODAL, L"Turns land-use hatches into solid hatches.", kCvtsolidPrompts},
    {L"addhtchtxt", &addhtchtxt, ACRX_CMD_MODAL, L"Gives hatches a facility character that their labels show in place of the code.", kAddhtchtxtPrompts},
    {L"resetlaycr", &resetlaycr, ACRX_CMD_MODAL, L"Gives the standard layers their standard colours."},
    {L"allrdpodu", &allrdpodu, ACRX_CMD_MODAL, L"Labels the slopes of every road between junctions that carry an elevation mark.", kAllrdpoduPrompts},
    {L"tuokuan", &tuokuan, ACRX_CMD_MODAL, L"Widens junction corners into the block with straight tapers, automatically or by hand.", kTuokuanPrompts},
    {L"dimrdsect", &dimrdsect, ACRX_CMD_MODAL, L"Marks road sections with lettered bars, on every road or by hand, or resizes the marks.", kDimrdsectPrompts},
    {L"mkrdsect", &mkrdsect, ACRX_CMD_MODAL, L"Draws a cross-section for every section symbol letter, in a column below a point.", kMkrdsectPrompts},
    {L"sectline", &sectline, ACRX_CMD_MODAL, L"Draws section lines, a zigzag in their middle, between picked points.", kSectlinePrompts},
    {L"gwpark", &gwpark, ACRX_CMD_MODAL, L"Cuts a bus bay with its platform into the red line and kerb of a road.", kGwparkPrompts},
    {L"waterdlg", &waterdlg, ACRX_CMD_MODAL, L"Opens the empty drainage long-section table (排水纵断面)."},
    {L"hgrass", &hgrass, ACRX_CMD_MODAL, L"Drags circular grass hatches into place.", kHgrassPrompts},
    {L"trimfenc", &trimfenc, ACRX_CMD_MODAL, L"Breaks every curve that crosses a picked boundary line at the crossings.", kTrimfencPrompts},
    {L"geisuiln", &geisuiln, ACRX_CMD_MODAL, L"Draws water supply pipelines point by point, each segment with its size label.", kDrawPipelinePrompts},
    {L"yushuiln", &yushuiln, ACRX_CMD_MODAL, L"Draws rainwater pipelines point by point, each segment with its size label and flow arrow.", kDrawPipelinePrompts},
    {L"wushuiln", &wushuiln, ACRX_CMD_MODAL, L"Draws sewage pipelines point by point, each segment with its size label and flow arrow.", kDrawPipelinePrompts},
    {L"yuwuln", &yuwuln, ACRX_CMD_MODAL, L"Draws combined sewer pipelines point by point, each segment with its size label and flow arrow.", kDrawPipelinePrompts},
    {L"powerln", &powerln, ACRX_CMD_MODAL, L"Draws power lines point by point, each segment with its label.", kDrawPipelinePrompts},
    {L"telln", &telln, ACRX_CMD_MODAL, L"Draws telecommunication lines point by point, each segment with its label.", kDrawPipelinePrompts},
    {L"ranqiln", &ranqiln, ACRX_CMD_MODAL, L"Draws gas pipelines point by point, each segment with its size label.", kDrawPipelinePrompts},
    {L"reliln", &reliln, ACRX_CMD_MODAL, L"Draws heating pipelines point by point, each segment with its size label.", kDrawPipelinePrompts},
    {L"tjtukuai", &tjtukuai, ACRX_CMD_MODAL, L"Prints the number of references of every named block of the drawing, and their total."},
    {L"parkln", &parkln, ACRX_CMD_MODAL, L"Draws the divider lines of a row of parking stalls along picked curves.", kParklnPrompts},
    {L"mkgrnln", &mkgrnln, ACRX_CMD_MODAL, L"Draws the divider belts and outer green lines of picked roads, cut back at junctions.", kMkgrnlnPrompts},
    {L"rdgrnbk", &rdgrnbk, ACRX_CMD_MODAL, L"Cuts openings into the green belts that a drawn line crosses, closing them with arcs.", kRdgrnbkPrompts},
    {L"cvtblack", &cvtblack, ACRX_CMD_MODAL, L"Turns the drawing black and white, keeping the colours to turn back.", kCvtblackPrompts},
    {L"unblack", &unblack, ACRX_CMD_MODAL, L"Gives a black-and-white drawing its colours back."},
    {L"pxazb", &pxazb, ACRX_CMD_MODAL, L"Places coordinate marks at picked intersections, their labels dragged into place.", kPxazbPrompts},
    {L"chgzb", &chgzb, ACRX_CMD_MODAL, L"Changes one setting of selected coordinate marks, or of every mark.", kChgzbPrompts},
    {L"CalBG", &CalBG, ACRX_CMD_MODAL, L"Marks heights at picked points from a start height and a slope, or along two heights.", kCalBGPrompts},
    {L"DimAllBg", &DimAllBg, ACRX_CMD_MODAL, L"Marks the height of the ground or of the design marks at every road junction.", kDimAllBgPrompts},
    {L"mkArrow", &mkArrow, ACRX_CMD_MODAL, L"Draws polyline arrows, or places the arrow block by two points or along a curve.", kMkArrowPrompts},
    {L"SeverDlg", &SeverDlg, ACRX_CMD_MODAL, L"Opens the dialog that receives drawings from other workstations."},
    {L"ClientDlg", &ClientDlg, ACRX_CMD_MODAL, L"Opens the dialog that sends selected entities to another workstation."},
    {L"SaveClip", &SaveClip, ACRX_CMD_MODAL, L"Saves the clipboard to a dump file."},
    {L"LoadClip", &LoadClip, ACRX_CMD_MODAL, L"Restores the clipboard from its dump file."},
    {L"SjBgbyTxt", &SjBgbyTxt, ACRX_CMD_MODAL, L"Places an outdoor elevation mark at every selected number text.", kSjBgbyTxtPrompts},
    {L"DimArcRad", &DimArcRad, ACRX_CMD_MODAL, L"Dimensions the radius of selected arcs on any layer.", kDimArcRadPrompts},
    {L"CodeScale", &CodeScale, ACRX_CMD_MODAL, L"Sets the height of land-use code texts and the size of their circles.", kCodeScalePrompts},
    {L"MirArrow", &MirArrow, ACRX_CMD_MODAL, L"Turns selected slope arrows about their insertion points.", kMirArrowPrompts},
    {L"CutObjOut", &CutObjOut, ACRX_CMD_MODAL, L"Cuts a drawing region out to a file or moves it.", kCutObjOutPrompts},
    {L"DrawYDHX", &DrawYDHX, ACRX_CMD_MODAL, L"Draws closed land-use red lines, traced or from curves picked in order.", kPlanningLinePrompts},
    {L"DrawGHJX", &DrawGHJX, ACRX_CMD_MODAL, L"Draws closed planning boundary lines, traced or from curves picked in order.", kPlanningLinePrompts},
    {L"DrawXZJX", &DrawXZJX, ACRX_CMD_MODAL, L"Draws closed building lines, traced or from curves picked in order.", kPlanningLinePrompts},
    {L"DrawDKX", &DrawDKX, ACRX_CMD_MODAL, L"Draws open parcel lines, traced one after another.", kDrawDkxPrompts},
    {L"DrawGLDYX", &DrawGLDYX, ACRX_CMD_MODAL, L"Draws closed green lines, traced or from curves picked in order.", kPlanningLinePrompts},
    {L"MkArcTang", &MkArcTang, ACRX_CMD_MODAL, L"Draws the tangent lines of selected arcs, or of every arc of the road centre lines.", kMkArcTangPrompts},
    {L"CalAnyGH", &CalAnyGH, ACRX_CMD_MODAL, L"Tells, and marks if asked, the height of the design marks at picked points.", kCalAnyGHPrompts},
    {L"HgtToLsd", &HgtToLsd, ACRX_CMD_MODAL, L"Turns elevation marks, elevation points and number texts into one another.", kHgtToLsdPrompts},
    {L"DimPodu", &DimPodu, ACRX_CMD_MODAL, L"Labels the slope between two picked points, heights from the design marks or typed.", kDimPoduPrompts},
    {L"DimPSDir", &DimPSDir, ACRX_CMD_MODAL, L"Inserts drainage direction signs, each turned to a picked direction."},
    {L"MkBudShdw", &MkBudShdw, ACRX_CMD_MODAL, L"Draws a solid shadow for each building footprint from a sun angle and a building height.", kMkBudShdwPrompts},
    {L"AllRdToPl", &AllRdToPl, ACRX_CMD_MODAL, L"Turns every line and arc of the road layers into a polyline."},
    {L"PowerOther", &PowerOther, ACRX_CMD_MODAL, L"Draws street-light power lines, power corridors, microwave paths or transmission zone lines.", kPowerOtherPrompts},
    {L"DrainOther", &DrainOther, ACRX_CMD_MODAL, L"Draws drainage ditches, catchment or sewage zone lines, manholes at the drain ends or elevation labels.", kDrainOtherPrompts},
    {L"ChangeDim", &ChangeDim, ACRX_CMD_MODAL, L"Changes the text height, decimals, prefix, suffix, arrow size or fixed text of dimensions.", kChangeDimPrompts},
    {L"TongjiGSLen", &TongjiGSLen, ACRX_CMD_MODAL, L"Adds up the lengths of picked pipelines by pipeline layer and prints them.", kTongjiGSLenPrompts},
    {L"ChgPoduDim", &ChgPoduDim, ACRX_CMD_MODAL, L"Scales slope labels, their arrows or texts, or changes the prefixes of their texts.", kChgPoduDimPrompts},
    {L"SetRdCutPm", &SetRdCutPm, ACRX_CMD_MODAL, L"Edits the corner cuts of road widths (RoadcutPm.dat)."},
    {L"MakeHHCurve", &MakeHHCurve, ACRX_CMD_MODAL, L"Lays a transition curve between two lines, cuts them back and writes its elements.", kMakeHHCurvePrompts},
    {L"MultiPxaZb", &MultiPxaZb, ACRX_CMD_MODAL, L"Marks the coordinates of every vertex of picked polylines, leaders in, out or at an angle.", kMultiPxaZbPrompts},
    {L"SelEntbyPln", &SelEntbyPln, ACRX_CMD_MODAL, L"Selects the entities lying inside a picked polyline boundary.", kSelEntByPlnPrompts},
};
// clang-format on

static_assert(std::size(kCommands) == 147);

}  // namespace

// Hands out a view of the constant table itself, without a copy: kCommands has static storage, so
// the span stays valid as long as the module is loaded. A row gives the command's name, handler,
// flags and description and, for commands that ask something, the prompts; a row without them,
// such as zoomx, leaves that last member at its default. CpyEnt and mylist carry
// ACRX_CMD_USEPICKSET so that they can start from entities already selected, the other rows
// ACRX_CMD_MODAL. The static_assert above fixes the count at 147, so adding or removing a row
// means changing that number too.
std::span<const PxaCommandRow> fullCommandTable() { return kCommands; }

// Draws on the same rows as fullCommandTable, so a row's place in kCommands also decides its place
// here: chgwid stands before chgclr in both. M_RegisterObjectCommands passes this span straight to
// pxaAddCommandGroup, so a new command needs no change in the load code. It needs its area's
// header included above, a row in the table and the new count in the static_assert. Several rows
// may share one prompt list, as the pipeline commands do with kDrawPipelinePrompts, so a change to
// such a list reaches the rows of all of them.
std::span<const PxaCommandRow> commandTable() {
  // The filtered list is built on the first call and kept, and the language guarantees that this
  // happens once even if two threads call at the same time. Since kCommands is constexpr, the kept
  // list cannot go stale: nothing at run time can give a row a handler or take one away. Being a
  // local static, it also costs nothing until somebody asks for the table, and it does not depend
  // on the order in which other files' globals are initialised.
  static const std::vector<PxaCommandRow> built = pxaRowsWithHandlers(kCommands);
  // The vector turns into a span here, which points at its elements and does not own them. That is
  // why the vector must be static: a plain local would be destroyed on return and leave the caller
  // with a dangling view. It must also stay const, because growing it later could move its storage
  // and break the spans already handed out. Callers may keep the span while the module is loaded,
  // but not beyond that.
  return built;
}

}  // namespace object
