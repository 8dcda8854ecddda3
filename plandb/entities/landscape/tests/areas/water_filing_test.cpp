// The water surface's record item by item, round trips, records of every kind of version,
// damaged records, and DXF.
#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/resbuf_list_filer.h"
#include "host/rx/print.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"
#include "plandb/entities/landscape/water.h"
#include "plandb/helpers/render_materials.h"

namespace {

using namespace areas_test;
using WaterFiling = AreasTest;

// An outer boundary with an arc and an island.
std::unique_ptr<AcdbPxaxgWater> filledWater() {
  auto water = std::make_unique<AcdbPxaxgWater>();
  // A bulge belongs to the segment that starts at its vertex, so the arc is the side from (20, 0)
  // to (20, 20).
  water->addPline(square(0, 0, 20), doubles({0, 0.3, 0, 0}));
  water->addPline(points2d({{5, 5}, {8, 5}, {6, 8}}), zeros(3));
  water->setName(L"镜湖");
  water->setPatnm(L"NET");
  water->setRemark(L"景观水面");
  // 513 does not fit into one byte, so a type filed too narrowly would come back as 1.
  water->setType(513);
  water->setElev(-1.5);
  water->setPatang(0.5);
  water->setPatscale(2);
  water->setColorangle(0.25);
  water->setOffdist(1.2);
  water->setLineWid(0.3);
  water->setCost(450);
  water->setGradientnm(4);
  // The six colour values all differ, so two that change places in the record show up in the
  // comparison.
  water->setRed1(1), water->setGreen1(2), water->setBlue1(3);
  water->setRed2(4), water->setGreen2(5), water->setBlue2(6);
  // The switches for inner lines and pattern keep a new surface's 1. The record therefore holds
  // both true and false values.
  water->setViewsoildflg(1), water->setViewBordflg(0), water->setViewimageflg(0);
  return water;
}

// The record's start: the raster image's own items and the version.
RecordingDwgFiler& startRecord(RecordingDwgFiler& filer, Adesk::UInt16 version) {
  // The qualified call writes the base class's items alone. The water's reader expects them first,
  // so a record made by hand has to begin with them.
  AcdbPxaxgWater blank;
  blank.AcDbRasterImage::dwgOutFields(&filer);
  filer.writeUInt16(version);
  return filer;
}

// The items after the outlines, with empty values.
void writeEmptyFields(RecordingDwgFiler& f) {
  // The counts and types follow the water's own order: six colour bytes, five switches, six
  // doubles, then type, cost and gradient number, two ids and three texts. A new item in the
  // record has to be added here too, or these records end too early.
  for (int i = 0; i < 6; ++i) f.writeUInt8(0);
  for (int i = 0; i < 5; ++i) f.writeBoolean(false);
  for (int i = 0; i < 6; ++i) f.writeDouble(0);
  f.writeUInt16(0), f.writeDouble(0), f.writeUInt8(0);
  f.writeHardPointerId(AcDbHardPointerId()), f.writeHardPointerId(AcDbHardPointerId());
  for (int i = 0; i < 3; ++i) f.writeString(L"");
}

// Reads from the start of the written bytes and passes the status on, because several tests expect
// a refusal.
Acad::ErrorStatus readInto(AcdbPxaxgWater& water, const RecordingDwgFiler& written) {
  AcDbBufferFiler reader = written.reader();
  return water.dwgInFields(&reader);
}

// Checks the layout twice, first the type of each item and then the bytes. The types catch a
// changed width or count, the bytes catch two items of one type that have changed places.
TEST_F(WaterFiling, RecordFilesItsItemsInOrder) {
  auto water = filledWater();
  // These are the version, the number of outlines and the first outline's vertex count. Each
  // outline has its own count followed by pairs of point and bulge.
  std::vector<T> items = {T::kUInt16, T::kInt32, T::kInt32};
  drafting_test::repeat(items, {T::kPoint2d, T::kDouble}, 4);
  items.push_back(T::kInt32);
  drafting_test::repeat(items, {T::kPoint2d, T::kDouble}, 3);
  drafting_test::repeat(items, {T::kUInt8}, 6);
  drafting_test::repeat(items, {T::kBoolean}, 5);
  drafting_test::repeat(items, {T::kDouble}, 6);
  drafting_test::repeat(items, {T::kUInt16, T::kDouble, T::kUInt8}, 1);
  drafting_test::repeat(items, {T::kHardPointerId}, 2);
  drafting_test::repeat(items, {T::kString}, 3);
  EXPECT_EQ(imageRecordItems(*water), items);

  // The values in their filing order: colours blue, green, red, the start colour first.
  RecordingDwgFiler expected;
  // Everything is written out by hand from here on, so the expected bytes do not depend on the
  // water's own writer.
  startRecord(expected, 1);
  expected.writeInt32(2);
  expected.writeInt32(4);
  const double bulges[] = {0, 0.3, 0, 0};
  for (int i = 0; i < 4; ++i)
    expected.writePoint2d(square(0, 0, 20)[i]), expected.writeDouble(bulges[i]);
  expected.writeInt32(3);
  for (const AcGePoint2d& p : {AcGePoint2d(5, 5), AcGePoint2d(8, 5), AcGePoint2d(6, 8)})
    expected.writePoint2d(p), expected.writeDouble(0);
  // The first surface colour is red 1, green 2, blue 3 and the second red 4, green 5, blue 6,
  // which gives 3, 6, 2, 5, 1, 4 in filing order.
  for (int c : {3, 6, 2, 5, 1, 4}) expected.writeUInt8(static_cast<Adesk::UInt8>(c));
  for (bool b : {true, true, false, true, false}) expected.writeBoolean(b);
  // In order these are the gradient's angle, the pattern's scale and angle, the elevation, the
  // offset distance and the line width.
  for (double d : {0.25, 2.0, 0.5, -1.5, 1.2, 0.3}) expected.writeDouble(d);
  expected.writeUInt16(513), expected.writeDouble(450), expected.writeUInt8(4);
  expected.writeHardPointerId(AcDbHardPointerId()),
      expected.writeHardPointerId(AcDbHardPointerId());
  for (const wchar_t* text : {L"NET", L"镜湖", L"景观水面"}) expected.writeString(text);
  // The water's record bytes are compared without the base class's items. The length of those
  // items, measured here, is cut from the front of the expected bytes.
  RecordingDwgFiler base;
  water->AcDbRasterImage::dwgOutFields(&base);
  EXPECT_EQ(
      imageRecordBytes(*water),
      std::vector<unsigned char>(expected.bytes().begin() + static_cast<long>(base.bytes().size()),
                                 expected.bytes().end()));
}

TEST_F(WaterFiling, EveryFieldComesBackFromTheDrawingFile) {
  AcDbHardPointerId materialId;
  ASSERT_EQ(M_AddNonMat(L"湖水", 0x0000FF, materialId), 1);
  auto water = filledWater();
  water->setMaterialId(materialId);
  RecordingDwgFiler written(&drawing.db);
  ASSERT_EQ(water->dwgOutFields(&written), Acad::eOk);
  AcdbPxaxgWater back;
  // Without the replacement this surface would end up with three outlines instead of two.
  back.addPline(square(50, 50, 1), zeros(4));  // replaced by the record's outlines
  ASSERT_EQ(readInto(back, written), Acad::eOk);
  // Comparing the whole record again covers every filed value at once, with no need for a check
  // per accessor.
  EXPECT_EQ(imageRecordBytes(back, &drawing.db), imageRecordBytes(*water, &drawing.db));
  EXPECT_EQ(back.materialId(), materialId);
  ASSERT_EQ(back.plineCount(), 2);
  // The record holds no closed flag, just points and bulges, so the reader has to close each
  // outline itself.
  EXPECT_TRUE(back.pline(1)->isClosed());

  // A surface that was never filled must survive the round trip as well, with its defaults and no
  // outlines.
  AcdbPxaxgWater fresh, freshBack;
  RecordingDwgFiler blank;
  fresh.dwgOutFields(&blank);
  ASSERT_EQ(readInto(freshBack, blank), Acad::eOk);
  EXPECT_EQ(imageRecordBytes(freshBack), imageRecordBytes(fresh));
}

// An outline with no vertices keeps its place in the list. Dropping it would shift the index of
// each outline after it.
TEST_F(WaterFiling, AnEmptyOutlineEntryReadsBackAsAnEmptyClosedPolyline) {
  RecordingDwgFiler f;
  startRecord(f, 1);
  // The record announces two outlines. The first has three vertices, the second a count of 0 and
  // no points.
  f.writeInt32(2);
  f.writeInt32(3);
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(4, 0), AcGePoint2d(0, 4)})
    f.writePoint2d(p), f.writeDouble(0);
  f.writeInt32(0);
  writeEmptyFields(f);
  AcdbPxaxgWater back;
  ASSERT_EQ(readInto(back, f), Acad::eOk);
  ASSERT_EQ(back.plineCount(), 2);
  EXPECT_EQ(back.pline(1)->numVerts(), 0u);
  EXPECT_TRUE(back.pline(1)->isClosed());
}

