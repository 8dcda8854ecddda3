// Command-line input: prompts with defaults, modes that commands switch off, system variables.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"
#include "host/win/window.h"
#include "plandb/helpers/export.h"

// Prompt helpers. The question comes without newline or colon; the prompt shown is
// "\n<question><<default>>:" or, without a default, "\n<question>:". The last int is the
// no-default flag (0 offers the default). 1 when a value was delivered (Enter gives the
// default), 0 otherwise with the output untouched.
PLANDB_API int M_GetReal(CString question, double defaultValue, double& value, int noDefault);
PLANDB_API int M_GetInt(CString question, int defaultValue, int& value, int noDefault);
PLANDB_API int M_GetPt(CString question, const ads_point defaultPoint, ads_point point,
                       int noDefault);
PLANDB_API int M_GetStr(CString question, CString defaultText, CString& text, int noDefault);
// Mode 0: default offered, negative refused; mode 2: default offered, any value; other modes: no
// default, negative refused. A refused answer prints "\n数值须大于零!" and gives 0.
PLANDB_API int M_GetDist(CString question, double defaultValue, double& value, int mode);
// 1 for the keyword Y, 0 for N, Enter or cancel. The prompt is shown as given.
PLANDB_API int M_GetYesNo(CString prompt, int unused);

// Flag 1 restores OSMODE, BLIPMODE, CMDECHO and REGENMODE from the block; any other flag saves
// them into it and sets all four to 0.
PLANDB_API void M_SetMode(int modes[4], int flag);
// Sets OSMODE (16 bits).
PLANDB_API void M_SetOsMode(int value);

namespace plandb {

// Saves and clears the four modes for a scope and restores them on every exit.
class SavedModes {
 public:
  SavedModes() { M_SetMode(modes_, 0); }
  ~SavedModes() { M_SetMode(modes_, 1); }
  SavedModes(const SavedModes&) = delete;
  SavedModes& operator=(const SavedModes&) = delete;

 private:
  int modes_[4] = {};
};

}  // namespace plandb

// System variables by name: 1 when the host answered RTNORM. The int forms carry 16 bits, as
// the host's integer variables do.
PLANDB_API int M_GetSysVar(CString name, CString& value);
PLANDB_API int M_GetSysVar(CString name, double& value);
PLANDB_API int M_GetSysVar(CString name, int& value);
PLANDB_API int M_SetSysVar(CString name, CString value);
PLANDB_API int M_SetSysVar(CString name, int value);
PLANDB_API int M_SetSysVar(CString name, double value);

// Sends the text to the command line as typed input, after two Escapes that cancel a running
// command; nothing for an empty text.
PLANDB_API void M_SetMsgToCmd(CString text);

// Corners of the visible drawing area (z 0); the AcGePoint3d form passes them through M_ads_pt.
// 1, or 0 without a drawing view.
PLANDB_API int M_GetScreenPt(ads_point lowerLeft, ads_point upperRight);
PLANDB_API int M_GetScreenPt(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight);

// Cancels what the command line is asking: two Escapes, as typed.
PLANDB_API void M_ClearAcadCmdLine();

// A temporary vector between two points (UCS, or world for the AcGePoint3d form) in contrast
// ink: drawing it again takes it away.
PLANDB_API void M_Drw(const ads_point from, const ads_point to);
PLANDB_API void M_Drw(const AcGePoint3d& from, const AcGePoint3d& to);

// Flushes the graphics of what changed through the current document's transactions, then
// updates the display.
PLANDB_API void M_RefreshDisplay();

// Zooms to the window of two world corners, then out to 0.8 of that magnification.
PLANDB_API void M_ZoomWindow(const AcGePoint3d& corner1, const AcGePoint3d& corner2);

// Lets the user pick one object with the prompt (used as given): 1 with its id and graphics
// marker, else 0.
PLANDB_API int M_GetObjectAndGsMarker(CString prompt, AcDbObjectId& id, int& marker);

inline constexpr const wchar_t* kDragPosition = L"\n指定位置点:";
// Drags the selection from the base point (UCS) with kDragPosition; on a point it moves the
// selection there for good, otherwise erases it when the erase flag is 1. The drag's result code.
PLANDB_API int M_Drag(const ads_point base, const ads_name selection, ads_point point, int erase);
// The drag's callback: the matrix becomes the move from the base point to the cursor. RTNORM.
PLANDB_API int M_Dragsampler(ads_point cursor, ads_matrix matrix);

// Where a window of the size goes: at the drawing view's top-left corner (negative coordinates
// taken as 0), moved left and up as far as needed to end within the frame and the screen.
namespace plandb {
CRect placeBesideView(const CRect& view, const CRect& frame, int screenWidth, int screenHeight,
                      int width, int height);
}
// Moves and sizes the window so, without repainting. The host shows its drawing view whole on
// the screen, so the view, the frame and the screen are one rectangle.
PLANDB_API void M_MoveWindow(CWnd* window, int width, int height);
// A rectangle given in dialog units of the dialogs' font (9-point 宋体: a quarter of the average
// character width across, an eighth of the character height down), in pixels.
PLANDB_API CRect M_DialogUnitsToPixels(const CRect& units);
