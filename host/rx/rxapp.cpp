/*
 * Loads shared libraries as applications, sends them messages through their entry point and
 * unloads them again. acrxLoadModule resolves a name to a file, opens it, lists it in gApps and
 * sends kInitAppMsg; acrxUnloadModule sends kUnloadAppMsg, and forget then takes the application
 * out. The address of an Application is its id, which its entry point receives and which the lock
 * and MDI calls take back. Watches are told around these changes, so that their owners can let go
 * of a module's objects in time.
 */
#include "host/rx/rxapp.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

#include <dlfcn.h>
#include <sys/stat.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/rx/cmdstack.h"
#include "host/rx/lisp.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"
#include "host/rx/rxdict.h"

PXA_RX_DEFINE_MEMBERS(AcRxDynamicLinker, AcRxObject, 0, 0, 0, nullptr, nullptr)

namespace {

// The host's own modules that the system loads by name; here they load and unload as no-ops.
constexpr const wchar_t* kHostModules[] = {
    L"acismui.arx",
    L"acwipeout.arx",
    L"AcMPolygonObj17.dbx",
};

struct Application {
  std::wstring name;  // file name, as listed
  std::string path;   // resolved path; empty for the host's own modules
  void* handle = nullptr;
  AcRxEntryPoint entry = nullptr;
  // acrxUnloadModule refuses the application until acrxUnlockApplication is called with its id.
  bool locked = true;
  bool mdiAware = false;
};

// Held by pointer so that an Application keeps its address, and with it its id, when the vector
// grows or shrinks.
std::vector<std::unique_ptr<Application>> gApps;
std::vector<PxaModulesWatch*> gWatches;

// A watch that a call ends (its owner unloaded, say) is not called after.
template <class Tell>
void tellWatches(Tell tell) {
  // A copy, because a callback may create or destroy watches and so change gWatches during the
  // loop. A watch added meanwhile is first told the next time.
  const std::vector<PxaModulesWatch*> watches = gWatches;
  for (PxaModulesWatch* watch : watches)
    if (std::find(gWatches.begin(), gWatches.end(), watch) != gWatches.end()) tell(watch);
}
void tellModulesChanged() {
  tellWatches([](PxaModulesWatch* watch) { watch->tell(); });
}
void tellModuleUnloading() {
  tellWatches([](PxaModulesWatch* watch) { watch->tellUnloading(); });
}
// A stack, since an entry point may load or message another application before it returns.
std::vector<Application*> gCurrent;  // applications whose entry point is running
bool gDrawingOpen = false;
std::wstring gLastError;

// Answers with the table's own spelling, which is also what the application is listed under, so
// findLoaded can compare with ==.
const wchar_t* hostModuleName(const std::wstring& name) {
  for (const wchar_t* builtIn : kHostModules)
    if (rxEqualNoCase(builtIn, name)) return builtIn;
  return nullptr;
}

// Only compares addresses, so an id that matches no application gives null without being followed.
Application* findById(void* appId) {
  for (auto& app : gApps)
    if (app.get() == appId) return app.get();
  return nullptr;
}

std::wstring fileNameOf(const std::wstring& path) {
  size_t slash = path.find_last_of(L"/\\");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring extensionOf(const std::wstring& fileName) {
  size_t dot = fileName.rfind(L'.');
  return dot == std::wstring::npos ? L"" : fileName.substr(dot);
}

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The file a module name stands for: the name as a path, or beside the host library; a
// Windows module extension (.arx, .dbx) looks for the .so of the same stem.
std::string resolveModuleFile(const std::wstring& moduleName) {
  std::wstring name = moduleName;
  for (wchar_t& c : name)
    if (c == L'\\') c = L'/';
  // rxUpper keeps the length, so the size of ext also serves to cut the extension off name.
  std::wstring ext = rxUpper(extensionOf(fileNameOf(name)));
  // Tried in order: "Tools\my.arx" looks for Tools/my.arx and then Tools/my.so, and "my" for my
  // and then my.so.
  std::vector<std::wstring> candidates{name};
  if (ext == L".ARX" || ext == L".DBX" || ext == L".CRX")
    candidates.push_back(name.substr(0, name.size() - ext.size()) + L".so");
  else if (ext != L".SO")
    candidates.push_back(name + L".so");
  // A bare name is looked for only beside the host library, not in the current folder.
  const bool hasFolder = name.find(L'/') != std::wstring::npos;
  const std::string folder = acrxHostLibraryFolder();
  for (const std::wstring& candidate : candidates) {
    std::wstring wanted = hasFolder ? candidate : utf8ToWideLenient(folder) + L"/" + candidate;
    // Module names come from a system whose file names ignore case.
    std::string path = nativePath(wanted.c_str());
    if (isRegularFile(path)) {
      char real[PATH_MAX];
      // Resolving links gives a file one spelling, which findLoaded relies on when it compares
      // paths.
      return realpath(path.c_str(), real) ? std::string(real) : path;
    }
  }
  return {};
}

Application* findLoaded(const std::wstring& moduleName) {
  // Host modules are known by file name alone, whatever folder is given; their empty path tells
  // them from loaded files.
  if (const wchar_t* builtIn = hostModuleName(fileNameOf(moduleName))) {
    for (auto& app : gApps)
      if (app->path.empty() && app->name == builtIn) return app.get();
    return nullptr;
  }
  std::string path = resolveModuleFile(moduleName);
  for (auto& app : gApps)
    if (!app->path.empty() && app->path == path) return app.get();
  // A name that no longer resolves (the file went away) still finds its application.
  std::wstring name = fileNameOf(moduleName);
  for (auto& app : gApps)
    if (rxEqualNoCase(app->name, name) || rxEqualNoCase(app->name, name + L".so")) return app.get();
  return nullptr;
}

// Returns false so that callers can report and leave in one statement. The message is kept for
// acrxLastLoadError even when it is not printed.
bool fail(bool printit, const std::wstring& message) {
  gLastError = message;
  if (printit) acutPrintf(L"\n%s", message.c_str());
  return false;
}

// Takes an application out: its commands and functions go, then its library is closed.
void forget(Application* app) {
  // Commands and functions lead into the library's code, so they go before it is closed.
  if (AcEdCommandStack* stack = acedCommandStackOf()) stack->removeCommandsOfApp(app);
  acedUndefineFunctionsOfApp(app);
  // Taken out first, as erase_if destroys the Application; app must not be used after that.
  void* handle = app->handle;
  std::erase_if(gApps, [&](const std::unique_ptr<Application>& a) { return a.get() == app; });
  if (handle) dlclose(handle);
}

void registerDynamicLinker() {
  AcRxDynamicLinker::rxInit();
  acrxSystemRegistry()->atPut(ACRX_DYNAMIC_LINKER, new AcRxDynamicLinker);
}

// The variable exists for its initialiser, which hands the function over while static objects are
// set up.
const bool dynamicLinkerRegistered = acrxAddHostClassInit(&registerDynamicLinker);

}  // namespace

std::string acrxHostLibraryFolder() {
  // Asks which loaded file contains acrxLoadModule, and takes that file's folder.
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&acrxLoadModule), &info) || !info.dli_fname) return ".";
  std::string path = info.dli_fname;
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

