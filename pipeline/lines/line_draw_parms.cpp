/*
 * Fills the first-use values of the three drawing commands; fields not set here keep the defaults
 * of PoleLineParms.
 */
#include "pipeline/lines/line_draw_parms.h"

namespace pipeline {

LinesMemory::LinesMemory() {
  PoleLineParms& power = parms[int(LineCommand::kPower)];
  power.name = L"电力线路";
  // Position 3 of kVoltageLevels is 10kV, whose corridor is 0.
  power.volrat = 3;
  power.count = 1;
  power.height = 10.0;
  PoleLineParms& lamp = parms[int(LineCommand::kLamp)];
  lamp.name = L"路灯线路";
  lamp.dimtxt = L"路灯线";
  lamp.count = 1;
  lamp.cable = 1;
  lamp.height = 0.8;
  PoleLineParms& telec = parms[int(LineCommand::kTelec)];
  telec.name = L"电讯线";
  telec.volrat = 36;
  telec.count = 24;
  telec.cable = 1;
  telec.height = 0.8;
}

}  // namespace pipeline
