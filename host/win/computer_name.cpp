/*
 * Cuts the system's host name at the first dot, shortens and capitalises it, and copies it out
 * only if it fits with its terminator.
 */
#include "host/win/computer_name.h"

#include <algorithm>
#include <cwctype>
#include <string>

#include <unistd.h>

#include "host/base/codepage.h"

BOOL GetComputerNameW(wchar_t* buffer, DWORD* size) {
  if (!size) return FALSE;
  char host[256] = {};
  // One byte less than the array is offered, so a name that fills it still ends in a zero.
  if (::gethostname(host, sizeof host - 1) != 0) return FALSE;
  std::wstring name = utf8ToWideLenient(std::string(host).substr(0, std::string(host).find('.')));
  name.resize(std::min<std::size_t>(name.size(), MAX_COMPUTERNAME_LENGTH));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](wchar_t c) { return wchar_t(std::towupper(wint_t(c))); });
  // The name "DESK" needs a size of 5 here and reports 4 on success.
  if (!buffer || *size < name.size() + 1) {
    *size = DWORD(name.size() + 1);
    return FALSE;
  }
  std::copy(name.begin(), name.end(), buffer);
  buffer[name.size()] = L'\0';
  *size = DWORD(name.size());
  return TRUE;
}