AcRx::AppRetCode acrxCallApp(void* appId, AcRx::AppMsgCode msg) {
  Application* app = findById(appId);
  if (!app || !app->entry) return AcRx::kRetError;
  // Makes acrxCurrentApp answer with this application while its entry point runs.
  gCurrent.push_back(app);
  AcRx::AppRetCode answer = AcRx::kRetError;
  try {
    answer = app->entry(msg, app);
  } catch (...) {
    // No exception may cross into the host: the message failed.
    acutPrintf(L"\n%s failed on message %d.", app->name.c_str(), static_cast<int>(msg));
  }
  // Also reached after an exception, since the catch above ends it, so pushes and pops stay
  // paired.
  gCurrent.pop_back();
  return answer;
}

void* acrxCurrentApp() { return gCurrent.empty() ? nullptr : gCurrent.back(); }

bool acrxLoadModule(const wchar_t* moduleName, bool printit, bool) {
  gLastError.clear();
  if (!moduleName || !*moduleName) return fail(printit, L"No module name given.");
  std::wstring name = moduleName;
  if (findLoaded(name)) return true;  // the same file loads once
  if (const wchar_t* builtIn = hostModuleName(fileNameOf(name))) {
    auto app = std::make_unique<Application>();
    app->name = builtIn;
    // A host module has no entry point through which it could unlock itself.
    app->locked = false;
    gApps.push_back(std::move(app));
    return true;
  }
  std::string path = resolveModuleFile(name);
  if (path.empty()) return fail(printit, L"Cannot load " + name + L": file not found.");
  // Kept mapped after closing, so that a pointer a careless module left behind cannot jump
  // into unmapped code.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  // RTLD_NOW makes a missing symbol fail here, where it can be reported, and not during a later
  // call.
  if (!handle) {
    const char* why = dlerror();
    return fail(printit, L"Cannot load " + name + L": " + utf8ToWideLenient(why ? why : "") + L".");
  }
  // Looked up in this handle, so each library yields its own function although all share the name.
  auto entry = reinterpret_cast<AcRxEntryPoint>(dlsym(handle, "acrxEntryPoint"));
  if (!entry) {
    dlclose(handle);
    return fail(printit, L"Cannot load " + name + L": it has no entry point acrxEntryPoint.");
  }
  auto owned = std::make_unique<Application>();
  Application* app = owned.get();
  app->name = utf8ToWideLenient(path.substr(path.rfind('/') + 1));
  app->path = path;
  app->handle = handle;
  app->entry = entry;
  // Must be listed before kInitAppMsg goes out: acrxCallApp finds its target in gApps, and so do
  // the calls the module makes with its id.
  gApps.push_back(std::move(owned));
  if (acrxCallApp(app, AcRx::kInitAppMsg) != AcRx::kRetOK) {
    // Also removes the commands and functions that the module registered before it failed.
    forget(app);
    return fail(printit, L"Cannot load " + name + L": its initialisation failed.");
  }
  // The open drawing was announced before this module came, so it is told separately, after its
  // initialisation.
  if (gDrawingOpen) acrxCallApp(app, AcRx::kLoadDwgMsg);
  tellModulesChanged();
  return true;
}

