// The building's drawing-file record item by item, its round trips, the site-plan versions, the
// records that stay proxies, damaged records, and DXF.
#include <cstring>

#include "host/db/material.h"
#include "plandb/entities/building/tests/building_fixture.h"
#include "plandb/entities/building/tests/sample/building_sample.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"

namespace {

using namespace buildingtest;
using drafting_test::Drawing;
using drafting_test::readRecord;
using drafting_test::recordItems;
using drafting_test::repeat;
using drafting_test::startRecord;
using drafting_test::T;
using drafting_test::TempFolder;
using BuildingFiling = BuildingTest;

// A full record written item by item: every list with one entry, then the plain fields. The
// site-plan versions 1 and 2 file six ids, version 1 ends after the stilt height.
void writeRecordItems(AcDbDwgFiler& f, int ids = 7, bool costAndParks = true) {
  auto vertices = [&](std::initializer_list<AcGePoint2d> points) {
    for (const AcGePoint2d& p : points) f.writePoint2d(p), f.writeDouble(0);
  };
  f.writeUInt32(1);  // outlines
  f.writeUInt32(4);
  vertices({{0, 0}, {10, 0}, {10, 8}, {0, 8}});
  f.writeUInt32(1);  // detail lines
  f.writeUInt32(2);
  f.writeDouble(0.3);
  vertices({{1, 1}, {9, 1}});
  f.writeUInt32(1);  // roof outlines
  f.writeUInt32(4);
  f.writeDouble(3);
  vertices({{2, 2}, {4, 2}, {4, 4}, {2, 4}});
  f.writeUInt32(1);  // balconies
  f.writeUInt16(0), f.writeUInt16(1);
  f.writeDouble(1.0), f.writeDouble(0.0), f.writeDouble(0.5);
  f.writeUInt32(4);
  vertices({{1, -1}, {3, -1}, {3, 0}, {1, 0}});
  f.writeUInt32(1);  // window openings
  f.writeUInt16(0), f.writeUInt16(0), f.writeUInt16(0), f.writeUInt16(1);
  f.writeUInt8(0);
  f.writeDouble(2.5), f.writeDouble(5), f.writeDouble(1.5), f.writeDouble(0.8);
  f.writeUInt32(2);  // floor heights
  f.writeDouble(3), f.writeDouble(3);
  for (int block = 0; block < 4; ++block) {  // roof, sloped, roof-wall and ordinary faces
    f.writeUInt32(3);
    for (double x : {0.0, 1.0, 0.0}) f.writePoint3d(AcGePoint3d(x, x == 0 ? 0 : 1, 3));
    if (block == 1) {
      f.writeUInt32(3);
      for (double x : {0.0, 1.0, 0.0}) f.writePoint2d(AcGePoint2d(x, 1));
    }
    f.writeUInt32(4);
    for (Adesk::UInt32 entry : {3u, 0u, 1u, 2u}) f.writeUInt32(entry);
  }
  f.writeString(L"备注"), f.writeString(L"替换"), f.writeString(L"名称");
  for (int i = 0; i < ids; ++i) f.writeHardPointerId(AcDbHardPointerId());
  f.writePoint3d(AcGePoint3d(1, 2, 0));
  for (int i = 0; i < 11; ++i) f.writeBoolean(i % 2 == 0);
  f.writeUInt16(5);
  f.writeUInt32(0x0000FF), f.writeUInt32(0x00FF00), f.writeUInt32(0xFF0000);
  for (double v : {1.0, 0.5, 2.0, 0.3, 1.2, 1.4, 2.5, 0.6}) f.writeDouble(v);
  for (Adesk::UInt16 v : {1, 2, 30, 4}) f.writeUInt16(v);
  f.writeDouble(2.2);
  if (!costAndParks) return;
  f.writeDouble(4000);
  f.writeUInt16(12);
}

template <class Building>
std::unique_ptr<Building> readItems(Adesk::UInt16 version, int ids = 7, bool costAndParks = true,
                                    Acad::ErrorStatus* status = nullptr) {
  RecordingDwgFiler f;
  startRecord<Building>(f, version);
  writeRecordItems(f, ids, costAndParks);
  Acad::ErrorStatus es;
  auto b = readRecord<Building>(f, es);
  if (status) *status = es;
  EXPECT_EQ(es, Acad::eOk);
  return b;
}

// The record's bytes after the host entity's.
std::vector<unsigned char> recordBytes(const AcDbEntity& entity, AcDbDatabase* db = nullptr) {
  RecordingDwgFiler base(db), all(db);
  entity.AcDbEntity::dwgOutFields(&base);
  entity.dwgOutFields(&all);
  return {all.bytes().begin() + static_cast<long>(base.bytes().size()), all.bytes().end()};
}

TEST_F(BuildingFiling, RecordFilesTheTableItemByItem) {
  auto b = readItems<AcDbPxaBuild>(500);
  std::vector<T> want = {T::kUInt16};
  want.insert(want.end(), {T::kUInt32, T::kUInt32});
  repeat(want, {T::kPoint2d, T::kDouble}, 4);
  want.insert(want.end(), {T::kUInt32, T::kUInt32, T::kDouble});
  repeat(want, {T::kPoint2d, T::kDouble}, 2);
  want.insert(want.end(), {T::kUInt32, T::kUInt32, T::kDouble});
  repeat(want, {T::kPoint2d, T::kDouble}, 4);
  want.insert(want.end(),
              {T::kUInt32, T::kUInt16, T::kUInt16, T::kDouble, T::kDouble, T::kDouble, T::kUInt32});
  repeat(want, {T::kPoint2d, T::kDouble}, 4);
  want.insert(want.end(), {T::kUInt32, T::kUInt16, T::kUInt16, T::kUInt16, T::kUInt16, T::kUInt8,
                           T::kDouble, T::kDouble, T::kDouble, T::kDouble});
  want.insert(want.end(), {T::kUInt32, T::kDouble, T::kDouble});
  for (int block = 0; block < 4; ++block) {
    want.push_back(T::kUInt32);
    repeat(want, {T::kPoint3d}, 3);
    if (block == 1) {
      want.push_back(T::kUInt32);
      repeat(want, {T::kPoint2d}, 3);
    }
    want.push_back(T::kUInt32);
    repeat(want, {T::kUInt32}, 4);
  }
  // The 41 plain items: texts, ids, label, switches, gradient type before the colours, sizes,
  // counts closed by the type, the stilt height, the cost and the parking spaces last.
  repeat(want, {T::kString}, 3);
  repeat(want, {T::kHardPointerId}, 7);
  want.push_back(T::kPoint3d);
  repeat(want, {T::kBoolean}, 11);
  want.push_back(T::kUInt16);
  repeat(want, {T::kUInt32}, 3);
  repeat(want, {T::kDouble}, 8);
  repeat(want, {T::kUInt16}, 4);
  want.insert(want.end(), {T::kDouble, T::kDouble, T::kUInt16});
  EXPECT_EQ(recordItems(*b), want);

  // Read and written again, the record is the one built item by item.
  RecordingDwgFiler built;
  built.writeUInt16(500);
  writeRecordItems(built);
  EXPECT_EQ(recordBytes(*b), built.bytes());
}

TEST_F(BuildingFiling, PlainFieldsLandInTheirMembers) {
  auto b = readItems<AcDbPxaBuild>(500);
  CString name;
  b->budName(name);
  EXPECT_EQ(name, CString(L"名称"));
  double colourAngle = 0, shadowAngle = 0, stilt = 0, cost = 0;
  b->colorang(colourAngle);
  b->shdwang(shadowAngle);
  b->parkhgt(stilt);
  b->cost(cost);
  EXPECT_EQ(colourAngle, 0.5);  // second of the doubles
  EXPECT_EQ(shadowAngle, 2.0);
  EXPECT_EQ(stilt, 2.2);
  EXPECT_EQ(cost, 4000);
  int gradient = 0, texture = 0;
  b->gradientnm(gradient);
  b->winTextureFlg(texture);  // the ninth switch
  EXPECT_EQ(gradient, 5);
  EXPECT_EQ(texture, 1);
  Adesk::UInt32 shadow = 0;
  b->shdwcolor(shadow);
  EXPECT_EQ(shadow, 0xFF0000u);
  Adesk::UInt16 type = 0, homes = 0, parks = 0;
  b->budtype(type);
  b->totalHomes(homes);
  b->totalParks(parks);
  EXPECT_EQ(type, 4);
  EXPECT_EQ(homes, 30);
  EXPECT_EQ(parks, 12);
}

TEST_F(BuildingFiling, SitePlanVersionsOneAndTwoLeaveWhatTheyLackAsItWas) {
  struct Case {
    Adesk::UInt16 version;
    int ids;
    bool costAndParks;
    double cost;
    Adesk::UInt16 parks;
  };
  for (const Case& c : {Case{1, 6, false, 0, 0}, Case{2, 6, true, 4000, 12}}) {
    auto b = readItems<AcdbPxaxgBuild>(c.version, c.ids, c.costAndParks);
    EXPECT_TRUE(b->txtstyId().isNull());
    double cost = -1, stilt = 0;
    Adesk::UInt16 parks = 99;
    b->cost(cost);
    b->totalParks(parks);
    b->parkhgt(stilt);
    EXPECT_EQ(cost, c.cost) << c.version;
    EXPECT_EQ(parks, c.parks) << c.version;
    EXPECT_EQ(stilt, 2.2) << c.version;
    int roofs = 0;
    b->M_GetRoofPlineCounts(roofs);
    EXPECT_EQ(roofs, 1);
  }
  // Version 3 is the planning building's current layout under the site-plan class's number.
  auto site = readItems<AcdbPxaxgBuild>(3);
  RecordingDwgFiler built;
  built.writeUInt16(3);
  writeRecordItems(built);
  EXPECT_EQ(recordBytes(*site), built.bytes());
}

TEST_F(BuildingFiling, EdgeCasesOfTheListsComeBackAsFiled) {
  // An empty building: zero counts everywhere, read back identical.
  AcDbPxaBuild empty;
  Acad::ErrorStatus es;
  RecordingDwgFiler written;
  empty.dwgOutFields(&written);
  auto copy = readRecord<AcDbPxaBuild>(written, es);
  ASSERT_EQ(es, Acad::eOk);
  EXPECT_EQ(recordBytes(*copy), recordBytes(empty));

  AcDbPxaBuild b;
  shape(b, 10, 8, 2);
  ASSERT_EQ(b.addBalconyplines(0, 1, 1, 0, 0.5, points({{0, 0}, {2, 0}}), zeros(2)), 1);
  ASSERT_EQ(b.addXtPline(0.35, points({{1, 1}, {5, 1}, {5, 4}}), zeros(3)), 1);
  ASSERT_EQ(b.addRoofPline(2.5, points({{2, 2}, {4, 2}, {4, 4}}), zeros(3)), 1);
  RecordingDwgFiler f;
  b.dwgOutFields(&f);
  auto back = readRecord<AcDbPxaBuild>(f, es);
  ASSERT_EQ(es, Acad::eOk);
  // The two-vertex balcony keeps its values but no outline.
  int group = -1, floor = -1, balconies = 0;
  double height = 0, offset = 0, factor = 0;
  AcGePoint2dArray pts;
  AcGeDoubleArray bulges;
  back->M_GetBalconyCounts(balconies);
  EXPECT_EQ(balconies, 1);
  EXPECT_EQ(back->getBalconyplines(0, group, floor, height, offset, factor, pts, bulges), 0);
  EXPECT_EQ(floor, 1);
  EXPECT_EQ(factor, 0.5);
  // The detail line keeps its width and stays open; the roof outline its height, closed.
  double width = 0;
  ASSERT_EQ(back->getXtPline(0, width, pts, bulges), 1);
  EXPECT_EQ(width, 0.35);
  EXPECT_EQ(pts.length(), 4);  // three vertices and the first again
  double roofHeight = 0;
  ASSERT_EQ(back->getRoofPline(0, roofHeight, pts, bulges), 1);
  EXPECT_EQ(roofHeight, 2.5);
}

TEST_F(BuildingFiling, EveryBuildingOfTheSampleSurvivesSaveAndOpenEqual) {
  TempFolder folder;
  std::vector<std::vector<unsigned char>> saved;
  {
    Drawing drawing;
    building_sample::addAll(drawing.db);
    for (AcDbObjectId id : drawing.entityIds(drawing.db)) {
      Opened<AcDbEntity> e(id, AcDb::kForRead);
      saved.push_back(recordBytes(*e.get(), &drawing.db));
    }
    ASSERT_EQ(drawing.db.saveAs(folder.file("buildings.dwg").c_str()), Acad::eOk);
  }
  Drawing reopened;
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(folder.file("buildings.dwg").c_str()), Acad::eOk);
  const auto ids = reopened.entityIds(loaded);
  ASSERT_EQ(ids.size(), saved.size());
  const wchar_t* classes[] = {L"AcDbPxaBuild", L"AcDbPxaBuild", L"AcdbPxaxgBuild"};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    Opened<AcDbEntity> e(ids[i], AcDb::kForRead);
    EXPECT_STREQ(e->isA()->name(), classes[i]);
    EXPECT_EQ(recordBytes(*e.get(), &loaded), saved[i]) << i;
    if (i > 0) continue;
    // The materials came along as materials.
    Opened<AcDbMaterial> wall(plandb::BuildingEntity::cast(e.get())->materialId(), AcDb::kForRead);
    ASSERT_TRUE(wall);
    EXPECT_STREQ(wall->name(), L"墙面-米黄");
  }
}

