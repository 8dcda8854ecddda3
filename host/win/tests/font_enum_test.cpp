/*
 * Checks which fonts EnumFontFamiliesExW reports, under which names, character sets and types. A
 * helper starts an enumeration and passes its Answers through the callback's LPARAM; the callback
 * files each font there under its face name, and the tests compare the collected sets. The
 * expected names suppose that the WenQuanYi and DejaVu fonts are installed.
 */
#include "host/win/font_enum.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <map>
#include <set>
#include <string>

#include "host/base/codepage.h"

namespace {

// What one enumeration answered: per name, its character sets and font types.
struct Answers {
  std::map<std::wstring, std::set<int>> charsets;
  std::map<std::wstring, std::set<DWORD>> types;
  std::set<std::wstring> scripts;
  int calls = 0;
  // Calls are counted from 1, so -1 is never met and the enumeration runs to its end.
  int stopAt = -1;  // answers 0 at this call
};

int record(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM data) {
  Answers& answers = *reinterpret_cast<Answers*>(data);
  // The callback is declared with LOGFONTW, but this function passes the larger ENUMLOGFONTEXW,
  // which begins with it. The cast gives access to the script name.
  const auto* described = reinterpret_cast<const ENUMLOGFONTEXW*>(font);
  answers.charsets[font->lfFaceName].insert(font->lfCharSet);
  answers.types[font->lfFaceName].insert(type);
  answers.scripts.insert(described->elfScript);
  EXPECT_EQ(metrics->tmCharSet, font->lfCharSet);
  return ++answers.calls == answers.stopAt ? 0 : 1;
}

Answers enumerate(BYTE charset, const wchar_t* face = L"", int stopAt = -1) {
  LOGFONTW font;
  font.lfCharSet = charset;
  std::wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  Answers answers;
  answers.stopAt = stopAt;
  // The function returns the callback's last answer: 0 after a stop, otherwise 1. A stopAt beyond
  // the number of fonts would therefore fail here.
  EXPECT_EQ(EnumFontFamiliesExW(nullptr, &font, &record, reinterpret_cast<LPARAM>(&answers), 0),
            stopAt < 0 ? 1 : 0);
  return answers;
}

TEST(FontEnumeration, EveryFamilyComesUnderEachOfItsNamesWithItsTypeAndCharsets) {
  // DEFAULT_CHARSET with an empty face name sets no limit, so each family comes once for each of
  // its character sets. The names with '@' are the vertical forms, expected for the Chinese fonts
  // and not for DejaVu Sans.
  const Answers all = enumerate(DEFAULT_CHARSET);
  const std::set<int> chinese{ANSI_CHARSET, GB2312_CHARSET};
  struct Case {
    const wchar_t* name;
    std::set<int> charsets;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"WenQuanYi Micro Hei", chinese},
           {L"文泉驿微米黑", chinese},
           {L"@文泉驿微米黑", chinese},
           {L"黑体", chinese},  // names the host maps
           {L"宋体", chinese},
           {L"@宋体", chinese},
           {L"DejaVu Sans", {ANSI_CHARSET}},
       }) {
    ASSERT_TRUE(all.charsets.count(c.name)) << wideToUtf8(c.name);
    EXPECT_EQ(all.charsets.at(c.name), c.charsets) << wideToUtf8(c.name);
    EXPECT_EQ(all.types.at(c.name), std::set<DWORD>{TRUETYPE_FONTTYPE}) << wideToUtf8(c.name);
  }
  EXPECT_FALSE(all.charsets.count(L"@DejaVu Sans"));
  EXPECT_FALSE(all.charsets.count(L"simhei"));  // file and English names of the map are no faces
  EXPECT_EQ(all.scripts, (std::set<std::wstring>{L"CHINESE_GB2312", L"Western"}));
}

TEST(FontEnumeration, TheFontsCharsetAndFaceNameNarrowItAndAZeroAnswerStopsIt) {
  const Answers gb = enumerate(GB2312_CHARSET);
  EXPECT_TRUE(gb.charsets.count(L"宋体"));
  EXPECT_FALSE(gb.charsets.count(L"DejaVu Sans"));
  // A family may support other sets as well, but only the one asked for may be reported.
  for (const auto& [name, sets] : gb.charsets)
    EXPECT_EQ(sets, std::set<int>{GB2312_CHARSET}) << wideToUtf8(name);

  // The face name is matched without regard to case and reported in the font's own spelling. An
  // unknown family gives no calls, yet enumerate still expects the result 1.
  const Answers one = enumerate(DEFAULT_CHARSET, L"dejavu sans");
  ASSERT_EQ(one.charsets.size(), 1u);
  EXPECT_TRUE(one.charsets.count(L"DejaVu Sans"));
  EXPECT_TRUE(enumerate(DEFAULT_CHARSET, L"No Such Family").charsets.empty());

  // The third call answers 0, and no fourth may follow.
  EXPECT_EQ(enumerate(DEFAULT_CHARSET, L"", 3).calls, 3);
}

}  // namespace
