/*
 * Resolves the font names of drawings to installed files through fontconfig, and measures
 * characters from those files through FreeType. A name goes through the alias table first and
 * otherwise to fontconfig's best match, which counts only if it carries the requested family; the
 * outcome is remembered per name. The measuring functions take the FaceCache lock and fetch an
 * open face by path and index, and a font that cannot be opened gives fallback values instead of
 * an error. Advances are cached in ems, so a width is their sum scaled by the height and factors.
 * Control codes and the family list are handled apart from that cache.
 */
#include "host/gi/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>

#include "host/gi/fontconfig_handles.h"
#include "host/gi/utf8.h"
#include FT_FREETYPE_H

#include <algorithm>
#include <cwctype>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

// Font names of drawings made on Chinese systems and the installed families that draw them.
// `face` marks the names a Chinese system gives its font families (not file or English names):
// the machine answers them among its families.
struct FontAlias {
  const wchar_t* name;
  const char* family;
  bool face;
};
constexpr FontAlias kFontAliases[] = {
    {L"黑体", "WenQuanYi Micro Hei", true},
    {L"simhei", "WenQuanYi Micro Hei", false},
    {L"simhei.ttf", "WenQuanYi Micro Hei", false},
    {L"微软雅黑", "WenQuanYi Micro Hei", true},
    {L"宋体", "AR PL UMing CN", true},
    {L"新宋体", "AR PL UMing CN", true},
    {L"simsun", "AR PL UMing CN", false},
    {L"nsimsun", "AR PL UMing CN", false},
    {L"simsun.ttc", "AR PL UMing CN", false},
    {L"仿宋", "AR PL UMing CN", true},
    {L"仿宋_GB2312", "AR PL UMing CN", true},
    {L"simfang.ttf", "AR PL UMing CN", false},
};
constexpr const char* kStandardFamily = "WenQuanYi Micro Hei";

std::wstring lowerCase(std::wstring text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](wchar_t c) { return std::towlower(c); });
  return text;
}

using Pattern = AcGiFcPattern;

// Asks fontconfig for a family; false unless the best match really is that family.
bool matchFamily(const std::string& family, AcGiFontFile& found) {
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  // fontconfig answers with its closest font even when the family is not installed, so a match
  // alone proves nothing and the names compared below decide.
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match) return false;
  bool sameFamily = false;
  FcChar8* matched = nullptr;
  // A font can carry several family names, localized ones among them, so each is compared,
  // ignoring case.
  for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &matched) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(matched, reinterpret_cast<const FcChar8*>(family.c_str())) == 0)
      sameFamily = true;
  }
  FcChar8* file = nullptr;
  int index = 0;
  if (!sameFamily || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
    return false;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  // The string belongs to the match pattern, which is destroyed on return, so it is copied here.
  // The paths that answer false leave found untouched.
  found.path = reinterpret_cast<const char*>(file);
  found.faceIndex = index;
  return true;
}

// The FreeType library and the faces opened so far, each kept open for the process. Pictures are
// painted on several threads: whoever reads the cache holds its lock (the advance of a character
// missing from a font asks the standard font, under the same lock).
class FaceCache {
 public:
  static std::recursive_mutex& lock() {
    // It has to be recursive: acgiAdvanceInEms calls itself for the standard font while holding
    // it, and a plain mutex would deadlock there.
    static std::recursive_mutex mutex;
    return mutex;
  }

  static FaceCache& instance() {
    static FaceCache cache;
    return cache;
  }

  // The face of a font file, with its advances in ems; null when the file cannot be opened.
  struct Face {
    FT_Face face = nullptr;
    std::unordered_map<char32_t, double> advances;
  };
  Face* face(const AcGiFontFile& font) {
    // Texts mostly ask the face asked last: found without making a key.
    if (last_ && last_->first.second == font.faceIndex && last_->first.first == font.path)
      return last_->second.face ? &last_->second : nullptr;
    const auto key = std::make_pair(font.path, font.faceIndex);
    auto it = faces_.find(key);
    if (it == faces_.end()) {
      // The entry goes in before the file is opened, so a file that fails stays cached with a null
      // face and is not tried again.
      it = faces_.emplace(key, Face{}).first;
      if (library_ &&
          FT_New_Face(library_, font.path.c_str(), font.faceIndex, &it->second.face) != 0)
        it->second.face = nullptr;
    }
    // Map nodes keep their address when others are added and nothing is erased, so last_ and the
    // Face pointers handed out stay valid.
    last_ = &*it;
    return it->second.face ? &it->second : nullptr;
  }

