/*
 * Tells the planner why a command failed, on the command line or in a message box, and then marks
 * the command failed through pxaFailCommand.
 */
#include "plandb/helpers/failures.h"

#include "host/ed/cmdline.h"
#include "host/rx/print.h"

void M_ReportFailure(const CString& message, const CString& reason) {
  // The text goes in as an argument of %s, so a percent sign inside it prints as it stands.
  if (!message.IsEmpty()) acutPrintf(L"%s", message.GetString());
  M_TellReason(reason);
  pxaFailCommand();
}

void M_ReportFailureBox(const CString& message, const CString& reason, const CString& caption,
                        UINT type, const CWnd* owner) {
  const CString text = reason.IsEmpty() ? message : message + L"\n" + reason;
  MessageBox(owner, text, caption, type);
  pxaFailCommand();
}

void M_TellReason(const CString& reason) {
  if (!reason.IsEmpty()) acutPrintf(L"\n%s", reason.GetString());
}

CString M_StatusReason(Acad::ErrorStatus es) { return Acad::errorStatusWords(es); }

CString M_FileReason(const CString& file, const CString& why) { return file + L": " + why; }

CString M_PrintableName(const CString& name) {
  std::wstring shown;
  for (wchar_t c : name.str()) {
    // A NUL left in place would end the text early wherever it is printed through %s.
    if (c == L'\0')
      shown += L"\\0";
    else
      shown += c;
  }
  return CString(std::move(shown));
}
