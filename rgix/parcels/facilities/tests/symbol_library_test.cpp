// The facility symbol library: its list file read and written, Refresh, the chooser dialog,
// blocks brought in from the library drawing, LandSetShare, and the library that the build ships.
#include "rgix/parcels/facilities/symbol_library.h"

#include <gtest/gtest.h>

#include "host/base/archive.h"
#include "host/base/file.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/extents.h"
#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/parcels/facilities/dialogs/commer.h"
#include "rgix/parcels/facilities/facilities_commands.h"

namespace {

// A vector can be compared as a whole and printed by the test framework when it differs.
std::vector<CString> list(const CStringArray& names) {
  return std::vector<CString>(names.begin(), names.end());
}

// A library drawing whose blocks are small circles, in the order given.
void writeLibrary(const CString& path, std::initializer_list<const wchar_t*> blocks) {
  // The ASSERT lines return from this helper only, so a failure here is recorded but the calling
  // test runs on.
  AcDbDatabase db;
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  Opened<AcDbBlockTable> blockTable(table);
  for (const wchar_t* name : blocks) {
    auto* block = new AcDbBlockTableRecord;
    block->setName(name);
    AcDbObjectId id;
    ASSERT_EQ(blockTable->add(id, block), Acad::eOk);
    // A radius of 4.25 makes the circle 8.5 across, the size the shipped symbols are held to at
    // the end.
    block->appendAcDbEntity(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 4.25));
    block->close();
  }
  // The table was opened for write and is closed before the database is saved.
  blockTable.close();
  ASSERT_EQ(db.saveAs(path), Acad::eOk);
}

// Each test has its own data folder, in which it places a library drawing, a list file, both or
// neither. The helpers read the list file and the chooser's rows back as plain vectors, so order
// and ticks are compared together.
class SymbolLibrary : public RunnerTest {
 protected:
  void SetUp() override {
    landtest::registerLand();
    pxaResetSysVars();
    // The library drawing and written lists go straight to this path, so the folder must exist
    // before either is saved.
    makeFolders(data(L""));
  }
  CString data(const wchar_t* name) const {
    return joinPath(dist.path(), CString(L"data/Code2011/") + name);
  }
  void writeList(const ArchiveBytes& bytes) {
    dist.write((CString(L"data/Code2011/") + rgix::kSymbolList).GetString(), bytes.bytes());
  }
  std::vector<CString> listFile() const {
    CStringArray names;
    // The result is dropped on purpose of comparison by names: a file that is refused simply
    // yields an empty list here.
    rgix::readSymbolList(data(rgix::kSymbolList), names);
    return list(names);
  }
  // The rows of the chooser as "name" or "name*" when ticked, seen before the first action.
  std::vector<CString> rowsOf(rgix::commer& dialog) const {
    std::vector<CString> rows;
    auto* control = static_cast<CListCtrl*>(dialog.GetDlgItem(rgix::commer::kList));
    for (int row = 0; row < control->GetItemCount(); ++row)
      rows.push_back(control->GetItemText(row, 0) + (control->GetCheck(row) ? L"*" : L""));
    return rows;
  }

  TestDist dist;
};

