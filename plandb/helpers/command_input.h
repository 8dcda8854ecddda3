// Command-line input: prompts with defaults, modes that commands switch off, system variables.
#pragma once

#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"
#include "host/win/cstring.h"

// Prompt helpers. The question comes without newline or colon; the prompt shown is
// "\n<question><<default>>:" or, without a default, "\n<question>:". The last int is the
// no-default flag (0 offers the default). 1 when a value was delivered (Enter gives the
// default), 0 otherwise with the output untouched.
int M_GetReal(CString question, double defaultValue, double& value, int noDefault);
int M_GetInt(CString question, int defaultValue, int& value, int noDefault);
int M_GetPt(CString question, const ads_point defaultPoint, ads_point point, int noDefault);
int M_GetStr(CString question, CString defaultText, CString& text, int noDefault);
// Mode 0: default offered, negative refused; mode 2: default offered, any value; other modes: no
// default, negative refused. A refused answer prints "\n数值须大于零!" and gives 0.
int M_GetDist(CString question, double defaultValue, double& value, int mode);
// 1 for the keyword Y, 0 for N, Enter or cancel. The prompt is shown as given.
int M_GetYesNo(CString prompt, int unused);

// Flag 1 restores OSMODE, BLIPMODE, CMDECHO and REGENMODE from the block; any other flag saves
// them into it and sets all four to 0.
void M_SetMode(int modes[4], int flag);
// Sets OSMODE (16 bits).
void M_SetOsMode(int value);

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

// System variables by name: 1 when the host answered RTNORM. The int forms carry 16 bits, as
// the host's integer variables do.
int M_GetSysVar(CString name, CString& value);
int M_GetSysVar(CString name, double& value);
int M_GetSysVar(CString name, int& value);
int M_SetSysVar(CString name, CString value);
int M_SetSysVar(CString name, int value);
int M_SetSysVar(CString name, double value);

// Sends the text to the command line as typed input, after two Escapes that cancel a running
// command; nothing for an empty text.
void M_SetMsgToCmd(CString text);

// Corners of the visible drawing area (z 0); the AcGePoint3d form passes them through M_ads_pt.
// 1, or 0 without a drawing view.
int M_GetScreenPt(ads_point lowerLeft, ads_point upperRight);
int M_GetScreenPt(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight);
