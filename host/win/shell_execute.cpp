/*
 * Checks an execute request, resolves its program to an executable path and splits its parameters,
 * then either records the request or hands it to pxaStartProgram. The checks run in the order
 * verb, folder, program, and the first that fails decides the code left in hInstApp. A null
 * structure or a wrong cbSize is refused before anything is written to it.
 */
#include "host/win/shell_execute.h"

#include <cstdlib>

#include <unistd.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/rx/print.h"
#include "host/win/shell_open.h"

namespace {

bool isExecutable(const CString& path) {
  return fileExists(path) && ::access(nativePath(path).c_str(), X_OK) == 0;
}

// The program's file: a name with a folder relative to the working folder, a bare name on PATH;
// "" when there is no such program.
CString programFile(const CString& file, const CString& folder) {
  const CString path = normalizePath(file);
  // A slash anywhere in the normalized name rules out the PATH search, even when no such file is
  // found.
  if (path.Find(L'/') >= 0) {
    const CString full = isAbsolutePath(path) || folder.IsEmpty() ? path : joinPath(folder, path);
    return isExecutable(full) ? full : CString();
  }
  const char* searched = std::getenv("PATH");
  const CString list = utf8ToWideLenient(searched ? searched : "/usr/bin:/bin").c_str();
  int start = 0;
  // The bound is inclusive so that an empty last entry is still tried: for "/bin:" the second
  // round starts at 5, the length, finds no colon and looks in ".".
  while (start <= list.GetLength()) {
    int end = list.Find(L':', start);
    if (end < 0) end = list.GetLength();
    const CString candidate = joinPath(end > start ? list.Mid(start, end - start) : CString(L"."), path);
    if (isExecutable(candidate)) return candidate;
    start = end + 1;
  }
  return CString();
}

BOOL failExecute(SHELLEXECUTEINFOW* info, int code) {
  info->hInstApp = code;
  return FALSE;
}

}  // namespace

std::vector<CString> splitCommandLine(const wchar_t* parameters) {
  std::vector<CString> arguments;
  const std::wstring text = parameters ? parameters : L"";
  std::wstring current;
  bool inArgument = false, quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c == L'\\') {
      // Three backslashes and a quote give one backslash and a literal quote; two give one
      // backslash and a quote that opens or closes a group.
      std::size_t slashes = 0;
      while (i < text.size() && text[i] == L'\\') ++slashes, ++i;
      if (i < text.size() && text[i] == L'"') {
        current.append(slashes / 2, L'\\');
        if (slashes % 2) current += L'"';
        else quoted = !quoted;
      } else {
        current.append(slashes, L'\\');
        // The inner loop stopped one past the run, so stepping back lets the outer ++i land on
        // that character and examine it.
        --i;
      }
      inArgument = true;
    } else if (c == L'"') {
      // A doubled quote inside quotes is one quote.
      if (quoted && i + 1 < text.size() && text[i + 1] == L'"') current += L'"', ++i;
      else quoted = !quoted;
      // Set by the quote itself, so that "" yields an empty argument instead of nothing.
      inArgument = true;
    } else if ((c == L' ' || c == L'\t') && !quoted) {
      if (inArgument) arguments.emplace_back(current);
      current.clear();
      inArgument = false;
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (inArgument) arguments.emplace_back(current);
  return arguments;
}

BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info) {
  if (!info || info->cbSize != sizeof(SHELLEXECUTEINFOW)) return FALSE;
  const CString verb = info->lpVerb ? info->lpVerb : L"";
  if (!verb.IsEmpty() && verb.CompareNoCase(L"open") != 0) return failExecute(info, SE_ERR_NOASSOC);
  const CString folder = normalizePath(info->lpDirectory ? info->lpDirectory : L"");
  if (!folder.IsEmpty() && !folderExists(folder)) return failExecute(info, SE_ERR_PNF);
  const CString program = programFile(info->lpFile ? info->lpFile : L"", folder);
  if (program.IsEmpty()) return failExecute(info, SE_ERR_FNF);
  const CString parameters = info->lpParameters ? info->lpParameters : L"";
  std::vector<CString> arguments = splitCommandLine(parameters);
  if (pxaShellRequestsRecorded()) {
    acutPrintf(L"\nNo desktop: %ls would start in \"%ls\".", program.GetString(),
               folder.GetString());
    pxaAddShellRequest({program, parameters, std::move(arguments), folder});
  } else if (!pxaStartProgram(program, arguments, folder)) {
    return failExecute(info, SE_ERR_ACCESSDENIED);
  }
  // A request that was only recorded reports the same success as a started program.
  info->hInstApp = 42;
  return TRUE;
}
