// The drawing watermark: password and digest, expiry after a drawing is read, what it refuses,
// its drawing, listing, records and what travels in DXF.
#include "plandb/entities/drafting/watermark.h"

#include <memory>
#include <set>

#include "host/db/circularcurve.h"
#include "host/db/filer/drawingfile.h"
#include "host/db/line.h"
#include "host/gi/mapper.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/drafting/tests/sample/drafting_sample.h"
#include "plandb/helpers/render_materials.h"
#include "plandb/helpers/utilities.h"

namespace {

using namespace drafting_test;
using plandb::drafting::packDate;

// A packed date is year * 372 + month * 31 + day, with 372 = 12 * 31; this one is 754058. Since
// each month counts as 31 days, later dates always give larger numbers, but a difference between
// two of them is not a true number of days.
constexpr unsigned long kToday = 2026 * 372 + 12 * 31 + 14;

// Today is 14 December 2026 while a test runs.
class Watermark : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is shared by the whole program, so it is set before each test. With a fixed day
    // the expiry results don't depend on when the tests run.
    plandb::drafting::setTodayClock([] { return kToday; });
  }
  // Takes the fixed clock out again so that later tests in the same program don't inherit it.
  void TearDown() override { plandb::drafting::setTodayClock(nullptr); }

  // A watermark over a red line from (0,0) to (100,50); its id.
  AcDbObjectId protectLine(const wchar_t* text = L"内部资料", const wchar_t* password = L"pw") {
    auto* line = new AcDbLine({0, 0, 0}, {100, 50, 0});
    // Colour index 1 also serves as a mark: the drawing test finds the hidden line among the
    // primitives by it.
    line->setColorIndex(1);
    return drafting_sample::protect(drawing.db, {line}, text, password);
  }
  // Saves the drawing and reads it back into `reopened`; the watermark's id there.
  AcDbObjectId reopen(AcDbDatabase& reopened) {
    const std::wstring file = folder.file("mark.dwg");
    EXPECT_EQ(drawing.db.saveAs(file.c_str()), Acad::eOk);
    EXPECT_EQ(reopened.readDwgFile(file.c_str()), Acad::eOk);
    // The hidden line is not among these ids, because it lives in a block of its own. One id, the
    // watermark's, is expected.
    const auto ids = drawing.entityIds(reopened);
    EXPECT_EQ(ids.size(), 1u);
    // A failed expectation above does not stop the helper, so an empty list has to give a null id
    // instead of being indexed.
    return ids.empty() ? AcDbObjectId() : ids[0];
  }
  // The number of live entities of the hidden block.
  static int hiddenCount(AcDbObjectId markId) {
    Opened<AcdbPxaMark> mark(markId, AcDb::kForRead);
    AcDbHardPointerId block;
    // -1 means there is no hidden block at all, which differs from 0, a block whose entities have
    // all been erased.
    if (!mark->M_GetMarkBlkId(block)) return -1;
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    int live = 0;
    // Ids of erased entities can still be in the block's list, so they are filtered out here
    // instead of taking the list's length.
    for (AcDbObjectId id : record->entityIds()) live += id.isErased() ? 0 : 1;
    return live;
  }

  // Members are destroyed in reverse order, so the drawing goes first and the folder with its
  // saved files after it.
  TempFolder folder;
  Drawing drawing;
};

TEST_F(Watermark, PasswordCases) {
  CapturedOutput out;
  // Never having had a password is a state of its own: even the empty password is refused, unlike
  // on the next watermark, where the empty password was set on purpose.
  AcdbPxaMark none;
  EXPECT_EQ(none.checkPass(L""), 0);
  EXPECT_EQ(none.checkPass(L"x"), 0);
  EXPECT_TRUE(out.text().empty());  // no password: refused silently

  AcdbPxaMark empty;
  empty.setPassStr(L"");
  EXPECT_EQ(empty.checkPass(L""), 1);
  CString digest;
  empty.passStr(digest);
  // The digest is taken over a fixed prefix plus the password, so an empty password still has a
  // digest that can be compared. The second argument asks for the 16-character form.
  EXPECT_EQ(digest, M_GetMD5(L"qmv", 16));
  EXPECT_EQ(digest.GetLength(), 16);

  AcdbPxaMark set;
  set.setPassStr(L"规划2026");
  EXPECT_EQ(set.checkPass(L"规划2026"), 1);
  set.passStr(digest);
  EXPECT_EQ(digest, M_GetMD5(L"qmv规划2026", 16));  // as before the mend
  EXPECT_EQ(set.checkPass(L"wrong"), 0);
  // Output has been captured since the start of the test, so this exact match shows that the one
  // wrong attempt printed one message and that the accepted passwords printed nothing.
  EXPECT_EQ(out.text(), L"\n密码错误!");
}

