#include "host/win/registry.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/win/registry_lock.h"

namespace {

std::function<void(const CString&)>& warningHandler() {
  static std::function<void(const CString&)> handler;
  return handler;
}

void warn(const CString& message) {
  if (warningHandler())
    warningHandler()(message);
  else
    std::fprintf(stderr, "warning: %s\n", wideToUtf8(message.str()).c_str());
}

const wchar_t* rootName(HKEY root) {
  return root == HKEY_LOCAL_MACHINE ? L"HKEY_LOCAL_MACHINE" : L"HKEY_CURRENT_USER";
}

// Root and path as one full key path, without empty parts.
CString fullPath(HKEY root, const wchar_t* path) {
  CString full(rootName(root));
  CString rest(path);
  int at = 0;
  for (CString part = rest.Tokenize(L"\\", at); at != -1; part = rest.Tokenize(L"\\", at))
    full += L"\\" + part;
  return full;
}

// The file holds one key or value per line.
bool isStorableName(const CString& name) { return name.FindOneOf(L"\r\n") < 0; }

const RegistryValue* findValue(const RegistryKeyData& key, const wchar_t* name) {
  for (const RegistryValue& v : key.values)
    if (v.name.CompareNoCase(name ? name : L"") == 0) return &v;
  return nullptr;
}

// The key of the path in the data, made with its missing parents when it is not there.
RegistryKeyData& keyIn(RegistryData& data, const CString& path) {
  for (int at = path.GetLength(); at > 0; at = path.Left(at).ReverseFind(L'\\')) {
    RegistryKeyData& key = data[registryKeyOrder(path.Left(at))];
    if (key.path.IsEmpty()) key.path = path.Left(at);
  }
  return data[registryKeyOrder(path)];
}

// The registry of this process: read from its file at the first use, and again, under the file's
// lock, at every change, so that a change goes into the file as it stands then and what other
// sessions wrote meanwhile stays.
class RegistryStore {
 public:
  explicit RegistryStore(CString file) : file_(std::move(file)) { load(); }

  const RegistryData& data() const { return data_; }

  const RegistryKeyData* find(const CString& path) const {
    auto it = data_.find(registryKeyOrder(path));
    return it == data_.end() ? nullptr : &it->second;
  }

  // Applies the change to the file as it stands now and saves it; what was read becomes current.
  // False (nothing changed) when the change does not apply or the file cannot be written.
  template <class Change>
  bool commit(Change change) {
    std::wstring why = L"its folder cannot be made";
    if (!makeFolders(folderOf(file_))) return notWritten(why);
    RegistryFileLock lock(file_);
    if (!lock.held()) return notWritten(lock.error());
    RegistryData now;
    if (!readNow(now, why)) return notWritten(why);
    if (!change(now)) return false;
    if (!writeFileAtomically(file_, formatRegistryText(now), &why)) return notWritten(why);
    data_ = std::move(now);
    return true;
  }

 private:
  bool notWritten(const std::wstring& why) {
    warn(L"Registry file " + file_ + L" cannot be written (" + CString(why) +
         L"); the change is not saved");
    return false;
  }

  void load() {
    std::string bytes;
    if (folderExists(file_)) {
      warn(L"Registry file " + file_ + L" is a folder; starting with an empty registry");
      return;
    }
    if (!fileExists(file_)) {
      warn(L"Registry file " + file_ + L" is missing; starting with an empty registry");
      return;
    }
    if (!readWholeFile(file_, bytes)) {
      warn(L"Registry file " + file_ + L" cannot be read; starting with an empty registry");
      return;
    }
    CString error;
    std::vector<CString> badLines;
    if (!parseRegistryText(bytes, data_, error, badLines)) {
      data_.clear();
      warn(L"Registry file " + file_ +
           (bytes.empty() ? CString(L" is empty") : L" is damaged (" + error + L")") +
           L"; starting with an empty registry");
    } else if (!badLines.empty()) {
      CString lines;
      for (const CString& line : badLines) lines += (lines.IsEmpty() ? L"" : L"; ") + line;
      warn(L"Registry file " + file_ + L" has lines that cannot be read (" + lines +
           L"); the other keys are read");
    }
  }

  // The file as it stands, under its lock: empty gives an empty registry; a damaged one is kept
  // aside before it is replaced, and what can be read of it is the base.
  bool readNow(RegistryData& now, std::wstring& why) {
    std::string bytes;
    if (!readWholeFile(file_, bytes, &why)) return false;
    if (bytes.empty()) return true;
    CString error;
    std::vector<CString> badLines;
    const bool parsed = parseRegistryText(bytes, now, error, badLines);
    if (!parsed) now.clear();
    return (parsed && badLines.empty()) || keepDamagedFile(why);
  }

