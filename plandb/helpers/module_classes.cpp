#include "plandb/helpers/module_classes.h"

#include <cwchar>

#include "plandb/helpers/class_table.h"

namespace {

// The named row with the module's descriptor and constructor; an absent row when none is named.
plandb::ClassRow moduleRow(const wchar_t* name, AcRxClass** desc, AcRxPseudoConstructor create) {
  for (const plandb::ClassRow& row : plandb::classTable())
    if (std::wcscmp(row.name, name) == 0) {
      plandb::ClassRow ours = row;
      ours.desc = desc;
      ours.create = create;
      return ours;
    }
  return {};
}

}  // namespace

void M_RegisterModuleClass(const wchar_t* name, AcRxClass** desc, AcRxPseudoConstructor create) {
  const plandb::ClassRow rows[] = {moduleRow(name, desc, create)};
  plandb::registerClasses(rows);
  acrxBuildClassHierarchy();
}

void M_DeleteModuleClass(const wchar_t* name, AcRxClass** desc) {
  const plandb::ClassRow rows[] = {moduleRow(name, desc, nullptr)};
  plandb::deleteClasses(rows);
}