// Version 0 reads nothing; a newer version, or a version 0 that still holds items, stays a proxy
// with its bytes instead of losing them at the next save.
TEST_F(WaterFiling, RecordsOfEveryKindOfVersion) {
  struct Case {
    const char* what;
    Adesk::UInt16 version;
    bool items;
    Acad::ErrorStatus status;
  };
  // A version 0 record ends right after the version, so the items that follow are what separates
  // the first two rows. The current version is 1, which makes 2 a newer one.
  const Case cases[] = {{"empty version 0", 0, false, Acad::eOk},
                        {"version 0 with items", 0, true, Acad::eMakeMeProxy},
                        {"newer", 2, true, Acad::eMakeMeProxy}};
  for (const Case& c : cases) {
    RecordingDwgFiler f;
    startRecord(f, c.version);
    if (c.items) {
      f.writeInt32(0);
      writeEmptyFields(f);
    }
    AcdbPxaxgWater read;
    // The elevation and the outline are there before the read. They must be unchanged after each
    // row, including the one that answers eOk.
    read.setElev(7);
    read.addPline(square(0, 0, 3), zeros(4));
    EXPECT_EQ(readInto(read, f), c.status) << c.what;
    double elev = 0;
    read.elev(elev);
    EXPECT_EQ(elev, 7) << c.what;
    EXPECT_EQ(read.plineCount(), 1) << c.what;
  }
}