  // A damaged file is copied aside, under a name not yet taken, before it is replaced.
  bool keepDamagedFile(std::wstring& why) {
    why = L"its damaged content cannot be kept aside";
    for (int n = 1; n < 1000; ++n) {
      CString aside = file_ + L".damaged";
      if (n > 1) aside.AppendFormat(L"-%d", n);
      if (fileExists(aside)) continue;
      if (!copyFile(file_, aside, false)) return false;
      warn(L"Registry file " + file_ + L" was damaged; its old content is kept in " + aside);
      return true;
    }
    return false;
  }

  CString file_;
  RegistryData data_;
};

std::unique_ptr<RegistryStore>& storeSlot() {
  static std::unique_ptr<RegistryStore> store;
  return store;
}

RegistryStore& store() {
  if (!storeSlot()) storeSlot() = std::make_unique<RegistryStore>(registryFilePath());
  return *storeSlot();
}

// Sets the value of a key this process knows, in the file as it stands.
bool setValue(const CString& path, RegistryValue value) {
  if (!isStorableName(value.name) || path.IsEmpty() || !store().find(path)) return false;
  return store().commit([&](RegistryData& now) {
    RegistryKeyData& key = keyIn(now, path);
    for (RegistryValue& v : key.values)
      if (v.name.CompareNoCase(value.name) == 0) {
        value.name = v.name;  // the name keeps the case it was first written with
        v = std::move(value);
        return true;
      }
    key.values.push_back(std::move(value));
    return true;
  });
}

}  // namespace

CString registryFilePath() {
  const char* env = std::getenv("PXA_REGISTRY");
  if (env && *env) return CString(utf8ToWideLenient(env));
  return joinPath(configFolder(), L"pxa6/registry.reg");
}

void reloadRegistry() { storeSlot().reset(); }

void setRegistryWarningHandler(std::function<void(const CString&)> handler) {
  warningHandler() = std::move(handler);
}

bool RegistryKey::open(HKEY root, const wchar_t* path) {
  CString full = fullPath(root, path);
  path_ = store().find(full) ? full : CString();
  return isOpen();
}

bool RegistryKey::create(HKEY root, const wchar_t* path) {
  if (open(root, path)) return true;
  CString full = fullPath(root, path);
  if (!isStorableName(full)) return false;
  // The key and each missing parent get a section.
  if (!store().commit([&](RegistryData& now) {
        keyIn(now, full);
        return true;
      }))
    return false;
  path_ = full;
  return true;
}

bool RegistryKey::queryString(const wchar_t* name, CString& value) const {
  const RegistryKeyData* key = isOpen() ? store().find(path_) : nullptr;
  const RegistryValue* v = key ? findValue(*key, name) : nullptr;
  if (!v || !v->data.IsEmpty() || (v->type != REG_SZ && v->type != REG_EXPAND_SZ)) return false;
  value = v->text;
  return true;
}

bool RegistryKey::queryDword(const wchar_t* name, DWORD& value) const {
  const RegistryKeyData* key = isOpen() ? store().find(path_) : nullptr;
  const RegistryValue* v = key ? findValue(*key, name) : nullptr;
  if (!v || !v->data.IsEmpty() || v->type != REG_DWORD) return false;
  value = v->number;
  return true;
}

DWORD RegistryKey::valueType(const wchar_t* name) const {
  const RegistryKeyData* key = isOpen() ? store().find(path_) : nullptr;
  const RegistryValue* v = key ? findValue(*key, name) : nullptr;
  return v ? v->type : REG_NONE;
}

bool RegistryKey::setString(const wchar_t* name, const wchar_t* value) {
  RegistryValue v;
  v.name = name;
  v.type = REG_SZ;
  v.text = value;
  return setValue(path_, std::move(v));
}

bool RegistryKey::setDword(const wchar_t* name, DWORD value) {
  RegistryValue v;
  v.name = name;
  v.type = REG_DWORD;
  v.number = value;
  return setValue(path_, std::move(v));
}

bool RegistryKey::deleteValue(const wchar_t* name) {
  if (path_.IsEmpty() || !store().find(path_)) return false;
  return store().commit([&](RegistryData& now) {
    auto key = now.find(registryKeyOrder(path_));
    return key != now.end() && std::erase_if(key->second.values, [&](const RegistryValue& v) {
                                 return v.name.CompareNoCase(name ? name : L"") == 0;
                               }) > 0;
  });
}

std::vector<CString> RegistryKey::subkeyNames() const {
  std::vector<CString> names;
  if (!isOpen() || !store().find(path_)) return names;
  CString prefix = registryKeyOrder(path_ + L"\\");
  for (const auto& [order, key] : store().data()) {
    if (order.Left(prefix.GetLength()) != prefix) continue;
    CString rest = key.path.Mid(prefix.GetLength());
    if (!rest.IsEmpty() && rest.Find(L'\\') < 0) names.push_back(rest);
  }
  return names;
}

std::vector<CString> RegistryKey::valueNames() const {
  std::vector<CString> names;
  const RegistryKeyData* key = isOpen() ? store().find(path_) : nullptr;
  if (key)
    for (const RegistryValue& v : key->values) names.push_back(v.name);
  return names;
}