// Passwords that do not fit 260 code-page bytes or do not convert digest their UTF-8 bytes, so
// they no longer share one digest; a digest stored before the mend still opens with them.
TEST_F(Watermark, LongAndUnconvertiblePasswordsDigestApart) {
  // Both lengths are over the 260-byte limit and differ by one character; the two symbols below
  // are the case that does not convert. Each pair must end up with different digests.
  const CString longOne(std::wstring(300, L'a').c_str()),
      otherLong(std::wstring(301, L'a').c_str());
  const CString emoji(L"\U0001F332"), otherEmoji(L"\U0001F333");
  std::set<std::wstring> digests;
  for (const CString& p : {longOne, otherLong, emoji, otherEmoji}) {
    AcdbPxaMark m;
    m.setPassStr(p);
    CString d;
    m.passStr(d);
    EXPECT_NE(d, M_GetMD5(CString(), 16));
    digests.insert(d.str());
    EXPECT_EQ(m.checkPass(p), 1);
  }
  // A set drops duplicates, so a size of 4 means that no two of the passwords share a digest.
  EXPECT_EQ(digests.size(), 4u);

  // A drawing watermarked before the mend: the collapsed digest.
  CapturedOutput out;
  RecordingDwgFiler collapsed;
  // The record is written by hand in the field order that RecordsFollowTheirTables checks, because
  // setPassStr no longer produces such a digest.
  startRecord<AcdbPxaMark>(collapsed, 1);
  collapsed.writeHardOwnershipId(AcDbHardOwnershipId());
  collapsed.writeString(M_GetMD5(CString(), 16));
  // The digest is the first of ten strings; these nine fill the remaining text fields, and leaving
  // one out would shift each field after it.
  for (int i = 0; i < 9; ++i) collapsed.writeString(L"");
  // Two 32-bit numbers and then the mode, 1, so the expiry has no part in this record.
  collapsed.writeUInt32(0), collapsed.writeUInt32(0), collapsed.writeUInt16(1);
  collapsed.writeBoolean(false);
  collapsed.writePoint3d({}), collapsed.writePoint3d({}), collapsed.writeDouble(0);
  Acad::ErrorStatus es;
  auto before = readRecord<AcdbPxaMark>(collapsed, es);
  ASSERT_EQ(es, Acad::eOk);
  // Two quite different passwords open the same record, because under the old rule both came down
  // to the one digest stored in it.
  EXPECT_EQ(before->checkPass(emoji), 1);
  EXPECT_EQ(before->checkPass(longOne), 1);
  // A short password that converts has its own digest and gets no second comparison, so it is
  // refused here.
  EXPECT_EQ(before->checkPass(L"short"), 0);
}

