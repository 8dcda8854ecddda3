// delxdata and addxdata: every application's extended data stripped, or one application's set.
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "object/tools/selection/selection_commands.h"
#include "object/tools/shared_helpers/held_selection.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

constexpr int kRegisteredApplication = 1001;  // the group that names an application

// Removes each application's data by setting it to its name alone.
void stripExtendedData(AcDbEntity* entity) {
  // Called without a name, xData() gives one newly allocated chain for every application, so the
  // setXData calls in the loop do not disturb the walk.
  ResbufChain data(entity->xData());
  for (const resbuf* item = data.get(); item; item = item->rbnext) {
    if (item->restype != kRegisteredApplication) continue;
    // A group holding the name and no values makes the host drop that application's data and leave
    // the others alone, hence one call per name found.
    ResbufChain nameOnly(acutBuildList(kRegisteredApplication, item->resval.rstring, 0));
    entity->setXData(nameOnly.get());
  }
}

}  // namespace

void delxdata() {
  SelectionSetGuard set;
  const wchar_t* prompts[2] = {kSelectToStripXdata, L""};
  // The ":$" mode takes two prompts, one for adding and one for removing objects; the second stays
  // empty.
  if (acedSSGet(L":$", prompts, nullptr, nullptr, set.name()) != RTNORM) return;
  for (AcDbObjectId id : pxaSelectionSetIds(set.name()))
    if (Opened<AcDbEntity> entity{id, AcDb::kForWrite}) stripExtendedData(entity.get());
}

void addxdata() {
  CString application, value;
  if (!M_GetStr(kXdataApplication, L"", application, 0)) return;
  if (!M_GetStr(kXdataValue, L"", value, 0)) return;
  HeldSelection set;
  const wchar_t* prompts[2] = {kSelectToAddXdata, L""};
  // An early return here leaves held at 0, so the destructor does not free a name that holds no
  // set.
  if (acedSSGet(L":$", prompts, nullptr, nullptr, set.name) != RTNORM) return;
  set.held = 1;
  Adesk::Int32 count = 0;
  acedSSLength(set.name, &count);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name entity;
    if (acedSSName(set.name, i, entity) == RTNORM) M_AddEntXdata(entity, application, value);
  }
  // Clears held as well, so the destructor that runs next does nothing.
  M_FreeHeldSS(set);
}

}  // namespace object
