/*
 * Reads command items out of the bytes of a menu file and writes chosen lines back as a small menu
 * file. ReadMenuItems splits the bytes into lines, keeps those in ***POP sections and has itemOf
 * pick the ones that carry a label and a command. Text is GBK in both directions, with UTF-8 when
 * that conversion fails.
 */
#include "vexo/furniture/quick_menu/menu_items.h"

#include "host/base/codepage.h"

namespace vexo {
namespace {

CString menuTextOf(const std::string& bytes) {
  std::wstring wide;
  if (!codePageToWide(CodePage::kGbk, bytes, wide)) wide = utf8ToWideLenient(bytes);
  return CString(wide.c_str());
}

std::string menuBytesOf(const CString& text) {
  std::string bytes;
  if (!wideToCodePage(CodePage::kGbk, text.GetString(), bytes)) bytes = wideToUtf8(text.GetString());
  return bytes;
}

// The lines of the bytes: control bytes left out, each cut to its first 499 bytes.
std::vector<std::string> menuLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      continue;
    }
    // Leaving out bytes below 32 also removes the CR of a CR LF line end.
    if (byte >= 32 && line.size() < kMostMenuLineBytes) line += char(byte);
  }
  if (!bytes.empty() && bytes.back() != '\n') lines.push_back(std::move(line));
  return lines;
}

// The item of a pull-down line; false when the line is none.
bool itemOf(CString line, MenuItem& item) {
  // The mark that closes a submenu is dropped, as the item may stand elsewhere later:
  // [<-Copy]_copy gives the label Copy and the line [Copy]_copy.
  line.Replace(L"<-", L"");
  const int open = line.Find(L'['), close = line.Find(L']');
  // A line with "--" is passed over, and so is a label with nothing after its bracket, as it has
  // no command to run.
  if (open < 0 || close < 0 || line.Find(L"--") >= 0 || close + 1 >= line.GetLength()) return false;
  const CString label = line.Mid(open + 1, close - open - 1);
  if (label.Left(2) == L"->") return false;
  item = {label, line};
  return true;
}

}  // namespace

std::vector<MenuItem> ReadMenuItems(std::string_view bytes) {
  std::vector<MenuItem> items;
  bool pullDown = false;
  for (const std::string& raw : menuLines(bytes)) {
    // Each *** heading ends the section before it: ***POP2 switches reading on, and a heading
    // without ***POP switches it off.
    if (raw.find("***") != std::string::npos) {
      pullDown = raw.find("***POP") != std::string::npos;
      continue;
    }
    if (!pullDown || raw.empty()) continue;
    if (MenuItem item; itemOf(menuTextOf(raw), item)) items.push_back(item);
  }
  return items;
}

std::string QuickMenuBytes(const CString& group, const std::vector<CString>& lines) {
  std::string bytes = "***MENUGROUP=" + menuBytesOf(group) + "\r\n***POP1\r\n" +
                      menuBytesOf(L"[快速&F]") + "\r\n";
  for (const CString& line : lines) bytes += menuBytesOf(line) + "\r\n";
  return bytes;
}

CString QuickMenuCommand(int position, const CString& group) {
  CString command;
  // Position 12 and group G give p12=+G.pop1, where pop1 is the section QuickMenuBytes writes.
  command.Format(L"p%d=+%ls.pop1", position, group.GetString());
  return command;
}

}  // namespace vexo
