/*
 * Finds the address to open: a non-empty registry value wins, else the README in the installation
 * folder is turned into a file address. An empty result means that neither was found.
 */
#include "layer/views/web_page.h"

#include <cctype>
#include <filesystem>

#include "host/base/codepage.h"
#include "host/base/filesearch.h"
#include "plandb/helpers/registry_folders.h"

namespace layer {

CString fileAddress(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string address = "file://";
  // The bytes must be unsigned: a negative char would break isalnum and the index into kHex.
  for (const unsigned char c : path) {
    if (std::isalnum(c) || std::string_view("/-._~").find(char(c)) != std::string_view::npos) {
      address += char(c);
    } else {
      address += '%';
      address += kHex[c >> 4];
      address += kHex[c & 15];
    }
  }
  return utf8ToWideLenient(address).c_str();
}

CString M_TavronViewAddress() {
  CString address;
  if (M_GetPxaReg(L"TavronView", address) && !address.IsEmpty()) return address;
  const std::wstring folder = pxaInstallFolder();
  if (folder.empty()) return L"";
  namespace fs = std::filesystem;
  const fs::path installed = fs::path(wideToUtf8(folder));
  std::error_code ec;
  const fs::path readme = installed / "README.md";
  // The error_code overload reports a failed lookup as false instead of throwing.
  if (!fs::is_regular_file(readme, ec)) return L"";
  return fileAddress(fs::weakly_canonical(readme, ec).string());
}

}  // namespace layer