// The list is taken whole or not at all. A count of 3 with one name present gives no names,
// although that one name could be read; school.dat, in contrast, keeps its whole rows.
TEST_F(SymbolLibrary, ListFilesAreReadOnlyWithTheirHeaderAndWholeNames) {
  struct Case {
    const char* what;
    ArchiveBytes bytes;
    std::vector<CString> names;
  };
  // The header must read 500, but may be stored as an 8-bit or a wide string. The last case loses
  // one byte of its only name.
  const Case cases[] = {
      {"good",
       ArchiveBytes().text(L"500").int32(2).text(L"小学").text(L"加油站"),
       {L"小学", L"加油站"}},
      {"8-bit header", ArchiveBytes().ansi("500").int32(1).text(L"小学"), {L"小学"}},
      {"empty list", ArchiveBytes().text(L"500").int32(0), {}},
      {"other header", ArchiveBytes().text(L"501").int32(1).text(L"小学"), {}},
      {"count beyond the bytes", ArchiveBytes().text(L"500").int32(3).text(L"小学"), {}},
      {"name cut short", ArchiveBytes().text(L"500").int32(1).text(L"小学").truncate(1), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeList(c.bytes);
    EXPECT_EQ(listFile(), c.names);
  }
  CStringArray names;
  // An absent file has its own result, which an empty list of names alone could not show.
  EXPECT_TRUE(rgix::readSymbolList(data(L"missing.dat"), names).missing());
}

// Reading back proves that writer and reader agree; the byte comparison also catches a change made
// to both at once, which would break existing files.
TEST_F(SymbolLibrary, WrittenListsReadBackAndMatchTheFormatByteForByte) {
  CStringArray names;
  names.Add(L"小学");
  names.Add(L"P");
  ASSERT_TRUE(rgix::writeSymbolList(data(rgix::kSymbolList), names));
  EXPECT_EQ(listFile(), list(names));
  CFile file(data(rgix::kSymbolList), CFile::modeRead);
  std::vector<BYTE> bytes(size_t(file.GetLength()));
  file.Read(bytes.data(), UINT(bytes.size()));
  // The format is the header 500, a 32-bit count and then the names in the order given.
  EXPECT_EQ(bytes, ArchiveBytes().text(L"500").int32(2).text(L"小学").text(L"P").bytes());
}

// Refresh writes a new file in place of the old one: a reader that had the old list open still
// reads it whole, where a file truncated in place would have lost it.
TEST_F(SymbolLibrary, RefreshReplacesTheListFileWithoutTruncatingTheOldOne) {
  // The name *U1 has the form of an anonymous block, and Refresh leaves it out of the list.
  writeLibrary(data(rgix::kSymbolLibrary), {L"综合医院", L"*U1", L"小学"});
  writeList(ArchiveBytes().text(L"500").int32(1).text(L"旧的"));
  // Opened before the refresh, so this handle stays on the old file while the name passes to the
  // new one.
  CFile before(data(rgix::kSymbolList), CFile::modeRead);
  CStringArray names;
  ASSERT_TRUE(rgix::refreshSymbolList(data(rgix::kSymbolLibrary), data(rgix::kSymbolList), names));
  // The names keep the order of the blocks in the drawing; they are not sorted.
  EXPECT_EQ(list(names), (std::vector<CString>{L"综合医院", L"小学"}));
  EXPECT_EQ(listFile(), list(names));
  CArchive old(&before, CArchive::load);
  CString header, name;
  int count = 0;
  // Read in the order of the format: header, count, then the single name.
  old >> header >> count >> name;
  EXPECT_TRUE(old.ok());
  EXPECT_EQ(name, L"旧的");
}

TEST_F(SymbolLibrary, AnUnreadableLibraryLeavesTheListAndNames) {
  writeList(ArchiveBytes().text(L"500").int32(1).text(L"旧的"));
  CStringArray names;
  names.Add(L"kept");
  // No library was written, so the refresh fails. Neither the caller's names nor the file may be
  // emptied on the way.
  EXPECT_FALSE(rgix::refreshSymbolList(data(rgix::kSymbolLibrary), data(rgix::kSymbolList), names));
  EXPECT_EQ(list(names), std::vector<CString>{L"kept"});
  EXPECT_EQ(listFile(), std::vector<CString>{L"旧的"});
}

// The order on screen depends on how the rows got there: sorted when read at opening, in drawing
// order after Refresh.
TEST_F(SymbolLibrary, ChooserSortsAtOpeningShowsDrawingOrderAfterRefreshAndReturnsTheTicked) {
  writeLibrary(data(rgix::kSymbolLibrary), {L"综合医院", L"加油站", L"小学"});
  writeList(ArchiveBytes().text(L"500").int32(2).text(L"小学").text(L"加油站"));
  std::vector<std::vector<CString>> seen;
  rgix::commer dialog;
  // Names put into the selection before the dialog opens come up ticked.
  dialog.m_selection.Add(L"小学");
  actions.beforeAnswer = [&](size_t line) {
    if (line <= 1) seen.push_back(rowsOf(dialog));
  };
  play({L"click 101", L"rowcheck 236 综合医院 1", L"rowcheck 236 小学 0", L"click ok"});
  EXPECT_EQ(dialog.DoModal(), IDOK) << transcript();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (std::vector<CString>{L"加油站", L"小学*"}));
  // The tick on 小学 outlives the refresh, though the rows were rebuilt with a new one in front.
  EXPECT_EQ(seen[1], (std::vector<CString>{L"综合医院", L"加油站", L"小学*"}));
  // One name was ticked and the other unticked, so the selection is replaced and not added to.
  EXPECT_EQ(list(dialog.m_selection), std::vector<CString>{L"综合医院"});
  // Refresh had already written the file, in the library's order.
  EXPECT_EQ(listFile(), (std::vector<CString>{L"综合医院", L"加油站", L"小学"}));

  // A second chooser reads the refreshed file and sorts it again, so drawing order lasts only as
  // long as the dialog that refreshed.
  rgix::commer again;
  // Replaces the callback that refers to the first dialog.
  actions.beforeAnswer = [&](size_t) { seen.push_back(rowsOf(again)); };
  play({L"click cancel"});
  again.DoModal();
  EXPECT_EQ(seen.back(), (std::vector<CString>{L"加油站", L"小学", L"综合医院"}));
}

