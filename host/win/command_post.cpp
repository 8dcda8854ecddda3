/*
 * Keeps one process-wide function pointer, null at first; posting calls it at once, and fails when
 * it or the text is null.
 */
#include "host/win/command_post.h"

namespace {
CommandLinePoster& poster() {
  static CommandLinePoster p = nullptr;
  return p;
}
}  // namespace

CommandLinePoster setCommandLinePoster(CommandLinePoster p) {
  CommandLinePoster old = poster();
  poster() = p;
  return old;
}

BOOL postToCommandLine(LPCTSTR text) {
  if (!poster() || !text) return FALSE;
  poster()(text);
  return TRUE;
}
