/*
 * Converts the registry map to its text form and back. Reading decodes the bytes, splits them into
 * lines, joins continued byte lists and passes each value line through parseValueLine to
 * parseData. A fault of the whole text ends the parse; a faulty line is noted in badLines and the
 * rest goes on. Keys gather in a local map that replaces the caller's data at the end, so a failed
 * parse leaves that data as it was. Writing walks the map in order of the lower-case paths and
 * picks each value's form from its kept data or its type.
 */
#include "host/win/registry_file.h"

#include <cwctype>

#include "host/base/codepage.h"

namespace {

constexpr const wchar_t* kHeader = L"Windows Registry Editor Version 5.00";
constexpr const wchar_t* kOldHeader = L"REGEDIT4";

// The bytes FF FE at the start choose UTF-16LE; anything else has to convert as UTF-8, with or
// without its own mark. An odd byte count in UTF-16 is refused, since the last unit would be half
// there.
bool decodeText(std::string_view bytes, std::wstring& text) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    if (bytes.size() % 2 != 0) return false;
    std::u16string units;
    // Starts behind the mark and takes the low byte first: 41 00 gives 0x0041. The unsigned casts
    // keep a byte from 80 up from spreading its sign into the high half.
    for (size_t i = 2; i < bytes.size(); i += 2)
      units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                     (static_cast<unsigned char>(bytes[i + 1]) << 8));
    return utf16ToWide(units, text);
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  return utf8ToWide(bytes, text);
}

std::vector<std::wstring> splitLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  size_t from = 0;
  // With `<=`, a text that ends in a line feed yields a last empty line, and an empty text yields
  // one empty line. At the last line `from` becomes size + 1, which ends the loop.
  while (from <= text.size()) {
    size_t end = text.find(L'\n', from);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(from, end - from);
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    lines.push_back(line);
    from = end + 1;
  }
  return lines;
}

// The result is a view into the caller's text and must not outlive it.
std::wstring_view trimmed(std::wstring_view s) {
  while (!s.empty() && std::iswspace(s.front())) s.remove_prefix(1);
  while (!s.empty() && std::iswspace(s.back())) s.remove_suffix(1);
  return s;
}

// Reads a quoted text at s[0] with the \\ and \" escapes; leaves s after the closing quote. A NUL
// ends a registry text: one inside it is damage.
bool readQuoted(std::wstring_view& s, CString& out) {
  if (s.empty() || s.front() != L'"') return false;
  std::wstring text;
  for (size_t i = 1; i < s.size(); ++i) {
    if (s[i] == L'\0') return false;
    if (s[i] == L'"') {
      // Both s and out change on success alone; a failed read leaves them as they were.
      s.remove_prefix(i + 1);
      out = text;
      return true;
    }
    if (s[i] == L'\\') {
      // A backslash before any other character, or at the very end, makes the text unreadable
      // instead of being taken literally.
      if (i + 1 >= s.size() || (s[i + 1] != L'\\' && s[i + 1] != L'"')) return false;
      ++i;
    }
    text += s[i];
  }
  return false;
}

// The counterpart of readQuoted: C:\a becomes "C:\\a". Line breaks are not escaped, so
// formatRegistryText sends texts that hold them to hexOfText.
CString registryQuoted(const CString& text) {
  CString out(L'"');
  for (int i = 0; i < text.GetLength(); ++i) {
    if (text[i] == L'\\' || text[i] == L'"') out += L'\\';
    out += text[i];
  }
  return out + L'"';
}

// The limit to ASCII keeps out wide digits a locale might accept, so std::stoi and std::stoul get
// digits they can read.
bool isHexDigit(wchar_t c) { return std::iswxdigit(c) && c < 0x80; }

// Bytes of "xx,xx,..." (line continuations already joined).
bool parseHexBytes(std::wstring_view s, std::string& bytes) {
  bytes.clear();
  while (!s.empty()) {
    s = trimmed(s);
    if (s.size() < 2 || !isHexDigit(s[0]) || !isHexDigit(s[1])) return false;
    bytes += static_cast<char>(std::stoi(std::wstring(s.substr(0, 2)), nullptr, 16));
    s.remove_prefix(2);
    s = trimmed(s);
    if (!s.empty()) {
      if (s.front() != L',') return false;
      s.remove_prefix(1);
      // A comma promises another byte: "01,02" is read, "01," is refused.
      if (trimmed(s).empty()) return false;
    }
  }
  return true;
}

// UTF-16LE bytes of a hex(1) or hex(2) value, up to the terminator.
bool textFromHex(std::wstring_view hex, CString& text) {
  std::string bytes;
  if (!parseHexBytes(hex, bytes) || bytes.size() % 2 != 0) return false;
  std::u16string units;
  for (size_t i = 0; i < bytes.size(); i += 2) {
    char16_t u = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                       (static_cast<unsigned char>(bytes[i + 1]) << 8));
    // 41,00,00,00,42,00 gives "A"; without a zero unit all the bytes are text.
    if (u == 0) break;
    units += u;
  }
  std::wstring wide;
  if (!utf16ToWide(units, wide)) return false;
  text = wide;
  return true;
}