TEST_F(BuildingFiling, NewerVersionAnswers301AndKeepsTheMembers) {
  for (const bool site : {false, true}) {
    RecordingDwgFiler f;
    AcDbPxaBuild blank;
    blank.AcDbEntity::dwgOutFields(&f);
    f.writeUInt16(site ? 4 : 501);
    writeRecordItems(f);
    std::unique_ptr<plandb::BuildingEntity> b;
    if (site)
      b = std::make_unique<AcdbPxaxgBuild>();
    else
      b = std::make_unique<AcDbPxaBuild>();
    b->setBudName(CString(L"原有"));
    AcDbBufferFiler reader = f.reader();
    EXPECT_EQ(static_cast<int>(b->dwgInFields(&reader)), 301) << site;
    CString name;
    b->budName(name);
    EXPECT_EQ(name, CString(L"原有"));
  }
}

// Versions no reader knows: with items after the version the record stays a proxy instead of
// being half read into stale members; a bare version reads nothing and keeps the members.
TEST_F(BuildingFiling, UnknownOlderVersionWithItemsAnswers301) {
  struct Case {
    bool site;
    Adesk::UInt16 version;
  };
  for (const Case& c : {Case{false, 0}, Case{false, 300}, Case{false, 400}, Case{true, 0}}) {
    for (const bool items : {true, false}) {
      RecordingDwgFiler f;
      AcDbPxaBuild blank;
      blank.AcDbEntity::dwgOutFields(&f);
      f.writeUInt16(c.version);
      if (items) writeRecordItems(f);
      std::unique_ptr<plandb::BuildingEntity> b;
      if (c.site)
        b = std::make_unique<AcdbPxaxgBuild>();
      else
        b = std::make_unique<AcDbPxaBuild>();
      shape(*b, 5, 5, 1);
      AcDbBufferFiler reader = f.reader();
      EXPECT_EQ(b->dwgInFields(&reader), items ? Acad::eMakeMeProxy : Acad::eOk)
          << c.version << " " << items;
      int outlines = 0;
      b->M_GetPlineCounts(outlines);
      EXPECT_EQ(outlines, 1);
    }
  }
}

