// Drawing settings kept as xrecords in the drawing's "pxa_dict", and the process-wide display
// switches.
#pragma once

// Line view of 3D entities and plan view: set 0 answers the switch, otherwise stores the value
// and answers 0.
int M_LoadOrSaveBlockView(int set, int value);
int M_LoadOrSavePlanView(int set, int value);

// Building green line, building windows, lines of building windows, viewport highlight: mode 1
// stores 1 or 0 (value not 0 or 0), any other mode writes the switch into value. Always 1.
int M_GetViewGreenLineFlg(int mode, int& value);
int M_GetViewBudWinFlg(int mode, int& value);
int M_GetViewBudLineWinFlg(int mode, int& value);
int M_GetHighlightFlg(int mode, int& value);
