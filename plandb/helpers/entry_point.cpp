#include "host/rx/rxdict.h"
#include "plandb/entities/sheet_block/pxa_vport_content.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/process_state.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/registry_folders.h"

namespace {

void loadSolidUiModule() {
  // Without the raster-image class the module is loaded as a command first. Failures are not
  // reported: the classes are registered all the same.
  if (acrxClassDict()->at(L"AcDbRasterImage")) {
    acrxLoadModule(plandb::kSolidUiModule, false, false);
  } else if (acrxLoadModule(plandb::kSolidUiModule, false, true)) {
    acrxLoadModule(plandb::kSolidUiModule, false, false);
  }
}

void load(void* appId) {
  acrxUnlockApplication(appId);
  acrxRegisterAppMDIAware(appId);
  loadSolidUiModule();
  plandb::registerClasses(plandb::classTable());
  acrxBuildClassHierarchy();
  acrxRegisterService(plandb::kServiceName);
  plandb::tellWhenNoInstallation();  // the modules find their data files there
}

void unload() {
  // Plan-sheet blocks keep copies of model space's entities: gone before the classes are.
  pxavport::ModelContent::forgetAll();
  plandb::deleteClasses(plandb::classTable());
  plandb::resetProcessState();
  acrxUnloadModule(plandb::kSolidUiModule, false);
  AcRxDictionary* services =
      AcRxDictionary::cast(acrxSystemRegistry()->at(ACRX_SERVICE_DICTIONARY));
  if (services) delete services->remove(plandb::kServiceName);
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
  switch (message) {
    case AcRx::kInitAppMsg: load(appId); break;
    case AcRx::kUnloadAppMsg: unload(); break;
    default: break;
  }
  return AcRx::kRetOK;
}