// Writes each UTF-16 unit low byte first and adds the terminator: "A" becomes hex(1):41,00,00,00,
// on one line however long.
CString hexOfText(const CString& text) {
  std::u16string units = wideToUtf16(text.str());
  units += u'\0';
  CString out(L"hex(1):");
  for (size_t i = 0; i < units.size(); ++i) {
    out.AppendFormat(i ? L",%02x,%02x" : L"%02x,%02x", units[i] & 0xFF, units[i] >> 8);
  }
  return out;
}

// The data after `=`: "text", dword:n, hex...:bytes.
bool parseData(std::wstring_view data, RegistryValue& value) {
  if (!data.empty() && data.front() == L'"') {
    if (!readQuoted(data, value.text) || !trimmed(data).empty()) return false;
    value.type = REG_SZ;
    return true;
  }
  if (data.substr(0, 6) == L"dword:") {
    std::wstring_view digits = trimmed(data.substr(6));
    // Eight hex digits fill a DWORD; more would not fit. Fewer are accepted: dword:1f is 31.
    if (digits.empty() || digits.size() > 8) return false;
    for (wchar_t c : digits)
      if (!isHexDigit(c)) return false;
    value.type = REG_DWORD;
    value.number = static_cast<DWORD>(std::stoul(std::wstring(digits), nullptr, 16));
    return true;
  }
  if (data.substr(0, 3) != L"hex") return false;
  size_t colon = data.find(L':');
  if (colon == std::wstring_view::npos) return false;
  std::wstring_view kind = data.substr(0, colon);
  std::wstring_view bytes = data.substr(colon + 1);
  std::string check;
  // Checks the bytes of every hex kind, even those kept as text below. An empty list passes, so
  // "hex:" is a binary value of no bytes.
  if (!parseHexBytes(bytes, check) && !trimmed(bytes).empty()) return false;
  if (kind == L"hex(1)" || kind == L"hex(2)") {
    value.type = kind == L"hex(1)" ? REG_SZ : REG_EXPAND_SZ;
    return textFromHex(bytes, value.text);
  }
  // Other types are kept as written: hex:... is binary, hex(n):... type n.
  value.type = REG_BINARY;
  // More than five characters means something stands between the parentheses. The type number is
  // hexadecimal: hex(b) is type 11.
  if (kind.size() > 5 && kind.substr(0, 4) == L"hex(" && kind.back() == L')') {
    std::wstring number(kind.substr(4, kind.size() - 5));
    if (number.empty() || number.size() > 8) return false;
    for (wchar_t c : number)
      if (!isHexDigit(c)) return false;
    value.type = static_cast<DWORD>(std::stoul(number, nullptr, 16));
  } else if (kind != L"hex") {
    return false;
  }
  // Keeps the kind along with the bytes, ready to be written back unchanged. Thus
  // hex(4):01,00,00,00 has type REG_DWORD but non-empty data, and RegistryKey::queryDword refuses
  // it.
  value.data = std::wstring(data);
  return true;
}

// The line must not be empty, as front() is read at once; parseRegistryText skips empty lines
// first.
bool parseValueLine(std::wstring_view line, RegistryValue& value) {
  if (line.front() == L'@') {
    line.remove_prefix(1);
    value.name.Empty();
  } else if (!readQuoted(line, value.name)) {
    return false;
  }
  line = trimmed(line);
  if (line.empty() || line.front() != L'=') return false;
  line.remove_prefix(1);
  return parseData(trimmed(line), value);
}

// For a name given twice in a key, the later line wins, with its spelling, but stays at the first
// one's place.
void putValue(RegistryKeyData& key, RegistryValue value) {
  for (RegistryValue& v : key.values)
    if (v.name.CompareNoCase(value.name) == 0) {
      v = std::move(value);
      return;
    }
  key.values.push_back(std::move(value));
}

// An exported branch need not list the keys above it; they exist all the same.
void addMissingParents(RegistryData& data) {
  // The paths are copied first, so that the map does not grow while it is being walked.
  // HKEY_CURRENT_USER\A\B adds HKEY_CURRENT_USER\A and HKEY_CURRENT_USER.
  std::vector<CString> paths;
  for (const auto& [order, key] : data) paths.push_back(key.path);
  for (const CString& path : paths)
    for (int at = path.ReverseFind(L'\\'); at > 0; at = path.Left(at).ReverseFind(L'\\')) {
      RegistryKeyData& parent = data[registryKeyOrder(path.Left(at))];
      // An empty path marks an entry just made by the lookup; a key already there keeps its own
      // spelling.
      if (parent.path.IsEmpty()) parent.path = path.Left(at);
    }
}

