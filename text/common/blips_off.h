// BLIPMODE switched off for the scope of a drawing jig, then set back to what it was.
#pragma once

#include "plandb/helpers/command_input.h"

namespace text {

class BlipsOff {
 public:
  BlipsOff() {
    M_GetSysVar(L"BLIPMODE", saved_);
    M_SetSysVar(L"BLIPMODE", 0);
  }
  ~BlipsOff() { M_SetSysVar(L"BLIPMODE", saved_); }
  BlipsOff(const BlipsOff&) = delete;
  BlipsOff& operator=(const BlipsOff&) = delete;

 private:
  int saved_ = 0;
};

}  // namespace text