TEST_F(Watermark, ListingAndDates) {
  AcdbPxaMark m;
  m.setMarkStr(L"内部资料");
  m.setValidTime(packDate(2026, 12, 31));
  // A height of 0 is not kept as such; the listing shows 3.500 in its place.
  m.setTxtHeight(0);
  m.setObjName(L"滨江");
  m.setFinishTime(L"2026-12-14");
  // Labels are filled with full-width spaces to ten characters: six before a label of four, eight
  // before the two of the last row. Colour, protection mode and the plot ban were not set above,
  // so those rows show the values of a new watermark.
  const std::wstring listed =
      L"\n\u3000\u3000\u3000\u3000\u3000\u3000水印信息:  \"内部资料\""
      L"\n\u3000\u3000\u3000\u3000\u3000\u3000水印颜色:  R:192 G:192 B:192"
      L"\n\u3000\u3000\u3000\u3000\u3000\u3000有效日期:  2026-12-31"
      L"\n\u3000\u3000\u3000\u3000\u3000\u3000保护类别:  显示水印"
      L"\n\u3000\u3000\u3000\u3000\u3000\u3000字体高度:  3.500"
      L"\n\u3000\u3000\u3000\u3000\u3000\u3000禁止打印:  是"
      L"\n\u3000\u3000\u3000\u3000\u3000\u3000项目名称:  \"滨江\""
      L"\n\u3000\u3000\u3000\u3000\u3000\u3000项目类型:  \"\""
      L"\n\u3000\u3000\u3000\u3000\u3000\u3000图纸名称:  \"\""
      L"\n\u3000\u3000\u3000\u3000\u3000\u3000成果阶段:  \"\""
      L"\n\u3000\u3000\u3000\u3000\u3000\u3000公司名称:  \"\""
      L"\n\u3000\u3000\u3000\u3000\u3000\u3000公司编号:  \"\""
      L"\n\u3000\u3000\u3000\u3000\u3000\u3000发布日期:  2026-12-14"
      L"\n\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000备注:  \"\"\n";
  expectListingEndsWith(m, listed);

  struct Case {
    unsigned long packed;
    unsigned short mode;
    const wchar_t* date;
    const wchar_t* modeName;
  };
  // The names for modes 0, 2 and 3; mode 1 is in the full listing above. Mode 7 lies past the end
  // and is shown with the name of mode 3, and a packed 0 prints as a date of zeros.
  const Case cases[] = {
      {packDate(2026, 12, 31), 0, L"2026-12-31", L"隐藏水印"},
      {packDate(2027, 1, 1), 2, L"2027-01-01", L"超期显示水印"},
      {0, 3, L"0000-00-00", L"超期销毁图形"},
      {packDate(2026, 2, 5), 7, L"2026-02-05", L"超期销毁图形"},
  };
  // The last day of a year gives 12 * 31 + 31 = 403 on top of its year, and the next 1 January
  // gives 372 + 31 + 1 = 404, so the dates run on without a jump at New Year.
  EXPECT_EQ(packDate(2027, 1, 1) - packDate(2026, 12, 31), 1u);
  for (const Case& c : cases) {
    m.setValidTime(c.packed);
    m.setTimOutFlg(c.mode);
    // A fresh capture for each case, so a text left from the previous listing cannot satisfy the
    // search.
    CapturedOutput out;
    m.list();
    EXPECT_NE(out.text().find(std::wstring(L"有效日期:  ") + c.date), std::wstring::npos) << c.date;
    EXPECT_NE(out.text().find(std::wstring(L"保护类别:  ") + c.modeName), std::wstring::npos);
  }
}

// The expiry is checked once a drawing file has been read: valid through its day; then mode 2
// shows the watermark and mode 3 erases the hidden entities first.
TEST_F(Watermark, ExpiryAfterTheDrawingIsRead) {
  struct Case {
    unsigned long validTime;
    unsigned short mode;
    unsigned short modeAfter;
    int hiddenAfter;
  };
  // A date equal to today is still valid, and yesterday's has expired. After expiry, modes 2 and 3
  // both turn into 1, and mode 3 also leaves 0 hidden entities. A date of 0 lies before today and
  // so counts as expired, but mode 0 has no action on expiry and stays 0.
  const Case cases[] = {
      {kToday, 3, 3, 1}, {kToday - 1, 3, 1, 0}, {kToday - 1, 2, 1, 1},
      {0, 2, 1, 1},      {0, 0, 0, 1},          {kToday + 400, 3, 3, 1},
  };
  for (const Case& c : cases) {
    // Each case builds its own drawing and overwrites the same file, so nothing carries over from
    // the case before.
    Drawing d;
    auto* line = new AcDbLine({0, 0, 0}, {10, 0, 0});
    const AcDbObjectId id = drafting_sample::protect(d.db, {line}, L"内部资料", L"pw");
    {
      // The inner scope closes the watermark again before the drawing is saved.
      Opened<AcdbPxaMark> m(id, AcDb::kForWrite);
      m->setValidTime(c.validTime);
      m->setTimOutFlg(c.mode);
    }
    const std::wstring file = folder.file("expiry.dwg");
    ASSERT_EQ(d.db.saveAs(file.c_str()), Acad::eOk);
    AcDbDatabase reopened(false);
    ASSERT_EQ(reopened.readDwgFile(file.c_str()), Acad::eOk);
    const AcDbObjectId back = d.entityIds(reopened)[0];
    Opened<AcdbPxaMark> m(back, AcDb::kForRead);
    // 9 is not an expected mode, so a getter that writes nothing would show up.
    unsigned short mode = 9;
    m->timOutFlg(mode);
    EXPECT_EQ(mode, c.modeAfter) << c.validTime << " " << c.mode;
    m.close();
    EXPECT_EQ(hiddenCount(back), c.hiddenAfter) << c.validTime << " " << c.mode;
  }
}

