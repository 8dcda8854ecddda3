// XZGride: the table of the current-state records of one kind.
#include "host/ed/document_lock.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/lines/current_state/current_state_commands.h"
#include "rgix/lines/current_state/current_state_memory.h"
#include "rgix/lines/current_state/current_state_tables.h"
#include "rgix/lines/current_state/dialogs/xz_gride.h"

namespace rgix {
namespace {

// Builds a new filter list on each call, one for the pick and one for the whole-layer search.
// Layer names in filters are wildcard patterns, so a name holding # or * must be escaped or it
// would match other layers too.
resbuf* recordFilter(const CString& layer) {
  const std::wstring escaped = pxaEscapeWildcards(layer.GetString());
  return acutBuildList(-4, L"<AND", RTDXF0, L"LWPOLYLINE", 8, escaped.c_str(), -4, L"AND>", 0);
}

// The records picked, or every record of the layer after an empty selection; RTCAN on Escape.
int selectRecords(const CString& layer, AcDbObjectIdArray& ids) {
  const int picked = pickEntities(kPickClosedPolylines, false, recordFilter(layer), ids);
  // Escape and a successful pick are final; any other status falls through to the whole layer.
  if (picked == RTCAN || picked == RTNORM) return picked;
  ResbufChain filter(recordFilter(layer));
  SelectionSetGuard all;
  // Mode X searches the drawing without asking the user.
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), all.name()) == RTNORM)
    ids = pxaSelectionSetIds(all.name());
  return ids.isEmpty() ? RTERROR : RTNORM;
}

}  // namespace

void XZGride() {
  int& kind = currentStateMemory().currentStateTable;
  int answer = kind;
  if (!M_GetInt(kChooseRecordTable, kind, answer, 0)) return;
  // Remembered before the table is looked up, so it becomes the next run's default even if no
  // records are found.
  kind = answer;
  const XzTable table = M_XzTableOf(kind);
  const CString layer = M_GetLayerText(table.layerKey, 0);
  AcDbObjectIdArray ids;
  const int selected = selectRecords(layer, ids);
  if (selected == RTCAN) return;
  if (selected != RTNORM) {
    acutPrintf(L"\n请用\"现状单位\"命令生成\"%s\"层多段线!", layer);
    return;
  }
  // Declared before the dialog and so released after it: the document stays locked while the modal
  // table is open.
  PxaDocumentLock lock;
  CXZGride dialog;
  dialog.m_title = table.title;
  dialog.m_ids = ids;
  // Copy is used because CStringArray cannot be assigned.
  dialog.m_headings.Copy(table.headings);
  dialog.m_types.Copy(table.types);
  dialog.m_kind = kind;
  dialog.DoModal();
}

}  // namespace rgix
