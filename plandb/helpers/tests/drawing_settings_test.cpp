/*
 * Checks the settings a drawing carries as text in xrecords: M_SetXrecord writes a text under a
 * key, M_GetXrecord returns it as it stands, and the page scale, text height and unit getters turn
 * it into numbers with their own fallbacks. Most tests construct a TestDrawing first, and the one
 * that does not shows what the same calls answer without a database. The last tests cover the text
 * size asked on the command line and objects filed in dictionaries. Records and dictionaries
 * opened directly are closed by scope before a helper opens them again.
 */
#include "plandb/helpers/drawing_settings.h"

#include <gtest/gtest.h>

#include "host/db/dictionary.h"
#include "host/db/opened.h"
#include "host/db/xrecord.h"
#include "host/ed/input.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// The id under a key of a dictionary of the named-object dictionary, or null.
AcDbObjectId entryOf(AcDbDatabase& db, const wchar_t* dictionary, const wchar_t* key) {
  // Both ids start null, so either early return hands the caller a null id.
  AcDbObjectId dictId, id;
  Opened<AcDbDictionary> named(db.namedObjectsDictionaryId(), AcDb::kForRead);
  if (named->getAt(dictionary, dictId) != Acad::eOk) return id;
  Opened<AcDbDictionary> dict(dictId, AcDb::kForRead);
  if (!dict) return id;
  dict->getAt(key, id);
  return id;
}

TEST(DrawingSettings, ANewDrawingAnswersTheDefaults) {
  TestDrawing drawing;
  // The start values differ from the defaults, so a written 1000 or 3.5 shows, and -9 shows that
  // the unit was left alone.
  int scale = 0, units = -9;
  double height = 0;
  // The results do not follow one rule: the scale answers 1 even for its default, while the height
  // answers 0 and still writes 3.5.
  EXPECT_EQ(M_GetPageScale(scale), 1);
  EXPECT_EQ(scale, 1000);
  EXPECT_EQ(M_GetTextHgt(height), 0);
  EXPECT_EQ(height, 3.5);
  EXPECT_EQ(M_GetPageUnit(units), 0);
  EXPECT_EQ(units, -9);
  CString text = L"untouched";
  EXPECT_EQ(M_GetXrecord(L"图纸比例", text), 0);
  EXPECT_EQ(text, L"untouched");
}

TEST(DrawingSettings, StoredTextsReadBack) {
  struct Case {
    const wchar_t* key;
    const wchar_t* stored;
    int scale;
    double height;
    int units;
  };
  // Each row stores one key, so the other two columns hold what a missing record gives. The scales
  // fit dropping two leading characters: "1:500" leaves 500, while "25000" leaves "000", which is
  // zero and falls back to 1000. An empty unit record reads as 1, but a missing one leaves -9.
  for (const Case& c : std::initializer_list<Case>{
           {L"图纸比例", L"1:500", 500, 3.5, -9},
           {L"图纸比例", L"1000", 1000, 3.5, -9},  // loses "10" and reads 0
           {L"图纸比例", L"25000", 1000, 3.5, -9},
           {L"图纸比例", L"", 1000, 3.5, -9},
           {L"图纸比例", L"1: 2000", 2000, 3.5, -9},
           {L"字体高度", L"5.00", 1000, 5, -9},
           {L"字体高度", L"0", 1000, 3.5, -9},
           {L"字体高度", L"高", 1000, 3.5, -9},
           {L"绘图单位", L"毫米", 1000, 3.5, 1000},
           {L"绘图单位", L"米", 1000, 3.5, 1},
           {L"绘图单位", L"", 1000, 3.5, 1},
       }) {
    TestDrawing drawing;
    EXPECT_EQ(M_SetXrecord(c.key, c.stored), 1);
    int scale = 0, units = -9;
    double height = 0;
    M_GetPageScale(scale);
    M_GetTextHgt(height);
    M_GetPageUnit(units);
    EXPECT_EQ(scale, c.scale) << c.stored;
    EXPECT_EQ(height, c.height) << c.stored;
    EXPECT_EQ(units, c.units) << c.stored;
  }
}

TEST(DrawingSettings, WritingAKeyTwiceLeavesOneRecordWithTheSecondText) {
  TestDrawing drawing;
  M_SetXrecord(L"图纸比例", L"1:500");
  const AcDbObjectId first = entryOf(drawing.db, L"pxa_dict", L"图纸比例");
  M_SetXrecord(L"图纸比例", L"1:2000");
  const AcDbObjectId second = entryOf(drawing.db, L"pxa_dict", L"图纸比例");
  // A rewrite makes a new record, so an id kept from before it no longer leads to the current
  // text.
  EXPECT_NE(first, second);
  CString text;
  EXPECT_EQ(M_GetXrecord(L"图纸比例", text), 1);
  EXPECT_EQ(text, L"1:2000");
  AcDbObjectId dictId;
  {
    Opened<AcDbDictionary> named(drawing.db.namedObjectsDictionaryId(), AcDb::kForRead);
    named->getAt(L"pxa_dict", dictId);
  }
  Opened<AcDbDictionary> dict(dictId, AcDb::kForRead);
  EXPECT_EQ(dict->numEntries(), 1);
}