// The planning building of an unknown old version, saved, reopened and saved again: the record
// is kept byte for byte.
TEST_F(BuildingFiling, UnknownOlderVersionStaysAProxyByteForByte) {
  class OldRecord : public AcDbPxaBuild {
   public:
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
      AcDbEntity::dwgOutFields(filer);
      filer->writeUInt16(300);
      filer->writeString(L"an item of version 300");
      return filer->filerStatus();
    }
  };
  TempFolder folder;
  {
    Drawing drawing;
    drawing.add(new OldRecord);
    ASSERT_EQ(drawing.db.saveAs(folder.file("old.dwg").c_str()), Acad::eOk);
  }
  std::vector<unsigned char> first;
  for (const char* name : {"old.dwg", "again.dwg"}) {
    Drawing drawing;
    AcDbDatabase loaded(false);
    ASSERT_EQ(loaded.readDwgFile(folder.file(name).c_str()), Acad::eOk);
    const auto ids = drawing.entityIds(loaded);
    ASSERT_EQ(ids.size(), 1u);
    Opened<AcDbObject> object(ids[0], AcDb::kForRead);
    const AcDbFiledClass* cls = nullptr;
    const std::vector<unsigned char>* record = nullptr;
    ASSERT_TRUE(acdbProxyOriginal(object.get(), cls, record)) << name;
    if (first.empty()) first = *record;
    EXPECT_EQ(*record, first);
    EXPECT_EQ(cls->name, L"AcDbPxaBuild");
    object.close();
    if (std::strcmp(name, "old.dwg") == 0) {
      ASSERT_EQ(loaded.saveAs(folder.file("again.dwg").c_str()), Acad::eOk);
    }
  }
}

