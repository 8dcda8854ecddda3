/*
 * Implements global memory blocks and a process-wide clipboard that maps format numbers to block
 * handles. Calls go open, then empty, set or get, then close; changes are collected in the local
 * map and, with a desktop clipboard installed, handed over in one piece at the close. Until
 * something is changed, reads go to the desktop and the map only caches the blocks built from it.
 * The clipboard's lock is held while the desktop's methods run, so an implementation of
 * PxaDesktopClipboard must not call back into functions that take it.
 */
#include "host/win/clipboard.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/win/clipboard_mime.h"

namespace {

// An HGLOBAL points to one of these, not to the bytes, which is why callers need GlobalLock to
// reach the data.
struct Block {
  std::unique_ptr<unsigned char[]> bytes;
  std::size_t size = 0;
  int locks = 0;
};

struct Clipboard {
  std::mutex mutex;
  bool open = false;
  WindowState* owner = nullptr;
  // Without the desktop, the clipboard's data. With it, what was emptied or set since the
  // clipboard was opened (`changed`), else the blocks of the desktop's data read so far.
  std::map<UINT, HGLOBAL> data;
  bool changed = false;
  PxaDesktopClipboard* desktop = nullptr;
  // The blocks set last are the clipboard's until the program ends.
  ~Clipboard();
};

Clipboard& clipboard() {
  static Clipboard c;
  return c;
}

// Whether `data` is what the clipboard holds, rather than the desktop.
bool heldHere(const Clipboard& c) { return !c.desktop || c.changed; }

// The formats on the desktop's clipboard, ascending, once each.
std::vector<UINT> desktopFormats(PxaDesktopClipboard& desktop) {
  std::vector<UINT> formats;
  for (const std::string& type : desktop.types())
    if (const UINT format = pxaClipboardFormatOfMime(type)) formats.push_back(format);
  // EnumClipboardFormats walks this list by value and relies on ascending order. Types whose names
  // differ only in letter case give the same format, hence the removal of duplicates.
  std::sort(formats.begin(), formats.end());
  formats.erase(std::unique(formats.begin(), formats.end()), formats.end());
  return formats;
}

// The formats now on the clipboard, ascending.
std::vector<UINT> formatsOf(Clipboard& c) {
  if (!heldHere(c)) return desktopFormats(*c.desktop);
  std::vector<UINT> formats;
  for (const auto& [format, block] : c.data) formats.push_back(format);
  return formats;
}

// Has a lock of its own because names are looked up and registered while the clipboard's lock is
// held, for instance from desktopFormats.
struct FormatNames {
  std::mutex mutex;
  std::vector<CString> names;  // the name of 0xC000 + i
};

FormatNames& formatNames() {
  static FormatNames n;
  return n;
}

constexpr UINT kFirstRegistered = 0xC000, kLastRegistered = 0xFFFF;

Block* blockOf(HGLOBAL block) { return static_cast<Block*>(block); }

void freeData(Clipboard& c) {
  for (auto& [format, block] : c.data) GlobalFree(block);
  c.data.clear();
}

Clipboard::~Clipboard() { freeData(*this); }

// The handle test keeps a block that is set again for its own format from being freed while it
// stays in the map.
void putData(Clipboard& c, UINT format, HGLOBAL block) {
  if (auto old = c.data.find(format); old != c.data.end() && old->second != block)
    GlobalFree(old->second);
  c.data[format] = block;
}

// The block of the desktop's data of the format, the one read before while the bytes are the
// same; null when the desktop holds no such data.
HGLOBAL desktopBlock(Clipboard& c, UINT format) {
  const std::string type = pxaClipboardMimeType(format);
  std::string bytes;
  if (type.empty() || !c.desktop->bytes(type, bytes)) return nullptr;
  // Reusing the cached block while the bytes match keeps a handle from an earlier GetClipboardData
  // valid; when they differ, putData frees the old block.
  auto found = c.data.find(format);
  if (found != c.data.end() && pxaClipboardMimeBytes(format, found->second) == bytes)
    return found->second;
  HGLOBAL block = pxaClipboardBlockOfMime(format, bytes);
  if (block) putData(c, format, block);
  return block;
}

// Takes every format the desktop holds, so that a format set without emptying joins them.
void takeDesktopData(Clipboard& c) {
  std::map<UINT, HGLOBAL> kept;
  for (UINT format : desktopFormats(*c.desktop))
    if (desktopBlock(c, format)) kept[format] = c.data.extract(format).mapped();
  // extract has moved the kept handles out of the map, so this frees only blocks of formats the
  // desktop no longer yields.
  freeData(c);
  c.data = std::move(kept);
}

// Puts every format held here on the desktop's clipboard.
void giveDesktopData(Clipboard& c) {
  std::vector<PxaMimeItem> items;
  for (const auto& [format, block] : c.data)
    if (std::string type = pxaClipboardMimeType(format); !type.empty())
      items.push_back({std::move(type), pxaClipboardMimeBytes(format, block)});
  c.desktop->setItems(items);
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes) {
  auto block = std::make_unique<Block>();
  block->bytes.reset(new (std::nothrow) unsigned char[bytes ? bytes : 1]);
  if (!block->bytes) return nullptr;
  if (flags & GMEM_ZEROINIT) std::memset(block->bytes.get(), 0, bytes);
  block->size = bytes;
  return block.release();
}

void* GlobalLock(HGLOBAL block) {
  if (!block) return nullptr;
  ++blockOf(block)->locks;
  return blockOf(block)->bytes.get();
}

BOOL GlobalUnlock(HGLOBAL block) {
  if (!block || blockOf(block)->locks == 0) return FALSE;
  // TRUE means the block is still locked: after two locks the first unlock returns TRUE and the
  // second FALSE.
  return --blockOf(block)->locks > 0;
}

std::size_t GlobalSize(HGLOBAL block) { return block ? blockOf(block)->size : 0; }

HGLOBAL GlobalFree(HGLOBAL block) {
  delete blockOf(block);
  return nullptr;
}

BOOL OpenClipboard(WindowState* owner) {
  Clipboard& c = clipboard();
  std::lock_guard lock(c.mutex);
  if (c.open) return FALSE;
  c.open = true;
  c.owner = owner;
  return TRUE;
}

BOOL EmptyClipboard() {
  Clipboard& c = clipboard();
  std::lock_guard lock(c.mutex);
  if (!c.open) return FALSE;
  freeData(c);
  c.changed = true;
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE block) {
  Clipboard& c = clipboard();
  std::lock_guard lock(c.mutex);
  if (!c.open || !block) return nullptr;
  // Has to come before `changed` is set and the block is put: from then on the desktop is not read
  // until the close, so formats not taken over here would be lost.
  if (!heldHere(c)) takeDesktopData(c);
  c.changed = true;
  putData(c, format, block);
  return block;
}

HANDLE GetClipboardData(UINT format) {
  Clipboard& c = clipboard();
  std::lock_guard lock(c.mutex);
  if (!c.open) return nullptr;
  if (!heldHere(c)) return desktopBlock(c, format);
  auto found = c.data.find(format);
  return found == c.data.end() ? nullptr : found->second;
}

BOOL CloseClipboard() {
  Clipboard& c = clipboard();
  std::lock_guard lock(c.mutex);
  if (!c.open) return FALSE;
  if (c.desktop && c.changed) giveDesktopData(c);
  c.changed = false;
  c.open = false;
  c.owner = nullptr;
  return TRUE;
}

int CountClipboardFormats() {
  Clipboard& c = clipboard();
  std::lock_guard lock(c.mutex);
  return int(formatsOf(c).size());
}

UINT EnumClipboardFormats(UINT format) {
  Clipboard& c = clipboard();
  std::lock_guard lock(c.mutex);
  if (!c.open) return 0;
  for (UINT next : formatsOf(c))
    if (next > format) return next;
  return 0;
}

UINT RegisterClipboardFormat(LPCTSTR name) {
  if (!name || !*name) return 0;
  FormatNames& n = formatNames();
  std::lock_guard lock(n.mutex);
  for (std::size_t i = 0; i < n.names.size(); ++i)
    if (n.names[i].CompareNoCase(name) == 0) return kFirstRegistered + UINT(i);
  // The range holds 0x4000 names, so the 16385th new one gets 0.
  if (n.names.size() > kLastRegistered - kFirstRegistered) return 0;
  n.names.push_back(name);
  return kFirstRegistered + UINT(n.names.size() - 1);
}

int GetClipboardFormatName(UINT format, wchar_t* name, int max) {
  if (!name || max <= 0) return 0;
  FormatNames& n = formatNames();
  std::lock_guard lock(n.mutex);
  // The lower bound is tested first, since the unsigned subtraction would wrap for smaller
  // numbers.
  if (format < kFirstRegistered || format - kFirstRegistered >= n.names.size()) return 0;
  const CString& registered = n.names[format - kFirstRegistered];
  const int count = std::min(registered.GetLength(), max - 1);
  wmemcpy(name, registered.GetString(), std::size_t(count));
  name[count] = 0;
  return count;
}

PxaDesktopClipboard* pxaSetDesktopClipboard(PxaDesktopClipboard* desktop) {
  Clipboard& c = clipboard();
  std::lock_guard lock(c.mutex);
  PxaDesktopClipboard* before = c.desktop;
  // Only the pointer is stored, so the desktop object must outlive its installation.
  c.desktop = desktop;
  return before;
}
