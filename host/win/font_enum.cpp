/*
 * Answers a font enumeration from the host's list of installed families. Each family is first
 * spread into entries of name and character set; the loop then skips those the caller's LOGFONTW
 * rules out and hands the rest to the callback, in that order, until it returns 0.
 */
#include "host/win/font_enum.h"

#include <cwchar>
#include <string>
#include <vector>

#include "host/gi/fonts.h"
#include "host/rx/nocase.h"

namespace {

// One answer of the enumeration: a family name in one character set.
struct FamilyEntry {
  std::wstring name;
  BYTE charset;
  bool trueType;
};

const wchar_t* scriptName(BYTE charset) {
  return charset == GB2312_CHARSET ? L"CHINESE_GB2312" : L"Western";
}

// The entries of one family, in the order the system gives them.
void addEntries(const AcGiFontFamily& family, std::vector<FamilyEntry>& entries) {
  // A Chinese family X gives X in GB2312, X in ANSI, then @X in both; another family gives just X
  // in ANSI.
  std::vector<BYTE> charsets;
  if (family.chinese) charsets.push_back(GB2312_CHARSET);
  charsets.push_back(ANSI_CHARSET);
  for (BYTE charset : charsets) entries.push_back({family.name, charset, family.trueType});
  if (family.chinese)
    for (BYTE charset : charsets) entries.push_back({L"@" + family.name, charset, family.trueType});
}

template <size_t N>
void copyName(wchar_t (&target)[N], const std::wstring& name) {
  // wcsncpy writes no terminator when the name fills the space, so the last place is set by hand.
  // A face name keeps at most 31 characters, a full name 63.
  std::wcsncpy(target, name.c_str(), N - 1);
  target[N - 1] = 0;
}

}  // namespace

int EnumFontFamiliesExW(HDC, const LOGFONTW* font, FONTENUMPROCW proc, LPARAM data, DWORD) {
  if (!proc) return 0;
  // A LOGFONTW left at its defaults has character set 0, which is ANSI_CHARSET, and so takes only
  // the ANSI entries; a null font takes them all.
  const BYTE wantedCharset = font ? font->lfCharSet : DEFAULT_CHARSET;
  const std::wstring wantedName = font ? font->lfFaceName : L"";
  std::vector<FamilyEntry> entries;
  for (const AcGiFontFamily& family : acgiInstalledFamilies()) addEntries(family, entries);
  int answer = 1;
  for (const FamilyEntry& entry : entries) {
    if (wantedCharset != DEFAULT_CHARSET && entry.charset != wantedCharset) continue;
    // The "@" belongs to the name compared, so asking for X does not bring @X.
    if (!wantedName.empty() && !rxEqualNoCase(wantedName, entry.name)) continue;
    // Both structures last for one round only, so a callback must copy what it wants to keep.
    ENUMLOGFONTEXW described;
    copyName(described.elfLogFont.lfFaceName, entry.name);
    copyName(described.elfFullName, entry.name);
    copyName(described.elfScript, scriptName(entry.charset));
    described.elfLogFont.lfCharSet = entry.charset;
    described.elfLogFont.lfPitchAndFamily = VARIABLE_PITCH | FF_DONTCARE;
    NEWTEXTMETRICEXW metrics;
    metrics.ntmTm.tmCharSet = entry.charset;
    metrics.ntmTm.tmPitchAndFamily = described.elfLogFont.lfPitchAndFamily;
    answer = proc(&described.elfLogFont, &metrics.ntmTm,
                  entry.trueType ? TRUETYPE_FONTTYPE : 0, data);
    if (answer == 0) break;
  }
  return answer;
}
