// The clipboard: movable global memory blocks and the clipboard calls that take them. Without the
// window the host keeps the clipboard itself; the window installs the desktop's.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "host/win/window.h"

using HGLOBAL = void*;
using HANDLE = void*;

enum : UINT {
  GMEM_FIXED = 0x0000,
  GMEM_MOVEABLE = 0x0002,
  GMEM_ZEROINIT = 0x0040,
  GMEM_DDESHARE = 0x2000,
  GMEM_SHARE = 0x2000,
  GHND = GMEM_MOVEABLE | GMEM_ZEROINIT,
};
enum : UINT { CF_TEXT = 1, CF_UNICODETEXT = 13 };

// A block of `bytes` bytes; null when it cannot be had.
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
void* GlobalLock(HGLOBAL block);  // null for a null block
BOOL GlobalUnlock(HGLOBAL block);
std::size_t GlobalSize(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);  // null when freed

// Opening fails while another owner has the clipboard open. Data set belongs to the clipboard
// from then on; the previous data of that format is freed.
BOOL OpenClipboard(WindowState* owner);
BOOL EmptyClipboard();
HANDLE SetClipboardData(UINT format, HANDLE block);  // null when the clipboard is not open
HANDLE GetClipboardData(UINT format);                // null when it holds no such data
BOOL CloseClipboard();

// The formats on the clipboard: how many, and (while it is open) the one after `format` in
// ascending order, 0 to begin and at the end.
int CountClipboardFormats();
UINT EnumClipboardFormats(UINT format);
// Registered formats are numbered from 0xC000 in the order first asked for, one number a name
// (letter case aside) for the life of the program; 0 when no number is left or the name is empty.
UINT RegisterClipboardFormat(LPCTSTR name);
// Copies a registered format's name, cut to `max` - 1 characters, with its zero; the characters
// copied, 0 for a predefined or unknown format.
int GetClipboardFormatName(UINT format, wchar_t* name, int max);

// The desktop's clipboard, installed by the window. While it is installed it holds every format
// the host's clipboard holds, each as MIME data of its own (clipboard_mime.h): what is set between
// an open and a close goes there whole at the close, and what another program or another running
// host put there is what the formats and their data are read from.
struct PxaMimeItem {
  std::string type;
  std::string bytes;
};
class PxaDesktopClipboard {
 public:
  virtual ~PxaDesktopClipboard() = default;
  // Puts these items on the desktop's clipboard in place of what it held.
  virtual void setItems(const std::vector<PxaMimeItem>& items) = 0;
  // The MIME types it holds now.
  virtual std::vector<std::string> types() = 0;
  // The bytes of one type; false when it holds no such type.
  virtual bool bytes(const std::string& type, std::string& bytes) = 0;
};
// Installs the desktop's clipboard (null: the host's own store again); the one before.
PxaDesktopClipboard* pxaSetDesktopClipboard(PxaDesktopClipboard* desktop);
