// PNGOUT: a picture of the current view of the drawing, or of a window of it, in a PNG file.
#include <string>

#include "host/commands/view/output_file.h"
#include "host/commands/view/view_commands.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/ed/cmdline.h"
#include "host/ed/prompts.h"
#include "host/ed/replace_question.h"
#include "host/plot/drawingpicture.h"
#include "host/rx/print.h"

namespace {

// With FILEDIA at 1 a file chooser would come first; the host has none yet, so the command
// line asks in both cases, as it does with FILEDIA at 0.
bool askFileName(std::wstring& name) {
  wchar_t answer[1024];
  if (acedGetString(1, L"\nEnter file name: ", answer) != RTNORM) return false;
  name = answer;
  if (name.size() >= 2 && name.front() == L'"' && name.back() == L'"')
    name = name.substr(1, name.size() - 2);
  if (name.empty()) return false;
  const std::size_t dot = name.rfind(L'.'), slash = name.find_last_of(L"/\\");
  if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) name += L".png";
  return pxaMayReplaceFile(name);
}

// The current view, or the window of two corners shown in a picture of the view's size.
bool askView(AcPlPictureView& view) {
  view = acplCurrentViewPicture();
  ads_point first, second;
  const int answer =
      acedGetPoint(nullptr, L"\nSpecify first corner of window <current view>: ", first);
  if (answer == RTNONE) return true;
  if (answer != RTNORM || acedGetCorner(first, L"\nSpecify opposite corner: ", second) != RTNORM)
    return false;
  view = AcPlPictureView::fromWindow({first[0], first[1]}, {second[0], second[1]}, view.widthPixels,
                                     view.heightPixels);
  return true;
}

}  // namespace

namespace hostcmd {

void pngoutCommand() {
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  std::wstring name;
  AcPlPictureView view;
  if (!askFileName(name) || !askView(view)) return;
  if (!database) {
    acutPrintf(L"\nNo drawing is open.");
    pxaFailCommand();
    return;
  }
  AcPlPictureOptions options;
  options.format = AcPlPictureFormat::kPng;
  pxaWritePictureFile(AcPlDrawingPicture(database), view, name, options);
}

}  // namespace hostcmd
