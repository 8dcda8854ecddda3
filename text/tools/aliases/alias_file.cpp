/*
 * Reads a command alias file into rows of four text fields and writes such rows back in aligned
 * columns. Bytes are widened one by one on reading and narrowed again on writing, so multi-byte
 * text passes through unchanged without being decoded. Saving builds all the bytes first, then
 * keeps the old file under a .bak name before the new one takes its place.
 */
#include "text/tools/aliases/alias_file.h"

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "plandb/helpers/failures.h"

namespace text {
namespace {

constexpr int kAliasWidth = 12;
constexpr int kCommandWidth = 16;

CString withoutLeadingSpaces(const std::wstring& field) {
  const size_t first = field.find_first_not_of(L' ');
  return CString(first == std::wstring::npos ? std::wstring() : field.substr(first));
}

// An alias of 2 characters gets 10 spaces at width 12. Text as long as the width or longer gets
// none; the test keeps a negative difference from becoming a huge size_t.
std::string padding(const CString& text, int width) {
  return std::string(text.GetLength() < width ? size_t(width - text.GetLength()) : 0, ' ');
}

// Characters read from single bytes go back as those bytes; anything else typed is written in
// the system code page.
std::string bytesOf(const CString& text) {
  std::string bytes;
  for (int i = 0; i < text.GetLength(); ++i) {
    const wchar_t c = text[i];
    if (c <= 0xFF) {
      bytes += char(c);
      continue;
    }
    std::string encoded;
    bytes += wideToCodePage(CodePage::kGbk, std::wstring_view(&c, 1), encoded) ? encoded : "?";
  }
  return bytes;
}

}  // namespace

std::vector<AliasRow> readAliasBytes(std::string_view bytes) {
  std::vector<AliasRow> rows;
  std::array<std::wstring, 4> fields;
  int field = 0;
  bool comma = false;
  for (const char byte : bytes) {
    const wchar_t c = wchar_t(static_cast<unsigned char>(byte));
    if (c == L',') {
      comma = true;
      ++field;
    } else if (c == L'\r' || c == L'\n') {
      // With CR LF the CR ends the row and the LF finds no comma, so it adds no second one. Lines
      // without a comma are skipped the same way.
      if (comma) {
        AliasRow row;
        for (int i = 0; i < 4; ++i) row[i] = withoutLeadingSpaces(fields[i]);
        rows.push_back(row);
      }
      fields = {};
      field = 0;
      // Commas beyond the third still count, but the text after them is dropped.
      comma = false;
    } else if (field < 4) {
      fields[field] += c;
    }
  }
  return rows;
}

std::vector<AliasRow> readAliasFile(const CString& path) {
  std::string bytes;
  if (!readWholeFile(path.GetString(), bytes)) return {};
  return readAliasBytes(bytes);
}

std::string aliasLine(const AliasRow& row) {
  const CString& alias = row[kColumnAlias];
  const CString& command = row[kColumnCommand];
  std::string line = bytesOf(alias) + "," + padding(alias, kAliasWidth) + bytesOf(command);
  // A command that starts with an asterisk ends the line, without flag or prompt: PL and *PLINE
  // give "PL,", ten spaces and "*PLINE".
  if (command.Left(1) != L"*") {
    line += "," + padding(command, kCommandWidth) + bytesOf(row[kColumnFlag]) + "," +
            bytesOf(row[kColumnPrompt]) + ",";
  }
  return line + "\r\n";
}

std::string aliasFileBytes(const std::vector<AliasRow>& rows) {
  std::string bytes;
  for (const AliasRow& row : rows) bytes += aliasLine(row);
  return bytes;
}

bool writeAliasFile(const CString& path, const std::vector<AliasRow>& rows, CString& why) {
  const std::wstring target = path.GetString();
  const std::wstring backup = target + L".bak";
  std::wstring reason;
  if (!FileReplacement::canReplace(target.c_str(), reason)) {
    why = M_FileReason(path, CString(reason));
    return false;
  }
  FileReplacement written(target.c_str());
  const std::string bytes = aliasFileBytes(rows);
  if (!written.ok() || !written.write(bytes.data(), bytes.size())) {
    why = M_FileReason(path, CString(written.error()));
    return false;
  }
  // The old file is moved aside only after the new bytes are written, so a failed write returns
  // with it still in place.
  if (!renameFile(target.c_str(), backup.c_str())) {
    why = M_FileReason(path, CString(L"无法改名为" + backup));
    return false;
  }
  if (!written.commit()) {
    why = M_FileReason(path, CString(written.error()));
    // Puts the old file back under its own name when the new one could not take it.
    renameFile(backup.c_str(), target.c_str());
    return false;
  }
  return true;
}

}  // namespace text