// Undo and copies read the record without the expiry: nothing is erased from inside a read.
TEST_F(Watermark, CopyAndUndoReadsLeaveTheExpiryAlone) {
  const AcDbObjectId id = protectLine();
  Opened<AcdbPxaMark> m(id, AcDb::kForWrite);
  // Five days past with mode 3 is the state in which reading a drawing file would erase the hidden
  // line, so a check that ran here would be noticed.
  m->setValidTime(kToday - 5);
  m->setTimOutFlg(3);
  // The file filer is in the list too: reading this one record with it changes nothing, since the
  // expiry belongs to the end of reading a whole drawing.
  for (AcDb::FilerType type : {AcDb::kCopyFiler, AcDb::kUndoFiler, AcDb::kFileFiler}) {
    std::vector<unsigned char> bytes;
    AcDbBufferFiler out(bytes, type, &drawing.db);
    ASSERT_EQ(m->dwgOutFields(&out), Acad::eOk);
    // The bytes just written are read back into the same object, as undo would do, so the record
    // must come through with its mode still 3.
    AcDbBufferFiler in(bytes.data(), bytes.size(), type, &drawing.db);
    ASSERT_EQ(m->dwgInFields(&in), Acad::eOk);
    unsigned short mode = 0;
    m->timOutFlg(mode);
    EXPECT_EQ(mode, 3) << type;
  }
  // The object is open for write, and hiddenCount opens it again for read, so it has to be closed
  // first.
  m.close();
  EXPECT_EQ(hiddenCount(id), 1);
}