TEST_F(SymbolLibrary, AWrongHeaderShowsNothingUntilRefreshAndHelpNamesTheLibrary) {
  writeLibrary(data(rgix::kSymbolLibrary), {L"小学"});
  writeList(ArchiveBytes().text(L"400").int32(1).text(L"小学"));
  std::vector<std::vector<CString>> seen;
  rgix::commer dialog;
  actions.beforeAnswer = [&](size_t line) {
    if (line == 0 || line == 3) seen.push_back(rowsOf(dialog));
  };
  play({L"click 103", L"click ok", L"click 101", L"click cancel"});
  dialog.DoModal();
  EXPECT_EQ(seen, (std::vector<std::vector<CString>>{{}, {L"小学"}}));
  // The transcript gives a message as its title, its text and the answer; the path inside the text
  // must be that of the library in the current data folder.
  const CString help =
      L"message \"帮助信息\" \"   打开“" + data(rgix::kSymbolLibrary) +
      L"”文件，\n添加或修改公共设施图块(注意图块的大小及插入点)，编辑完后保存文件，"
      L"\n然后使用“刷新”命令，配套公共设施列表中的内容会自动更新。\" ok";
  EXPECT_TRUE(shown(help)) << transcript();
}

// The returned ids hold found blocks only, so they can be fewer than the names and their positions
// need not match: 小学 is second in names but first in ids.
TEST_F(SymbolLibrary, LibraryBlocksComeInOnceAndAMissingOneIsLeftOut) {
  TestDrawing drawing;
  writeLibrary(data(rgix::kSymbolLibrary), {L"小学"});
  const CString names[] = {L"医院", L"小学"};
  const AcDbObjectIdArray ids = rgix::symbolBlocks(names);
  ASSERT_EQ(ids.length(), 1);
  {
    // The inner scope closes the block before symbolBlocks is called again.
    Opened<AcDbBlockTableRecord> block(ids[0], AcDb::kForRead);
    EXPECT_EQ(M_GetTableName(block.get()), L"小学");
    // The circle came along, so the block was copied with its content and not just by name.
    EXPECT_EQ(block->entityIds().size(), 1u);
  }
  // With the library now empty, the same id can only come from the drawing.
  writeLibrary(data(rgix::kSymbolLibrary), {});  // the drawing's own block is taken
  const AcDbObjectIdArray again = rgix::symbolBlocks(names);
  ASSERT_EQ(again.length(), 1);
  EXPECT_EQ(again[0], ids[0]);
}

