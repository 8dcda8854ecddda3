/*
 * Tests that a street block survives being filed, in memory, in a drawing file and in DXF, and
 * that records it can't read are refused. The memory tests write into a recording filer, often a
 * record made by hand, and read it back into a new street block. The file tests save a drawing and
 * load it into another database, once with the host program moving everything in between. Most of
 * the checks on complete data start from fullBlock, whose distinct values make exchanged fields
 * show.
 */
#include <cstdlib>
#include <fstream>

#include "host/db/filer/bufferfiler.h"
#include "plandb/entities/notify/notify.h"
#include "plandb/entities/street_block/tests/street_block_fixture.h"
#include "plandb/helpers/filing/string_filer.h"

namespace {

using namespace street_block_test;
using drafting_test::readRecord;
using drafting_test::recordItems;
using drafting_test::repeat;
using T = AcDbDwgItemType;

// A street block with every filed field away from its default.
std::unique_ptr<AcdbPxaMLand> fullBlock(Drawing& drawing) {
  auto block = blockOver(drawing, {{50, 20, 2.0}, {60, 50, 1.0}});
  // The bulge sits on the second point only, so a shift between points and bulges would show.
  block->setOutpts(points({{0, 0}, {110, 0}, {110, 50}, {0, 50}}), AcGeDoubleArray{0, 0.5, 0, 0});
  block->setLandColor(0xC2102030);
  block->setLandIndex(CString(L"JQ-01"));
  block->setLandCode(CString(L"r2"));
  block->setHtchPatnm(CString(L"ANSI31"));
  // Rises by 1.25 before each call, so the setters get 1.75, 3.0, 4.25 and so on up to 16.75 for
  // the block scale. No two fields share a value, and a swap of neighbours can't go unnoticed.
  double v = 0.5;
  for (auto setter :
       {&AcdbPxaMLand::setMinCaseRate, &AcdbPxaMLand::setMaxCaseRate, &AcdbPxaMLand::setMinBudRate,
        &AcdbPxaMLand::setMaxBudRate, &AcdbPxaMLand::setMinGrenRate, &AcdbPxaMLand::setMaxGrenRate,
        &AcdbPxaMLand::setMinZBudArea, &AcdbPxaMLand::setMaxZBudArea, &AcdbPxaMLand::setMinRBudArea,
        &AcdbPxaMLand::setMaxRBudArea, &AcdbPxaMLand::setPatScale, &AcdbPxaMLand::setPatAngle,
        &AcdbPxaMLand::setBlockScale})
    ((*block).*setter)(v += 1.25);
  block->setMinBudHeight(24);
  block->setMaxBudHeight(50);
  block->setRgixBlockId(addIndexBlock(drawing));
  block->setViewpatflg(1);
  block->setViewrgixflg(1);
  block->setRgixpt(AcGePoint3d(5, 6, 7));
  return block;
}

TEST(StreetBlockFiling, ItemSequenceOfTheRecord) {
  Drawing drawing;
  auto block = fullBlock(drawing);
  // The version, the number of members with their two ids, and the number of outline points. The
  // points follow, each with its bulge, and then the plain fields in table order; a field added or
  // moved in that table has to be matched here.
  std::vector<T> want = {T::kUInt16, T::kUInt32, T::kHardPointerId, T::kHardPointerId, T::kUInt32};
  repeat(want, {T::kPoint2d, T::kDouble}, 4);
  repeat(want, {T::kHardPointerId}, 1);
  repeat(want, {T::kString}, 3);
  repeat(want, {T::kUInt32}, 1);
  repeat(want, {T::kDouble}, 10);
  repeat(want, {T::kUInt16}, 2);
  repeat(want, {T::kDouble}, 3);
  repeat(want, {T::kBoolean}, 4);
  repeat(want, {T::kPoint3d}, 1);
  EXPECT_EQ(recordItems(*block), want);
}

TEST(StreetBlockFiling, RoundTripKeepsEveryFieldAndDropsErasedMembers) {
  Drawing drawing;
  auto block = fullBlock(drawing);
  AcDbObjectIdArray ids;
  block->landIds(ids);
  {
    // Erased and closed before the street block is written, so its list still names a parcel that
    // is gone.
    Opened<AcdbPxaLand> gone(ids[0], AcDb::kForWrite);
    gone->erase();
  }
  RecordingDwgFiler written(&drawing.db, AcDb::kCopyFiler);
  ASSERT_EQ(block->dwgOutFields(&written), Acad::eOk);
  Acad::ErrorStatus es;
  auto copy = readRecord<AcdbPxaMLand>(written, es);
  ASSERT_EQ(es, Acad::eOk);
  AcDbObjectIdArray kept;
  copy->landIds(kept);
  EXPECT_EQ(kept, AcDbObjectIdArray{ids[1]});
  // Written again, the copy files what the original files without the erased member.
  block->setLandIds(kept);
  RecordingDwgFiler original(&drawing.db, AcDb::kCopyFiler), again(&drawing.db, AcDb::kCopyFiler);
  block->dwgOutFields(&original);
  copy->dwgOutFields(&again);
  // Comparing the bytes covers every filed field at once, without a getter for each.
  EXPECT_EQ(again.bytes(), original.bytes());
  EXPECT_EQ(copy->rgixBlockId(), block->rgixBlockId());
}

TEST(StreetBlockFiling, NewerVersionAnswers301AndVersionZeroReadsNothing) {
  // One below and one above the current version: 0 succeeds without reading data, 2 is refused.
  for (Adesk::UInt16 version : {0, 2}) {
    RecordingDwgFiler written;
    drafting_test::startRecord<AcdbPxaMLand>(written, version);
    written.writeUInt32(7);  // would be data of the newer record
    Acad::ErrorStatus es;
    auto copy = readRecord<AcdbPxaMLand>(written, es);
    EXPECT_EQ(static_cast<int>(es), version == 2 ? 301 : 0) << version;
    // Starts at 0, so that the 1.0 expected below must come from the street block: it is the
    // default, untouched by the 7 in the record.
    double scale = 0;
    copy->patScale(scale);
    EXPECT_EQ(scale, 1.0);
  }
}

// Counts that run past the data: the record is refused, nothing past its end is read.
TEST(StreetBlockFiling, DamagedCountsAreRefused) {
  struct Case {
    const char* what;
    Adesk::UInt32 ids, points;
  };
  // The first record promises a million ids and holds none; the second promises the largest
  // possible number of points and holds one.
  for (const Case& c : {Case{"members", 1000000, 0}, Case{"outline", 0, 0xFFFFFFFF}}) {
    RecordingDwgFiler written;
    drafting_test::startRecord<AcdbPxaMLand>(written, 1);
    written.writeUInt32(c.ids);
    // The outline's count is only reached after an empty member list, so the point data is written
    // for the second case alone.
    if (c.ids == 0) {
      written.writeUInt32(c.points);
      written.writePoint2d({1, 2});
      written.writeDouble(0);
    }
    Acad::ErrorStatus es;
    auto copy = readRecord<AcdbPxaMLand>(written, es);
    EXPECT_NE(es, Acad::eOk) << c.what;
  }
}

// The drawing file through the host program: parcels, a street block and a reactor on a hatch
// are opened, moved, saved and opened again with every field intact.
TEST(StreetBlockFiling, DrawingFileRoundTripThroughTheHostProgram) {
  drafting_test::TempFolder folder;
  const std::wstring first = folder.file("blocks.dwg"), second = folder.file("blocks2.dwg");
  // An object id holds for one database only. The handle is saved with the drawing, so it can find
  // the reactor again after loading.
  AcDbHandle reactorHandle;
  {
    // The drawing is saved and gone before the host program opens the file.
    Drawing drawing;
    drawing.add(fullBlock(drawing).release());
    auto* reactor = new AcDbPxaNotify;
    AcDbObjectId reactorId;
    ASSERT_EQ(drawing.db.addAcDbObject(reactorId, reactor), Acad::eOk);
    reactorHandle = reactor->handle();
    // The new object is still open after being added, so it is closed before saving.
    reactor->close();
    ASSERT_EQ(drawing.db.saveAs(first.c_str()), Acad::eOk);
  }
  const std::string script = std::string(std::filesystem::path(first).parent_path() / "s.scr");
  {
    std::ofstream out(script);
    // FILEDIA 0 makes OPEN and SAVEAS take their names from the script and not from a dialog. The
    // empty line after ALL ends the selection, and the move goes 5 to the right.
    out << "FILEDIA\n0\nOPEN\n"
        << std::filesystem::path(first).string() << "\nMOVE\nALL\n\n0,0\n5,0\nSAVEAS\n"
        << std::filesystem::path(second).string() << "\n";
  }
  // The registry file lies in the temporary folder beside the script, so the run leaves no
  // settings behind. Input comes from /dev/null, so the host can't wait for a key.
  const std::string command = "PXA_REGISTRY=" + script + ".reg " + std::string(PXA_BINARY_DIR) +
                              "/bin/cadhost -l plandb -s " + script + " >/dev/null 2>&1 </dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);

  Drawing reference;
  // Built by the same function in a second drawing, to supply the expected values without
  // repeating them.
  auto expected = fullBlock(reference);
  // Made without default contents, as readDwgFile fills the database from the file.
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(second.c_str()), Acad::eOk);
  AcDbObjectId reactorId;
  ASSERT_EQ(loaded.getAcDbObjectId(reactorId, false, reactorHandle), Acad::eOk);
  EXPECT_TRUE(Opened<AcDbPxaNotify>(reactorId, AcDb::kForRead));
  Opened<AcDbBlockTableRecord> space(loaded.modelSpaceId(), AcDb::kForRead);
  bool found = false;
  for (AcDbObjectId id : space->entityIds()) {
    Opened<AcdbPxaMLand> block(id, AcDb::kForRead);
    // The member parcels are in model space too; opening them as a street block fails and they are
    // passed over.
    if (!block) continue;
    found = true;
    AcGePoint2dArray pts;
    AcGeDoubleArray bulges;
    block->outpts(pts, bulges);
    EXPECT_EQ(pts[0], AcGePoint2d(5, 0));  // moved by the host's MOVE
    EXPECT_EQ(bulges, (AcGeDoubleArray{0, 0.5, 0, 0}));
    AcGePoint3d at;
    block->rgixpt(at);
    // Only x moved, from 5 to 10, which shows that the index block point went along with the
    // outline and kept its height.
    EXPECT_EQ(at, AcGePoint3d(10, 6, 7));
    CString index, code, pattern;
    block->landIndex(index);
    block->landCode(code);
    block->htchPatnm(pattern);
    EXPECT_EQ(index, L"JQ-01");
    EXPECT_EQ(code, L"r2");
    EXPECT_EQ(pattern, L"ANSI31");
    double maxRes = 0, blockScale = 0;
    Adesk::UInt32 colour = 0;
    Adesk::UInt16 high = 0;
    block->maxRBudArea(maxRes);
    block->blockScale(blockScale);
    block->landColor(colour);
    block->maxBudHeight(high);
    double wantRes = 0, wantScale = 0;
    expected->maxRBudArea(wantRes);
    expected->blockScale(wantScale);
    EXPECT_EQ(maxRes, wantRes);
    EXPECT_EQ(blockScale, wantScale);
    EXPECT_EQ(colour, 0xC2102030u);
    EXPECT_EQ(high, 50);
    EXPECT_FALSE(block->rgixBlockId().isNull());
    AcGeDoubleArray figures;
    block->M_GetValubyLandIds(figures);  // both members came back
    // Areas of 1000 and 3000 with floor areas of 2000 and 3000. With either member lost the ratio
    // would be 2.0 or 1.0 instead of 1.25.
    EXPECT_DOUBLE_EQ(figures[0], 5000.0 / 4000.0);
  }
  // Without this the test would pass on a file in which no street block was found.
  EXPECT_TRUE(found);
}

}  // namespace

