#include "host/win/file_name_prompt.h"

#include "host/base/paths.h"
#include "host/ed/cmdline.h"
#include "host/ed/prompts.h"
#include "host/ed/replace_question.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/win/dialog_actions.h"

namespace {

// The kind of file the first filter names: "Microsoft Excel文件(*.xlsx)" gives
// "Microsoft Excel文件"; a filter of all files names none.
CString filterKind(const FileChooserRequest& request) {
  if (request.filters.empty() || request.filters.front().patterns == L"*.*") return L"file";
  CString label = request.filters.front().label;
  const int cut = label.FindOneOf(L"(（*");
  if (cut >= 0) label = label.Left(cut);
  label.Trim();
  return label.IsEmpty() ? CString(L"file") : label;
}

// The file the answer Enter takes: the initial name as a path. A pattern ("*.dwg") or a bare
// extension (".pdf" proposed for an unnamed drawing) offers none.
CString offeredPath(const FileChooserRequest& request) {
  const CString& name = request.initialName;
  if (name.FindOneOf(L"*?") >= 0 || fileNameOf(name).Left(1) == L"." || fileNameOf(name).IsEmpty())
    return CString();
  return chosenFilePath(request, normalizePath(request.initialName));
}

// The names of the answer: the whole line, or its words when several may be chosen.
std::vector<CString> answeredNames(const FileChooserRequest& request, CString answer) {
  answer.Trim();
  if (answer.IsEmpty()) return {};
  if (!(request.flags & OFN_ALLOWMULTISELECT)) return {answer.Trim(L'"')};
  const ActionWords words(L"file " + answer);
  std::vector<CString> names;
  for (int i = 0; i < words.count(); ++i) names.push_back(words.word(i));
  return names;
}

}  // namespace

bool pxaFileDialogsOn() { return pxaShortVar(L"FILEDIA", 1) != 0; }

CString pxaFileNamePrompt(const FileChooserRequest& request) {
  CString prompt;
  if (!request.promptName.IsEmpty() || request.title.IsEmpty())
    prompt = L"\nEnter name of " +
             (request.promptName.IsEmpty() ? filterKind(request) : request.promptName) +
             (request.open ? L" to open" : L" to save");
  else
    prompt = L"\n" + request.title;
  const CString offered = offeredPath(request);
  if (!offered.IsEmpty()) prompt += L" <" + offered + L">";
  return prompt + L": ";
}

bool pxaAskFileNameOnCommandLine(FileChooserRequest& request) {
  wchar_t answer[4096] = {};
  const int rc = acedGetString(1, pxaFileNamePrompt(request), answer, 4096);
  if (rc != RTNORM && rc != RTNONE) return false;
  std::vector<CString> chosen;
  for (const CString& name : answeredNames(request, answer))
    chosen.push_back(chosenFilePath(request, name));
  if (chosen.empty() && !offeredPath(request).IsEmpty()) chosen.push_back(offeredPath(request));
  if (chosen.empty()) return false;
  for (const CString& path : chosen) {
    if (request.open && (request.flags & OFN_FILEMUSTEXIST) && !fileExists(path)) {
      acutPrintf(L"\nCannot find %s.", path.GetString());
      pxaFailCommand();
      return false;
    }
    if (!request.open && (request.flags & OFN_OVERWRITEPROMPT) && !pxaMayReplaceFile(path.str()))
      return false;
  }
  acceptChosenFiles(request, std::move(chosen));
  return true;
}