// Two parcels in one drawing, the first with 小学 and the second with nothing, for the command that
// gives all selected parcels one list.
class LandSetShare : public SymbolLibrary {
 protected:
  void SetUp() override {
    // Runs first, because it registers the parcel class and makes the data folder that the lines
    // below need.
    SymbolLibrary::SetUp();
    writeLibrary(data(rgix::kSymbolLibrary), {L"小学", L"综合医院"});
    // 幼托 is in the list but not in the library drawing, so the chooser offers a name that has no
    // block.
    writeList(ArchiveBytes().text(L"500").int32(3).text(L"小学").text(L"综合医院").text(L"幼托"));
    const CString school[] = {L"小学"};
    first = addParcel({rgix::symbolBlocks(school).first()});
    second = addParcel({});
  }
  AcDbObjectId addParcel(std::initializer_list<AcDbObjectId> blocks) {
    auto* land = new AcdbPxaLand;
    landtest::setSquare(*land);
    AcDbObjectIdArray ids;
    for (AcDbObjectId id : blocks) ids.append(id);
    land->setShareIds(ids);
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(land, id));
    // Appending leaves the parcel open; it is closed here so that the command can open it.
    land->close();
    return id;
  }
  static std::vector<CString> facilities(AcDbObjectId parcel) {
    AcDbObjectIdArray ids;
    // The temporary lives until the end of this statement, so the parcel is closed again before
    // its blocks are opened.
    Opened<AcdbPxaLand>(parcel, AcDb::kForRead)->shareIds(ids);
    std::vector<CString> names;
    for (AcDbObjectId id : ids)
      names.push_back(M_GetTableName(Opened<AcDbBlockTableRecord>(id, AcDb::kForRead).get()));
    return names;
  }
  // Within this fixture the name hides the shown that takes a message text.
  static int shown(AcDbObjectId parcel, int theme) {
    // Starts at -1, which neither an on nor an off flag would give, so an unanswered read stands
    // out.
    int flag = -1;
    Opened<AcdbPxaLand>(parcel, AcDb::kForRead)->viewshareflg(theme, flag);
    return flag;
  }

  TestDrawing drawing;
  AcDbObjectId first, second;
};

// The ticks at opening come from the first parcel, and the outcome replaces the lists of both.
TEST_F(LandSetShare, EveryParcelGetsTheChosenListStartingFromTheFirstParcels) {
  struct Case {
    std::vector<const wchar_t*> actions;
    std::vector<CString> facilities;
  };
  // 幼托 is listed but not in the drawing: it is left out.
  for (const Case& c :
       {Case{{L"rowcheck 236 综合医院 1", L"rowcheck 236 幼托 1", L"click ok"},
             {L"小学", L"综合医院"}},
        Case{{L"rowcheck 236 小学 0", L"rowcheck 236 综合医院 0", L"click ok"}, {}}}) {
    // The first answer selects all parcels and the empty one ends the selection.
    ScriptedAnswers answers{L"all", L""};
    for (const wchar_t* line : c.actions) actions.lines.push_back(line);
    rgix::LandSetShare();
    EXPECT_EQ(facilities(first), c.facilities) << transcript();
    EXPECT_EQ(facilities(second), c.facilities);
    // The display flag goes on for the second parcel even when the chosen list is empty.
    EXPECT_EQ(shown(second, 0), 1);
  }
}