// Counts beyond what the record holds allocate nothing and fail the read at its end.
TEST_F(BuildingFiling, CountsBeyondTheRecordFailTheReadWithoutAllocating) {
  for (int list = 0; list < 6; ++list) {
    RecordingDwgFiler f;
    startRecord<AcDbPxaBuild>(f, 500);
    for (int before = 0; before < list; ++before) f.writeUInt32(0);
    f.writeUInt32(0xFFFFFFFFu);
    Acad::ErrorStatus es = Acad::eOk;
    auto b = readRecord<AcDbPxaBuild>(f, es);
    EXPECT_NE(es, Acad::eOk) << list;
    int outlines = -1;
    b->M_GetPlineCounts(outlines);
    EXPECT_EQ(outlines, 0) << list;
  }
}

// DXF: the marker and the version, then the whole record.
TEST_F(BuildingFiling, DxfCarriesTheMarkerAndTheVersionThenTheWholeRecord) {
  Drawing drawing;
  building_sample::addAll(drawing.db);
  const std::string dxf = drafting_test::dxfOf(drawing.db);
  for (const auto& [marker, version] :
       {std::pair<std::string, std::string>{"AcDbPxaBuild", "500"}, {"AcdbPxaxgBuild", "3"}}) {
    const std::size_t at = dxf.find("100\n" + marker + "\n");
    ASSERT_NE(at, std::string::npos) << marker;
    const std::size_t next = at + 5 + marker.size();
    EXPECT_EQ(dxf.substr(next, 4 + version.size() + 5), " 70\n" + version + "\n100\n") << marker;
  }
  Drawing other;
  const auto ids = drafting_test::readDxfInto(other, dxf);
  ASSERT_EQ(ids.size(), 3u);
  Opened<AcDbEntity> site(ids[2], AcDb::kForRead);
  EXPECT_STREQ(site->isA()->name(), L"AcdbPxaxgBuild");
}