TEST_F(Watermark, RefusesEditsCopiesExplodeAndErase) {
  const AcDbObjectId id = protectLine();
  Opened<AcdbPxaMark> m(id, AcDb::kForWrite);
  // The setters below report eOk although they change nothing, so their results prove little.
  // Comparing the filed bytes before and after is what shows the refusal.
  RecordingDwgFiler before;
  m->dwgOutFields(&before);
  EXPECT_EQ(m->setColorIndex(3), Acad::eOk);
  AcCmColor red;
  red.setRGB(255, 0, 0);
  EXPECT_EQ(m->setColor(red), Acad::eOk);
  EXPECT_EQ(m->setLayer(L"0"), Acad::eOk);
  EXPECT_EQ(m->setLinetypeScale(5), Acad::eOk);
  EXPECT_EQ(m->setLineWeight(AcDb::kLnWt050), Acad::eOk);
  EXPECT_EQ(m->setVisibility(AcDb::kInvisible), Acad::eOk);
  AcDbHardPointerId brick;
  // The material has to exist, so that the refusal comes from the watermark and not from a bad id.
  ASSERT_EQ(M_AddNonMat(L"Brick", 0x808080, brick), 1);
  EXPECT_EQ(m->setMaterial(brick), Acad::eOk);
  EXPECT_EQ(m->setMaterialMapper(AcGiMapper()), Acad::eOk);
  EXPECT_EQ(m->transformBy(AcGeMatrix3d::translation({5, 5, 0})), Acad::eOk);
  EXPECT_EQ(m->transformBy(
                AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)))),
            Acad::eOk);
  RecordingDwgFiler after;
  m->dwgOutFields(&after);
  EXPECT_EQ(after.bytes(), before.bytes());
  // 256 is the colour ByLayer, so the index 3 and the red set above have left no trace.
  EXPECT_EQ(m->colorIndex(), 256);
  EXPECT_EQ(m->visibility(), AcDb::kVisible);

  AcDbEntity* copy = nullptr;
  EXPECT_NE(m->getTransformedCopy(AcGeMatrix3d::kIdentity, copy), Acad::eOk);
  // The pointer must stay null, so a caller who ignores the error gets no half-made copy to free.
  EXPECT_EQ(copy, nullptr);
  AcDbVoidPtrArray pieces;
  EXPECT_EQ(m->explode(pieces), Acad::eNotApplicable);
  EXPECT_TRUE(pieces.isEmpty());
  AcGePoint3dArray grips;
  AcDbIntArray modes, geomIds;
  m->getGripPoints(grips, modes, geomIds);
  EXPECT_TRUE(grips.isEmpty());

  // The new watermark can be erased until its drawing is reopened.
  m->setCanErase(0);
  EXPECT_EQ(m->erase(), Acad::eCannotBeErased);
  EXPECT_FALSE(m->isErased());
  CapturedOutput out;
  // The explicit CString picks the overload that checks a password; the integer one above sets the
  // permission directly. A wrong password leaves erasing forbidden.
  m->setCanErase(CString(L"wrong"));
  EXPECT_EQ(m->erase(), Acad::eCannotBeErased);
  m->setCanErase(CString(L"pw"));
  EXPECT_EQ(m->erase(), Acad::eOk);
  // One message for the one wrong password: the correct one and the erasing itself print nothing.
  EXPECT_EQ(out.text(), L"\n密码错误!");
}

TEST_F(Watermark, EraseAfterReopeningNeedsThePassword) {
  const AcDbObjectId id = protectLine();
  {
    Opened<AcdbPxaMark> m(id, AcDb::kForWrite);
    EXPECT_EQ(m->erase(), Acad::eOk);  // still erasable: the command left canErase set
    // Brings the watermark back, since an erased one would not be in the saved file.
    EXPECT_EQ(m->erase(false), Acad::eOk);
  }
  AcDbDatabase reopened(false);
  const AcDbObjectId back = reopen(reopened);
  Opened<AcdbPxaMark> m(back, AcDb::kForWrite);
  ASSERT_TRUE(m);
  // The permission to erase is not filed with the drawing, so after reading the watermark refuses
  // again until the password is given.
  EXPECT_EQ(m->erase(), Acad::eCannotBeErased);
  m->setCanErase(CString(L"pw"));
  EXPECT_EQ(m->erase(), Acad::eOk);
}

TEST_F(Watermark, OwnershipChainAndExplodeWithThePassword) {
  const AcDbObjectId id = protectLine();
  Opened<AcdbPxaMark> m(id, AcDb::kForRead);
  // The chain runs from the watermark to an info object and from there to the hidden block. Each
  // link owns the next, and the checks below follow it backwards through the owner ids.
  const AcDbObjectId infoId = m->subEntId();
  AcDbHardPointerId block;
  ASSERT_EQ(m->M_GetMarkBlkId(block), 1);
  {
    Opened<AcdbPxaInfo> info(infoId, AcDb::kForRead);
    EXPECT_EQ(info->ownerId(), id);
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    EXPECT_EQ(record->ownerId(), infoId);
  }
  AcDbExtents extents;
  EXPECT_EQ(m->getGeomExtents(extents), Acad::eOk);
  // The watermark reports the extents of what it hides: the far corner is the hidden line's end
  // point.
  EXPECT_EQ(extents.maxPoint(), AcGePoint3d(100, 50, 0));

  AcDbVoidPtrArray copies;
  CapturedOutput out;
  // A wrong password returns 0 and must leave the array empty, so the single entry found later
  // comes from the accepted call.
  EXPECT_EQ(m->M_Explode(L"no", copies), 0);
  EXPECT_TRUE(copies.isEmpty());
  ASSERT_EQ(m->M_Explode(L"pw", copies), 1);
  ASSERT_EQ(copies.length(), 1);
  // The copies belong to the caller, so the line goes into a unique_ptr. The array holds untyped
  // pointers, which are first taken as entities and then narrowed to a line.
  std::unique_ptr<AcDbLine> line(AcDbLine::cast(static_cast<AcDbEntity*>(copies[0])));
  ASSERT_TRUE(line);
  EXPECT_EQ(line->endPoint(), AcGePoint3d(100, 50, 0));
  // The read access has to end before the same object can be opened for write below.
  m.close();

  Opened<AcdbPxaMark> w(id, AcDb::kForWrite);
  // A null id is refused and the old link stays; accepting it would cut the watermark off from its
  // hidden entities.
  EXPECT_EQ(w->setSubEntId(AcDbHardOwnershipId()), Acad::eInvalidInput);
  EXPECT_EQ(w->subEntId(), infoId);
  AcdbPxaMark loose;
  AcDbExtents none;
  // A watermark outside a drawing, with nothing hidden, still answers eOk for its extents, while
  // exploding it returns 0.
  EXPECT_EQ(loose.getGeomExtents(none), Acad::eOk);
  EXPECT_EQ(loose.M_Explode(L"", copies), 0);
}

