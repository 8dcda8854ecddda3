// setwid: the cross-section form chosen in CRoadTab, then the curves picked turned into road
// centre lines with their edge lines and red lines.
#include <span>

#include "object/road/cross_sections/cross_sections_commands.h"
#include "object/road/cross_sections/cross_sections_memory.h"
#include "object/road/cross_sections/dialogs/road_tab.h"
#include "object/road/cross_sections/road_center_lines.h"
#include "object/road/road_data/road_parm_text.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/failures.h"

namespace object {

void setwid() {
  M_InitRoadLayers();
  CrossSectionsMemory& memory = crossSectionsMemory();
  CRoadTab dialog;
  // The dialog works on copies of the remembered values, so leaving it by anything but IDOK
  // changes nothing in the memory.
  dialog.m_active = memory.activeKind;
  dialog.m_names = memory.names;
  dialog.m_types = memory.types;
  dialog.m_widths = memory.widths;
  if (dialog.DoModal() != IDOK) return;
  memory.activeKind = dialog.m_active;
  memory.names = dialog.m_names;
  memory.types = dialog.m_types;
  memory.widths = dialog.m_widths;

  const int kind = memory.activeKind;
  const StripWidths& widths = memory.widths[static_cast<size_t>(kind)];
  const HalfWidths half = halfWidths(kind, widths);
  // The memory is already updated here, so a refused section comes up again the next time the
  // dialog opens and can be corrected there.
  if (!half.allSet()) {
    CString why;
    why.Format(
        L"没有生成道路: 横断面使红线或边线落在中心线上 (左/右半宽: 红线%.2f/%.2f, "
        L"边线%.2f/%.2f)",
        half.leftRed, half.rightRed, half.leftEdge, half.rightEdge);
    return M_ReportFailure(L"", why);
  }
  // Just the first stripCount(kind) widths go into the text, since the row has room for the kind
  // with the most strips. The kind goes along with them, because the same widths mean different
  // strips in another kind.
  const CString roadParm = roadParmText(
      kind, std::span<const double>(widths.data(), static_cast<size_t>(stripCount(kind))));
  M_MakeRoadCenterLines(half.leftRed, half.rightRed, half.leftEdge, half.rightEdge, roadParm,
                        memory.types[static_cast<size_t>(kind)]);
}

}  // namespace object
