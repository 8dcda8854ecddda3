// mktuli: the legend dialog, then the legend drawn at a picked point.
#include <vector>

#include "plandb/helpers/command_input.h"
#include "plandb/helpers/points.h"
#include "vexo/common/module_resources.h"
#include "vexo/furniture/legends/dialogs/mktulie.h"
#include "vexo/furniture/legends/legend_drawing.h"
#include "vexo/furniture/legends/legends_commands.h"

namespace vexo {

// The category is remembered only after OK, so a cancelled dialog leaves the last one in place.
void mktuli() {
  CModuleResourceScope resources;
  mktulie dialog;
  dialog.m_category = legendMemory().category;
  if (dialog.DoModal() != IDOK) return;
  legendMemory().category = dialog.m_category;
  ads_point picked, none = {0, 0, 0};
  if (!M_GetPt(L"输入插入点", none, picked, 1)) return;
  AcGePoint3d at;
  M_ads_pt(picked, at);
  std::vector<TuliRow> rows;
  // m_chosen is a flat run of triples: name, layer, insertBlock. The bound i + 2 drops an
  // incomplete last triple. The mask is 0 because drawing does not read it.
  for (INT_PTR i = 0; i + 2 < dialog.m_chosen.GetSize(); i += 3)
    rows.push_back({dialog.m_chosen[i], dialog.m_chosen[i + 1], dialog.m_chosen[i + 2], 0});
  DrawLegend(at, rows, dialog.m_textHeight, dialog.m_columns);
}

}  // namespace vexo
