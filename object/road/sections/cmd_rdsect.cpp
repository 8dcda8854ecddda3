// rdsect: one cross-section drawing from the dialog's form, dragged into place; mkrdsect: one for
// every section symbol letter of the drawing, in a column below a picked point.
#include <utility>
#include <vector>

#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "object/road/cross_sections/dialogs/road_tab.h"
#include "object/road/road_layers/road_layers.h"
#include "object/road/sections/cross_section_drawing.h"
#include "object/road/sections/sections_commands.h"
#include "object/road/sections/sections_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

int pageScale() {
  // 1:1000 applies when M_GetPageScale leaves the value alone.
  int scale = 1000;
  M_GetPageScale(scale);
  return scale;
}

// The symbol letters of the layer's texts with their road parameter texts, the first text of
// each letter that carries one, greatest letter first.
std::vector<std::pair<CString, CString>> symbolsOf(const AcDbObjectIdArray& texts) {
  std::vector<std::pair<CString, CString>> symbols;
  for (AcDbObjectId id : texts) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    if (!text) continue;
    const CString letter = text->textStringConst();
    bool known = false;
    // Letters are compared without case, so "a" and "A" are one symbol and the first text with a
    // parameter wins.
    for (const auto& s : symbols) known = known || s.first.CompareNoCase(letter) == 0;
    CString parm;
    // A text without RD-PRM does not claim its letter, so a later text of the same letter can
    // still supply the parameter.
    if (known || !M_GetXdata(text.get(), L"RD-PRM", parm)) continue;
    symbols.emplace_back(letter, parm);
  }
  // Letters A, C, B come out as C, B, A, which sets the order of the drawings down the column.
  for (size_t i = 0; i < symbols.size(); ++i) {  // selection sort, descending without case
    size_t greatest = i;
    for (size_t j = i + 1; j < symbols.size(); ++j)
      if (symbols[j].first.CompareNoCase(symbols[greatest].first) > 0) greatest = j;
    std::swap(symbols[i], symbols[greatest]);
  }
  return symbols;
}

}  // namespace

// Draws one section from the form. The form is filled from the remembered values, and these are
// overwritten only after OK, so a cancelled dialog changes nothing.
void rdsect() {
  const CString layer = M_GetLayerText(L"DL-HDM", 1);
  SectionDrawingMemory& memory = sectionDrawingMemory();
  CRoadTab dialog;
  dialog.m_active = memory.activeKind;
  dialog.m_names = memory.names;
  dialog.m_widths = memory.widths;
  if (dialog.DoModal() != IDOK) return;
  memory.activeKind = dialog.m_active;
  memory.names = dialog.m_names;
  memory.widths = dialog.m_widths;
  const int scale = pageScale();
  CString symbol;
  // Giving up here keeps the form's new values, stored above, but leaves the remembered symbol as
  // it was.
  if (!M_GetStr(L"输入断面符号", memory.symbol, symbol, 0)) return;
  // Upper case comes before both the heading and the memory, so "a" gives "A-A" and is offered as
  // "A" next time.
  symbol.MakeUpper();
  memory.symbol = symbol;
  CString heading;
  heading.Format(L"%ls-%ls 道路横断面", symbol.GetString(), symbol.GetString());
  // The array starts at zero and the copy stops at the shorter length, so a short row is padded
  // with zeros and a long one is cut.
  double widths[kRoadParmWidths] = {};
  const StripWidths& row = memory.widths[static_cast<size_t>(memory.activeKind)];
  for (int i = 0; i < kRoadParmWidths && i < static_cast<int>(row.size()); ++i) widths[i] = row[i];
  M_DrawCrossSection(layer, heading, scale, widths, memory.activeKind, AcGePoint3d::kOrigin, 1);
}

// Draws a section for each symbol letter that carries a road parameter. The symbols have to be in
// the drawing already; without any text on their layer the command prints a message and makes
// nothing.
void mkrdsect() {
  double h = 3.5;
  M_GetTextHgt(h);
  const int scale = pageScale();
  const ads_point none = {0, 0, 0};
  ads_point p;
  if (!M_GetPt(kSectionsInsertPoint, none, p, 1)) return;
  const CString layer = M_GetLayerText(L"DL-HDM", 1);
  const CString symbolsLayer = M_GetLayerText(L"TX-DMF", 0);
  // The guard holds the set, so its name stays usable for reading the ids below.
  SelectionSetGuard texts;
  if (!M_SelectAllByGroups(0, L"TEXT", 8, symbolsLayer, texts.name())) {
    acutPrintf(L"\n请先标道路横断面符号!");
    return;
  }
  const std::vector<std::pair<CString, CString>> symbols =
      symbolsOf(pxaSelectionSetIds(texts.name()));
  // With h 3.5 the title sits 42 right of and 70 above the picked point, in text 10.5 high.
  const ads_point title = {p[0] + 12 * h, p[1] + 20 * h, p[2]};
  ads_name made;
  M_MakText(title, L"道路横断面图", AcDbObjectId::kNull, layer, 3 * h, made);
  // The first drawing, that of the greatest letter, is at the picked point and the next ones
  // follow 20h apart: with h 3.5 they lie 0, 70 and 140 below it.
  for (size_t j = 0; j < symbols.size(); ++j)
    M_DrawCrossSectionFromText(layer, AcGePoint3d(p[0], p[1] - 20 * h * j, p[2]), symbols[j].first,
                               symbols[j].second, scale);
}

}  // namespace object