 private:
  FaceCache() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
  }
  ~FaceCache() {
    // Faces go before the library: FT_Done_FreeType frees those still open, and a later
    // FT_Done_Face would touch freed memory.
    for (auto& [key, entry] : faces_) {
      if (entry.face) FT_Done_Face(entry.face);
    }
    if (library_) FT_Done_FreeType(library_);
  }
  FT_Library library_ = nullptr;
  std::map<std::pair<std::string, int>, Face> faces_;
  std::pair<const std::pair<std::string, int>, Face>* last_ = nullptr;
};

}  // namespace

namespace {

bool findUncached(const std::wstring& name, AcGiFontFile& found) {
  const std::wstring key = lowerCase(name);
  for (const FontAlias& alias : kFontAliases) {
    // Both sides are lowered because a table name such as 仿宋_GB2312 has capitals. An alias settles
    // the answer: if its family is not installed the result is false, and the name itself is not
    // tried.
    if (key == lowerCase(alias.name)) return matchFamily(alias.family, found);
  }
  // Keeps shape fonts such as txt.shx away from fontconfig. The length test comes first because
  // size() - 4 would wrap round for a shorter name and compare would throw.
  if (key.size() > 4 && key.compare(key.size() - 4, 4, L".shx") == 0) return false;
  return matchFamily(acgiToUtf8(name), found);
}

}  // namespace

// Every text asks for its font, so each name is looked up once.
bool acgiFindFontFile(const std::wstring& name, AcGiFontFile& found) {
  if (name.empty()) return false;
  static std::map<std::wstring, std::pair<bool, AcGiFontFile>> known;
  auto it = known.find(name);
  if (it == known.end()) {
    AcGiFontFile font;
    const bool present = findUncached(name, font);
    // Failures are remembered too, so a font installed later is not noticed while the process
    // runs. The key is the name as spelled: SimHei and simhei get separate entries with the same
    // answer.
    it = known.emplace(name, std::make_pair(present, font)).first;
  }
  if (it->second.first) found = it->second.second;
  return it->second.first;
}

const AcGiFontFile& acgiStandardFontFile() {
  static const AcGiFontFile standard = [] {
    AcGiFontFile font;
    // When the family is not installed, font keeps its empty path and that result stays for the
    // life of the process.
    matchFamily(kStandardFamily, font);
    return font;
  }();
  return standard;
}

std::wstring acgiFontFamily(const AcGiFontFile& font) {
  std::lock_guard<std::recursive_mutex> held(FaceCache::lock());
  FaceCache::Face* face = FaceCache::instance().face(font);
  const char* family =
      face && face->face->family_name ? face->face->family_name : font.path.c_str();
  return acgiFromUtf8(family);
}