// A DXF group 70 newer than the class knows is refused; the known one alone reads nothing more,
// and the whole record after it gives the building back.
TEST_F(BuildingFiling, DxfVersionNewerThanKnownIsRefused) {
  std::string dxf;
  {
    Drawing drawing;
    building_sample::addAll(drawing.db);
    dxf = drafting_test::dxfOf(drawing.db);
  }
  struct Case {
    std::string marker, from, to;
    const wchar_t* dxfName;
    int refused;
  };
  for (const Case& c : {Case{"AcDbPxaBuild", "500", "501", L"PXA_BUILDING", 2},
                        Case{"AcdbPxaxgBuild", "3", "4", L"PXAXGBUILD", 1},
                        Case{"AcdbPxaxgBuild", "3", "3", L"PXAXGBUILD", 0}}) {
    std::string text = drafting_test::withoutWholeRecords(dxf);
    const std::string was = "100\n" + c.marker + "\n 70\n" + c.from + "\n";
    for (std::size_t at = text.find(was); at != std::string::npos; at = text.find(was, at + 1))
      text.replace(at, was.size(), "100\n" + c.marker + "\n 70\n" + c.to + "\n");
    Drawing back;
    DxfReadReport report;
    ASSERT_EQ(acdbReadDxf(&back.db, text, report), Acad::eOk);
    EXPECT_EQ(report.refused[c.dxfName], c.refused) << c.marker << " " << c.to;
    if (c.refused) continue;
    // Without its whole record a building keeps the values it was made with.
    const auto ids = back.entityIds(back.db);
    ASSERT_EQ(ids.size(), 3u);
    Opened<AcdbPxaxgBuild> site(ids[2], AcDb::kForRead);
    ASSERT_TRUE(site);
    int outlines = -1;
    site->M_GetPlineCounts(outlines);
    EXPECT_EQ(outlines, 0);
  }
  Drawing whole;
  const auto ids = drafting_test::readDxfInto(whole, dxf);
  ASSERT_EQ(ids.size(), 3u);
  Opened<AcdbPxaxgBuild> site(ids[2], AcDb::kForRead);
  ASSERT_TRUE(site);
  int outlines = -1;
  site->M_GetPlineCounts(outlines);
  EXPECT_GT(outlines, 0);
}

}  // namespace
