// A static label of a dialog template, on a new row or beside the control before it.
#pragma once

#include "host/win/dialog.h"

namespace pxa {

inline ControlTemplate dialogLabel(const wchar_t* text, LayoutHint::Place place) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {place}};
}

}  // namespace pxa