double acgiAdvanceInEms(const AcGiFontFile& font, char32_t character) {
  std::lock_guard<std::recursive_mutex> held(FaceCache::lock());
  FaceCache::Face* face = FaceCache::instance().face(font);
  if (!face) return 0.0;
  auto cached = face->advances.find(character);
  if (cached != face->advances.end()) return cached->second;
  double advance = 0.0;
  const FT_UInt glyph = FT_Get_Char_Index(face->face, character);
  // Glyph 0 means the font lacks the character, so the standard font is asked. The comparison ends
  // the recursion: the standard font measures its own glyph 0 instead of asking itself again.
  if (glyph == 0 && !(font == acgiStandardFontFile())) {
    advance = acgiAdvanceInEms(acgiStandardFontFile(), character);
  } else if (FT_Load_Glyph(face->face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0) {
    // FT_LOAD_NO_SCALE leaves the advance in font units: 512 in a font of 1024 units per em gives
    // 0.5.
    advance = double(face->face->glyph->advance.x) / face->face->units_per_EM;
  }
  // Stored under the font that was asked, even when the advance was borrowed from the standard
  // font or is the 0 of a glyph that failed to load.
  face->advances.emplace(character, advance);
  return advance;
}

std::uint32_t acgiGlyphIndex(const AcGiFontFile& font, char32_t character) {
  std::lock_guard<std::recursive_mutex> held(FaceCache::lock());
  FaceCache::Face* face = FaceCache::instance().face(font);
  return face ? FT_Get_Char_Index(face->face, character) : 0;
}

double acgiTextWidth(const AcGiFontFile& font, const std::wstring& text, double height,
                     double widthFactor, double tracking) {
  // With advances of 0.6 and 0.7, height 10, width factor 0.8 and tracking 1, the width is 1.3 *
  // 10 * 0.8 = 10.4. Tracking scales the last character's advance as well.
  double ems = 0;
  for (wchar_t c : text) ems += acgiAdvanceInEms(font, static_cast<char32_t>(c));
  return ems * height * widthFactor * tracking;
}

void acgiVerticalMetricsInEms(const AcGiFontFile& font, double& ascent, double& descent) {
  // These values, one em together, stand when the font cannot be opened or states no units per em,
  // which would otherwise be a division by zero.
  ascent = 0.88;
  descent = 0.12;
  std::lock_guard<std::recursive_mutex> held(FaceCache::lock());
  FaceCache::Face* face = FaceCache::instance().face(font);
  if (!face || face->face->units_per_EM == 0) return;
  ascent = double(face->face->ascender) / face->face->units_per_EM;
  // FreeType gives a descender below the baseline as a negative number, hence the sign: -250 of
  // 1000 units becomes 0.25.
  descent = -double(face->face->descender) / face->face->units_per_EM;
}

double acgiDescent(const AcGiFontFile& font, double height) {
  // Every text measured in the standard font asks: its descent is found once, without the lock
  // of the font cache.
  static const double standardDescent = [] {
    double ascent = 0, descent = 0;
    acgiVerticalMetricsInEms(acgiStandardFontFile(), ascent, descent);
    return descent;
  }();
  if (font == acgiStandardFontFile()) return standardDescent * height;
  double ascent = 0, descent = 0;
  acgiVerticalMetricsInEms(font, ascent, descent);
  return descent * height;
}

std::wstring acgiInterpretControlCodes(const std::wstring& text, bool raw) {
  if (raw) return text;
  std::wstring out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A code needs a third character, so a %% at the very end of the text is copied as it stands.
    if (text.compare(i, 2, L"%%") != 0 || i + 2 >= text.size()) {
      out += text[i];
      continue;
    }
    switch (std::towlower(text[i + 2])) {
      case L'c': out += L'\u00D8'; break;
      case L'd': out += L'\u00B0'; break;
      case L'p': out += L'\u00B1'; break;
      case L'%': out += L'%'; break;
      case L'u':
      case L'o': break;
      default: out += text.substr(i, 3); break;
    }
    // With the loop's own step this passes the three characters of the code, so %%c50 becomes Ø50,
    // while an unknown %%x has been copied whole.
    i += 2;
  }
  return out;
}

namespace {

// What fontconfig says of one font: every family name it carries, its format and languages.
void addFamiliesOf(FcPattern* font, std::map<std::wstring, AcGiFontFamily>& families) {
  FcChar8* format = nullptr;
  const bool trueType =
      FcPatternGetString(font, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
      FcStrCmpIgnoreCase(format, reinterpret_cast<const FcChar8*>("TrueType")) == 0;
  FcLangSet* languages = nullptr;
  const bool chinese =
      FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
      FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("zh-cn")) != FcLangDifferentLang;
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
    AcGiFontFamily& entry = families[acgiFromUtf8(reinterpret_cast<const char*>(family))];
    entry.name = acgiFromUtf8(reinterpret_cast<const char*>(family));
    // Several files, such as a regular and a bold, can share a family name, so a flag set by one
    // of them stays set.
    entry.trueType = entry.trueType || trueType;
    entry.chinese = entry.chinese || chinese;
  }
}

}  // namespace

std::vector<AcGiFontFamily> acgiInstalledFamilies() {
  std::map<std::wstring, AcGiFontFamily> families;
  Pattern all(FcPatternCreate());
  AcGiFcObjectSet wanted(FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, FC_LANG, nullptr));
  AcGiFcFontSet fonts(FcFontList(nullptr, all.get(), wanted.get()));
  for (int i = 0; fonts && i < fonts->nfont; ++i) addFamiliesOf(fonts->fonts[i], families);
  for (const FontAlias& alias : kFontAliases) {
    auto target = families.find(acgiFromUtf8(alias.family));
    if (!alias.face || target == families.end()) continue;
    // A copy, so the Chinese name takes over the target's flags without renaming the target's own
    // entry.
    AcGiFontFamily mapped = target->second;
    mapped.name = alias.name;
    // emplace leaves an existing entry alone: a family really installed under this name wins over
    // the mapped one.
    families.emplace(mapped.name, mapped);
  }
  std::vector<AcGiFontFamily> list;
  for (auto& [name, family] : families) list.push_back(family);
  return list;
}
