/*
 * Keeps the frame's look, user tool bars, window layout and recent files in the registry under
 * HKEY_CURRENT_USER, so that they outlast a run. Readers fall back to a default or an empty result
 * when the key or value is missing; writers create the key and silently do nothing when that
 * fails. AddRecentFile only edits a list in memory, so it belongs between ReadRecentFiles and
 * WriteRecentFiles.
 */
#include "mapdesk/frame/frame_settings.h"

#include <algorithm>

#include "host/win/registry.h"
#include "mapdesk/frame/qt_conversions.h"
#include "mapdesk/frame/frame_resources.h"

namespace {

CString applicationKey() { return CString(L"Software\\PxaWare\\") + kApplicationTitle; }
CString settingsKey() { return applicationKey() + L"\\Settings"; }
CString recentFilesKey() { return applicationKey() + L"\\Recent File List"; }

}  // namespace

int ReadApplicationLook() {
  RegistryKey key;
  DWORD look = 0;
  if (key.open(HKEY_CURRENT_USER, settingsKey()) && key.queryDword(L"ApplicationLook", look))
    return static_cast<int>(look);
  return kDefaultApplicationLook;
}

void WriteApplicationLook(int id) {
  RegistryKey key;
  if (key.create(HKEY_CURRENT_USER, settingsKey())) key.setDword(L"ApplicationLook", DWORD(id));
}

CString ReadUserToolBarsText() {
  RegistryKey key;
  CString text;
  if (key.open(HKEY_CURRENT_USER, settingsKey())) key.queryString(L"UserToolBars", text);
  return text;
}

void WriteUserToolBarsText(const CString& text) {
  RegistryKey key;
  if (key.create(HKEY_CURRENT_USER, settingsKey())) key.setString(L"UserToolBars", text);
}

QByteArray ReadFrameLayout() {
  RegistryKey key;
  CString text;
  if (!key.open(HKEY_CURRENT_USER, settingsKey()) || !key.queryString(L"FrameLayout", text))
    return {};
  // The layout is binary, so it is kept as Base64 text, which Latin-1 holds without loss.
  return QByteArray::fromBase64(qtextOf(text).toLatin1());
}

void WriteFrameLayout(const QByteArray& layout) {
  RegistryKey key;
  if (!key.create(HKEY_CURRENT_USER, settingsKey())) return;
  key.setString(L"FrameLayout", QString::fromLatin1(layout.toBase64()).toStdWString().c_str());
}

std::vector<CString> ReadRecentFiles() {
  std::vector<CString> files;
  RegistryKey key;
  if (!key.open(HKEY_CURRENT_USER, recentFilesKey())) return files;
  for (int i = 1; i <= kRecentFileCount; ++i) {
    CString name, file;
    name.Format(L"File%d", i);
    // Missing or empty values are skipped, so with File1 gone File2 becomes the first entry.
    if (key.queryString(name, file) && !file.IsEmpty()) files.push_back(file);
  }
  return files;
}

void WriteRecentFiles(const std::vector<CString>& files) {
  RegistryKey key;
  if (!key.create(HKEY_CURRENT_USER, recentFilesKey())) return;
  for (int i = 1; i <= kRecentFileCount; ++i) {
    CString name;
    name.Format(L"File%d", i);
    // Slots past the end of the list are deleted: with two files, File3 and File4 go, or old
    // entries would come back at the next read.
    if (i <= static_cast<int>(files.size()))
      key.setString(name, files[i - 1]);
    else
      key.deleteValue(name);
  }
}

void AddRecentFile(std::vector<CString>& files, const CString& file) {
  // Paths that differ only in case count as one file, and the spelling just given replaces the
  // older one.
  files.erase(std::remove_if(files.begin(), files.end(),
                             [&](const CString& kept) { return kept.CompareNoCase(file) == 0; }),
              files.end());
  files.insert(files.begin(), file);
  if (files.size() > kRecentFileCount) files.resize(kRecentFileCount);
}