TEST(DrawingSettings, SeveralTextsInARecordReadAsTheLast) {
  TestDrawing drawing;
  M_SetXrecord(L"字体高度", L"1");
  {
    // The scope closes the record before M_GetTextHgt reads it; an object open for write cannot be
    // opened for read.
    Opened<AcDbXrecord> record(entryOf(drawing.db, L"pxa_dict", L"字体高度"), AcDb::kForWrite);
    ASSERT_TRUE(record);
    // Group 1 holds text and 70 an integer; the closing 0 ends the argument list. The integer is
    // passed over and 7.5 wins over 2.5.
    ResbufChain chain(acutBuildList(1, L"2.5", 70, 3, 1, L"7.5", 0));
    record->setFromRbChain(chain.get());
  }
  double height = 0;
  EXPECT_EQ(M_GetTextHgt(height), 1);
  EXPECT_EQ(height, 7.5);
}

TEST(DrawingSettings, WithoutAWorkingDatabaseNothingIsStored) {
  int scale = 0;
  double height = 0;
  EXPECT_EQ(M_SetXrecord(L"图纸比例", L"1:500"), 0);
  EXPECT_EQ(M_GetPageScale(scale), 1);
  EXPECT_EQ(scale, 1000);
  EXPECT_EQ(M_GetTextHgt(height), 0);
  EXPECT_EQ(height, 3.5);
  double asked = -1;
  EXPECT_EQ(M_GetTextHgtbyMen(asked), 0);
  EXPECT_EQ(asked, -1);
}

TEST(DrawingSettings, TextSizeAskedOnTheCommandLine) {
  TestDrawing drawing;
  drawing.db.setTextsize(2.5);
  struct Case {
    const wchar_t* answer;
    int result;
    double height, textsize;
  };
  // The rows share one drawing and depend on their order: "4" changes the text size from 2.5 to 4,
  // and the two refused answers after it must leave that 4.
  for (const Case& c : std::initializer_list<Case>{
           {L"", 1, 2.5, 2.5},
           {L"4", 1, 4, 4},
           {L"*cancel*", 0, -1, 4},
           {L"-3", 0, -1, 4},
       }) {
    ScriptedAnswers answers{c.answer};
    double height = -1;
    EXPECT_EQ(M_GetTextHgtbyMen(height), c.result) << c.answer;
    EXPECT_EQ(height, c.height) << c.answer;
    EXPECT_EQ(drawing.db.textsize(), c.textsize) << c.answer;
  }
}

TEST(DrawingSettings, ObjectsFiledUnderNewAndExistingDictionaries) {
  TestDrawing drawing;
  auto* first = new AcDbXrecord;
  ASSERT_EQ(M_AddEntToDict(L"ACAD_BACKGROUND", L"PXASKYBACK", first), 1);
  EXPECT_TRUE(first->isWriteEnabled());  // still open for the caller
  // The id is taken while the record is open, since the pointer must not be used after close().
  const AcDbObjectId firstId = first->objectId();
  first->close();
  EXPECT_EQ(entryOf(drawing.db, L"ACAD_BACKGROUND", L"PXASKYBACK"), firstId);

  auto* second = new AcDbXrecord;
  ASSERT_EQ(M_AddEntToDict(L"ACAD_BACKGROUND", L"OTHER", second), 1);
  second->close();
  EXPECT_FALSE(entryOf(drawing.db, L"ACAD_BACKGROUND", L"OTHER").isNull());

  // A name that holds no dictionary: the caller keeps the object.
  M_SetXrecord(L"图纸比例", L"1:500");
  auto* third = new AcDbXrecord;
  {
    Opened<AcDbDictionary> named(drawing.db.namedObjectsDictionaryId(), AcDb::kForWrite);
    auto* plain = new AcDbXrecord;
    AcDbObjectId id;
    named->setAt(L"NOT_A_DICTIONARY", plain, id);
    plain->close();
  }
  EXPECT_EQ(M_AddEntToDict(L"NOT_A_DICTIONARY", L"K", third), 0);
  EXPECT_FALSE(third->isDBRO());
  // The refused record never joined a database, so the caller deletes it; a filed one is closed
  // instead.
  delete third;
}

}  // namespace
