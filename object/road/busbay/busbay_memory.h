// The bus bay settings gwpark keeps while the module is loaded, in the order it asks them.
#pragma once

#include "object/module_state.h"

namespace object {

struct BusBaySettings {
  double platformWidth = 1.5;
  double laneWidth = 3.5;
  double entryTaper = 30;
  double platformLength = 30;
  double exitTaper = 40;
};

inline BusBaySettings& busBaySettings() { return remembered<BusBaySettings>(); }

}  // namespace object
