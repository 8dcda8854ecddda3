// What the power, street-lamp and telecom drawing commands ask in their dialogs and remember.
#pragma once

#include "host/base/cstring.h"
#include "pipeline/module_state.h"

namespace pipeline {

// One set of a drawing command. Telecom lines read volrat as volts, count as duct holes, the
// way as the channel and height as the burial depth; power lines volrat as the level index,
// count as circuits and the way as the corridor.
struct PoleLineParms {
  CString name, code, type, dimtxt, remark, txtLinetype;
  int volrat = 0, count = 0;
  int showWay = 1, cable = 0, existing = 0, showCode = 0, showText = 1;
  double wayWidth = 0;
  double lnscale = 0, linewith = 0, texthgt = 0;  // from the drawing scale at every use
  double height = 0;
};

// The rows of the command table: power, street lamp, telecom.
enum class LineCommand : int { kPower, kLamp, kTelec };

struct LinesMemory {
  LinesMemory();
  PoleLineParms parms[3];
  int inputMode[3] = {1, 1, 1};  // 0 pick curves, 1 trace a path
};

inline LinesMemory& linesMemory() { return remembered<LinesMemory>(); }

// The voltage levels of power lines and the corridor width each sets.
struct VoltageLevel {
  const wchar_t* text;
  double corridor;
};
inline constexpr VoltageLevel kVoltageLevels[] = {
    {L"220/380V", 0}, {L"3kV", 0},    {L"6kV", 0},    {L"10kV", 0},    {L"20kV", 0},
    {L"35kV", 15},    {L"66kV", 20},  {L"110kV", 25}, {L"220kV", 35},  {L"330kV", 45},
    {L"500kV", 70},   {L"750kV", 70}, {L"800kV", 70}, {L"1000kV", 70}, {L"1100kV", 70}};

}  // namespace pipeline