// Drawn: the hidden line where it stood, then the texts at 45 degrees in the watermark colour.
TEST_F(Watermark, DrawsTheHiddenEntitiesAndTheTexts) {
  const AcDbObjectId id = protectLine();
  Opened<AcdbPxaMark> m(id, AcDb::kForWrite);
  // The colour number has red in its lowest byte, the reverse of the styled line's packed colours:
  // 0x0000FF is red, as the check on red() below confirms.
  m->setMarkColor(0x0000FF);  // red
  // Counts the primitives that are not text and have colour index 1, the one protectLine gave the
  // hidden line.
  const auto lines = [](const AcGiDisplayList& list) {
    int n = 0;
    for (const AcGiPrimitive& p : list.primitives)
      if (!list.textOf(p) && p.traits->color.colorIndex() == 1) ++n;
    return n;
  };
  const AcGiDisplayList screen = displayList(m.get());
  EXPECT_EQ(lines(screen), 1);
  const auto shown = texts(screen);
  ASSERT_FALSE(shown.empty());
  for (const AcGiTextPrimitive* t : shown) {
    EXPECT_EQ(t->text, L"内部资料");
    // Equal x and y components mean a direction of 45 degrees, whatever the length of the vector.
    EXPECT_NEAR(t->direction.x, t->direction.y, 1e-12);
  }
  for (const AcGiPrimitive& p : screen.primitives)
    if (screen.textOf(p)) { EXPECT_EQ(p.traits->color.red(), 255); }

  // A plot leaves the hidden entities out unless the watermark lets them be plotted.
  for (int plotted : {0, 1}) {
    m->setPlotEntFlg(plotted);
    AcGiDisplayList plot;
    // The capture is set up by hand because plotting must be switched on before the drawing call;
    // the displayList helper is used for the screen.
    AcGiCapture capture(plot);
    capture.setDatabase(&drawing.db);
    capture.setPlotGeneration(true);
    capture.draw(m.get());
    EXPECT_EQ(lines(plot), plotted);
    // The plot setting governs the hidden entities alone: the texts come out in the same number
    // either way.
    EXPECT_EQ(texts(plot).size(), shown.size());
  }
  // Mode 0 or no text: the hidden entities alone.
  m->setTimOutFlg(0);
  EXPECT_TRUE(texts(displayList(m.get())).empty());
  // The mode goes back to 1 before the text is emptied, so each of the two reasons for drawing no
  // text is tested by itself.
  m->setTimOutFlg(1);
  m->setMarkStr(L"");
  const AcGiDisplayList plain = displayList(m.get());
  EXPECT_TRUE(texts(plain).empty());
  EXPECT_EQ(lines(plain), 1);
}

