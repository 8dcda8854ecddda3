// GetdataS (the link dialog), ViewDataS and EditDataS (the record of a picked entity's link in
// the viewer or the grid). The remembered password goes to each dialog and comes back from the
// link dialog.
#include "host/db/opened.h"
#include "host/rx/print.h"
#include "plandb/helpers/xdata.h"
#include "text/common/entity_picks.h"
#include "text/common/module_resources.h"
#include "text/landscape/database_link/database_link_commands.h"
#include "text/landscape/database_link/database_link_memory.h"
#include "text/landscape/database_link/dialogs/data_link.h"
#include "text/landscape/database_link/dialogs/data_view.h"
#include "text/landscape/database_link/dialogs/edit_data.h"
#include "text/landscape/database_link/link_text.h"

namespace text {
namespace {

struct PickedLink {
  CString database, table, key;
};

// The link of a picked entity; false when nothing is picked, the entity has no link ("所选实体无
// 信息！" told) or the link is unusable.
bool pickLink(PickedLink& picked) {
  AcDbObjectId id;
  if (pickEntity(kSelectEntities, id) != RTNORM) return false;
  CString link;
  {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity || !M_GetXdata(entity.get(), kLinkApplication, link)) {
      acutPrintf(L"\n所选实体无信息！");
      return false;
    }
  }
  return SplitLinkText(link, picked.database, picked.table, picked.key);
}

template <class Dialog>
void showRecord() {
  PickedLink picked;
  if (!pickLink(picked)) return;
  ModuleResources resources;
  Dialog dialog;
  dialog.m_database = picked.database;
  dialog.m_table = picked.table;
  dialog.m_key = picked.key;
  dialog.m_password = databaseLinkMemory().password;
  dialog.DoModal();
}

}  // namespace

void GetdataS() {
  ModuleResources resources;
  CDataLink dialog;
  dialog.m_password = databaseLinkMemory().password;
  dialog.DoModal();
  databaseLinkMemory().password = dialog.m_password;
}

void ViewDataS() { showRecord<CDataView>(); }

void EditDataS() { showRecord<CEditData>(); }

}  // namespace text