// Counts are checked against the record before anything is allocated; a damaged record is
// refused whole.
TEST_F(WaterFiling, DamagedCountsRefuseTheRecordWhole) {
  struct Case {
    const char* what;
    // The vertex count is written when the outline count is 1 and is ignored in the first two
    // rows.
    Adesk::Int32 outlines, vertices;
  };
  const Case cases[] = {{"negative outline count", -1, 0},
                        {"outline count past the record", 1000000, 0},
                        {"negative vertex count", 1, -3},
                        {"vertex count past the record", 1, 1000000}};
  for (const Case& c : cases) {
    RecordingDwgFiler f;
    startRecord(f, 1);
    f.writeInt32(c.outlines);
    // One real vertex follows the count, so neither -3 nor 1000000 matches what the record holds.
    if (c.outlines == 1) {
      f.writeInt32(c.vertices);
      f.writePoint2d(AcGePoint2d(1, 1)), f.writeDouble(0);
    }
    // The remaining items are written as usual, so the record is refused for its count and not for
    // a missing end.
    writeEmptyFields(f);
    AcdbPxaxgWater read;
    read.setName(L"留");
    read.addPline(square(0, 0, 3), zeros(4));
    // Any error will do. What matters is that the name and the outline set beforehand are still
    // there.
    EXPECT_NE(readInto(read, f), Acad::eOk) << c.what;
    CString name;
    read.name(name);
    EXPECT_EQ(name, CString(L"留")) << c.what;
    EXPECT_EQ(read.plineCount(), 1) << c.what;
  }
}

// In DXF the water's part is a subclass marker and a version in group 70, both at the very end
// after the base class's items. The second half rewrites that last group and reads the chain
// again.
TEST_F(WaterFiling, DxfCarriesTheMarkerAndVersionBeforeTheWholeRecord) {
  auto water = filledWater();
  DxfChain chain(*water, &drawing.db);
  // The walk stops one item before the end of the chain, where the marker has to be.
  resbuf* marker = chain.head;
  while (marker->rbnext && marker->rbnext->rbnext) marker = marker->rbnext;
  EXPECT_EQ(marker->restype, AcDb::kDxfSubclass);
  EXPECT_EQ(std::wstring(marker->resval.rstring), L"AcdbPxaxgWater");
  EXPECT_EQ(chain.last()->restype, 70);
  EXPECT_EQ(chain.last()->resval.rint, 1);

  struct Case {
    const char* what;
    short code;
    short value;
    Acad::ErrorStatus status;
    // True when the reader must put the last group back, because it belongs to whoever reads next.
    bool leftForNext;
  };
  const Case cases[] = {{"current version", 70, 1, Acad::eOk, false},
                        {"older version", 70, 0, Acad::eOk, false},
                        {"newer version", 70, 2, Acad::eMakeMeProxy, false},
                        {"another group", 71, 5, Acad::eOk, true}};
  for (const Case& c : cases) {
    // The same chain is changed in place for each row, so code and value are both set every time.
    chain.last()->restype = c.code;
    chain.last()->resval.rint = c.value;
    AcdbPxaxgWater read;
    ResbufListReader reader(&drawing.db, chain.head);
    EXPECT_EQ(read.dxfInFields(&reader), c.status) << c.what;
    // After a proxy answer the position in the chain has no meaning for this test, so the rest is
    // skipped.
    if (c.status != Acad::eOk) continue;
    resbuf next{};
    // One more read succeeds only if the group was left in the chain. A version group has been
    // used up by then and the read fails.
    const bool left = reader.readResBuf(&next) == Acad::eOk;
    EXPECT_EQ(left, c.leftForNext) << c.what;
    if (left) EXPECT_EQ(next.restype, 71) << c.what;
  }
}

}  // namespace
