/*
 * Tells the two kinds of workbook apart by their first bytes, whatever the file is called, and
 * hands each to its own reader. Both readers share the sheet names and the error kept in the base
 * class. A sheet's index found by name is the one readSheet takes.
 */
#include "host/office/workbook.h"

#include "host/base/cstring.h"
#include "host/base/file.h"
#include "host/office/legacy_workbook.h"

namespace {

bool startsWith(const std::string& bytes, std::string_view magic) {
  // Input shorter than the magic, even empty, simply compares unequal.
  return bytes.compare(0, magic.size(), magic) == 0;
}

}  // namespace

bool WorkbookReader::fail(std::wstring why) {
  // The first reason is kept, so a later failure that follows from it cannot hide the cause.
  if (error_.empty()) error_ = std::move(why);
  return false;
}

std::unique_ptr<WorkbookReader> openWorkbook(const wchar_t* path, std::wstring& why) {
  std::string bytes;
  std::wstring reason;
  if (!readWholeFile(path, bytes, &reason)) {
    why = L"the file cannot be read (" + reason + L")";
    return nullptr;
  }
  if (startsWith(bytes, "PK\x03\x04")) return openXlsxWorkbook(std::move(bytes), why);
  if (startsWith(bytes, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return openLegacyWorkbook(path, why);
  why = L"not a workbook";
  return nullptr;
}

int findSheet(const WorkbookReader& workbook, const std::wstring& name) {
  const std::vector<std::wstring>& names = workbook.sheetNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (CString(names[i]).CompareNoCase(name.c_str()) == 0) return int(i);
  return -1;
}
