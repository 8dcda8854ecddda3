// The master drawing attached and linked (insxref), bound (XrefToBlk), and sheet frames placed
// at the sheet scale (insTuze).
#include <cstdlib>
#include <gtest/gtest.h>

#include "host/db/xref.h"
#include "host/ed/ssgeometry.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "rgix/sheets/master_reference/master_reference_commands.h"
#include "rgix/sheets/master_reference/tests/xref_fixture.h"
#include "rgix/sheets/sheet_tools/explode_to_layer.h"
#include "rgix/sheets/sheet_tools/sheet_tools_memory.h"

namespace {

using sheettest::entitiesOf;

// Makes a drawing the working one for a scope.
class TestDrawingScope {
 public:
  // The member initializer runs before the body, so the earlier working database is stored before
  // it is replaced.
  explicit TestDrawingScope(AcDbDatabase& db)
      : previous_(acdbHostApplicationServices()->workingDatabase()) {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
  // A guard must end before the database it was given does, so declare it after that database, as
  // the frame-drawing test does.
  ~TestDrawingScope() { acdbHostApplicationServices()->setWorkingDatabase(previous_); }

 private:
  AcDbDatabase* previous_;
};

class MasterDrawing : public xreftest::XrefTest {
 protected:
  // Reads the block table anew on every call. The block carries the master drawing's file name
  // without the extension, so it changes with the path set up in the fixture.
  AcDbObjectId xrefBlock() {
    Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForRead);
    AcDbObjectId id;
    table->getAt(L"总图底板", id);
    return id;
  }
};

TEST_F(MasterDrawing, insxrefLinksOnlyAReferenceItAttached) {
  sheettest::addRectangle(0, 0, 10, 10);  // a last entity before any attach
  {
    // The path points into the data folder, but no file of that name is written there, so the
    // attach has to fail.
    ScriptedAnswers answers{joinPath(dist.path(), L"missing.dwg").GetString()};
    CapturedOutput out;
    rgix::insxref();
    EXPECT_NE(out.text().find(L"\n创建外部参照块失败!"), std::wstring::npos) << out.text();
    EXPECT_EQ(out.text().find(L"成功"), std::wstring::npos);
  }
  // The rectangle drawn above is the drawing's last entity. Had the command linked whatever came
  // last without checking the attach, its handle would stand here.
  EXPECT_TRUE(xrecord(L"TuzeXref").IsEmpty());
  {
    ScriptedAnswers answers{master.GetString()};
    CapturedOutput out;
    rgix::insxref();
    EXPECT_NE(out.text().find(L"\n成功创建外部参照块!"), std::wstring::npos) << out.text();
  }
  const std::vector<AcDbObjectId> references = entitiesOf<AcDbBlockReference>();
  ASSERT_EQ(references.size(), 1u);
  // The link is the reference's handle as text, not the block's name or its object id.
  EXPECT_EQ(xrecord(L"TuzeXref"), CString(references[0].handle().text().c_str()));
  EXPECT_NE(acdbXrefDatabase(xrefBlock()), nullptr);
  resbuf frame;
  acedGetVar(L"XCLIPFRAME", &frame);
  EXPECT_EQ(frame.resval.rint, 1);
}

TEST_F(MasterDrawing, XrefToBlkBindsOnlyAfterYes) {
  {
    ScriptedAnswers answers{master.GetString()};
    rgix::insxref();
  }
  // The refusal comes first because binding cannot be repeated on the same block: both rounds use
  // the one reference attached above.
  for (const wchar_t* answer : {L"click no", L"click yes"}) {
    play({answer});
    CapturedOutput out;
    rgix::XrefToBlk();
    Opened<AcDbBlockTableRecord> record(xrefBlock(), AcDb::kForRead);
    // The CString makes this a comparison of text; comparing the two pointers would depend on
    // where the literals are stored.
    const bool yes = CString(answer) == L"click yes";
    EXPECT_EQ(acdbIsXref(record.get()), !yes) << answer;
    EXPECT_EQ(out.text().find(L"\n转换完成!") != std::wstring::npos, yes) << answer;
    if (yes) {
      // The fixture writes the master without a map window, so its single line is all the bound
      // block may hold.
      EXPECT_EQ(record->entityIds().size(), 1u);
    }
  }
  EXPECT_NE(transcript().find("真的要把所有外部参照块转为普通图块吗?"), std::string::npos)
      << transcript();
}

// The master drawing's reference does not explode (it is bound instead): it stays in place.
TEST_F(MasterDrawing, AReferenceThatDoesNotExplodeStaysInPlace) {
  {
    ScriptedAnswers answers{master.GetString()};
    rgix::insxref();
  }
  const AcDbObjectId reference = entitiesOf<AcDbBlockReference>().at(0);
  ads_name name;
  ASSERT_EQ(acdbGetAdsName(name, reference), Acad::eOk);
  EXPECT_EQ(rgix::M_ExplodeToLayer(name, L"TK"), 0);
  EXPECT_FALSE(reference.isErased());
  // Only lines lying directly in model space are counted, so the master's own line would show up
  // here if the reference had been exploded.
  EXPECT_TRUE(lines().empty());
}

TEST_F(MasterDrawing, insTuzeInsertsTheFrameAtTheSheetScale) {
  struct Case {
    const wchar_t* stored;  // TuzeScale before, "" for none
    std::initializer_list<std::wstring> answers;
    const wchar_t* prompt;
    double start, end;  // the frame's line after placing
    const wchar_t* scale;
  };
  // The planning frame's line is 40 long at 1:1000, so its length is 40 * scale / 1000: 500 gives
  // 20 and 2000 gives 80. In the first case the insertion at x = 100 moves it to 100..140. In the
  // last case 0 and -5 are refused before 2000 is taken.
  const Case cases[] = {
      {L"", {L"", L"100,50"}, L"<1000>:", 100, 140, L"1000"},
      {L"500", {L"", L"0,0"}, L"<500>:", 0, 20, L"500"},
      {L"", {L"0", L"-5", L"2000", L"0,0"}, L"<1000>:", 0, 80, L"2000"},
  };
  for (const Case& c : cases) {
    // A new drawing for each case keeps the stored scale and the placed line of one case out of
    // the next.
    TestDrawing fresh;
    if (*c.stored) M_SetXrecord(L"TuzeScale", c.stored);
    ScriptedAnswers answers(c.answers);
    CapturedOutput out;
    rgix::insTuze();
    EXPECT_NE(out.text().find(c.prompt), std::wstring::npos) << out.text();
    ASSERT_EQ(lines().size(), 1u) << c.prompt;
    EXPECT_DOUBLE_EQ(lines()[0].first, c.start);
    EXPECT_DOUBLE_EQ(lines()[0].second, c.end);
    EXPECT_EQ(xrecord(L"TuzeScale"), c.scale);
    // No reference may remain, since the frame ends as loose entities on the frame layer.
    EXPECT_TRUE(entitiesOf<AcDbBlockReference>().empty());
    Opened<AcDbLine> line(entitiesOf<AcDbLine>()[0], AcDb::kForRead);
    EXPECT_EQ(M_GetEntLayer(line.get()), M_GetLayerText(L"TX-TUZ", 0));
  }
}

TEST_F(MasterDrawing, TheFrameKindChosenWithPSticksAndACancelLeavesNothing) {
  {
    ScriptedAnswers answers{L"P", L"0", L"", L"0,0"};
    rgix::insTuze();
  }
  {
    // No P is given this time, so the second line is 60 long only if the choice made in the first
    // run was kept.
    ScriptedAnswers answers{L"", L"0,100"};
    rgix::insTuze();
  }
  ASSERT_EQ(lines().size(), 2u);
  for (const auto& [start, end] : lines()) EXPECT_DOUBLE_EQ(end - start, 60);  // 现状
  const AcGePoint2dArray& window = rgix::sheetToolsMemory().clipWindow;
  ASSERT_EQ(window.length(), 4);
  // The window's corner at (10, 10) in the frame drawing moves with the insertion point (0, 100),
  // so the remembered window belongs to the second frame and not the first.
  EXPECT_EQ(window[0], AcGePoint2d(10, 110));
  {
    // The scale is accepted and the cancel comes at the insertion point.
    ScriptedAnswers answers{L"", L"*cancel*"};
    rgix::insTuze();
  }
  EXPECT_EQ(lines().size(), 2u);
  EXPECT_TRUE(entitiesOf<AcDbBlockReference>().empty());
}

// The frame drawings of every data folder mark one map window of 265 x 252 at 1:1000.
TEST(FrameDrawings, EachHoldsOneMapWindowOf265By252) {
  const char* dist = std::getenv("PXA_DIST");
  if (!dist) GTEST_SKIP() << "PXA_DIST names no installation folder";
  for (const wchar_t* folder : {L"Code2011", L"Code1990", L"Village"}) {
    for (const wchar_t* frame : {L"图则-现状.dwg", L"图则-规划.dwg"}) {
      const CString path = joinPath(joinPath(CString(dist), CString(L"data/") + folder), frame);
      // The database is created without default contents because readDwgFile fills an empty one.
      AcDbDatabase db(false, true);
      ASSERT_EQ(db.readDwgFile(path), Acad::eOk) << path.GetString();
      // Declared after the database, so the previous working database is back before this one is
      // destroyed.
      TestDrawingScope working(db);
      int windows = 0;
      for (AcDbObjectId id : entitiesOf<AcDbPolyline>(db.modelSpaceId())) {
        // Unmarked polylines are passed over; the count below then fails for a drawing with no
        // window as well as for one with two.
        if (sheettest::xdataOf(id, L"TUZE") != L"1") continue;
        ++windows;
        Opened<AcDbPolyline> window(id, AcDb::kForRead);
        AcDbExtents box;
        window->getGeomExtents(box);
        EXPECT_DOUBLE_EQ(box.maxPoint().x - box.minPoint().x, 265) << path.GetString();
        EXPECT_DOUBLE_EQ(box.maxPoint().y - box.minPoint().y, 252) << path.GetString();
      }
      EXPECT_EQ(windows, 1) << path.GetString();
    }
  }
}

}  // namespace
