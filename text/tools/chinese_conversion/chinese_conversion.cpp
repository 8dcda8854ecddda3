/*
 * Converts Chinese characters in drawing texts by passing each one through its two GBK bytes.
 * ConvertChinese turns a character into a byte pair, has the lookup of the mode replace the pair,
 * and reads the result back as a GBK character; the tables are constant data, unscrambled byte by
 * byte as they are read. Around it, the drawing functions gather the entity ids of the block
 * records, take a plain string from each text and write the result back. The list conversions
 * write at once, while the code conversions first collect their changes and ask.
 */
#include "text/tools/chinese_conversion/chinese_conversion.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/base/codepage.h"
#include "host/base/format.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/text_styles.h"
#include "text/common/text_selection.h"
#include "text/tools/chinese_conversion/chinese_conversion_commands.h"
#include "text/tools/chinese_conversion/chinese_tables.h"

namespace text {
namespace {

unsigned char unscrambled(unsigned char stored) { return stored ^ kTableScramble; }

// Linear search of one list for the pair; the other list's entry at the same place.
void searchList(const unsigned char* searched, const unsigned char* result, unsigned char lead,
                unsigned char trail, unsigned char out[2]) {
  // The pair itself is the answer until a match is found, so a character missing from the list
  // passes through. The first match ends the search, so of duplicate entries the earlier one
  // counts.
  out[0] = lead, out[1] = trail;
  for (int i = 0; i < kChinesePairCount; ++i) {
    if (unscrambled(searched[2 * i]) == lead && unscrambled(searched[2 * i + 1]) == trail) {
      out[0] = unscrambled(result[2 * i]);
      out[1] = unscrambled(result[2 * i + 1]);
      return;
    }
  }
}

// Entries are stored low byte first but returned lead byte first, hence the swap: code 0xB0A1 lies
// in the table as A1 B0, before scrambling, and comes back as B0 A1.
void codeAt(const unsigned char* table, int index, unsigned char out[2]) {
  out[0] = unscrambled(table[2 * index + 1]);
  out[1] = unscrambled(table[2 * index]);
}

using Lookup = void (*)(unsigned char, unsigned char, unsigned char[2]);
Lookup lookupOf(int mode) {
  switch (mode) {
    case kSimplifiedToTraditional: return &JianToFan;
    case kTraditionalToSimplified: return &FanToJian;
    case kGbCodeToBig5Code: return &GbToBig5;
    case kBig5CodeToGbCode: return &Big5ToGb;
    default: return nullptr;
  }
}

// Plain text set as multiline contents: its code characters escaped.
std::wstring asContents(const CString& plain) {
  std::wstring out;
  for (wchar_t c : std::wstring(plain.GetString())) {
    // Backslash and braces are formatting codes in multiline contents; unescaped, a brace of the
    // plain string would open or close a group. The string a{b is written as a\{b.
    if (c == L'\\' || c == L'{' || c == L'}') out += L'\\';
    out += c;
  }
  return out;
}

}  // namespace

void JianToFan(unsigned char lead, unsigned char trail, unsigned char result[2]) {
  searchList(kSimplifiedList, kTraditionalList, lead, trail, result);
}

void FanToJian(unsigned char lead, unsigned char trail, unsigned char result[2]) {
  searchList(kTraditionalList, kSimplifiedList, lead, trail, result);
}

void GbToBig5(unsigned char lead, unsigned char trail, unsigned char result[2]) {
  result[0] = lead, result[1] = trail;
  // The bounds keep the index inside the 126 by 190 table: B0 A1 gives 47 * 190 + 96 = 9026. Trail
  // 0x40 has no column, so such a pair stays unchanged.
  if (lead < 0x81 || lead > 0xFE || trail < 0x41 || trail > 0xFE) return;
  codeAt(kGbToBig5Table, (lead - 0x81) * kGbColumns + trail - 0x41, result);
}

void Big5ToGb(unsigned char lead, unsigned char trail, unsigned char result[2]) {
  result[0] = lead, result[1] = trail;
  // Trail bytes 0x7F to 0xA0 have no column, so the second run is moved down to follow the first:
  // 0x7E is column 62 and 0xA1 is column 0xA1 - 0x62 = 63. Lead A4 with trail A1 gives 3 * 157 +
  // 63 = 534.
  const bool column = (trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE);
  if (lead < 0xA1 || lead > 0xFE || !column) return;
  codeAt(kBig5ToGbTable,
         (lead - 0xA1) * kBig5Columns + (trail <= 0xA0 ? trail - 0x40 : trail - 0x62), result);
}

bool InSourceCode(const CString& text, int mode) {
  if (mode != kBig5CodeToGbCode) return true;
  std::string bytes;
  for (wchar_t c : text.str()) {
    if (c < 0x80 || !wideToCodePage(CodePage::kGbk, std::wstring_view(&c, 1), bytes) ||
        bytes.size() != 2)
      continue;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const auto trail = static_cast<unsigned char>(bytes[1]);
    unsigned char result[2];
    Big5ToGb(lead, trail, result);
    // An unchanged pair lies outside the Big5 ranges or is mapped to itself, and one such
    // character rules out the whole text. ASCII and characters without two GBK bytes were skipped
    // above and do not count against it.
    if (result[0] == lead && result[1] == trail) return false;
  }
  return true;
}

CString ConvertChinese(const CString& text, int mode) {
  const Lookup lookup = lookupOf(mode);
  if (!lookup) return text;
  std::wstring out;
  std::string bytes;
  std::wstring converted;
  for (wchar_t c : std::wstring(text.GetString())) {
    if (c < 0x80 || !wideToCodePage(CodePage::kGbk, std::wstring_view(&c, 1), bytes) ||
        bytes.size() != 2) {
      out += c;
      continue;
    }
    unsigned char result[2];
    lookup(static_cast<unsigned char>(bytes[0]), static_cast<unsigned char>(bytes[1]), result);
    // The pair is read as GBK in modes 2 and 3 too: a Big5 code is held in the string as the GBK
    // character with the same two bytes.
    const std::string pair(reinterpret_cast<const char*>(result), 2);
    out += codePageToWide(CodePage::kGbk, pair, converted) && converted.size() == 1
               ? converted
               : std::wstring(1, c);
  }
  return out.c_str();
}

namespace {

// The string Fan2Jian converts: a text's, or a multiline text's without its formatting; false
// for any other entity.
bool convertedStringOf(const AcDbEntity* entity, CString& string) {
  if (auto* text = AcDbText::cast(entity)) {
    string = M_GetEntTextStr(text);
    return true;
  }
  if (auto* mtext = AcDbMText::cast(entity)) {
    string = M_GetEntMTextStr(mtext);
    return true;
  }
  return false;
}

// Writes the converted string back; a multiline text loses its formatting.
bool setConverted(AcDbEntity* entity, const CString& converted) {
  if (auto* text = AcDbText::cast(entity))
    return text->setTextString(converted.GetString()) == Acad::eOk;
  if (auto* mtext = AcDbMText::cast(entity))
    return mtext->setContents(asContents(converted).c_str()) == Acad::eOk;
  return false;
}

// The entities of every block record of the working drawing, in table order.
std::vector<AcDbObjectId> entitiesOfAllBlocks() {
  std::vector<AcDbObjectId> ids;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // Without a working drawing the list is empty, and the callers then change nothing.
  if (!db) return ids;
  Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
  AcDbBlockTableIterator* rawBlocks = nullptr;
  if (!table || table->newIterator(rawBlocks) != Acad::eOk) return ids;
  // The caller of newIterator owns the iterator, so a unique_ptr takes it over at once.
  std::unique_ptr<AcDbBlockTableIterator> blocks(rawBlocks);
  for (; !blocks->done(); blocks->step()) {
    AcDbObjectId blockId;
    blocks->getRecordId(blockId);
    Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    AcDbBlockTableRecordIterator* raw = nullptr;
    // A block that cannot be read is passed over, and the remaining ones are still gathered.
    if (!block || block->newIterator(raw) != Acad::eOk) continue;
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    for (; !it->done(); it->step()) {
      AcDbObjectId id;
      it->getEntityId(id);
      ids.push_back(id);
    }
  }
  return ids;
}

}  // namespace

int ConvertTextEntity(AcDbObjectId id, int mode) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  CString string;
  if (!entity || !convertedStringOf(entity.get(), string)) return 0;
  // The string is set even when no character changed, so a multiline text is rewritten without its
  // formatting in that case too.
  return setConverted(entity.get(), ConvertChinese(string, mode)) ? 1 : 0;
}

