// The road's drawing-file record item by item, round trips, old and newer versions, damaged
// records, erased ids, DXF, and a drawing saved twice.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "host/db/material.h"
#include "host/db/symbolrecords.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/road/tests/road_fixture.h"
#include "plandb/entities/road/tests/sample/road_sample.h"
#include "plandb/helpers/render_materials.h"
#include "plandb/helpers/tests/test_layers.h"

namespace {

using namespace roadtest;
using drafting_test::Drawing;
using drafting_test::T;

// The record as its table lays it out, written item by item from the fields.
void writeTableRecord(AcDbDwgFiler& f, const D& d) {
  // The version comes first, and the reader decides on it before it takes anything else. The
  // version test writes this table behind another version number, so there the 2 is just one more
  // item after the number under test.
  f.writeUInt16(2);
  // Each list is filed as a count followed by its elements, so an empty list leaves nothing but a
  // zero.
  auto points = [&](const AcGePoint3dArray& list) {
    f.writeUInt32(static_cast<Adesk::UInt32>(list.length()));
    for (const AcGePoint3d& p : list) f.writePoint3d(p);
  };
  auto reals = [&](const AcGeDoubleArray& list) {
    f.writeUInt32(static_cast<Adesk::UInt32>(list.length()));
    for (double v : list) f.writeDouble(v);
  };
  auto ints = [&](const AcGeIntArray& list) {
    f.writeUInt32(static_cast<Adesk::UInt32>(list.length()));
    for (int v : list) f.writeUInt32(static_cast<Adesk::UInt32>(v));
  };
  // The five lines go in order across the road, from one red line over the centre to the other.
  // The comma operator evaluates left to right, so the items land in the order they are written
  // here.
  points(d.lhxpts), reals(d.lhxbugs), points(d.lbxpts), reals(d.lbxbugs);
  points(d.cenpts), reals(d.cenbugs), points(d.rbxpts), reals(d.rbxbugs);
  points(d.rhxpts), reals(d.rhxbugs);
  // Five point lists, each followed by its face list. With the five lines and their bulges that
  // makes the twenty counts which the empty road test expects.
  points(d.zxpoints), ints(d.zxfaces), points(d.bxpoints), ints(d.bxfaces);
  points(d.hxpoints), ints(d.hxfaces), points(d.zxfillpts), ints(d.zxfillfaces);
  points(d.bxfillpts), ints(d.bxfillfaces);
  // The arc points have a fixed number, eight arcs of three points, so they carry no count and are
  // present even in an empty road.
  for (const AcGePoint3d& p : d.arcpts) f.writePoint3d(p);
  for (const AcDbObjectId& id :
       {d.roadzxId, d.roadbxId, d.roadhxId, d.textstyle, d.layerzxId, d.layerbxId, d.layerhxId})
    f.writeHardPointerId(AcDbHardPointerId(id));
  f.writeDouble(d.hxwidth), f.writeDouble(d.cdwidth);
  for (Adesk::UInt16 v : {d.roaddir, d.podusty, d.arcshow, d.roadtype}) f.writeUInt16(v);
  f.writePoint3d(d.textpt), f.writePoint3d(d.podupt);
  f.writeUInt32(d.colorzx), f.writeUInt32(d.colorbx);
  for (double v : {d.gnwidth, d.texthgt, d.patang, d.patscale, d.cost, d.pillarDist, d.pillarWid,
                   d.borderwid, d.borderhgt, d.pillarElv, d.sidehgt})
    f.writeDouble(v);
  // Switches are filed as on or off, so an int such as 101 comes back as 1.
  for (int v : {d.outerflg, d.viewnameflg, d.viewpoduflg, d.viewcenflg, d.viewsectflg,
                d.viewhatchflg, d.viewsoildflg, d.viewbordflg, d.viewpillarflg})
    f.writeBoolean(v != 0);
  for (const CString* t : {&d.name, &d.patnm, &d.roadpm, &d.endtxt, &d.remark})
    f.writeString(t->GetString());
}

// The switches as a record brings them back: 1 or 0.
void asBooleans(D& d) {
  // fillEveryField gives the ints values from 100 upwards, so the remainder leaves a mix: 101
  // becomes 1 and 102 becomes 0. Call this before filing the road, because 102 itself would be
  // filed as on and then differ from the 0 expected here.
  for (const auto& field : RoadFields::all)
    if (auto* m = std::get_if<int D::*>(&field.member)) d.** m = d.**m % 2;
}

// The road's bytes after the host entity's.
std::vector<unsigned char> recordBytes(const AcDbEntity& entity, AcDbDatabase* db) {
  // Two passes over the same entity: the qualified call bypasses the override and writes the host
  // part alone, the second writes everything. What lies beyond the length of the first is the
  // road's own record, which holds only as long as the road files the host part first.
  RecordingDwgFiler base(db), all(db);
  entity.AcDbEntity::dwgOutFields(&base);
  EXPECT_EQ(entity.dwgOutFields(&all), Acad::eOk);
  return {all.bytes().begin() + static_cast<long>(base.bytes().size()), all.bytes().end()};
}

// A road read from the bytes of the host entity's data followed by `record`.
Acad::ErrorStatus readInto(AcdbPxaxgRoad& road, const std::vector<unsigned char>& record,
                           AcDbDatabase* db) {
  // The host part comes from a fresh road, so colour, layer and other host settings of the road
  // that was recorded do not travel with the record.
  RecordingDwgFiler base(db);
  AcdbPxaxgRoad().AcDbEntity::dwgOutFields(&base);
  std::vector<unsigned char> bytes = base.bytes();
  bytes.insert(bytes.end(), record.begin(), record.end());
  // The reader works on the joined bytes, so that vector has to live until dwgInFields returns.
  AcDbBufferFiler reader(bytes.data(), bytes.size(), AcDb::kFileFiler, db);
  return road.dwgInFields(&reader);
}

TEST(RoadFiling, TheRecordFollowsTheTableItemByItem) {
  Drawing drawing;
  TestRoad road;
  fillEveryField(road, colouredLayer(drawing.db, L"DL-ZX"), nullptr);
  // Distinct small values, so that a swap of two items of one kind shows.
  D& d = road.fields();
  d.roaddir = 1, d.podusty = 2, d.arcshow = 3, d.roadtype = 4;
  d.borderwid = 0.25, d.borderhgt = 0.75, d.pillarElv = -3;
  // A boolean shows only on or off, so two of the nine are on, the fifth and the seventh in filing
  // order. Exchanging either with a neighbour changes the bytes.
  d.viewsectflg = 1, d.viewsoildflg = 1, d.outerflg = 0, d.viewnameflg = 0, d.viewpoduflg = 0,
  d.viewcenflg = 0, d.viewhatchflg = 0, d.viewbordflg = 0, d.viewpillarflg = 0;
  RecordingDwgFiler want(&drawing.db);
  writeTableRecord(want, road.data());
  EXPECT_EQ(recordBytes(road, &drawing.db), want.bytes());

  // Each bulge list right after its point list, integer lists as unsigned 32-bit.
  std::vector<T> items = drafting_test::recordItems(road);
  // Guards the iterator arithmetic below, which needs six items.
  ASSERT_GE(items.size(), 6u);
  const std::vector<T> head(items.begin(), items.begin() + 6);
  // fillEveryField puts two points in the first line and one value in its bulge list, hence
  // version, count 2, two points, count 1, one real.
  EXPECT_EQ(head, (std::vector<T>{T::kUInt16, T::kUInt32, T::kPoint3d, T::kPoint3d, T::kUInt32,
                                  T::kDouble}));
}

TEST(RoadFiling, AnEmptyRoadWritesTwentyZeroCountsAndTheArcPointsAndReadsBackEmpty) {
  AcdbPxaxgRoad road;
  std::vector<T> want = {T::kUInt16};
  drafting_test::repeat(want, {T::kUInt32}, 20);
  drafting_test::repeat(want, {T::kPoint3d}, 24);
  drafting_test::repeat(want, {T::kHardPointerId}, 7);
  drafting_test::repeat(want, {T::kDouble}, 2);
  drafting_test::repeat(want, {T::kUInt16}, 4);
  drafting_test::repeat(want, {T::kPoint3d}, 2);
  drafting_test::repeat(want, {T::kUInt32}, 2);
  drafting_test::repeat(want, {T::kDouble}, 11);
  drafting_test::repeat(want, {T::kBoolean}, 9);
  drafting_test::repeat(want, {T::kString}, 5);
  EXPECT_EQ(drafting_test::recordItems(road), want);

  Drawing drawing;
  TestRoad read;
  fillEveryField(read, colouredLayer(drawing.db, L"DL-ZX"), nullptr);
  // The target starts with every field filled, so the zero counts have to clear its lists and the
  // filed defaults have to replace its values. The transient fields are left out of the comparison
  // because the record does not hold them.
  ASSERT_EQ(readInto(read, recordBytes(road, nullptr), nullptr), Acad::eOk);
  expectSameFields(read.data(), road.data(), false);
}

TEST(RoadFiling, EveryFieldComesBackAndTheTransientOnesStay) {
  Drawing drawing;
  TestRoad road;
  AcDbVoidPtrArray slot;
  // The source gets a real array pointer and a savingflg of 1, while the target has neither. If
  // either were filed, it would show in the last two checks.
  fillEveryField(road, colouredLayer(drawing.db, L"DL-ZX"), &slot);
  asBooleans(road.fields());
  TestRoad read;
  read.fields().savingflg = 0;
  ASSERT_EQ(readInto(read, recordBytes(road, &drawing.db), &drawing.db), Acad::eOk);
  expectSameFields(read.data(), road.data(), false);
  EXPECT_EQ(read.data().explodeEnts, nullptr);
  EXPECT_EQ(read.data().savingflg, 0);
}

TEST(RoadFiling, OtherVersionsLeaveTheRoadAsItWas) {
  // Newer versions, and old ones that still hold items, stay proxies; an old record that ends at
  // its version reads nothing.
  struct Case {
    Adesk::UInt16 version;
    bool items;
    Acad::ErrorStatus status;
  };
  for (const Case& c :
       {Case{3, true, Acad::eMakeMeProxy}, Case{3, false, Acad::eMakeMeProxy},
        Case{7, true, Acad::eMakeMeProxy}, Case{1, true, Acad::eMakeMeProxy},
        Case{0, true, Acad::eMakeMeProxy}, Case{1, false, Acad::eOk}, Case{0, false, Acad::eOk}}) {
    Drawing drawing;
    TestRoad road;
    fillEveryField(road, colouredLayer(drawing.db, L"DL-ZX"), nullptr);
    const D before = road.data();
    RecordingDwgFiler record(&drawing.db);
    record.writeUInt16(c.version);
    // The table adds its own version 2 and a full set of items, so the reader finds plenty of data
    // behind the version under test.
    if (c.items) writeTableRecord(record, AcdbPxaxgRoad().data());
    EXPECT_EQ(readInto(road, record.bytes(), &drawing.db), c.status) << c.version;
    // This compares the transient fields too, and it applies also to the cases that return eOk: a
    // bare old version succeeds without resetting anything.
    expectSameFields(road.data(), before);
  }
}

TEST(RoadFiling, ARecordThatCannotBeFinishedIsRefusedAndTheRoadKeepsItsFields) {
  Drawing drawing;
  TestRoad full;
  fillEveryField(full, colouredLayer(drawing.db, L"DL-ZX"), nullptr);
  const std::vector<unsigned char> good = recordBytes(full, &drawing.db);
  // Byte offsets of counts in the tagged record: the version (3 bytes), then the first count.
  const std::size_t firstCount = 3 + 1;
  struct Case {
    const char* what;
    std::function<void(std::vector<unsigned char>&)> damage;
  };
  // The first count is 2. Setting its highest byte makes it 0xFF000002, over four thousand million
  // points; adding one to its lowest byte makes it 3, so the third point is looked for where the
  // bulge count stands.
  const Case cases[] = {
      {"a count far beyond the record",
       [&](std::vector<unsigned char>& b) { b[firstCount + 3] = 0xFF; }},
      {"a count one beyond the points that follow",
       [&](std::vector<unsigned char>& b) { ++b[firstCount]; }},
      {"a record cut short in its texts",
       [](std::vector<unsigned char>& b) { b.resize(b.size() - 3); }},
      {"a record cut short after its lists",
       [&](std::vector<unsigned char>& b) { b.resize(b.size() / 2); }},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> bytes = good;
    c.damage(bytes);
    TestRoad road;
    fillEveryField(road, colouredLayer(drawing.db, L"DL-BX"), nullptr);
    // Both roads are filled by the same function, so the name is what tells this road's plain
    // fields from those in the record.
    road.setName(L"原有");
    const D before = road.data();
    EXPECT_NE(readInto(road, bytes, &drawing.db), Acad::eOk) << c.what;
    // The damage may come after many items have been read well, so a read must not change the road
    // until the whole record has been taken.
    expectSameFields(road.data(), before);
  }
}

TEST(RoadFiling, ErasedMaterialsAndLayersComeBackNull) {
  Drawing drawing;
  AcDbHardPointerId material;
  ASSERT_TRUE(M_AddNonMat(L"路面-沥青", 0x404040, material));
  const AcDbObjectId layer = colouredLayer(drawing.db, L"DL-ZX");
  AcdbPxaxgRoad road;
  road.setRoadzxId(material);
  road.setLayerzxId(layer);
  road.setLayerhxId(layer);
  // The road still holds the ids when their objects are erased, and it is filed only afterwards.
  ASSERT_EQ(Opened<AcDbObject>(material, AcDb::kForWrite)->erase(), Acad::eOk);
  ASSERT_EQ(Opened<AcDbLayerTableRecord>(layer, AcDb::kForWrite)->erase(), Acad::eOk);
  AcdbPxaxgRoad read;
  ASSERT_EQ(readInto(read, recordBytes(road, &drawing.db), &drawing.db), Acad::eOk);
  EXPECT_TRUE(read.roadzxId().isNull());
  EXPECT_TRUE(read.layerzxId().isNull());
  EXPECT_TRUE(read.layerhxId().isNull());
}

// DXF: the marker and the version, which alone give an empty road, then the whole record, which
// gives the road back.
TEST(RoadFiling, DxfCarriesTheMarkerAndVersionThenTheWholeRecord) {
  Drawing drawing;
  AcdbPxaxgRoad* road = road_sample::makeRoad(road_sample::junctionLayout());
  road->setName(L"纬二路");
  road->setColorIndex(3);
  drawing.add(road);
  const std::string dxf = drafting_test::dxfOf(drawing.db);
  const std::size_t marker = dxf.find("100\nAcdbPxaxgRoad\n");
  ASSERT_NE(marker, std::string::npos);
  EXPECT_NE(dxf.find("\n 70\n2\n100\nPxaxgRoadData\n", marker), std::string::npos);

  for (const auto& [text, named] :
       {std::pair{drafting_test::withoutWholeRecords(dxf), L""}, std::pair{dxf, L"纬二路"}}) {
    Drawing back;
    const std::vector<AcDbObjectId> ids = drafting_test::readDxfInto(back, text);
    ASSERT_EQ(ids.size(), 1u);
    Opened<AcdbPxaxgRoad> read(ids[0], AcDb::kForRead);
    ASSERT_TRUE(read);
    // The colour belongs to the host entity's data, so it survives even where the whole record was
    // taken out.
    EXPECT_EQ(read->colorIndex(), 3);
    // The expected name also tells the two cases apart: the centre line is empty just where no
    // name is expected.
    EXPECT_EQ(read->data().cenpts.isEmpty(), *named == 0);
    CString name;
    read->name(name);
    EXPECT_EQ(name, named);
  }

  // A newer version is refused, the known one taken.
  for (const char* version : {"3", "2"}) {
    std::string text = dxf;
    // The seven characters replaced are the version group with its line breaks. Putting the 2 back
    // leaves the text unchanged, which makes that pass the control for the 3.
    text.replace(dxf.find("\n 70\n2\n", marker), 7, std::string("\n 70\n") + version + "\n");
    Drawing refused;
    DxfReadReport report;
    // Refusing one entity does not fail the read as a whole; it is counted in the report under the
    // entity's DXF name.
    ASSERT_EQ(acdbReadDxf(&refused.db, text, report), Acad::eOk);
    EXPECT_EQ(report.refused[L"PXAXGROAD"], version[0] == '3' ? 1 : 0) << version;
  }
}

std::vector<char> fileBytes(const std::wstring& name) {
  // Binary mode keeps line-end translation out of the comparison. A file that cannot be opened
  // gives an empty vector, so callers assert the save first.
  std::ifstream in(std::filesystem::path(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RoadFiling, TheSampleDrawingReopensWithEveryFieldAndSavesTheSameBytesAgain) {
  drafting_test::TempFolder folder;
  std::vector<std::vector<unsigned char>> saved;
  {
    // The block ends the first drawing before the file is read, and only the plain bytes in saved
    // outlive it.
    Drawing drawing;
    road_sample::addAll(drawing.db);
    for (const AcDbObjectId& id : drawing.entityIds(drawing.db))
      saved.push_back(recordBytes(*Opened<AcDbEntity>(id, AcDb::kForRead).get(), &drawing.db));
    ASSERT_EQ(drawing.db.saveAs(folder.file("first.dwg").c_str()), Acad::eOk);
  }
  ASSERT_EQ(saved.size(), 4u);
  Drawing reopened;
  // The false asks for a database without the default contents, as readDwgFile requires. The
  // fixture beside it serves only to list the ids.
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(folder.file("first.dwg").c_str()), Acad::eOk);
  const std::vector<AcDbObjectId> ids = reopened.entityIds(loaded);
  ASSERT_EQ(ids.size(), saved.size());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    Opened<AcdbPxaxgRoad> road(ids[i], AcDb::kForRead);
    ASSERT_TRUE(road);
    // Ids are filed as handles, so equal records name the same records of the drawing.
    EXPECT_EQ(recordBytes(*road.get(), &loaded), saved[i]) << i;
    // Equal bytes alone would also hold for ids that were null both times, so two of them are
    // checked to be set.
    EXPECT_FALSE(road->roadzxId().isNull());
    EXPECT_FALSE(road->layerhxId().isNull());
  }
  ASSERT_EQ(loaded.saveAs(folder.file("second.dwg").c_str()), Acad::eOk);
  EXPECT_EQ(fileBytes(folder.file("first.dwg")), fileBytes(folder.file("second.dwg")));
}

}  // namespace
