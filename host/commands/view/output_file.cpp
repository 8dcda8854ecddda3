/*
 * Runs the picture writer and turns its status and report into command line messages. The count of
 * skipped shapes is told whatever the outcome; then success returns true, a user break returns
 * false with the command not failed, and another error prints a reason and fails the command.
 */
#include "host/commands/view/output_file.h"

#include "host/base/paths.h"
#include "host/ed/cmdline.h"
#include "host/gi/utf8.h"
#include "host/rx/print.h"

namespace {

void reportCannotWrite(const std::wstring& name, const std::wstring& why) {
  const CString folder = folderOf(normalizePath(name.c_str()));
  // The folder test comes first, so the writer's reason is printed only when the folder exists or
  // the name gives none.
  if (!folder.IsEmpty() && !folderExists(folder))
    acutPrintf(L"\nCannot write %ls: the folder %ls does not exist.", name.c_str(),
               folder.GetString());
  else if (!why.empty())
    acutPrintf(L"\nCannot write %ls: %ls.", name.c_str(), why.c_str());
  else
    acutPrintf(L"\nCannot write %ls.", name.c_str());
}

}  // namespace

bool pxaWritePictureFile(const AcPlDrawingPicture& picture, const AcPlPictureView& view,
                         const std::wstring& name, const AcPlPictureOptions& options) {
  AcPlPictureReport report;
  const Acad::ErrorStatus es = picture.write(view, acgiToUtf8(name), options, &report);
  if (report.skipped > 0)
    acutPrintf(L"\n%d shapes that cannot be drawn were left out.", report.skipped);
  if (es == Acad::eOk) return true;
  if (es == Acad::eUserBreak) {
    acutPrintf(L"\nCancelled: %ls was not written.", name.c_str());
    return false;
  }
  reportCannotWrite(name, report.why);
  pxaFailCommand();
  return false;
}
