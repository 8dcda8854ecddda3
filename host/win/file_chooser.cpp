/*
 * Carries a file question from the dialog's constructor arguments to the chosen paths. The
 * constructor and DoModal gather everything in one FileChooserRequest, which either the current
 * dialog runner or the command-line prompt answers; the getters then read its chosen list. That
 * list starts empty, so before DoModal the getters give empty strings. The filter helpers split
 * the filter text, match names against it and settle which entry counts as chosen.
 */
#include "host/win/file_chooser.h"

#include <algorithm>
#include <cwctype>

#include "host/base/paths.h"
#include "host/win/dialog_runner.h"
#include "host/win/file_name_prompt.h"

std::vector<FileFilter> parseFileFilters(const CString& filter) {
  std::vector<FileFilter> filters;
  int start = 0;
  while (true) {
    int bar = filter.Find(L'|', start);
    // An empty label ends the list, which is how the closing "||" stops the walk: in
    // "Text|*.txt||" the second round starts at 11, right on the last bar.
    if (bar < 0 || bar == start) break;
    int next = filter.Find(L'|', bar + 1);
    CString patterns = next < 0 ? filter.Mid(bar + 1) : filter.Mid(bar + 1, next - bar - 1);
    filters.push_back(FileFilter{filter.Mid(start, bar - start), patterns});
    // Patterns that run to the end of the text, with no closing bar, are still kept as the last
    // filter.
    if (next < 0) break;
    start = next + 1;
  }
  return filters;
}

namespace {

bool wildcardMatch(const wchar_t* pattern, const wchar_t* name) {
  if (*pattern == 0) return *name == 0;
  // A star either matches nothing and the pattern moves on, or takes one more character and stays.
  // So "*.dwg" gets past the first dot of "a.b.dwg" by trying again further on.
  if (*pattern == L'*')
    return wildcardMatch(pattern + 1, name) || (*name && wildcardMatch(pattern, name + 1));
  if (*name == 0) return false;
  if (*pattern != L'?' && std::towlower(wint_t(*pattern)) != std::towlower(wint_t(*name)))
    return false;
  return wildcardMatch(pattern + 1, name + 1);
}

CString baseName(const CString& path) {
  // Without a separator both searches give -1, so Mid(0) keeps the whole name.
  int slash = std::max(path.ReverseFind(L'/'), path.ReverseFind(L'\\'));
  return path.Mid(slash + 1);
}

// "*.dwg" and ".dwg" name the extension "dwg", as the framework takes them.
CString bareExtension(LPCTSTR extension) {
  CString bare = extension ? extension : L"";
  return bare.TrimLeft(L"*").TrimLeft(L".");
}

}  // namespace

bool matchesFilter(const CString& fileName, const FileFilter& filter) {
  CString name = baseName(fileName);
  int start = 0;
  // With <= an empty list still gets one round; its empty pattern matches only an empty name.
  while (start <= filter.patterns.GetLength()) {
    int semi = filter.patterns.Find(L';', start);
    CString pattern =
        semi < 0 ? filter.patterns.Mid(start) : filter.patterns.Mid(start, semi - start);
    pattern.Trim();
    // "*.*" takes every name, also one without a dot.
    if (pattern == L"*.*" || wildcardMatch(pattern, name)) return true;
    if (semi < 0) break;
    start = semi + 1;
  }
  return false;
}

CString chosenFilePath(const FileChooserRequest& request, const CString& typed) {
  CString name = typed;
  const int slash = std::max(name.ReverseFind(L'/'), name.ReverseFind(L'\\'));
  // The search starts after the last separator, so a dot in a folder does not count:
  // "C:/v1.2/plan" still gets the extension, while "plan.v2" stays as typed.
  if (!request.defaultExtension.IsEmpty() && name.Find(L'.', slash + 1) < 0)
    name += L"." + request.defaultExtension;
  if (!request.initialFolder.IsEmpty() && !isAbsolutePath(name))
    name = request.initialFolder + L"/" + name;
  return name;
}

void acceptChosenFiles(FileChooserRequest& request, std::vector<CString> chosen) {
  const int count = int(request.filters.size());
  int index = request.filterIndex;
  // The picked filter stands if the first file fits it. With "*.dwg" and "*.dxf", index 1 and
  // "a.dxf" give 2; when no filter fits, the index stays as it came. With filters present, chosen
  // must hold at least one path.
  if (index < 1 || index > count || !matchesFilter(chosen.front(), request.filters[index - 1]))
    for (int i = 0; i < count; ++i)
      if (matchesFilter(chosen.front(), request.filters[i])) {
        index = i + 1;
        break;
      }
  request.filterIndex = index;
  request.chosen = std::move(chosen);
}

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension, LPCTSTR fileName,
                         DWORD flags, LPCTSTR filter, CWnd*) {
  request_.open = openFileDialog != FALSE;
  request_.defaultExtension = bareExtension(defaultExtension);
  request_.initialName = fileName ? fileName : L"";
  request_.filters = parseFileFilters(filter ? filter : L"");
  m_ofn.Flags = flags;
}

INT_PTR CFileDialog::DoModal() {
  // m_ofn is read only now, so a title, folder, flags or filter index set after construction still
  // count.
  title_ = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : L"";
  initialDir_ = m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : L"";
  request_.title = title_;
  request_.initialFolder = initialDir_;
  request_.flags = m_ofn.Flags;
  request_.filterIndex = int(m_ofn.nFilterIndex);
  // Drops the answer of an earlier run, so that it cannot pass for this one's.
  request_.chosen.clear();
  const bool chosen = pxaFileDialogsOn() ? currentDialogRunner().chooseFiles(request_)
                                         : pxaAskFileNameOnCommandLine(request_);
  if (!chosen) return IDCANCEL;
  m_ofn.nFilterIndex = DWORD(request_.filterIndex);
  return IDOK;
}

CString CFileDialog::GetPathName() const {
  return request_.chosen.empty() ? CString() : request_.chosen.front();
}
CString CFileDialog::GetFileName() const { return baseName(GetPathName()); }

CString CFileDialog::GetFileExt() const {
  CString name = GetFileName();
  // The last dot divides the name: "plan.tar.gz" has the extension "gz" and the title "plan.tar".
  int dot = name.ReverseFind(L'.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(L'.');
  return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFolderPath() const {
  CString path = GetPathName();
  int slash = std::max(path.ReverseFind(L'/'), path.ReverseFind(L'\\'));
  return slash < 0 ? CString() : path.Left(slash);
}

POSITION CFileDialog::GetStartPosition() const {
  // A POSITION here is the index plus one, not an address, which leaves null free to mean the end.
  // Two files are walked as 1, 2, null.
  return request_.chosen.empty() ? nullptr : reinterpret_cast<POSITION>(std::intptr_t(1));
}

CString CFileDialog::GetNextPathName(POSITION& pos) const {
  std::size_t i = std::size_t(reinterpret_cast<std::intptr_t>(pos)) - 1;
  if (!pos || i >= request_.chosen.size()) {
    pos = nullptr;
    return CString();
  }
  pos = i + 1 < request_.chosen.size() ? reinterpret_cast<POSITION>(std::intptr_t(i + 2)) : nullptr;
  return request_.chosen[i];
}
