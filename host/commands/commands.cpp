// The host's own commands, group by group: the one place where their names stand.
#include "host/commands/commands.h"

#include "host/commands/dimensions/dimensions_commands.h"
#include "host/commands/drawing/drawing_commands.h"
#include "host/commands/editing/editing_commands.h"
#include "host/commands/files/files_commands.h"
#include "host/commands/inquiry/inquiry_commands.h"
#include "host/commands/layouts/layouts_commands.h"
#include "host/commands/modules/modules_commands.h"
#include "host/commands/settings/settings_commands.h"
#include "host/commands/utility/utility_commands.h"
#include "host/commands/view/view_commands.h"
#include "host/commands/window/window_commands.h"

namespace {

using namespace hostcmd;

// A row holds the typed name, the function it runs, its flags and its help text, in that fixed
// order. The help is plain text: a prompt quoted in it does not follow a change in the command
// function, so both have to be edited together. Adjacent literals join without a separator, so the
// blank at the end of a piece counts; without it "drawing " and "becomes" would run together. SAVE
// and QSAVE share saveCommand, so a change there alters both. The rows are all modal: none of them
// starts while another command waits at its prompt.
constexpr PxaCommandRow kFilesCommands[] = {
    {L"OPEN", &openCommand, ACRX_CMD_MODAL,
     L"Opens a drawing file or a DXF file: \"Enter name of drawing to open: \"."},
    {L"NEW", &newCommand, ACRX_CMD_MODAL,
     L"Starts a new empty drawing; a changed drawing asks to be saved first."},
    {L"SAVE", &saveCommand, ACRX_CMD_MODAL,
     L"Saves the drawing to its file; a new drawing asks \"Save drawing as: \"."},
    {L"QSAVE", &saveCommand, ACRX_CMD_MODAL, L"Saves the drawing to its file, as SAVE does."},
    {L"CLOSE", &closeCommand, ACRX_CMD_MODAL,
     L"Closes the current drawing (a changed one asks to be saved first); the next open drawing "
     L"becomes current, or a new empty one after the last."},
    {L"SAVEAS", &saveAsCommand, ACRX_CMD_MODAL,
     L"Saves the drawing under a name: \"Save drawing as <current>: \"; an existing file is kept "
     L"as .bak after \"Replace it? [Yes/No] <N>: \"."},
    {L"DXFIN", &dxfInCommand, ACRX_CMD_MODAL,
     L"Reads a DXF file into the drawing: \"Enter name of DXF file to read: \"."},
    {L"DXFOUT", &dxfOutCommand, ACRX_CMD_MODAL,
     L"Writes the drawing as DXF: \"Enter name of DXF file to write <name.dxf>: \"."},
    {L"WBLOCK", &wblockCommand, ACRX_CMD_MODAL,
     L"Writes objects, a block or the whole drawing to a drawing file: \"Enter name of output "
     L"file: \"."},
};

// IMAGEFRAME is the one row here that is also transparent, so it can be typed with an apostrophe,
// as 'IMAGEFRAME, at another command's prompt; the others have to wait until the running command
// ends. Some texts lean on other rows: MINSERT is told as INSERT plus rows and columns, and XREF
// places its file as INSERT does, so a change to INSERT's prompts bears on those texts too. A
// value in angle brackets is the default that Enter takes, such as NET for HATCH's pattern or 1
// for MINSERT's rows.
constexpr PxaCommandRow kDrawingCommands[] = {
    {L"LINE", &lineCommand, ACRX_CMD_MODAL,
     L"Draws lines: \"Specify first point: \", then \"Specify next point or [Undo]: \" (and Close "
     L"after two), Enter ends."},
    {L"PLINE", &plineCommand, ACRX_CMD_MODAL,
     L"Draws a polyline: \"Specify start point: \", then next points or "
     L"[Arc/Halfwidth/Length/Undo/Width/Close]."},
    {L"ARC", &arcCommand, ACRX_CMD_MODAL,
     L"Draws an arc: \"Specify start point of arc or [Center]: \", second point, end point (or "
     L"Center, Angle, Length)."},
    {L"CIRCLE", &circleCommand, ACRX_CMD_MODAL,
     L"Draws a circle: \"Specify center point for circle or [3P/2P/Ttr (tan tan radius)]: \", "
     L"then \"Specify radius of circle or [Diameter]: \"; 3P asks three points on the circle, 2P "
     L"the two ends of a diameter, Ttr two objects to touch and the radius."},
    {L"RECTANG", &rectangCommand, ACRX_CMD_MODAL,
     L"Draws a rectangle: \"Specify first corner point or [Chamfer/Fillet/Width]: \", then the "
     L"other corner."},
    {L"TEXT", &textCommand, ACRX_CMD_MODAL,
     L"Writes a line of text: \"Specify start point of text or [Justify/Style]: \", height, "
     L"rotation, \"Enter text: \"."},
    {L"MTEXT", &mtextCommand, ACRX_CMD_MODAL,
     L"Writes paragraph text: \"Specify first corner: \", \"Specify opposite corner or "
     L"[Height/Rotation/Style/Width]: \", then \"MText: \" for each line; an empty line ends."},
    {L"SOLID", &solidCommand, ACRX_CMD_MODAL,
     L"Draws filled triangles and quadrilaterals: first, second, third and \"Specify fourth point "
     L"or <exit>: \"."},
    {L"HATCH", &hatchCommand, ACRX_CMD_MODAL,
     L"Hatches areas: \"Enter a pattern name or [?/Solid/User defined] <NET>: \", scale, angle, "
     L"then \"Select objects to define hatch boundary or <direct hatch>, \"."},
    {L"BOUNDARY", &boundaryCommand, ACRX_CMD_MODAL,
     L"Makes a closed polyline or region round a point: \"Specify internal point or [Advanced "
     L"options]: \"."},
    {L"BLOCK", &blockCommand, ACRX_CMD_MODAL,
     L"Defines a block: \"Enter block name: \", \"Specify insertion base point: \", \"Select "
     L"objects: \"."},
    {L"INSERT", &insertCommand, ACRX_CMD_MODAL,
     L"Inserts a block: \"Enter block name: \", \"Specify insertion point or "
     L"[Basepoint/Scale/X/Y/Rotate]: \", scales, rotation."},
    {L"MINSERT", &minsertCommand, ACRX_CMD_MODAL,
     L"Inserts a block in rows and columns: as INSERT, then \"Enter number of rows (---) <1>: \", "
     L"\"Enter number of columns (|||) <1>: \" and the distances between them."},
    {L"BLOCKICON", &blockiconCommand, ACRX_CMD_MODAL,
     L"Makes the 32 x 32 preview icons of blocks, kept with each block definition: \"Enter block "
     L"names <*>: \", \"*\" for every block (model and paper space included) or one name."},
    {L"XREF", &xrefCommand, ACRX_CMD_MODAL,
     L"External references: \"Enter an option [Attach/Bind] <Attach>: \"; Attach asks \"Enter "
     L"name of file to attach: \" and places it as INSERT does, Bind asks \"Enter xref name(s) to "
     L"bind: \"."},
    {L"WIPEOUT", &wipeoutCommand, ACRX_CMD_MODAL,
     L"Masks an area: \"Specify first point or [Frames]: \", then \"Specify next point or "
     L"[Undo]: \" until Enter; Frames asks \"Enter mode [ON/OFF] <ON>: \" for the drawing's mask "
     L"frames, kept with the drawing."},
    {L"IMAGE", &imageCommand, ACRX_CMD_MODAL,
     L"Raster images: \"Enter image option [Detach/Attach] <Attach>: \"; Attach asks \"Enter name "
     L"of image file to attach: \", the insertion point, the scale (the picture's width) and the "
     L"rotation; Detach asks \"Enter list of images to detach: \" (definition names)."},
    {L"IMAGECLIP", &imageClipCommand, ACRX_CMD_MODAL,
     L"Clips an image: \"Select image to clip: \", then \"Enter image clipping option "
     L"[Delete/New boundary] <New>: \"; New asks for the points of a polygon."},
    {L"IMAGEFRAME", &imageFrameCommand, ACRX_CMD_MODAL | ACRX_CMD_TRANSPARENT,
     L"Shows or hides the drawing's image frames: \"Enter image frame setting [ON/OFF]\"."},
};

// The options follow from what the first prompts already settle. DIMLINEAR still needs a
// direction, so its location prompt offers Horizontal, Vertical and Rotated; DIMALIGNED runs
// parallel to its two points and offers only Text and Angle. DIMRADIUS and DIMDIAMETER start from
// a picked arc or circle and ask for no extension line origins. DIMSTYLE works on styles, not on a
// single new dimension. Capitals in an option mark its abbreviation by the usual prompt
// convention: S is Save there, so Status is written STatus and needs ST.
constexpr PxaCommandRow kDimensionsCommands[] = {
    {L"DIMLINEAR", &dimlinearCommand, ACRX_CMD_MODAL,
     L"A horizontal, vertical or rotated dimension: \"Specify first extension line origin or "
     L"<select object>: \", then \"Specify dimension line location or "
     L"[Text/Angle/Horizontal/Vertical/Rotated]: \"."},
    {L"DIMALIGNED", &dimalignedCommand, ACRX_CMD_MODAL,
     L"A dimension parallel to its points: \"Specify first extension line origin or <select "
     L"object>: \", then \"Specify dimension line location or [Text/Angle]: \"."},
    {L"DIMRADIUS", &dimradiusCommand, ACRX_CMD_MODAL,
     L"The radius of an arc or circle: \"Select arc or circle: \", then the dimension line's "
     L"location."},
    {L"DIMDIAMETER", &dimdiameterCommand, ACRX_CMD_MODAL,
     L"The diameter of an arc or circle: \"Select arc or circle: \", then the dimension line's "
     L"location."},
    {L"DIMANGULAR", &dimangularCommand, ACRX_CMD_MODAL,
     L"An angle: \"Select arc, circle, line, or <specify vertex>: \", then \"Specify dimension "
     L"arc line location or [Text/Angle]: \"."},
    {L"DIMSTYLE", &dimstyleCommand, ACRX_CMD_MODAL,
     L"Dimension styles: \"Enter a dimension style option "
     L"[Save/Restore/STatus/Variables/Apply/?] <Restore>: \"."},
};

// PROPERTIES and -PROPERTIES carry the same three flags because the first works as the second when
// there is no window. ACRX_CMD_USEPICKSET lets them take the selection made before the command
// started. ACRX_CMD_NOUNDOMARKER leaves out the marker for the command as a whole, which suits
// -PROPERTIES, where each change is an undo step of its own. A dash cannot stand in a C++ name,
// hence dashPropertiesCommand. ERASE's text points to OOPS, which stands in the utility table, so
// renaming OOPS there means changing this text as well.
constexpr PxaCommandRow kEditingCommands[] = {
    {L"ERASE", &eraseCommand, ACRX_CMD_MODAL,
     L"Erases objects: \"Select objects: \". OOPS brings them back."},
    {L"MOVE", &moveCommand, ACRX_CMD_MODAL,
     L"Moves objects: \"Select objects: \", \"Specify base point or [Displacement]: \", \"Specify "
     L"second point: \"."},
    {L"COPY", &copyCommand, ACRX_CMD_MODAL,
     L"Copies objects: \"Select objects: \", base point, second points; Enter ends."},
    {L"ROTATE", &rotateCommand, ACRX_CMD_MODAL,
     L"Rotates objects: \"Select objects: \", \"Specify base point: \", \"Specify rotation angle "
     L"or [Reference]: \"."},
    {L"SCALE", &scaleCommand, ACRX_CMD_MODAL,
     L"Scales objects: \"Select objects: \", \"Specify base point: \", \"Specify scale factor or "
     L"[Reference]: \"."},
    {L"MIRROR", &mirrorCommand, ACRX_CMD_MODAL,
     L"Mirrors objects: \"Select objects: \", \"Specify first point of mirror line: \", second "
     L"point, \"Erase source objects? [Yes/No] <N>: \"."},
    {L"EXPLODE", &explodeCommand, ACRX_CMD_MODAL,
     L"Breaks blocks, polylines, hatches and regions into their parts: \"Select objects: \"."},
    {L"BREAK", &breakCommand, ACRX_CMD_MODAL,
     L"Breaks an object: \"Select object: \", \"Specify second break point or [First point]: \"."},
    {L"TRIM", &trimCommand, ACRX_CMD_MODAL,
     L"Trims objects at cutting edges: \"Select objects or <select all>: \", then \"Select object "
     L"to trim or ...\"."},
    {L"FILLET", &filletCommand, ACRX_CMD_MODAL,
     L"Rounds a corner: \"Select first object or [Undo/Polyline/Radius/Trim/Multiple]: \", "
     L"\"Select second object ...\"."},
    {L"PEDIT", &peditCommand, ACRX_CMD_MODAL,
     L"Edits polylines: \"Select polyline or [Multiple]: \", then [Close/Join/Width/Edit "
     L"vertex/Fit/Spline/Decurve/Ltype gen/Undo]."},
    {L"DRAWORDER", &draworderCommand, ACRX_CMD_MODAL,
     L"Changes the drawing order: \"Select objects: \", \"Enter object ordering option [Above "
     L"objects/Under objects/Front/Back] <Back>: \"."},
    {L"SELECT", &selectCommand, ACRX_CMD_MODAL,
     L"Makes the previous selection set: \"Select objects: \"."},
    {L"CHANGE", &changeCommand, ACRX_CMD_MODAL,
     L"Changes points or properties: \"Select objects: \", \"Specify change point or [Properties]: "
     L"\"."},
    {L"CHPROP", &chpropCommand, ACRX_CMD_MODAL,
     L"Changes properties: \"Select objects: \", \"Enter property to change "
     L"[Color/LAyer/LType/LWeight]: \"."},
    {L"PROPERTIES", &propertiesCommand,
     ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET | ACRX_CMD_NOUNDOMARKER,
     L"Shows the Properties palette of the selection; without a window it works as -PROPERTIES."},
    {L"-PROPERTIES", &dashPropertiesCommand,
     ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET | ACRX_CMD_NOUNDOMARKER,
     L"Lists the properties of the selection (the pickfirst selection when there is one) as "
     L"\"category / name = value\", then sets them: \"Enter property to change <done>: \" (a "
     L"name or category/name), then its value (a number, a text, Yes/No, a choice by name or #N; "
     L"a dialog property opens its dialog), each change one undo step, until Enter."},
    {L"LIST", &listCommand, ACRX_CMD_MODAL, L"Lists the data of objects: \"Select objects: \"."},
    {L"OFFSET", &offsetCommand, ACRX_CMD_MODAL,
     L"Makes parallel copies: \"Specify offset distance or [Through/Erase/Layer] <current>: \", "
     L"\"Select object to offset or [Exit/Undo] <Exit>: \", \"Specify point on side to offset or "
     L"[Exit/Undo] <Exit>: \"."},
    {L"EXTEND", &extendCommand, ACRX_CMD_MODAL,
     L"Extends objects to boundary edges: \"Select objects: \" (Enter takes every object), then "
     L"\"Select object to extend or [Edge/Undo]: \"."},
    {L"STRETCH", &stretchCommand, ACRX_CMD_MODAL,
     L"Stretches what a crossing window takes in: \"Select objects: \", \"Specify base point or "
     L"[Displacement] <Displacement>: \", \"Specify second point or <use first point as "
     L"displacement>: \"."},
    {L"LENGTHEN", &lengthenCommand, ACRX_CMD_MODAL,
     L"Changes the length of lines and arcs: \"Select an object or [DElta/Percent/Total]: \", "
     L"then \"Select an object to change: \"."},
    {L"ARRAY", &arrayCommand, ACRX_CMD_MODAL,
     L"Copies objects in rows and columns or round a centre: \"Select objects: \", \"Enter the "
     L"type of array [Rectangular/Polar] <R>: \", then counts and distances or the centre, items "
     L"and angle to fill."},
};

// ZOOM, PAN, REDRAW and PNGOUT can run inside another command, the rest cannot. For PNGOUT that
// matters to the result: as 'PNGOUT it pictures the view with the highlights of the command that
// is still asking. PLOT takes the kind from the file's extension, so plan.svg gives SVG without a
// question, while a bare plan leads to the kind prompt with PDF as default. In SHADEMODE the
// pieces "Flat/" and "Gouraud" join with no blank on purpose, giving Flat/Gouraud. A C++ name
// cannot start with a digit, so 3DORBIT runs orbitCommand.
constexpr PxaCommandRow kViewCommands[] = {
    {L"ZOOM", &zoomCommand, ACRX_CMD_TRANSPARENT,
     L"Changes the view: \"Specify corner of window, enter a scale factor (nX or nXP), or "
     L"[All/Center/Extents/Previous/Scale/Window/Object] <real time>: \"."},
    {L"PAN", &panCommand, ACRX_CMD_TRANSPARENT,
     L"Moves the view: \"Specify base point or displacement: \", \"Specify second point: \"."},
    {L"REGEN", &regenCommand, ACRX_CMD_MODAL, L"Regenerates the drawing."},
    {L"SHADEMODE", &shademodeCommand, ACRX_CMD_MODAL,
     L"Sets how pictures show shells and meshes: \"Enter an option [2D wireframe/3D "
     L"wireframe/Hidden/Flat/"
     L"Gouraud] <2D wireframe>: \"."},
    {L"REDRAW", &redrawCommand, ACRX_CMD_MODAL | ACRX_CMD_TRANSPARENT,
     L"Clears temporary graphics and brings the display up to date (the window paints now)."},
    {L"PNGOUT", &pngoutCommand, ACRX_CMD_MODAL | ACRX_CMD_TRANSPARENT,
     L"Writes a PNG picture of the view or of a window: \"Enter file name: \", then the window; "
     L"'PNGOUT at a prompt pictures the view as it stands, highlights included."},
    {L"PLOT", &plotCommand, ACRX_CMD_MODAL,
     L"Plots to PNG, SVG, PDF or EPS: \"Enter file name to plot to: \" (its extension names the "
     L"kind, else \"Enter output kind [PNG/SVG/PDF/EPS] <PDF>: \"), \"Enter plot area "
     L"[Display/Extents/Window] <Display>: \" (Layout on a paper layout, which offers the window or "
     L"sheet its plot settings plot), \"Enter paper size in "
     L"millimetres (width,height) or A0-A4 [portrait/landscape]\" (for PNG \"Enter picture size "
     L"in pixels\"), \"Enter plot scale\" (Fit, paper=drawing, or 1:n following INSUNITS), "
     L"\"Plot in monochrome? [Yes/No] <No>: \"."},
    {L"VPOINT", &vpointCommand, ACRX_CMD_MODAL,
     L"Looks at the drawing's extents from a direction: \"Specify a view point: \" as x,y,z."},
    {L"PLAN", &planCommand, ACRX_CMD_MODAL,
     L"Goes back to the plan view of the world: \"Enter an option [Current ucs/Ucs/World] "
     L"<Current>: \"."},
    {L"VSCURRENT", &vscurrentCommand, ACRX_CMD_MODAL,
     L"Sets the visual style of the view: \"Enter an option [2dwireframe/3dwireframe/Hidden/"
     L"Realistic/Conceptual] <2dwireframe>: \"."},
    {L"CAMERA", &cameraCommand, ACRX_CMD_MODAL,
     L"Looks through a camera: \"Specify camera location: \", \"Specify target location: \", "
     L"then \"Enter an option [View/eXit] <eXit>: \" and View's \"Switch to camera view? "
     L"[Yes/No] <No>: \" (Yes: the view looks from the location to the target in perspective)."},
    {L"3DORBIT", &orbitCommand, ACRX_CMD_MODAL,
     L"Orbits the view in the drawing window; without a window it says so and does nothing."},
};

// MSPACE and PSPACE are a pair: the first enters a viewport of the current layout, the second goes
// back to the paper. The viewports they need come from MVIEW. ON and OFF are written in full
// capitals in MVIEW and XCLIP, as both begin with O and one letter could not tell them apart. In
// XCLIP the capital P of "generate Polyline" marks the letter to type, and Enter takes New, which
// goes on to ask for the boundary.
constexpr PxaCommandRow kLayoutsCommands[] = {
    {L"LAYOUT", &layoutCommand, ACRX_CMD_MODAL,
     L"Layouts: \"Enter layout option [Copy/Delete/New/Rename/Set/?] <Set>: \", then the layout's "
     L"name (\"Enter name of new layout <Layout1>: \")."},
    {L"PSPACE", &pspaceCommand, ACRX_CMD_MODAL,
     L"Leaves the active viewport for the paper of the current layout."},
    {L"MSPACE", &mspaceCommand, ACRX_CMD_MODAL,
     L"Makes a viewport of the current layout active, to work in model space through it."},
    {L"MVIEW", &mviewCommand, ACRX_CMD_MODAL,
     L"Viewports of a layout: \"Specify corner of viewport or [ON/OFF/Fit/Lock/Object] <Fit>: \", "
     L"\"Specify opposite corner: \"."},
    {L"XCLIP", &xclipCommand, ACRX_CMD_MODAL,
     L"Clips block references: \"Select objects: \", \"Enter clipping option "
     L"[ON/OFF/Delete/generate Polyline/New boundary] <New>: \", then the boundary."},
};

// OSNAP, LINETYPE, LWEIGHT, SETVAR and UNITS are transparent, so a setting can be changed halfway
// through a command, for example 'OSNAP while LINE asks for its next point. LAYER, STYLE, PURGE
// and UCS are modal only and wait for the running command to end. Options that begin alike differ
// in their capitals: for LAYER, L means Ltype, LW means LWeight and LO means LOck. A new option
// has to keep these abbreviations distinct. PURGE does the same with LA for layers and LT for
// linetypes.
constexpr PxaCommandRow kSettingsCommands[] = {
    {L"LAYER", &layerCommand, ACRX_CMD_MODAL,
     L"Layers: \"Enter an option "
     L"[?/Make/Set/New/ON/OFF/Color/Ltype/LWeight/Plot/Freeze/Thaw/LOck/Unlock]: \"; colours by "
     L"number, name or Truecolor."},
    {L"STYLE", &styleCommand, ACRX_CMD_MODAL,
     L"Text styles: \"Enter name of text style <current>: \", font, height, width factor."},
    {L"OSNAP", &osnapCommand, ACRX_CMD_MODAL | ACRX_CMD_TRANSPARENT,
     L"Sets the running object snaps: \"Enter list of object snap modes: \" (END, MID, CEN, NOD, "
     L"QUA, INT, INS, PER, TAN, NEA, NONe, ON, OFF)."},
    {L"LINETYPE", &linetypeCommand, ACRX_CMD_MODAL | ACRX_CMD_TRANSPARENT,
     L"Linetypes: \"Enter an option [?/Load/Set]: \"; Load asks \"Enter linetype(s) to load: \" "
     L"and \"Enter name of linetype file <acadiso.lin>: \"."},
    {L"LWEIGHT", &lweightCommand, ACRX_CMD_MODAL | ACRX_CMD_TRANSPARENT,
     L"The lineweight of new objects: \"Enter default lineweight for new objects or [?]: \"."},
    {L"PURGE", &purgeCommand, ACRX_CMD_MODAL,
     L"Deletes unused named objects: \"Enter type of unused objects to purge "
     L"[Blocks/LAyers/LTypes/STyles/All]: \", \"Enter name(s) to purge <*>: \", \"Verify each name "
     L"to be purged? [Yes/No] <Y>: \"."},
    {L"SETVAR", &setvarCommand, ACRX_CMD_MODAL | ACRX_CMD_TRANSPARENT,
     L"Shows or sets a system variable: \"Enter variable name or [?]: \", then \"Enter new value "
     L"for NAME <value>: \"."},
    {L"UNITS", &unitsCommand, ACRX_CMD_MODAL | ACRX_CMD_TRANSPARENT,
     L"Units of lengths and angles: report format and precision, angle format and precision, "
     L"\"Enter direction for angle 0 <current>: \", \"Measure angles clockwise? [Yes/No]\"."},
    {L"UCS", &ucsCommand, ACRX_CMD_MODAL,
     L"The user coordinate system: \"Enter an option [New/World] <World>: \"; New asks \"Specify "
     L"how to turn the new UCS [Z]: \" and \"Specify rotation angle about Z axis <90>: \" (degrees)."},
};

// DIST, ID and STATUS are transparent, so a distance can be measured with 'DIST while CIRCLE asks
// for its radius. AREA is modal only: it runs a longer dialogue of its own, with points, objects
// and areas added or subtracted, and cannot be started at another command's prompt.
constexpr PxaCommandRow kInquiryCommands[] = {
    {L"DIST", &distCommand, ACRX_CMD_MODAL | ACRX_CMD_TRANSPARENT,
     L"Measures between two points: \"Specify first point: \", \"Specify second point: \"."},
    {L"ID", &idCommand, ACRX_CMD_MODAL | ACRX_CMD_TRANSPARENT,
     L"Shows a point's coordinates: \"Specify point: \"."},
    {L"AREA", &areaCommand, ACRX_CMD_MODAL,
     L"Measures area and perimeter: \"Specify first corner point or [Object/Add area/Subtract "
     L"area] <Object>: \", then the next points, or Object and \"Select objects: \"."},
    {L"STATUS", &statusCommand, ACRX_CMD_MODAL | ACRX_CMD_TRANSPARENT,
     L"Shows the drawing's counts, limits, extents and current settings."},
};

// QUIT and EXIT run the same quitCommand, so the question about unsaved changes comes with either
// name, and both rows have to keep the same flags. APPLOAD covers only loading, which ARX offers
// as its Load option beside Unload and Classes. All four rows are modal, so a module is not loaded
// or taken away by them, and the program not ended, while another command is still waiting for an
// answer.
constexpr PxaCommandRow kModulesCommands[] = {
    {L"ARX", &arxCommand, ACRX_CMD_MODAL,
     L"Modules: \"Enter an option [?/Load/Unload/Classes]: \"."},
    {L"APPLOAD", &apploadCommand, ACRX_CMD_MODAL,
     L"Loads a module: \"Enter module file name to load: \"."},
    {L"QUIT", &quitCommand, ACRX_CMD_MODAL,
     L"Ends the program; a changed drawing asks \"Save changes to name? [Yes/No/Cancel] <Yes>: \" "
     L"first."},
    {L"EXIT", &quitCommand, ACRX_CMD_MODAL, L"Ends the program, as QUIT."},
};

// UNDO, U and REDO move through the undo record themselves, so they carry ACRX_CMD_NOUNDOMARKER; a
// marker of their own would add a step to the very record they step through. OOPS goes without the
// flag, because bringing erased objects back is itself a change to the drawing. HELP and ? share
// helpCommand and the same flags, transparent included, so help can be asked at a prompt. In UNDO,
// B means Back, which is why BEgin needs two letters. REDO works only on what the U or UNDO just
// before it took back.
constexpr PxaCommandRow kUtilityCommands[] = {
    {L"UNDO", &undoCommand, ACRX_CMD_MODAL | ACRX_CMD_NOUNDOMARKER,
     L"Undoes commands: \"Enter the number of operations to undo or "
     L"[Control/Mark/Back/BEgin/End] <1>: \"; Control bounds the steps kept: \"Enter an UNDO "
     L"control option [All/One/Size] <All>: \"."},
    {L"U", &uCommand, ACRX_CMD_MODAL | ACRX_CMD_NOUNDOMARKER, L"Undoes the last command."},
    {L"REDO", &redoCommand, ACRX_CMD_MODAL | ACRX_CMD_NOUNDOMARKER,
     L"Redoes what the U or UNDO just before took back."},
    {L"OOPS", &oopsCommand, ACRX_CMD_MODAL, L"Brings back what the last ERASE erased."},
    {L"HELP", &helpCommand, ACRX_CMD_MODAL | ACRX_CMD_TRANSPARENT | ACRX_CMD_NOUNDOMARKER,
     L"Lists the commands, or tells what one does and asks: \"Enter command name or [?] <?>: \"."},
    {L"?", &helpCommand, ACRX_CMD_MODAL | ACRX_CMD_TRANSPARENT | ACRX_CMD_NOUNDOMARKER,
     L"Lists the commands, as HELP does."},
    {L"BROWSER", &browserCommand, ACRX_CMD_MODAL | ACRX_CMD_NOUNDOMARKER,
     L"Opens a web address in the desktop's browser (BROWSER, else xdg-open): \"Enter Web "
     L"location (URL) <last>: \"; without a desktop it prints what it would open."},
};

// The first four rows drive the window by typed text and set no undo marker; MENULOAD and
// MENUUNLOAD do not have that flag. DLGPLAY alone is transparent too, because what a dialog types
// has to be able to answer a prompt that is still open. In its answer the dialog's number comes
// first: 1171 click 285 plays "click 285" on dialog 1171, while 1171 alone leads to the action
// prompt. MENULOAD given PXA, when no file has that bare name, reads PXA.mnu and makes the group
// PXA, which is the name MENUUNLOAD then asks for.
constexpr PxaCommandRow kWindowCommands[] = {
    {L"PRESSKEY", &pressKeyCommand, ACRX_CMD_MODAL | ACRX_CMD_NOUNDOMARKER,
     L"Presses a key in the drawing window, the modules' key filters first: \"Enter key: \" "
     L"(F1 to F12, Esc or a letter, Ctrl+ before it for the Ctrl key)."},
    {L"MENUPICK", &menuPickCommand, ACRX_CMD_MODAL | ACRX_CMD_NOUNDOMARKER,
     L"Chooses an item of a bar's menu: \"Enter bar title <menu bar>: \" (Enter for the "
     L"window's own menu bar, whose items run their macros), then \"Enter menu path: \" "
     L"(captions without their accelerators, joined by /); prints the status prompt."},
    {L"BARPRESS", &barPressCommand, ACRX_CMD_MODAL | ACRX_CMD_NOUNDOMARKER,
     L"Presses a button of a bar: \"Enter bar title: \", then \"Enter button number or text: "
     L"\"; prints the status prompt and tooltip, then the bar's buttons."},
    {L"DLGPLAY", &dialogPlayCommand,
     ACRX_CMD_MODAL | ACRX_CMD_TRANSPARENT | ACRX_CMD_NOUNDOMARKER,
     L"Plays one action on an open modeless dialog: \"Enter dialog number and action: \" "
     L"(\"1171 click 285\"; a number alone asks \"Enter action: \"; show prints the "
     L"dialog); what the dialog posts runs next. As 'DLGPLAY at a prompt, what the dialog "
     L"types answers that prompt."},
    {L"MENULOAD", &menuLoadCommand, ACRX_CMD_MODAL,
     L"Loads a menu file as a menu group of the menu bar: \"Enter name of menu file to load: \" "
     L"(a name without an extension that names no file is read as NAME.mnu; the group is named "
     L"by the file, PXA.mnu gives PXA; a menu source by its ***MENUGROUP line, its pull-downs "
     L"kept off the bar)."},
    {L"MENUUNLOAD", &menuUnloadCommand, ACRX_CMD_MODAL,
     L"Takes a menu group and its menus off the menu bar: \"Enter the name of the MENUGROUP to "
     L"unload: \"."},
};

// Pairs each group's name with its rows. Adding, removing and handing out the commands all go
// through this list, so a new group needs an entry here; a table left out would still build, but
// its commands would not be added. The arrays have to be defined above, since this is a constant
// expression that refers to them. Groups are added from files to window, in the order written. A
// new row in an existing group needs no change here, because the arrays take their size from their
// rows.
constexpr PxaCommandTable kTables[] = {
    {L"files", kFilesCommands},
    {L"drawing", kDrawingCommands},
    {L"dimensions", kDimensionsCommands},
    {L"editing", kEditingCommands},
    {L"view", kViewCommands},
    {L"layouts", kLayoutsCommands},
    {L"settings", kSettingsCommands},
    {L"inquiry", kInquiryCommands},
    {L"modules", kModulesCommands},
    {L"utility", kUtilityCommands},
    {L"window", kWindowCommands},
};

}  // namespace

// Hands out a view of the tables, not a copy. They have static storage, so the span stays valid
// until the program ends, and its elements are const. The arrays themselves have no name outside
// this source file.
std::span<const PxaCommandTable> pxaHostCommandTables() { return kTables; }

// Returns true only when each table's pxaAddHostCommands returned true. A false does not tell
// which group failed, and the groups added before or after it are not taken back here.
bool pxaAddHostCommandTables() {
  bool all = true;
  // The call stands left of && so that it runs even when all is already false. With the operands
  // swapped, a failure in files would skip the other ten groups. As it stands, if drawing fails,
  // all turns false, dimensions is still added, and true && false keeps the result false.
  for (const PxaCommandTable& table : kTables) all = pxaAddHostCommands(table.rows) && all;
  return all;
}

// Counterpart of pxaAddHostCommandTables over the same list, so a group added there is also
// covered here without a second list to maintain. It returns nothing and goes through all the
// groups, whatever the result of adding was.
void pxaRemoveHostCommandTables() {
  for (const PxaCommandTable& table : kTables) pxaRemoveHostCommands(table.rows);
}