void ConvertAllTexts(int mode) {
  for (AcDbObjectId id : entitiesOfAllBlocks()) ConvertTextEntity(id, mode);
}

void ConvertAllCodes(int mode) {
  // The results are kept with their ids, so the count in the question is that of the list to be
  // written, and declining leaves the drawing untouched.
  std::vector<std::pair<AcDbObjectId, CString>> changes;
  int foreign = 0;
  for (AcDbObjectId id : entitiesOfAllBlocks()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    CString string;
    if (!entity || !convertedStringOf(entity.get(), string)) continue;
    if (!InSourceCode(string, mode)) {
      ++foreign;
      continue;
    }
    const CString converted = ConvertChinese(string, mode);
    // Plain strings are compared, so a multiline text with nothing to convert stays off the list
    // and keeps its formatting.
    if (converted != string) changes.emplace_back(id, converted);
  }
  if (foreign > 0) acutPrintf(L"\n%d个文字不是BIG5内码，不改。", foreign);
  if (changes.empty()) {
    acutPrintf(L"\n没有文字需改写内码。");
    return;
  }
  if (!M_GetYesNo(formatWide(L"\n改写%d个文字的内码，是否继续?[是(Y)/否(N)]<N>:",
                             static_cast<int>(changes.size()))
                      .c_str(),
                  0))
    return;
  for (const auto& [id, converted] : changes) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (entity) setConverted(entity.get(), converted);
  }
}

void ConvertSelectedTexts(int mode) {
  AcDbObjectIdArray ids;
  // Fan2Jian sends modes 0 and 1 here, so neither a count nor a question precedes the writing.
  if (selectTexts(kSelectTextsOrAll, TextKinds::kTextsAndMTexts, ids) != RTNORM) {
    ConvertAllTexts(mode);
    return;
  }
  for (AcDbObjectId id : ids) ConvertTextEntity(id, mode);
}

}  // namespace text