namespace {

using namespace street_block_test;

// A street block filed as a newer release would file it.
class NewerBlock : public AcdbPxaMLand {
 public:
  // The class declares no runtime class of its own, so it is filed as an ordinary street block.
  // Version 2 comes right after the base data, where dwgInFields looks for it.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    AcDbEntity::dwgOutFields(filer);
    filer->writeUInt16(2);
    filer->writeString(L"a field of the newer record");
    return filer->filerStatus();
  }
};

TEST(StreetBlockFiling, VersionTwoIsKeptAsAProxy) {
  drafting_test::TempFolder folder;
  const std::wstring file = folder.file("newer.dwg");
  {
    Drawing drawing;
    drawing.add(new NewerBlock);
    ASSERT_EQ(drawing.db.saveAs(file.c_str()), Acad::eOk);
  }
  // Serves only for its entityIds helper; the file is read into the other database.
  Drawing drawing;
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(file.c_str()), Acad::eOk);
  const std::vector<AcDbObjectId> ids = drawing.entityIds(loaded);
  ASSERT_EQ(ids.size(), 1u);
  // Opened as a plain entity, because a proxy is no longer a street block.
  Opened<AcDbEntity> kept(ids[0], AcDb::kForRead);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->isAProxy());
}

// DXF carries the marker and the version, which alone give a street block with default data, then
// the whole record, which gives its data back; a newer version is refused.
TEST(StreetBlockFiling, DxfRecordCarriesTheMarkerAndVersionThenTheWholeRecord) {
  std::string text;
  {
    Drawing drawing;
    auto block = blockOver(drawing, {});
    block->setLandIndex(CString(L"JQ-07"));
    // The colour belongs to the base class's data, so it must come back even where the whole
    // record is taken out.
    block->setColorIndex(3);
    drawing.add(block.release());
    text = drafting_test::dxfOf(drawing.db);
  }
  // The marker, then group 70, a 16-bit integer, holding version 1.
  const std::string record = "AcdbPxaMLand\n 70\n1\n";
  const std::size_t at = text.find(record);
  ASSERT_NE(at, std::string::npos);
  // Compares the 17 characters right after the version, so nothing may stand between it and the
  // whole record.
  EXPECT_EQ(text.compare(at + record.size(), 17, "100\nPxaMLandData\n"), 0);

  // The same text is read twice: without the whole records the land index stays empty, with them
  // it is JQ-07.
  for (const auto& [dxf, read] :
       {std::pair{drafting_test::withoutWholeRecords(text), L""}, std::pair{text, L"JQ-07"}}) {
    Drawing back;
    const std::vector<AcDbObjectId> ids = drafting_test::readDxfInto(back, dxf);
    ASSERT_EQ(ids.size(), 1u);
    Opened<AcdbPxaMLand> block(ids[0], AcDb::kForRead);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->colorIndex(), 3);
    CString index;
    block->landIndex(index);
    EXPECT_EQ(index, CString(read));
  }

  std::string newer = text;
  // Only the version digit differs from the text that was read above without trouble, so the
  // refusal can have no other cause.
  newer.replace(at, record.size(), "AcdbPxaMLand\n 70\n2\n");
  Drawing refused;
  DxfReadReport report;
  // Reading the file as a whole succeeds; the refused street block is only counted in the report,
  // under its DXF name.
  ASSERT_EQ(acdbReadDxf(&refused.db, newer, report), Acad::eOk);
  EXPECT_EQ(report.refused[L"PXAMLAND"], 1);
}

}  // namespace
