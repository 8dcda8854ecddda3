// AcadAppInfo: an application registered with the host, read from the registry store below the
// product key: "Applications\<name>" with the module path in its value "LOADER".
#pragma once

#include "host/base/cstring.h"

class AcadAppInfo {
 public:
  enum ReadErrorStatus { kOk = 0, kNoAppName, kNoLoader, kNoKey };

  AcadAppInfo() = default;
  void setAppName(const wchar_t* name) { appName_ = name; }
  const CString& appName() const { return appName_; }
  void setModuleName(const wchar_t* path) { moduleName_ = path; }
  const CString& moduleName() const { return moduleName_; }

  // Reads the module path of the application named: kOk when found.
  ReadErrorStatus readFromRegistry();
  // Files the application with its module path: kOk when saved.
  ReadErrorStatus writeToRegistry() const;

 private:
  CString keyPath() const;
  CString appName_;
  CString moduleName_;
};