TEST_F(LandSetShare, CancelOrNoParcelsChangeNothing) {
  {
    ScriptedAnswers answers{L"all", L""};
    // A box is ticked before the cancel, so there is a change that could wrongly get through.
    play({L"rowcheck 236 综合医院 1", L"click cancel"});
    rgix::LandSetShare();
  }
  {
    // An empty answer at once selects nothing, and no dialog lines are scripted for this run.
    ScriptedAnswers answers{L""};
    rgix::LandSetShare();
  }
  EXPECT_EQ(facilities(first), std::vector<CString>{L"小学"});
  EXPECT_EQ(facilities(second), std::vector<CString>{});
  // The flag too stays off, so neither way out reached the writing of the parcels.
  EXPECT_EQ(shown(second, 0), 0);
}

// The library that the build writes: one symbol per facility type, about 8.5 across and centred
// on its base point, listed in the drawing's order.
TEST(ShippedSymbolLibrary, HoldsOneCentredSymbolPerFacilityType) {
  // Both a set and an order: the list file must hold exactly these names in this sequence.
  const std::vector<CString> types = {L"幼托",
                                      L"小学",
                                      L"九年一贯制学校",
                                      L"初中",
                                      L"完中",
                                      L"高中",
                                      L"综合医院",
                                      L"专科医院",
                                      L"社区卫生服务中心",
                                      L"小型垃圾转运站",
                                      L"中型垃圾转运站",
                                      L"大型垃圾转运站",
                                      L"二级普通消防站",
                                      L"一级普通消防站",
                                      L"特勤消防站",
                                      L"外来机动车公共停车场",
                                      L"市内机动车公共停车场",
                                      L"自行车公共停车场",
                                      L"加油站",
                                      L"加气站",
                                      L"加油加气合建站"};
  for (const wchar_t* folder : {L"Code2011", L"Code1990", L"Village"}) {
    SCOPED_TRACE(wideToUtf8(folder));
    const CString base = joinPath(CString(PXA_SOURCE_DIR "/dist/data"), folder);
    CStringArray listed;
    ASSERT_TRUE(rgix::readSymbolList(joinPath(base, rgix::kSymbolList), listed).complete());
    EXPECT_EQ(list(listed), types);
    // A database that is to be filled by readDwgFile is made without the default drawing content;
    // the second argument keeps it apart from any document.
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(joinPath(base, rgix::kSymbolLibrary)), Acad::eOk);
    for (const CString& type : types) {
      SCOPED_TRACE(wideToUtf8(type.GetString()));
      AcDbBlockTable* table = nullptr;
      ASSERT_EQ(db.getBlockTable(table, AcDb::kForRead), Acad::eOk);
      Opened<AcDbBlockTable> blocks(table);
      AcDbObjectId id;
      ASSERT_EQ(blocks->getAt(type, id), Acad::eOk);
      // The id is all that is needed from here on, so the table is closed before the block is
      // opened.
      blocks.close();
      Opened<AcDbBlockTableRecord> block(id, AcDb::kForRead);
      AcDbExtents extents;
      for (AcDbObjectId part : block->entityIds()) {
        AcDbExtents one;
        // A part that cannot give its extents is skipped, and the rest are joined into one box for
        // the symbol.
        if (Opened<AcDbEntity>(part, AcDb::kForRead)->getGeomExtents(one) == Acad::eOk)
          extents.addExt(one);
      }
      EXPECT_NEAR(extents.maxPoint().x - extents.minPoint().x, 8.5, 0.01);
      EXPECT_NEAR(extents.maxPoint().y - extents.minPoint().y, 8.5, 0.01);
      // Opposite edges of a centred box cancel out: 4.25 + (-4.25) = 0. A symbol moved by 1 would
      // give 2.
      EXPECT_NEAR(extents.maxPoint().x + extents.minPoint().x, 0, 0.01);
      EXPECT_NEAR(extents.maxPoint().y + extents.minPoint().y, 0, 0.01);
    }
  }
}

}  // namespace