TEST_F(Watermark, TextGridSpacing) {
  AcdbPxaMark m;
  m.setMarkStr(L"内部资料");
  m.setTxtHeight(2);
  // A small area: one text at its lower corner.
  m.setExtentPoint({7, 8, 0}, {7.5, 8.5, 0});
  const AcGiDisplayList small = displayList(&m);
  const auto one = texts(small);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0]->position, AcGePoint3d(7, 8, 0));
  // The spacing: from the first two texts of a long row.
  m.setExtentPoint({0, 0, 0}, {1000, 0.5, 0});
  const AcGiDisplayList wide = displayList(&m);
  const auto row = texts(wide);
  ASSERT_GE(row.size(), 2u);
  // The spacing is measured from the drawing instead of computed, so the later checks hold in
  // units of s without repeating the formula for it.
  const double s = row[1]->position.x - row[0]->position.x;
  ASSERT_GT(s, 0);
  // 200 spacings by 10: the spacing becomes a fiftieth of the width.
  m.setExtentPoint({0, 0, 0}, {200 * s, 10 * s, 0});
  // At spacing s the width would need 200 columns. With the limit in force the spacing becomes 200
  // s / 50 = 4 s.
  const AcGiDisplayList many = displayList(&m);
  const auto grid = texts(many);
  std::set<double> xs, ys;
  for (const AcGiTextPrimitive* t : grid) xs.insert(t->position.x), ys.insert(t->position.y);
  // Rounding decides whether a text still falls on the right edge, so both 50 and 51 columns are
  // accepted.
  EXPECT_TRUE(xs.size() == 50 || xs.size() == 51) << xs.size();
  // The height of 10 s holds rows at 0, 4 s and 8 s; the next, at 12 s, would lie outside.
  EXPECT_EQ(ys.size(), 3u);
  EXPECT_NEAR(*std::next(xs.begin()) - *xs.begin(), 4 * s, 1e-9 * s);
  // The letters grow with the spacing: their height is a twentieth of it, here 0.2 s, not the 2
  // set above.
  EXPECT_NEAR(grid[0]->height, 4 * s * 0.05, 1e-9 * s);
}

TEST_F(Watermark, RecordsFollowTheirTables) {
  const AcDbObjectId id = protectLine();
  Opened<AcdbPxaMark> m(id, AcDb::kForRead);
  // The version, the link to the info object and ten strings, the password digest being the first
  // of them. After these come two 32-bit numbers, the mode, a flag, two points and a length.
  std::vector<T> expected{T::kUInt16, T::kHardOwnershipId};
  repeat(expected, {T::kString}, 10);
  expected.insert(expected.end(), {T::kUInt32, T::kUInt32, T::kUInt16, T::kBoolean, T::kPoint3d,
                                   T::kPoint3d, T::kDouble});
  EXPECT_EQ(recordItems(*m.get()), expected);
  // A wblock clone files the owner first.
  RecordingDwgFiler base(&drawing.db, AcDb::kWblockCloneFiler),
      all(&drawing.db, AcDb::kWblockCloneFiler);
  // The qualified call writes just the base class part. Its length tells where the watermark's own
  // items begin in the full record.
  m->AcDbEntity::dwgOutFields(&base);
  m->dwgOutFields(&all);
  const auto items = all.itemTypes();
  // Makes sure that both indexes below exist before they are used.
  ASSERT_GT(items.size(), base.itemTypes().size() + 2);
  // The item right after the base part is the version, so the owner is one further on and the link
  // to the info object follows it.
  EXPECT_EQ(items[base.itemTypes().size() + 1], T::kHardPointerId);
  EXPECT_EQ(items[base.itemTypes().size() + 2], T::kHardOwnershipId);

  Opened<AcdbPxaInfo> info(m->subEntId(), AcDb::kForRead);
  for (AcDb::FilerType type : {AcDb::kFileFiler, AcDb::kWblockCloneFiler}) {
    RecordingDwgFiler plain(&drawing.db, type), whole(&drawing.db, type);
    info->AcDbObject::dwgOutFields(&plain);
    info->dwgOutFields(&whole);
    const std::vector<T> items = whole.itemTypes();
    const std::vector<T> own(items.begin() + static_cast<long>(plain.itemTypes().size()),
                             items.end());
    // The info object files no version of its own: in a drawing file it writes the link to the
    // block alone, and for a wblock clone the owner goes before it.
    const std::vector<T> expected = type == AcDb::kFileFiler
                                        ? std::vector<T>{T::kHardOwnershipId}
                                        : std::vector<T>{T::kHardPointerId, T::kHardOwnershipId};
    EXPECT_EQ(own, expected);
  }
}

