// SaveClip and LoadClip: the clipboard into its dump file and back. Without the private
// temporary folder, the file or the clipboard they end without a word; a dump written or read
// short is named with the reason.
#include "object/tools/clipboard/clip_dump.h"
#include "object/tools/clipboard/clipboard_commands.h"
#include "plandb/helpers/failures.h"

namespace object {
namespace {

void run(clipboard::ClipOutcome (*work)(const CString&)) {
  const CString path = clipboard::clipDumpPath();
  if (path.IsEmpty()) return;
  const clipboard::ClipOutcome outcome = work(path);
  if (!outcome.failure.IsEmpty()) M_ReportFailure(CString(), M_FileReason(path, outcome.failure));
}

}  // namespace

void SaveClip() { run(&clipboard::saveClipboard); }

void LoadClip() { run(&clipboard::loadClipboard); }

}  // namespace object