CString lineError(size_t index, const CString& what) {
  CString e;
  e.Format(L"line %d: %s", static_cast<int>(index + 1), what.GetString());
  return e;
}

}  // namespace

// RegistryKey::subkeyNames cuts the original path at the length of a lower-case prefix, so this
// form has to keep the path's length.
CString registryKeyOrder(const wchar_t* path) {
  CString key(path);
  return key.MakeLower();
}

bool parseRegistryText(std::string_view bytes, RegistryData& data, CString& error,
                       std::vector<CString>& badLines) {
  badLines.clear();
  std::wstring text;
  if (!decodeText(bytes, text)) {
    error = L"line 1: the text is neither UTF-8 nor UTF-16";
    return false;
  }
  std::vector<std::wstring> lines = splitLines(text);
  RegistryData parsed;
  // Points into the map, whose entries stay in place while others are added. Null until a good key
  // line is read, and again after a bad one.
  RegistryKeyData* key = nullptr;
  bool headerSeen = false, inBadKey = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Joining moves i on; errors name the line where the value began.
    const size_t first = i;
    std::wstring line(trimmed(lines[i]));
    // A value of bytes may go on over lines that end in a backslash.
    if (line.find(L"=hex") != std::wstring::npos)
      while (!line.empty() && line.back() == L'\\' && i + 1 < lines.size()) {
        line.pop_back();
        line += trimmed(lines[++i]);
      }
    if (line.empty() || line.front() == L';') continue;
    if (!headerSeen) {
      // The first line that is neither blank nor a comment has to be one of the two headers,
      // exactly.
      if (line != kHeader && line != kOldHeader) {
        error = lineError(first, L"not a registry file");
        return false;
      }
      headerSeen = true;
      continue;
    }
    if (line.front() == L'[') {
      CString path(line.size() >= 3 ? line.substr(1, line.size() - 2) : std::wstring());
      key = nullptr;
      inBadKey = false;
      // Also refuses [-path], which asks for a key's deletion in the export form.
      if (line.back() != L']' || line.size() < 3 || line[1] == L'-') {
        badLines.push_back(lineError(first, L"bad key line"));
        inBadKey = true;
      } else if (path.Left(5) != L"HKEY_" || path.Find(L"\\\\") >= 0 || path.Right(1) == L"\\") {
        // Paths built by fullPath have no empty parts, so a key stored with one could not be
        // looked up.
        badLines.push_back(lineError(first, L"bad key path"));
        inBadKey = true;
      } else {
        // A key listed twice goes on filling the same entry, under the spelling of its latest key
        // line.
        key = &parsed[registryKeyOrder(path)];
        key->path = path;
      }
      continue;
    }
    // The values of a bad key go with it, each named.
    RegistryValue value;
    if (inBadKey) {
      badLines.push_back(parseValueLine(line, value)
                             ? lineError(first, L"value \"" + value.name + L"\" of the bad key")
                             : lineError(first, L"bad value line"));
      continue;
    }
    if (!key || !parseValueLine(line, value)) {
      badLines.push_back(lineError(first, key ? L"bad value line" : L"value outside a key"));
      continue;
    }
    putValue(*key, std::move(value));
  }
  if (!headerSeen) {
    error = L"line 1: empty file";
    return false;
  }
  addMissingParents(parsed);
  data = std::move(parsed);
  return true;
}

std::string formatRegistryText(const RegistryData& data) {
  CString text(kHeader);
  text += L"\n";
  for (const auto& [order, key] : data) {
    text += L"\n[" + key.path + L"]\n";
    for (const RegistryValue& v : key.values) {
      text += v.name.IsEmpty() ? CString(L"@") : registryQuoted(v.name);
      text += L'=';
      // Tested before the type: a kept hex(4) value has type REG_DWORD, and the next branch would
      // write its number, 0, in place of its bytes.
      if (!v.data.IsEmpty()) {
        text += v.data;
      } else if (v.type == REG_DWORD) {
        text.AppendFormat(L"dword:%08x", v.number);
      } else if (v.type == REG_SZ && v.text.FindOneOf(L"\r\n") < 0) {
        text += registryQuoted(v.text);
      } else if (v.type == REG_SZ) {
        // A line break inside quotes would split the value over two lines, which the reader does
        // not join.
        text += hexOfText(v.text);
      } else if (v.type == REG_EXPAND_SZ) {
        CString hex = hexOfText(v.text);
        // Expandable text goes out as bytes even when plain, since quoted text reads back as
        // REG_SZ. Digits and commas follow the prefix, so nothing else can match.
        hex.Replace(L"hex(1)", L"hex(2)");
        text += hex;
      }
      text += L"\n";
    }
  }
  return wideToUtf8(text.str());
}
