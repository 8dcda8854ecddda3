// Applications: modules loaded from shared-library files and the messages sent to their entry
// point.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/rx/rxobject.h"

namespace AcRx {

// Messages the host sends to an application's entry point.
enum AppMsgCode {
  kNullMsg = 0,
  kInitAppMsg = 1,
  kUnloadAppMsg = 2,
  kLoadDwgMsg = 3,    // a drawing was opened (define the LISP functions here)
  kUnloadDwgMsg = 4,  // the drawing is about to close
  kInvkSubrMsg = 5,   // one of the application's LISP functions is called
  kCfgMsg = 6,
  kEndMsg = 7,
  kQuitMsg = 8,
  kSaveMsg = 9,
  kDependencyMsg = 10,
  kNoDependencyMsg = 11,
  kOleUnloadAppMsg = 12,
  kPreQuitMsg = 13,
  kInitDialogMsg = 14,
  kEndDialogMsg = 15,
  kSuspendMsg = 16,
};

enum AppRetCode { kRetOK = 0, kRetError = 3 };

}  // namespace AcRx

// The entry point every module defines and exports under its plain name: this declaration
// exports it from a module built with hidden symbols.
extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId);
typedef AcRx::AppRetCode (*AcRxEntryPoint)(AcRx::AppMsgCode msg, void* appId);

// Loads a module: one of the host's own module names (a no-op that is recorded), a file path,
// or a name found beside the host library ("rgix", "rgix.so"; ".arx"/".dbx" names look for the
// ".so" of the same stem). Sends the initialise message (and the load-drawing message when a
// drawing is open). Loading a file already loaded does nothing and succeeds. With printit,
// failures are printed on the command line. true when the module is loaded.
bool acrxLoadModule(const wchar_t* moduleName, bool printit, bool asCmd = false);
// The folder the host library was loaded from, where the host's other libraries and the
// modules stand beside it.
std::string acrxHostLibraryFolder();
// Sends the unload messages and closes the module; false when it is not loaded, is locked or
// refuses. Commands and LISP functions it left behind are removed.
bool acrxUnloadModule(const wchar_t* moduleName, bool asCmd = false);
// Lets the host unload the application (applications start locked).
bool acrxUnlockApplication(void* appId);
bool acrxLockApplication(void* appId);
bool acrxApplicationIsLocked(const wchar_t* moduleName);
// Declares the application aware of several documents.
bool acrxRegisterAppMDIAware(void* appId);
bool acrxIsAppMDIAware(const wchar_t* moduleName);

// The file names of the loaded applications, in load order ("acismui.arx", "rgix.so").
std::vector<std::wstring> acrxLoadedApps();

// While it lives, calls `changed` after each module that acrxLoadModule loaded or
// acrxUnloadModule unloaded (the commands that run have changed); not at host exit. `unloading`,
// when given, is called before a module gets its unload message (at host exit too), so that what
// holds the module's objects lets them go while the module is there to take them; when the module
// then refuses, `changed` follows.
class PxaModulesWatch {
 public:
  explicit PxaModulesWatch(std::function<void()> changed, std::function<void()> unloading = {});
  ~PxaModulesWatch();
  PxaModulesWatch(const PxaModulesWatch&) = delete;
  PxaModulesWatch& operator=(const PxaModulesWatch&) = delete;
  void tell() const { changed_(); }
  void tellUnloading() const {
    if (unloading_) unloading_();
  }

 private:
  std::function<void()> changed_, unloading_;
};
// The key below the machine that holds one subkey per installed release of the host ("R18.2").
inline constexpr const wchar_t* kPxaHostReleasesKey = L"Software\\PxaWare\\cadhost";
// The host's product key: "<releases key>\R18.2\<product>", below the machine (its
// registration) and the current user (its profiles, under "\Profiles").
const wchar_t* acrxProductKey();
// The message of the last load or unload that failed.
std::wstring acrxLastLoadError();

// Sends a message to every loaded application, in load order (document messages).
void acrxSendAppMessage(AcRx::AppMsgCode msg);
// The host tells when a drawing opens or closes: every application gets the load-drawing or
// unload-drawing message, and modules loaded while one is open get the load-drawing message too.
void acrxSetDrawingOpen(bool open);

// The application whose entry point is running, or null (commands and LISP functions defined
// meanwhile belong to it).
void* acrxCurrentApp();
// Calls an application's entry point with a message, as the current application.
AcRx::AppRetCode acrxCallApp(void* appId, AcRx::AppMsgCode msg);
// Unloads every application, newest first (at host exit); locked ones too.
void acrxUnloadAll();

// The dynamic linker service of the system registry ("DynamicLinker").
class AcRxDynamicLinker : public AcRxObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcRxDynamicLinker);
  bool loadModule(const wchar_t* name, bool printit, bool asCmd = false) {
    return acrxLoadModule(name, printit, asCmd);
  }
  bool unloadModule(const wchar_t* name, bool asCmd = false) {
    return acrxUnloadModule(name, asCmd);
  }
  bool unlockApplication(void* appId) const { return acrxUnlockApplication(appId); }
  bool lockApplication(void* appId) const { return acrxLockApplication(appId); }
  bool registerAppMDIAware(void* appId) const { return acrxRegisterAppMDIAware(appId); }
};
