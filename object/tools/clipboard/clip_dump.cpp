/*
 * Copies the clipboard into a dump file and fills it again from there. Saving writes a count and
 * then one self-contained record per format; loading reads the records in the same order, so the
 * two sides must change together. Both open the file before the clipboard, and a small guard
 * object closes the clipboard on each return. Failures inside the file come back as text in the
 * outcome instead of stopping the caller.
 */
#include "object/tools/clipboard/clip_dump.h"

#include <cstdint>
#include <cstring>

#include "host/base/archive.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/base/user_temp.h"
#include "host/win/clipboard.h"

namespace object::clipboard {
namespace {

// The buffer the registered name is asked for with.
constexpr int kNameBuffer = 510;

// Closes the clipboard on every way out.
class OpenedClipboard {
 public:
  OpenedClipboard() : open_(OpenClipboard(nullptr)) {}
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  // A copy would close the clipboard a second time.
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  bool isOpen() const { return open_; }

 private:
  bool open_;
};

CString registeredName(UINT format) {
  wchar_t name[kNameBuffer + 1] = {};
  const int length = GetClipboardFormatName(format, name, kNameBuffer);
  // Predefined formats have no registered name and give length 0; the empty name tells the loader
  // to use the number as it stands.
  return length > 0 ? CString(name) : CString();
}

void writeFormat(CArchive& out, UINT format) {
  out << int(format) << registeredName(format);
  // A format without data still gets its record with size 0, so the count and the records after it
  // stay in step. The block belongs to the clipboard and is unlocked, not freed.
  HANDLE block = GetClipboardData(format);
  const void* bytes = block ? GlobalLock(block) : nullptr;
  const std::uint32_t size = bytes ? std::uint32_t(GlobalSize(block)) : 0;
  out << DWORD(size);
  if (size > 0) out.Write(bytes, size);
  if (bytes) GlobalUnlock(block);
}

// Passes over bytes whose block could not be had.
void skip(CArchive& in, DWORD size) {
  unsigned char chunk[4096];
  // Works in pieces of at most 4096 bytes, so 10000 are passed as 4096, 4096 and 1808; a failed
  // archive stops it early.
  for (DWORD left = size; left > 0 && in.ok();) {
    const UINT step = left < sizeof chunk ? UINT(left) : UINT(sizeof chunk);
    in.Read(chunk, step);
    left -= step;
  }
}

CString ended(int record, int count) {
  CString text;
  // Records are counted from zero but told from one: record 1 of 2 reads as the second.
  text.Format(L"转储文件在第%d个格式(共%d个)之内中断", record + 1, count);
  return text;
}

}  // namespace

CString clipDumpPath(CString* why) {
  const CString folder = pxaUserTempFolder(why);
  return folder.IsEmpty() ? CString() : joinPath(folder, kDumpName);
}

ClipOutcome saveClipboard(const CString& path) {
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) return {};
  OpenedClipboard opened;
  if (!opened.isOpen()) return {true, {}};
  CArchive out(&file, CArchive::store);
  const int count = CountClipboardFormats();
  out << count;
  int written = 0;
  // The count is already in the file, so the loop stops there even if the enumeration would go on.
  for (UINT format = EnumClipboardFormats(0); format != 0 && written < count;
       format = EnumClipboardFormats(format), ++written)
    writeFormat(out, format);
  // Closing writes out what is still buffered, so the two states are checked after it.
  out.Close();
  file.Close();
  if (!out.ok() || file.status() != Acad::eOk) return {true, L"转储文件未能完整写入"};
  return {true, {}};
}

ClipOutcome loadClipboard(const CString& path) {
  CFile file;
  if (!file.Open(path, CFile::modeRead)) return {};
  OpenedClipboard opened;
  if (!opened.isOpen()) return {};
  // Reached when both file and clipboard are open; a missing file leaves the clipboard's content
  // alone.
  EmptyClipboard();
  CArchive in(&file, CArchive::load);
  if (in.remaining() == 0) return {true, {}};
  int count = 0;
  in >> count;
  if (count < 0) return {true, L"转储文件的格式数小于0"};
  for (int record = 0; record < count; ++record) {
    int number = 0;
    CString name;
    DWORD size = 0;
    in >> number >> name >> size;
    // Checked before the allocation, so a damaged size such as 0xFFFFFFFF ends the load instead of
    // asking for that much memory.
    if (!in.ok() || size > in.remaining()) return {true, ended(record, count)};
    // A registered format's number can differ between sessions while its name holds, so the name
    // is registered again to get the present number.
    const UINT format = name.IsEmpty() ? UINT(number) : RegisterClipboardFormat(name);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, size);
    if (!block) {
      // The data must still be passed over, or the next record would be read from the middle of
      // it.
      skip(in, size);
      continue;
    }
    in.Read(GlobalLock(block), size);
    GlobalUnlock(block);
    // On success the system owns the block, so it is freed on failure alone. A refused format is
    // dropped and the load goes on; a failed read ends it.
    if (!in.ok() || format == 0 || !SetClipboardData(format, block)) {
      GlobalFree(block);
      if (!in.ok()) return {true, ended(record, count)};
    }
  }
  return {true, {}};
}

}  // namespace object::clipboard
