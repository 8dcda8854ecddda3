/*
 * Checks that a parcel keeps its data when it is filed as a DWG item stream, as a drawing file
 * that passes through the host program, and as DXF text. Most tests write a parcel into a
 * recording filer in memory and feed the recorded items to a second parcel's dwgInFields, then
 * compare getters or bytes. Records of other versions are built by hand, and these must start with
 * the base entity's items, which are read before the parcel's version number. The order of the
 * items is the format itself, so writer, reader and these lists have to change together.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include <unistd.h>

#include "host/db/blocktable.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/opened.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/filing/string_filer.h"

namespace {

using namespace landtest;
using T = AcDbDwgItemType;
namespace fs = std::filesystem;

// The items a bare entity writes before the parcel's own.
std::size_t entityItemCount() {
  AcdbPxaLand land;
  RecordingDwgFiler filer;
  // The qualified call runs the base class's part alone. Counting its items here saves the tests
  // from fixing a number that belongs to the host library.
  land.AcDbEntity::dwgOutFields(&filer);
  return filer.itemTypes().size();
}

// Writes the whole entity and cuts off the base part, so the first item returned is the parcel's
// version number. The cut fits as long as the given parcel writes as many base items as a newly
// made one.
std::vector<T> parcelItems(const AcdbPxaLand& land) {
  RecordingDwgFiler filer;
  EXPECT_EQ(land.dwgOutFields(&filer), Acad::eOk);
  std::vector<T> all = filer.itemTypes();
  return {all.begin() + static_cast<long>(entityItemCount()), all.end()};
}

// Repeats the group as a whole: {kPoint2d, kDouble} taken 4 times alternates points and doubles,
// it does not give four points and then four doubles.
void append(std::vector<T>& items, std::initializer_list<T> more, int times = 1) {
  for (int i = 0; i < times; ++i) items.insert(items.end(), more);
}

TEST(LandFiling, ItemSequenceOfTheCurrentRecord) {
  AcDbDatabase db;
  AcdbPxaLand land;
  setSquare(land);
  land.addInpts(rectangle(10, 10, 20, 20), zeros(4));
  land.setShareIds(AcDbObjectIdArray{db.modelSpaceId()});
  land.setZareapts(rectangle(-1, -1, 101, 101), zeros(4));

  // The version comes first, then the count of share blocks with the one id set above, then the
  // count of the gross area's vertices. Each list in the record is preceded by its count.
  std::vector<T> want = {T::kUInt16, T::kUInt32, T::kHardPointerId, T::kUInt32};
  append(want, {T::kPoint2d, T::kDouble}, 4);
  append(want, {T::kUInt32});
  // The outline's vertices carry two doubles each, the bulge and the setback, while the gross
  // area's above carry the bulge alone.
  append(want, {T::kPoint2d, T::kDouble, T::kDouble}, 4);
  append(want, {T::kUInt32});
  append(want, {T::kPoint2d}, 4);
  append(want, {T::kUInt32});
  append(want, {T::kDouble}, 4);
  append(want, {T::kUInt32});
  // One hole of four vertices takes five numbers: the group's size 4, then its four vertex
  // indices.
  append(want, {T::kUInt16}, 5);
  append(want, {T::kUInt32});
  // One group for each of the 23 themes, numbered 0 to 22: a 32-bit colour, then six switches of a
  // byte each.
  append(want, {T::kUInt32, T::kUInt8, T::kUInt8, T::kUInt8, T::kUInt8, T::kUInt8, T::kUInt8}, 23);
  // From here on the record has a fixed length without counts. A field added, dropped or moved
  // shifts all that follows, and a reader that expects the old order would take the wrong items.
  append(want, {T::kString}, 14);
  append(want, {T::kUInt16}, 5);
  append(want, {T::kDouble}, 29);
  append(want, {T::kBoolean}, 9);
  append(want, {T::kPoint3d}, 10);
  append(want, {T::kHardPointerId}, 6);
  EXPECT_EQ(parcelItems(land), want);
}

// The caller owns the parcel returned. It comes back even when reading fails, so that a test can
// look at what a refused record left in it; the status is passed out only when asked for.
AcdbPxaLand* readBack(const RecordingDwgFiler& written, Acad::ErrorStatus* status = nullptr) {
  auto* copy = new AcdbPxaLand;
  AcDbBufferFiler reader = written.reader();
  Acad::ErrorStatus es = copy->dwgInFields(&reader);
  if (status) *status = es;
  return copy;
}

TEST(LandFiling, RoundTripKeepsEveryFiledField) {
  AcDbDatabase db;
  AcdbPxaLand land;
  setSquare(land);
  // Negative on purpose: the record holds the absolute value, so this is the one setback that
  // reads back changed.
  land.setOffdist(1, -2.5);
  land.addInpts(rectangle(10, 10, 20, 20), zeros(4));
  land.setZareapts(rectangle(-1, -1, 101, 101), zeros(4));
  land.setLandIndex(CString(L"A-01"));
  land.setContrlTxt(CString(L"控制"));
  land.setRemark(CString(L"备注文字"));
  land.setLandType(CString(L"新建"));
  land.setMaxHeight(60);
  land.setClassValue(3);
  land.setLineWidth(0.7);
  land.setPrice(3000);
  land.setViewcirflg(0);
  land.setViewlinklnflg(1);
  land.setRgixmaxpt(AcGePoint3d(5, 6, 0));
  land.setSharept(AcGePoint3d(7, 8, 9));
  land.setTrueColor(5, 0xC2010203);
  land.setViewshareflg(22, 1);
  land.setTextStyId(db.textStyleTableId());
  land.setGasBlockId(db.modelSpaceId());
  land.setViewzareaflg(1);
  land.setExplodeflg(0);

  RecordingDwgFiler written(&db, AcDb::kCopyFiler);
  ASSERT_EQ(land.dwgOutFields(&written), Acad::eOk);
  Acad::ErrorStatus es;
  std::unique_ptr<AcdbPxaLand> copy(readBack(written, &es));
  ASSERT_EQ(es, Acad::eOk);

  RecordingDwgFiler again(&db, AcDb::kCopyFiler);
  copy->dwgOutFields(&again);
  // Only the sizes can match at this point, since the two streams differ in the sign of one
  // setback. The bytes are compared further down, once the original has been given 2.5 as well.
  EXPECT_EQ(again.bytes().size(), written.bytes().size());
  AcGeDoubleArray dists;
  copy->offdists(dists);
  EXPECT_EQ(dists[1], 2.5);  // setback written as its absolute value
  int zarea = 1;
  copy->viewzareaflg(zarea);
  EXPECT_EQ(zarea, 0);  // transient
  // Apart from the absolute setback every item comes back the same.
  land.setOffdist(1, 2.5);
  RecordingDwgFiler original(&db, AcDb::kCopyFiler);
  land.dwgOutFields(&original);
  // This covers just what dwgOutFields writes: a field left out of the record is missing from both
  // streams and they still agree. A new field therefore needs a getter check of its own or a place
  // in the item sequence test.
  EXPECT_EQ(again.bytes(), original.bytes());
  EXPECT_EQ(copy->gasBlockId(), db.modelSpaceId());
}

TEST(LandFiling, MismatchedCountsAreFiledAsEmptyOutlines) {
  AcdbPxaLand land;
  setSquare(land);
  // The outline's record has one count for points, bulges and setbacks together, so lists of
  // unequal length cannot be filed in it. The area read back is 0, and the start value of -1 shows
  // that the getter did set it.
  land.setOffdists(AcGeDoubleArray{1, 1, 1});  // 4 points, 3 setbacks
  RecordingDwgFiler written;
  land.dwgOutFields(&written);
  std::unique_ptr<AcdbPxaLand> copy(readBack(written));
  double area = -1;
  copy->landArea(area);
  EXPECT_EQ(area, 0.0);
}

TEST(LandFiling, NewerVersionAnswers301AndVersionZeroKeepsDefaults) {
  // The current version is 2, so 3 stands for a newer record and 0 for one without data that this
  // reader knows. In both cases the parcel keeps its defaults, here a powerScale of 1.
  for (Adesk::UInt16 version : {0, 3}) {
    AcdbPxaLand entity;
    RecordingDwgFiler written;
    entity.AcDbEntity::dwgOutFields(&written);
    written.writeUInt16(version);
    written.writeUInt32(7);  // would be data of the newer record
    Acad::ErrorStatus es;
    std::unique_ptr<AcdbPxaLand> copy(readBack(written, &es));
    EXPECT_EQ(static_cast<int>(es), version == 3 ? 301 : 0) << version;
    double scale = 0;
    copy->powerScale(scale);
    EXPECT_EQ(scale, 1.0);
  }
}

TEST(LandFiling, ErasedShareBlockIsDroppedAndOthersKeepTheirOrder) {
  AcDbDatabase db;
  AcDbObjectId ids[3];
  {
    Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
    for (int i = 0; i < 3; ++i) {
      auto* record = new AcDbBlockTableRecord;
      record->setName((L"B" + std::to_wstring(i)).c_str());
      table->add(ids[i], record);
      // The table owns the record once it is added, but the record stays open until it is closed
      // here; left open, it could not be opened again below to be erased.
      record->close();
    }
  }
  AcdbPxaLand land;
  // The order is neither ascending nor that of creation, so a result that had been sorted would
  // show.
  land.setShareIds(AcDbObjectIdArray{ids[2], ids[0], ids[1]});
  {
    Opened<AcDbBlockTableRecord> gone(ids[0], AcDb::kForWrite);
    gone->erase();
  }
  RecordingDwgFiler written(&db, AcDb::kCopyFiler);
  land.dwgOutFields(&written);
  std::unique_ptr<AcdbPxaLand> copy(readBack(written));
  AcDbObjectIdArray got;
  copy->shareIds(got);
  EXPECT_EQ(got, (AcDbObjectIdArray{ids[2], ids[1]}));
}

// A damaged hole record: indices beyond the vertices and too few bulges.
TEST(LandFiling, DamagedHoleRecordIsRepairedOnReading) {
  AcdbPxaLand land;
  setSquare(land);
  land.setInpts(points({{10, 10}, {20, 10}, {20, 20}, {10, 20}}), zeros(4));
  // The first group names vertex 9 of only four, and the last announces four indices but has one.
  // Only the middle group, 3 with 1, 2, 3, can be kept.
  land.setInnums(AcGeIntArray{3, 0, 1, 9, 3, 1, 2, 3, 4, 0});  // bad group, good group, cut group
  RecordingDwgFiler written;
  land.dwgOutFields(&written);
  std::unique_ptr<AcdbPxaLand> copy(readBack(written));
  AcGeIntArray nums;
  copy->innums(nums);
  EXPECT_EQ(nums, (AcGeIntArray{3, 1, 2, 3}));
  double area = 0;
  copy->landArea(area);
  // The hole left is the triangle (20, 10), (20, 20), (10, 20) with an area of 50, taken from the
  // square's 10000.
  EXPECT_NEAR(area, 10000 - 50, 1e-9);
}

// A version-1 record built item by item.
TEST(LandFiling, ReadsTheVersionOneRecord) {
  AcdbPxaLand entity;
  RecordingDwgFiler f;
  entity.AcDbEntity::dwgOutFields(&f);
  f.writeUInt16(1);
  f.writeUInt32(3);  // outline
  for (AcGePoint2d p : {AcGePoint2d(0, 0), AcGePoint2d(40, 0), AcGePoint2d(0, 30)}) {
    f.writePoint2d(p);
    f.writeDouble(0);
  }
  // Two lists of points with bulges, each with its own count, which a reader needs in order to
  // step over them to the holes.
  for (int skipped = 0; skipped < 2; ++skipped) {
    f.writeUInt32(1);
    f.writePoint2d({1, 1});
    f.writeDouble(0.5);
  }
  f.writeUInt32(1);
  f.writePoint2d({2, 2});
  f.writeUInt32(2);
  f.writeDouble(1);
  f.writeDouble(2);
  f.writeUInt32(1);
  f.writeUInt16(9);
  // Holes: three vertices, one group.
  f.writeUInt32(3);
  for (AcGePoint2d p : {AcGePoint2d(1, 1), AcGePoint2d(5, 1), AcGePoint2d(1, 5)}) f.writePoint2d(p);
  f.writeUInt32(3);
  for (int i = 0; i < 3; ++i) f.writeDouble(0);
  f.writeUInt32(4);
  for (Adesk::UInt16 n : {3, 0, 1, 2}) f.writeUInt16(n);
  f.writeUInt32(1);  // colours, skipped
  f.writeUInt8(1);
  f.writeDouble(1);
  f.writeDouble(2);
  f.writeUInt32(3);
  // Thirteen strings, where the current record has fourteen. The second comes back as the land
  // code, the seventh as the remark and the twelfth as the hatch pattern; secondCode stays empty.
  for (const wchar_t* s : {L"A1", L"r2", L"居住", L"单位", L"类别", L"规模", L"备注", L"x",
                           L"兼容1", L"兼容2", L"y", L"ANSI31", L"z"})
    M_WriteStr(&f, CString(s));
  for (int i = 0; i < 3; ++i) f.writeHardPointerId(AcDbHardPointerId());
  f.writePoint3d({1, 2, 0});
  // This one point fills two fields: both waterpt and rgixminpt come back as (10, 20, 0).
  f.writePoint3d({10, 20, 0});
  f.writePoint3d({5, 6, 0});
  for (Adesk::UInt16 n : {24, 5, 99}) f.writeUInt16(n);
  // The values run from 0.5 to 10.5, all different, so a reader out of step by one item gets a
  // wrong number. The last of them is expected as backDistW.
  for (int i = 0; i < 11; ++i) f.writeDouble(i + 0.5);
  for (bool b : {true, false, true, false}) f.writeBoolean(b);
  for (double d : {3.5, 1.0, 2.0, 45.0, 9.0, 9.0, 4.0}) f.writeDouble(d);
  for (bool b : {true, false, false, true, true, true, false, true, true, true}) f.writeBoolean(b);

  Acad::ErrorStatus es;
  std::unique_ptr<AcdbPxaLand> land(readBack(f, &es));
  ASSERT_EQ(es, Acad::eOk);
  double area = 0;
  land->landArea(area);
  // The outline is a triangle of 40 by 30 / 2 = 600, the hole one of 4 by 4 / 2 = 8.
  EXPECT_NEAR(area, 600 - 8, 1e-9);
  AcGeDoubleArray dists;
  land->offdists(dists);
  EXPECT_EQ(dists, (AcGeDoubleArray{0, 0, 0}));
  CString code, remark, pattern, second;
  land->landCode(code);
  land->remark(remark);
  land->htchPatnm(pattern);
  land->secondCode(second);
  EXPECT_EQ(code, L"r2");  // read as stored
  EXPECT_EQ(remark, L"备注");
  EXPECT_EQ(pattern, L"ANSI31");
  EXPECT_TRUE(second.IsEmpty());
  Adesk::UInt16 maxHeight = 0, view = 0;
  land->maxHeight(maxHeight);
  land->viewType(view);
  EXPECT_EQ(maxHeight, 24);
  EXPECT_EQ(view, 5);
  double backW = 0, zscale = 0, textHeight = 0;
  land->backDistW(backW);
  land->zaxesScale(zscale);
  land->textHeight(textHeight);
  EXPECT_EQ(backW, 10.5);
  EXPECT_EQ(zscale, 4.0);
  EXPECT_EQ(textHeight, 3.5);
  AcGePoint3d water, minPt, name;
  land->waterpt(water);
  land->rgixminpt(minPt);
  land->namept(name);
  EXPECT_EQ(water, AcGePoint3d(10, 20, 0));
  EXPECT_EQ(minPt, AcGePoint3d(10, 20, 0));
  EXPECT_EQ(name, AcGePoint3d(5, 6, 0));
  // Theme 0 flags from the record: name off, outline off, index block on, fill off, code on.
  int nameFlag = 1, outline = 1, rgix = 0, solid = 1, codeFlag = 0, pat = 0, hole = 0, old = 0;
  land->viewnamtxtflg(0, nameFlag);
  land->viewoutlineflg(0, outline);
  land->viewrgixflg(0, rgix);
  land->viewsolidflg(0, solid);
  land->viewcodflg(0, codeFlag);
  land->viewpatflg(pat);
  land->viewholeflg(hole);
  land->oldflg(old);
  // Each variable starts at the opposite of the value expected, so a getter that left its argument
  // alone would fail the comparison.
  EXPECT_EQ(std::tie(nameFlag, outline, rgix, solid, codeFlag, pat, hole, old),
            std::make_tuple(0, 0, 1, 0, 1, 1, 1, 1));
  int codeTheme2 = 0, circle = 0;
  land->viewcodflg(2, codeTheme2);
  land->viewcirflg(circle);
  EXPECT_EQ(codeTheme2, 1);
  EXPECT_EQ(circle, 1);
}

// Parcels in a drawing file: saved here, opened by the host program with the enabler loaded,
// moved there and saved again, then read back with every field intact.
TEST(LandFiling, DrawingFileRoundTripThroughTheHostProgram) {
  registerLand();
  // The process id in the name keeps test runs that overlap from sharing files.
  const fs::path dir = fs::temp_directory_path() / ("pxa_land_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path first = dir / "parcels.dwg", second = dir / "parcels2.dwg";
  const fs::path script = dir / "roundtrip.scr";
  {
    AcDbDatabase db;
    auto* land = new AcdbPxaLand;
    setSquare(*land);
    land->addInpts(rectangle(10, 10, 20, 20), zeros(4));
    land->setLandIndex(CString(L"B-07"));
    land->setRemark(CString(L"备注文字"));
    land->setCaseRate(2.2);
    land->setTextStyId(db.textStyleTableId());
    land->setViewType(3);
    land->setTrueColor(5, 0xC2010203);
    {
      Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
      AcDbObjectId id;
      ASSERT_EQ(space->appendAcDbEntity(id, land), Acad::eOk);
    }
    // The drawing owns the parcel since it was appended, so it is closed and not deleted, and this
    // happens before the drawing is saved.
    land->close();
    ASSERT_EQ(db.saveAs(first.wstring().c_str()), Acad::eOk);
  }
  {
    std::ofstream out(script);
    // FILEDIA 0 makes OPEN and SAVEAS ask for the file name at the prompt instead of in a dialog.
    // Each line answers one prompt, and the empty line after ALL ends the selection.
    out << "FILEDIA\n0\nOPEN\n"
        << first.string() << "\nMOVE\nALL\n\n0,0\n5,0\nSAVEAS\n"
        << second.string() << "\n";
  }
  // With input from /dev/null the host cannot wait at the terminal for an answer that the script
  // does not give.
  const std::string command = "PXA_REGISTRY=" + script.string() + ".reg " +
                              std::string(PXA_BINARY_DIR) + "/bin/cadhost -l plandb -s " +
                              script.string() + " >/dev/null 2>&1 </dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);

  // The argument false leaves out the default drawing content, as readDwgFile expects an empty
  // database.
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(second.wstring().c_str()), Acad::eOk);
  Opened<AcDbBlockTableRecord> space(loaded.modelSpaceId(), AcDb::kForRead);
  ASSERT_EQ(space->entityIds().size(), 1u);
  Opened<AcdbPxaLand> land(space->entityIds()[0], AcDb::kForRead);
  ASSERT_TRUE(land);  // a parcel, not a proxy
  CString index, remark;
  double area = 0, rate = 0;
  Adesk::UInt32 colour = 0;
  land->landIndex(index);
  land->remark(remark);
  land->landArea(area);
  land->caseRate(rate);
  land->trueColor(5, colour);
  EXPECT_EQ(index, L"B-07");
  EXPECT_EQ(remark, L"备注文字");
  EXPECT_NEAR(area, 9900, 1e-9);
  EXPECT_EQ(rate, 2.2);
  EXPECT_EQ(colour, 0xC2010203u);
  // Object ids belong to one database, so the style is compared with the loaded drawing's own
  // table and not with the id set before saving.
  EXPECT_EQ(land->textStyId(), loaded.textStyleTableId());
  AcGePoint2dArray pts;
  AcGeDoubleArray bulges;
  land->outpts(pts, bulges);
  ASSERT_EQ(pts.length(), 4);
  EXPECT_EQ(pts[0], AcGePoint2d(5, 0));  // moved by the host's MOVE
  fs::remove_all(dir);
}

// A DXF record of the marker and the version alone reads back with the parcel's place in the
// drawing and its common properties, and default data; the whole record that follows them gives
// the data back; a newer version stays out.
TEST(LandFiling, DxfRecordOfTheMarkerAndVersionAloneGivesDefaultData) {
  registerLand();
  std::string text;
  {
    AcDbDatabase db;
    auto* land = new AcdbPxaLand;
    setSquare(*land);
    land->setLandIndex(CString(L"B-07"));
    land->setColorIndex(3);
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(space->appendAcDbEntity(land), Acad::eOk);
    land->close();
    space.close();
    DxfWriteReport written;
    ASSERT_EQ(acdbWriteDxf(&db, text, written), Acad::eOk);
    EXPECT_EQ(written.written[L"PXA_LAND"], 1);
  }
  EXPECT_NE(text.find("AcdbPxaLand\n 70\n2\n"), std::string::npos);
  // The short record: the groups of the whole record taken out.
  std::string marked = text;
  const std::size_t whole = marked.find("100\nPxaLandData\n");
  ASSERT_NE(whole, std::string::npos);
  // Cuts up to the group code 0 that starts the next record. The + 1 takes the line break before
  // it along, so the next record still begins on a line of its own.
  marked.erase(whole, marked.find("\n  0\n", whole) + 1 - whole);

  const auto readIndex = [](const std::string& dxf, int& colour) {
    AcDbDatabase back;
    DxfReadReport read;
    EXPECT_EQ(acdbReadDxf(&back, dxf, read), Acad::eOk)
        << std::string(read.message.begin(), read.message.end());
    Opened<AcDbBlockTableRecord> space(back.modelSpaceId(), AcDb::kForRead);
    EXPECT_EQ(space->entityIds().size(), 1u);
    Opened<AcdbPxaLand> land(space->entityIds()[0], AcDb::kForRead);
    CString index;
    // An empty index is also what the short record gives, so it does not show by itself that a
    // parcel was read. The colour does: it is set only after this point and starts at 0 in the
    // caller.
    if (!land) return index;
    colour = land->colorIndex();
    land->landIndex(index);
    return index;
  };
  int colour = 0;
  EXPECT_TRUE(readIndex(marked, colour).IsEmpty());
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(readIndex(text, colour), CString(L"B-07"));

  std::string newer = text;
  const std::size_t at = newer.find("AcdbPxaLand\n 70\n2\n");
  newer.replace(at, std::string("AcdbPxaLand\n 70\n2\n").size(), "AcdbPxaLand\n 70\n3\n");
  AcDbDatabase refused;
  DxfReadReport report;
  // A refused parcel does not fail the file: the reading as a whole succeeds and the report counts
  // what was left out.
  ASSERT_EQ(acdbReadDxf(&refused, newer, report), Acad::eOk);
  EXPECT_EQ(report.refused[L"PXA_LAND"], 1);
}

}  // namespace
