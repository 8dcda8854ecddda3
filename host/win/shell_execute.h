// The shell's extended execute: a program started with its parameters (split as a command line
// is) in a working folder, without a shell and without waiting. While a test records, or without
// a desktop, a program that exists is recorded with the shell's requests instead of started.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/win/framework_types.h"

class CWnd;

enum : int { SW_SHOWNORMAL = 1 };
// Error codes left in hInstApp; 33 and above is success.
enum : int { SE_ERR_FNF = 2, SE_ERR_PNF = 3, SE_ERR_ACCESSDENIED = 5, SE_ERR_NOASSOC = 31 };
constexpr ULONG SEE_MASK_DEFAULT = 0x0;

struct SHELLEXECUTEINFOW {
  DWORD cbSize = sizeof(SHELLEXECUTEINFOW);
  ULONG fMask = SEE_MASK_DEFAULT;
  CWnd* hwnd = nullptr;
  LPCTSTR lpVerb = nullptr;  // null or "open"
  LPCTSTR lpFile = nullptr;  // the program; relative to lpDirectory, or searched on PATH
  LPCTSTR lpParameters = nullptr;
  LPCTSTR lpDirectory = nullptr;  // the working folder; the current one when null or empty
  int nShow = SW_SHOWNORMAL;
  INT_PTR hInstApp = 0;
};
using SHELLEXECUTEINFO = SHELLEXECUTEINFOW;

// FALSE, with an SE_ERR_ code in hInstApp, when the program is missing or cannot be started.
BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info);
inline BOOL ShellExecuteEx(SHELLEXECUTEINFOW* info) { return ShellExecuteExW(info); }

// Splits parameters as a command line is: blanks separate, double quotes group, backslashes
// before a quote escape it in pairs.
std::vector<CString> splitCommandLine(const wchar_t* parameters);
