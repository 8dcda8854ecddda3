/*
 * Supplies the steps that the dialog procedure templates string together: read the selection, ask
 * for one colour or pattern, hand the answer back. Cancelling comes back as an empty optional,
 * which the templates take as the signal to change nothing. The pattern step can be redirected
 * through one pointer shared by the whole program.
 */
#include "property/framework/dialog_procedures.h"

#include "host/ed/ssget.h"
#include "host/gi/color.h"
#include "host/rx/resbuf.h"
#include "host/win/color_chooser.h"
#include "plandb/helpers/entity_creation.h"
#include "property/framework/hatch_picker/get_pat_name_dlg.h"

namespace property {
namespace {

PatternPicker replacementPicker = nullptr;

}  // namespace

AcDbObjectIdArray pickfirstIds() {
  AcDbObjectIdArray ids;
  SelectionSetGuard selection;
  if (acedSSGet(L"I", nullptr, nullptr, nullptr, selection.name()) != RTNORM) return ids;
  M_GetObjectIdsBySname(selection.name(), ids);
  return ids;
}

std::optional<std::uint32_t> chooseColour(std::uint32_t initial, ColourChoice choice) {
  AcCmColor colour;
  // The packed value holds red lowest, so 0x00332211 gives red 0x11, green 0x22 and blue 0x33; the
  // other branch hands over the host's own word unsplit.
  if (choice == ColourChoice::kTrueColour)
    colour.setRGB(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
  else
    colour.setColor(initial);
  const AcCmColor layerColour = colour;
  const int tabs = choice == ColourChoice::kTrueColour
                       ? kTrueColorTab
                       : kACITab | kTrueColorTab | kColorBookTab;
  if (!acedSetColorDialogTrueColor(colour, false, layerColour, tabs)) return std::nullopt;
  if (choice == ColourChoice::kFullChoice) return colour.color();
  return std::uint32_t(colour.red()) | std::uint32_t(colour.green()) << 8 |
         std::uint32_t(colour.blue()) << 16;
}

std::optional<CString> pickPattern(const CString& initial) {
  if (replacementPicker) return replacementPicker(initial);
  CGetPatNameDlg picker;
  picker.m_patName = initial;
  if (picker.DoModal() != IDOK) return std::nullopt;
  return picker.m_patName;
}

void setPatternPicker(PatternPicker picker) { replacementPicker = picker; }

}  // namespace property