// DXF carries the watermark's marker and version only, and none of the hidden entities.
TEST_F(Watermark, DxfHoldsNoProtectedData) {
  // Odd numbers with an exact binary value: they are unlikely to turn up elsewhere in the text,
  // and rounding cannot change how they are printed.
  auto* circle = new AcDbCircle({777.125, 333.5, 0}, AcGeVector3d::kZAxis, 8.375);
  drafting_sample::protect(drawing.db, {circle}, L"内部资料", L"pw");
  const std::string dxf = dxfOf(drawing.db);
  // The group 0 straight after the version starts the next item, so this one match also shows that
  // the watermark's section holds nothing more.
  EXPECT_NE(dxf.find("100\nAcdbPxaMark\n 70\n1\n  0\n"), std::string::npos);
  EXPECT_EQ(dxf.find("777.125"), std::string::npos);
  EXPECT_EQ(dxf.find("8.375"), std::string::npos);
  EXPECT_EQ(dxf.find("内部资料"), std::string::npos);
  // Read back, the watermark takes its common properties as filed, though it refuses edits.
  Drawing back;
  const auto ids = readDxfInto(back, dxf);
  ASSERT_EQ(ids.size(), 1u);
  Opened<AcdbPxaMark> read(ids[0], AcDb::kForRead);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->layerName(), L"0");
}

// A whole-drawing WBLOCK leaves the watermark and its hidden entities behind, as COPY and DXF do;
// the drawing keeps them, and the copy keeps everything else.
TEST_F(Watermark, WblockOfTheWholeDrawingLeavesTheProtectedDataBehind) {
  auto* circle = new AcDbCircle({777.125, 333.5, 0}, AcGeVector3d::kZAxis, 8.375);
  const AcDbObjectId mark = drafting_sample::protect(drawing.db, {circle}, L"内部资料", L"pw");
  // An ordinary line beside the watermark shows that the copy drops the protected part and still
  // keeps the rest.
  drawing.add(new AcDbLine({0, 0, 0}, {10, 0, 0}));
  AcDbDatabase* made = nullptr;
  ASSERT_EQ(drawing.db.wblock(made), Acad::eOk);
  // wblock hands a new database to the caller, who has to delete it.
  std::unique_ptr<AcDbDatabase> copy(made);
  const auto copied = drawing.entityIds(*copy);
  ASSERT_EQ(copied.size(), 1u);
  EXPECT_TRUE(Opened<AcDbLine>(copied[0], AcDb::kForRead));
  std::vector<unsigned char> bytes;
  std::wstring error;
  ASSERT_EQ(AcDbDrawingFileWriter(copy.get()).encode(bytes, error), Acad::eOk);
  const std::string filed(bytes.begin(), bytes.end());
  double x = 777.125;
  // Numbers are filed in binary, so the search is for the eight bytes of the circle's centre x as
  // they lie in memory, not for digits.
  EXPECT_EQ(filed.find(std::string(reinterpret_cast<const char*>(&x), sizeof x)),
            std::string::npos);
  for (const char* name : {"AcdbPxaMark", "AcdbPxaInfo"}) {
    std::string wide;
    // Builds the two-byte form of the name by putting a zero after each letter, since a class name
    // may be filed in one-byte or two-byte characters.
    for (const char* c = name; *c; ++c) wide += std::string{*c, '\0'};
    EXPECT_EQ(filed.find(name), std::string::npos) << name;
    EXPECT_EQ(filed.find(wide), std::string::npos) << name;
  }
  EXPECT_FALSE(mark.isErased());
  EXPECT_EQ(hiddenCount(mark), 1);
  // The watermark and the line; the hidden circle is in its own block and is not counted here.
  EXPECT_EQ(drawing.entityIds(drawing.db).size(), 2u);
}

}  // namespace
