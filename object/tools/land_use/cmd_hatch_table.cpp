// setydcolr, cvthline and cvtsolid: the land-use hatch table edited, and applied to hatches.
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "object/tools/dialog_commands/dialog_commands.h"
#include "object/tools/land_use/dialogs/hatch_table_dlg.h"
#include "object/tools/land_use/hatch_conversion.h"
#include "object/tools/land_use/land_use_commands.h"
#include "plandb/helpers/drawing_settings.h"

namespace object {
namespace {

// The hatches picked, or every hatch of the drawing when nothing is picked; false on cancel.
bool pickHatchesOrAll(AcDbObjectIdArray& ids) {
  ResbufChain filter(acutBuildList(RTDXF0, L"hatch", 0));
  const wchar_t* prompts[2] = {kSelectHatchesOrAll, L""};
  SelectionSetGuard picked;
  const int rc = acedSSGet(L":$", prompts, nullptr, filter.get(), picked.name());
  if (rc == RTCAN) return false;
  if (rc == RTNORM) {
    ids = pxaSelectionSetIds(picked.name());
    return true;
  }
  SelectionSetGuard all;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), all.name()) == RTNORM)
    ids = pxaSelectionSetIds(all.name());
  return true;
}

// Both conversions: the hatches, then the table (a table that cannot be opened ends the command),
// then the work on each hatch that opens for write.
template <class Work>
void convertHatches(Work work) {
  AcDbObjectIdArray ids;
  if (!pickHatchesOrAll(ids) || ids.isEmpty()) return;
  HatchRows rows;
  const plandb::ParameterFileRead read = readHatchTableFile(rows);
  if (read.missing() || read.state == plandb::ParameterFileState::kUnreadable) return;
  for (AcDbObjectId id : ids) {
    Opened<AcDbHatch> hatch(id, AcDb::kForWrite);
    if (hatch) work(hatch.get(), rows);
  }
}

}  // namespace

void setydcolr() { M_RunDialogCommand<CSetYdColor>(); }

void cvthline() {
  int scale = 1000;
  M_GetPageScale(scale);
  convertHatches([scale](AcDbHatch* hatch, const HatchRows& rows) {
    applyHatchTable(hatch, rows, scale);
  });
}

void cvtsolid() {
  convertHatches([](AcDbHatch* hatch, const HatchRows&) { makeHatchSolid(hatch); });
}

}  // namespace object
