// The LIST command run by name: each selected entity's own listing (list()), which starts with
// the standard lines of kind, layer, space and handle, then its extended data, application by
// application.
#include <cwchar>

#include "host/commands/editing/editing_commands.h"
#include "host/db/entity.h"
#include "host/db/listing.h"
#include "host/db/opened.h"
#include "host/ed/cmdutil.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"

namespace {

// One group of extended data: its code as the label, its value as the entity rows show theirs.
void listXdataGroup(const resbuf& group) {
  wchar_t label[16];
  std::swprintf(label, 16, L"%d:", int(group.restype));
  const ads_u_val& value = group.resval;
  switch (acutResbufValueKind(group.restype)) {
    case ResbufValueKind::String: acdbListText(label, value.rstring ? value.rstring : L""); break;
    case ResbufValueKind::Real: acdbListReal(label, value.rreal); break;
    case ResbufValueKind::Point:
      acdbListPoint(label, AcGePoint3d(value.rpoint[0], value.rpoint[1], value.rpoint[2]));
      break;
    case ResbufValueKind::Short: acdbListInt(label, value.rint); break;
    case ResbufValueKind::Long: acdbListInt(label, int(value.rlong)); break;
    case ResbufValueKind::Binary:
      acdbListText(label, std::to_wstring(value.rbinary.clen) + L" bytes");
      break;
    default: acdbListText(label, L""); break;
  }
}

// The extended data of every application: a row naming the application, then its groups.
void listXdata(const AcDbEntity& entity) {
  const ResbufChain xdata(entity.xData());
  for (const resbuf* group = xdata.get(); group; group = group->rbnext) {
    if (group->restype == 1001)
      acdbListText(
          L"Xdata application",
          L"\"" + std::wstring(group->resval.rstring ? group->resval.rstring : L"") + L"\"");
    else
      listXdataGroup(*group);
  }
}

void listEntity(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return;
  entity->list();
  listXdata(*entity.get());
  acutPrintf(L"\n");
}

}  // namespace

namespace hostcmd {

void listCommand() {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  if (!pxaSelectForCommand(ss, ids)) return;
  for (const AcDbObjectId& id : ids) listEntity(id);
}

}  // namespace hostcmd
