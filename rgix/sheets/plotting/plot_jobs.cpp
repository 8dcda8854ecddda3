/*
 * Builds output file names for plotting and reports when there are no frames.
 */
#include "rgix/sheets/plotting/plot_jobs.h"

#include <algorithm>

#include "host/win/message_box.h"

namespace rgix {

CString proposedOutputName(const CString& drawing, const CString& extension) {
  // "plan.dwg" with ".plt" gives "plan.plt"; without a dot only the extension remains.
  const int dot = drawing.ReverseFind(L'.');
  return (dot > 0 ? drawing.Left(dot) : CString()) + extension;
}

CString numberedOutputName(const CString& path, int n) {
  const int dot = path.ReverseFind(L'.');
  // A dot inside a folder name is no extension: "a.b/plan" with 2 gives "a.b/plan-2".
  const int separator = std::max(path.ReverseFind(L'/'), path.ReverseFind(L'\\'));
  const bool split = dot > separator;
  CString name;
  name.Format(L"%s-%d%s", (split ? path.Left(dot) : path).GetString(), n,
              (split ? path.Mid(dot) : CString()).GetString());
  return name;
}

void M_NoPlotFrameMessage() {
  MessageBox(nullptr, L"没有找到有效的图框打印方框线", L"信息", MB_OK | MB_ICONINFORMATION);
}

}  // namespace rgix
