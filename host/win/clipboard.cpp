#include "host/win/clipboard.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Block {
  std::unique_ptr<unsigned char[]> bytes;
  std::size_t size = 0;
  int locks = 0;
};

struct Clipboard {
  std::mutex mutex;
  bool open = false;
  WindowState* owner = nullptr;
  std::map<UINT, HGLOBAL> data;
  PxaDesktopClipboard* desktop = nullptr;
  // The blocks set last are the clipboard's until the program ends.
  ~Clipboard();
};

Clipboard& clipboard() {
  static Clipboard c;
  return c;
}

// The formats now on the clipboard, ascending; the desktop, when installed, holds the text.
std::vector<UINT> formatsOf(Clipboard& c) {
  std::vector<UINT> formats;
  for (const auto& [format, block] : c.data)
    if (format != CF_UNICODETEXT || !c.desktop) formats.push_back(format);
  CString text;
  if (c.desktop && c.desktop->text(text)) {
    formats.push_back(CF_UNICODETEXT);
    std::sort(formats.begin(), formats.end());
  }
  return formats;
}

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

// A block holding the Unicode text and its zero.
HGLOBAL textBlock(const CString& text) {
  const std::size_t bytes = (std::size_t(text.GetLength()) + 1) * sizeof(wchar_t);
  HGLOBAL block = GlobalAlloc(GHND, bytes);
  std::memcpy(GlobalLock(block), text.GetString(), bytes);
  GlobalUnlock(block);
  return block;
}

CString textOf(HGLOBAL block) {
  const auto* chars = static_cast<const wchar_t*>(GlobalLock(block));
  const std::size_t count = GlobalSize(block) / sizeof(wchar_t);
  CString text(std::wstring(chars, wcsnlen(chars, count)).c_str());
  GlobalUnlock(block);
  return text;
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
  if (c.desktop) c.desktop->setText(CString());
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE block) {
  Clipboard& c = clipboard();
  std::lock_guard lock(c.mutex);
  if (!c.open || !block) return nullptr;
  if (auto old = c.data.find(format); old != c.data.end() && old->second != block)
    GlobalFree(old->second);
  c.data[format] = block;
  if (format == CF_UNICODETEXT && c.desktop) c.desktop->setText(textOf(block));
  return block;
}

HANDLE GetClipboardData(UINT format) {
  Clipboard& c = clipboard();
  std::lock_guard lock(c.mutex);
  if (!c.open) return nullptr;
  if (format == CF_UNICODETEXT && c.desktop) {
    CString text;
    if (!c.desktop->text(text)) return nullptr;
    auto found = c.data.find(format);
    if (found == c.data.end() || textOf(found->second) != text) {
      if (found != c.data.end()) GlobalFree(found->second);
      c.data[format] = textBlock(text);
    }
  }
  auto found = c.data.find(format);
  return found == c.data.end() ? nullptr : found->second;
}

BOOL CloseClipboard() {
  Clipboard& c = clipboard();
  std::lock_guard lock(c.mutex);
  if (!c.open) return FALSE;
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
  if (n.names.size() > kLastRegistered - kFirstRegistered) return 0;
  n.names.push_back(name);
  return kFirstRegistered + UINT(n.names.size() - 1);
}

int GetClipboardFormatName(UINT format, wchar_t* name, int max) {
  if (!name || max <= 0) return 0;
  FormatNames& n = formatNames();
  std::lock_guard lock(n.mutex);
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
  c.desktop = desktop;
  return before;
}
