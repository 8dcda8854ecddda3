// Fuzzes the clipboard dump "p$x$a$.$$$" as LoadClip reads it: whatever the file, it is read
// within its bytes without allocating for a size it does not hold, and what it put on the
// clipboard, saved as SaveClip saves it, reads whole and comes back the same.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/win/clipboard.h"
#include "object/tools/clipboard/clip_dump.h"

using namespace object::clipboard;

namespace {

// The dumps go through files of a folder of the process's own, as LoadClip's go through its
// private temporary folder.
const CString& dumpFolder() {
  static const TemporaryFolder folder(L"clip-dump-fuzz");
  return folder.path();
}

// Writes the bytes as the dump of that name: its path.
CString dumpWith(const wchar_t* name, std::string_view bytes) {
  const CString path = joinPath(dumpFolder(), name);
  std::ofstream(nativePath(path), std::ios::binary | std::ios::trunc)
      .write(bytes.data(), std::streamsize(bytes.size()));
  return path;
}

// The dump of the clipboard as it stands.
std::string savedDump() {
  const CString path = joinPath(dumpFolder(), L"saved");
  std::string bytes;
  if (!saveClipboard(path).done || !readWholeFile(path, bytes))
    fuzzBroken("clip_dump_fuzz", "the clipboard could not be saved");
  return bytes;
}

// The formats on the clipboard with their bytes, in enumeration order.
using Formats = std::vector<std::pair<UINT, std::string>>;
Formats clipboardNow() {
  Formats formats;
  OpenClipboard(nullptr);
  for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
    HANDLE block = GetClipboardData(format);
    const char* bytes = static_cast<const char*>(GlobalLock(block));
    formats.emplace_back(format, std::string(bytes ? bytes : "", bytes ? GlobalSize(block) : 0));
    GlobalUnlock(block);
  }
  CloseClipboard();
  return formats;
}

// Puts a text and a registered format on the clipboard.
void fillClipboard() {
  OpenClipboard(nullptr);
  EmptyClipboard();
  for (const auto& [format, bytes] : {std::pair<UINT, std::string>{CF_TEXT, "plan 1"},
                                      {RegisterClipboardFormat(L"PXA Entities"), "\x01\x02\x03"}}) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    SetClipboardData(format, block);
  }
  CloseClipboard();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) {
    fillClipboard();
    writeFuzzSeed(folder, "two-formats.$$$", savedDump());
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (!loadClipboard(dumpWith(L"input", input)).done)
    fuzzBroken("clip_dump_fuzz", "the dump could not be read");
  const Formats first = clipboardNow();
  const ClipOutcome restored = loadClipboard(dumpWith(L"again", savedDump()));
  if (!restored.done || !restored.failure.IsEmpty())
    fuzzBroken("clip_dump_fuzz", "a saved dump does not read whole");
  if (clipboardNow() != first) fuzzBroken("clip_dump_fuzz", "a saved dump does not come back");
  return 0;
}