bool acrxUnloadModule(const wchar_t* moduleName, bool) {
  gLastError.clear();
  Application* app = moduleName ? findLoaded(moduleName) : nullptr;
  if (!app) return fail(false, std::wstring(moduleName ? moduleName : L"") + L" is not loaded.");
  if (app->locked) return fail(false, app->name + L" is locked and cannot be unloaded.");
  // Told before the module is asked, while its code and objects are still there to be let go of.
  tellModuleUnloading();
  if (app->entry && acrxCallApp(app, AcRx::kUnloadAppMsg) != AcRx::kRetOK) {
    tellModulesChanged();  // what let go of the module's objects takes them again
    return fail(false, app->name + L" refused to unload.");
  }
  forget(app);
  tellModulesChanged();
  return true;
}

PxaModulesWatch::PxaModulesWatch(std::function<void()> changed, std::function<void()> unloading)
    : changed_(std::move(changed)), unloading_(std::move(unloading)) {
  gWatches.push_back(this);
}

PxaModulesWatch::~PxaModulesWatch() { std::erase(gWatches, this); }

bool acrxUnlockApplication(void* appId) {
  Application* app = findById(appId);
  if (!app) return false;
  app->locked = false;
  return true;
}

bool acrxLockApplication(void* appId) {
  Application* app = findById(appId);
  if (!app) return false;
  app->locked = true;
  return true;
}

// False means either unlocked or not loaded.
bool acrxApplicationIsLocked(const wchar_t* moduleName) {
  Application* app = moduleName ? findLoaded(moduleName) : nullptr;
  return app && app->locked;
}

bool acrxRegisterAppMDIAware(void* appId) {
  Application* app = findById(appId);
  if (!app) return false;
  app->mdiAware = true;
  return true;
}

bool acrxIsAppMDIAware(const wchar_t* moduleName) {
  Application* app = moduleName ? findLoaded(moduleName) : nullptr;
  return app && app->mdiAware;
}

const wchar_t* acrxProductKey() { return L"Software\\PxaWare\\cadhost\\R18.2\\CADHOST-6001:804"; }

std::vector<std::wstring> acrxLoadedApps() {
  std::vector<std::wstring> names;
  for (const auto& app : gApps) names.push_back(app->name);
  return names;
}

std::wstring acrxLastLoadError() { return gLastError; }

void acrxSendAppMessage(AcRx::AppMsgCode msg) {
  // Ids are gathered first because a handler may change gApps. acrxCallApp looks each one up again
  // and passes over those no longer listed.
  std::vector<void*> ids;
  for (const auto& app : gApps)
    if (app->entry) ids.push_back(app.get());
  for (void* id : ids) acrxCallApp(id, msg);  // an application may go while others are told
}

void acrxSetDrawingOpen(bool open) {
  // A repeated state sends nothing, so applications are not told twice of the same opening or
  // closing.
  if (open == gDrawingOpen) return;
  if (!open) acrxSendAppMessage(AcRx::kUnloadDwgMsg);
  // Set before kLoadDwgMsg goes out: a module loaded by one of the handlers is not in that round's
  // ids, and acrxLoadModule tells it because the flag is already true.
  gDrawingOpen = open;
  if (open) acrxSendAppMessage(AcRx::kLoadDwgMsg);
}

void acrxUnloadAll() {
  // Goes from the last loaded to the first, and reads the list anew each round because forget
  // shortens it.
  while (!gApps.empty()) {
    Application* app = gApps.back().get();
    if (app->entry) {
      tellModuleUnloading();
      // The answer is not looked at: here neither a refusal nor a lock keeps an application
      // loaded.
      acrxCallApp(app, AcRx::kUnloadAppMsg);
    }
    forget(app);
  }
}
