/*
 * Finds the manager that takes property objects and hides it behind PropertyManagerPort. A
 * replacement set beforehand wins; otherwise the lookup runs from the database class to its
 * extension factory, to AcDbEntity's extension and to that extension's manager, and a gap at any
 * step gives null.
 */
#include "property/framework/property_manager.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/rx/rxclass.h"

namespace property {
namespace {

// The host's manager of the AcDbEntity class, through the database class's factory.
class HostEntityManager : public PropertyManagerPort {
 public:
  explicit HostEntityManager(OPMPropertyManager* manager) : manager_(manager) {}
  HRESULT AddProperty(IDynamicProperty* property) override {
    return manager_->AddProperty(property);
  }
  HRESULT RemoveProperty(IDynamicProperty* property) override {
    return manager_->RemoveProperty(property);
  }

 private:
  OPMPropertyManager* manager_;
};

PropertyManagerPort* replacementManager = nullptr;

}  // namespace

PropertyManagerPort* entityPropertyManager() {
  if (replacementManager) return replacementManager;
  OPMPropertyExtensionFactory* factory = OPMPropertyExtensionFactory::cast(
      AcDbDatabase::desc()->queryX(OPMPropertyExtensionFactory::desc()));
  OPMPropertyExtension* extension =
      factory ? factory->CreateOPMObjectProtocol(AcDbEntity::desc()) : nullptr;
  OPMPropertyManager* manager = extension ? extension->GetPropertyManager() : nullptr;
  if (!manager) return nullptr;
  // Built by the first call that finds a manager; later calls repeat the lookup, but return this
  // same adapter around the first pointer.
  static HostEntityManager host(manager);
  return &host;
}

void setEntityPropertyManager(PropertyManagerPort* manager) { replacementManager = manager; }

}  // namespace property
