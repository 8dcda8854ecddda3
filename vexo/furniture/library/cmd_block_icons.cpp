// mkblkIcon: the host's block-icon command for every block record of the current drawing.
#include "host/db/blocktable.h"
#include "host/db/hostappservices.h"
#include "host/ed/command.h"
#include "plandb/helpers/command_input.h"
#include "vexo/furniture/library/block_icon_commands.h"

namespace vexo {

// The names are copied into the result, so they stay usable after the table and its records have
// closed.
std::vector<CString> AllBlockRecordNames(const AcDbDatabase* drawing) {
  std::vector<CString> names;
  Opened<AcDbBlockTable> table(drawing->blockTableId(), AcDb::kForRead);
  if (!table) return names;
  for (AcDbObjectId id : table->recordIds()) {
    if (id.isErased()) continue;
    if (Opened<AcDbBlockTableRecord> record(id, AcDb::kForRead); record)
      names.emplace_back(record->nameRef().c_str());
  }
  return names;
}

void mkblkIcon() {
  const AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
  if (!drawing) return;
  // All names are gathered before the first command runs, so the block table is no longer held
  // open while blockicon works on the drawing.
  const std::vector<CString> names = AllBlockRecordNames(drawing);
  // One guard spans the whole loop.
  plandb::SavedModes modes;
  for (const CString& name : names)
    acedCommand(RTSTR, L"_.blockicon", RTSTR, name.GetString(), RTNONE);
}

}  // namespace vexo
