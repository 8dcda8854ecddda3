// The shrub area's record item by item, round trips, records of every version, damaged records,
// DXF and the listing.
#include "host/db/filer/bufferfiler.h"
#include "host/rx/print.h"
#include "plandb/entities/landscape/shrub.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"

namespace {

using namespace areas_test;
using ShrubFiling = AreasTest;

// A 10 x 20 outline, a stored mesh of one triangle, and every value set.
std::unique_ptr<AcdbPxaxgShrub> filledShrub() {
  auto shrub = std::make_unique<AcdbPxaxgShrub>();
  shrub->addPline(points2d({{0, 0}, {10, 0}, {10, 20}, {0, 20}}), doubles({0, 0, 0.2, 0}));
  AcGeIntArray faces;
  for (int v : {3, 0, 1, 2, -3, 0, 2, 1}) faces.append(v);
  // The third value of a vertex is the flag for the top, and the second face has a negative count,
  // so the round trip also covers signed entries.
  shrub->setMeshData(points3d({{0, 0, 1}, {5, 0, 0}, {0, 5, 1}}),
                     points3d({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), faces);
  // The hatch, the picture and the shadow are turned off while the fill and the outline keep their
  // default of on. Turning the shadow off does not touch the fill.
  shrub->setViewhatchflg(0), shrub->setViewimageflg(0), shrub->setViewshadowflg(0);
  shrub->setPatang(0.1), shrub->setPatscale(2), shrub->setElev(1.5), shrub->setHeight(0.8);
  shrub->setCost(35), shrub->setGradientnm(4);
  // No two colour bytes are alike, so swapped bytes or swapped colours show up in the record and
  // in the listing.
  shrub->setHatchColor1(0x030201), shrub->setHatchColor2(0x060504), shrub->setShdwcolor(0x0A0B0C);
  shrub->setColorang(0.2), shrub->setShdwang(0.3), shrub->setShdwdist(1.2);
  shrub->setPatnm(L"GRASS"), shrub->setName(L"灌木丛"), shrub->setRemark(L"北侧");
  return shrub;
}

// The record's start: the raster image's own items and the version.
RecordingDwgFiler& startShrubRecord(RecordingDwgFiler& filer, Adesk::UInt16 version) {
  // A blank shrub area is enough, since the call is limited to the raster image's part of the
  // record. The caller adds everything after the version.
  AcdbPxaxgShrub blank;
  blank.AcDbRasterImage::dwgOutFields(&filer);
  filer.writeUInt16(version);
  return filer;
}

// The items from the display switches on, as the filled shrub has them.
void writeShrubTail(RecordingDwgFiler& f) {
  // The second and third switches, the fill and the outline, are the two that the filled shrub
  // leaves on.
  for (bool b : {false, true, true, false, false}) f.writeBoolean(b);
  // Pattern angle and scale, elevation, height and cost, in that order, followed by the gradient
  // number.
  for (double d : {0.1, 2.0, 1.5, 0.8, 35.0}) f.writeDouble(d);
  f.writeUInt16(4);
  for (Adesk::UInt32 c : {0x030201u, 0x060504u, 0x0A0B0Cu}) f.writeUInt32(c);
  // The angle of the colour change, then the shadow's angle and its length. The null pointer after
  // them is the material, which the filled shrub never sets.
  for (double d : {0.2, 0.3, 1.2}) f.writeDouble(d);
  f.writeHardPointerId(AcDbHardPointerId());
  for (const wchar_t* s : {L"GRASS", L"灌木丛", L"北侧"}) f.writeString(s);
}

// One outline with four vertices, a point and its bulge in turn. The first corner is not repeated
// and nothing in the record says whether the outline is closed.
void writeSquareOutline(RecordingDwgFiler& f) {
  f.writeUInt32(1);
  f.writeUInt32(4);
  for (const AcGePoint2d& p : square(0, 0, 10)) f.writePoint2d(p), f.writeDouble(0);
}

// Reads into an object the caller already has, so a test can also check what becomes of the values
// it held before.
Acad::ErrorStatus readShrub(AcdbPxaxgShrub& shrub, const RecordingDwgFiler& written) {
  AcDbBufferFiler reader = written.reader();
  return shrub.dwgInFields(&reader);
}

TEST_F(ShrubFiling, RecordFilesItsItemsInOrder) {
  auto shrub = filledShrub();
  RecordingDwgFiler expected;
  startShrubRecord(expected, 2);
  expected.writeUInt32(1);
  expected.writeUInt32(4);
  const double bulges[] = {0, 0, 0.2, 0};
  const AcGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 20}, {0, 20}};
  for (int i = 0; i < 4; ++i) expected.writePoint2d(corners[i]), expected.writeDouble(bulges[i]);
  // One count serves both lists: each mesh vertex is followed by its mapping coordinate, so the
  // lists must be equally long.
  expected.writeUInt32(3);
  const AcGePoint3d vertices[] = {{0, 0, 1}, {5, 0, 0}, {0, 5, 1}};
  const AcGePoint3d coords[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  for (int i = 0; i < 3; ++i) expected.writePoint3d(vertices[i]), expected.writePoint3d(coords[i]);
  // The face list is filed as a flat run of 8 signed integers, counts and indices together,
  // because a count can be negative.
  expected.writeUInt32(8);
  for (int v : {3, 0, 1, 2, -3, 0, 2, 1}) expected.writeInt32(v);
  writeShrubTail(expected);

  // Measures the raster image's part so that it can be cut from the front of the expected record.
  // The comparison then starts at the version.
  RecordingDwgFiler base;
  shrub->AcDbRasterImage::dwgOutFields(&base);
  const std::vector<T> items = expected.itemTypes();
  EXPECT_EQ(
      imageRecordItems(*shrub),
      std::vector<T>(items.begin() + static_cast<long>(base.itemTypes().size()), items.end()));
  // The item types alone would match even if two doubles were swapped, so the bytes are compared
  // as well.
  const std::vector<unsigned char>& bytes = expected.bytes();
  EXPECT_EQ(imageRecordBytes(*shrub),
            std::vector<unsigned char>(bytes.begin() + static_cast<long>(base.bytes().size()),
                                       bytes.end()));
}

TEST_F(ShrubFiling, EveryFieldComesBackAndOutlinesCloseOnReading) {
  auto shrub = filledShrub();
  RecordingDwgFiler written;
  ASSERT_EQ(shrub->dwgOutFields(&written), Acad::eOk);
  AcdbPxaxgShrub back;
  // If reading added to the outlines instead of replacing them, the count below would be 2.
  back.addPline(square(50, 50, 1), zeros(4));  // replaced
  ASSERT_EQ(readShrub(back, written), Acad::eOk);
  EXPECT_EQ(imageRecordBytes(back), imageRecordBytes(*shrub));
  EXPECT_EQ(back.plineCount(), 1);

  // An open outline in a record reads back closed.
  RecordingDwgFiler open;
  // Version 1 goes straight from the outline to the switches, so no mesh counts are written
  // between the two helpers.
  startShrubRecord(open, 1);
  writeSquareOutline(open);
  writeShrubTail(open);
  AcdbPxaxgShrub fromOpen;
  ASSERT_EQ(readShrub(fromOpen, open), Acad::eOk);
  EXPECT_TRUE(fromOpen.pline(0)->isClosed());
}

TEST_F(ShrubFiling, RecordsOfEveryVersion) {
  // Version 1 has no mesh: a new shrub area reads it with an empty mesh, one with a mesh keeps it.
  RecordingDwgFiler v1;
  startShrubRecord(v1, 1);
  writeSquareOutline(v1);
  writeShrubTail(v1);
  AcdbPxaxgShrub fresh;
  ASSERT_EQ(readShrub(fresh, v1), Acad::eOk);
  AcGePoint3dArray v, c;
  AcGeIntArray f;
  fresh.getMeshData(v, c, f);
  EXPECT_TRUE(v.isEmpty());
  CString name;
  fresh.name(name);
  EXPECT_EQ(name, CString(L"灌木丛"));
  auto meshed = filledShrub();
  // The record says nothing about a mesh, so the three vertices already stored in the object
  // remain.
  ASSERT_EQ(readShrub(*meshed, v1), Acad::eOk);
  meshed->getMeshData(v, c, f);
  EXPECT_EQ(v.length(), 3);

  // Version 0 reads nothing; version 3 is a newer record kept as a proxy.
  for (Adesk::UInt16 version : {0, 3}) {
    RecordingDwgFiler record;
    // Nothing is written after the version, so both results have to come from the version number
    // alone. The values already in the object stay as they were in both cases.
    startShrubRecord(record, version);
    auto kept = filledShrub();
    const Acad::ErrorStatus status = readShrub(*kept, record);
    EXPECT_EQ(status, version == 0 ? Acad::eOk : Acad::eMakeMeProxy) << version;
    EXPECT_EQ(kept->plineCount(), 1) << version;
  }
}

// Each case writes a broken record after a valid start and reads it into a filled object. The read
// must fail and leave the old values, so nothing may be stored in the object before the whole
// record has been read.
TEST_F(ShrubFiling, DamagedCountsRefuseTheRecordWhole) {
  struct Case {
    const char* what;
    void (*write)(RecordingDwgFiler&);
  };
  const Case cases[] = {
      {"outline count past the end", [](RecordingDwgFiler& f) { f.writeUInt32(0x7FFFFFFF); }},
      {"vertex count past the end",
       [](RecordingDwgFiler& f) {
         f.writeUInt32(1);
         // This count is close to the largest 32-bit value, so a size worked out from it in 32
         // bits would wrap around.
         f.writeUInt32(0xFFFFFFF0u);
       }},
      {"mesh count past the end",
       [](RecordingDwgFiler& f) {
         writeSquareOutline(f);
         // A vertex and its mapping coordinate take 48 bytes. Times 0x10000000 that is exactly
         // three times 2 to the 32nd, which is 0 in 32 bits, so a size check has to be made in a
         // wider type.
         f.writeUInt32(0x10000000u);
       }},
      {"cut short",
       [](RecordingDwgFiler& f) {
         // The outline and the empty mesh are complete, and the record ends after the first of the
         // five switches. What was read correctly up to there must not reach the object either.
         writeSquareOutline(f);
         f.writeUInt32(0);
         f.writeUInt32(0);
         f.writeBoolean(true);
       }},
  };
  for (const Case& c : cases) {
    RecordingDwgFiler record;
    startShrubRecord(record, 2);
    c.write(record);
    auto kept = filledShrub();
    EXPECT_NE(readShrub(*kept, record), Acad::eOk) << c.what;
    EXPECT_EQ(kept->plineCount(), 1) << c.what;
    CString name;
    kept->name(name);
    EXPECT_EQ(name, CString(L"灌木丛")) << c.what;
  }
}

// The number on the last line counts the vertices of the stored mesh: 0 for a new shrub area and 3
// for the filled one, whose outline has four.
TEST_F(ShrubFiling, ListingEndsWithTheVertexCount) {
  AcdbPxaxgShrub fresh;
  drafting_test::expectListingEndsWith(
      fresh, row(L"树丛名称", L"\"\"", L"图案名称", L"\"\"") +
                 row(L"图案角度", L"0.0000°", L"图案比例", L"1.0000") +
                 row(L"标高", L"0.0000", L"高度", L"0.0000") + row(L"面积", L"0.0000") +
                 row(L"起始颜色", L"R:0 G:0 B:0", L"终止颜色", L"R:0 G:0 B:0") +
                 row(L"色变角度", L"0.00°", L"渐变类型", L"0") +
                 row(L"阴影长度参数", L"0.00", L"阴影角度", L"0.00°") +
                 row(L"显示图案", L"是", L"显示底色", L"是") +
                 row(L"显示阴影", L"是", L"显示边界线", L"是") +
                 row(L"每平米造价(元)", L"0.00", L"总造价(万元)", L"0.00") +
                 row(L"贴图材质", L"\"\"", L"光栅图像", L"\"\"") + row(L"备注", L"\"\"") +
                 L"\n0\n");
  auto shrub = filledShrub();
  // The outline with the 0.2 bulge is replaced by a plain rectangle, so the area is 10 * 20 = 200.
  // At 35 per square metre that costs 7000, listed in units of ten thousand as 0.70. The angles
  // are stored in radians and listed in degrees: 0.2 is 11.46 and 0.3 is 17.19.
  shrub->RemoveAllPlines();
  shrub->addPline(points2d({{0, 0}, {10, 0}, {10, 20}, {0, 20}}), zeros(4));
  drafting_test::expectListingEndsWith(
      *shrub,
      row(L"面积", L"200.0000") + row(L"起始颜色", L"R:1 G:2 B:3", L"终止颜色", L"R:4 G:5 B:6") +
          row(L"色变角度", L"11.46°", L"渐变类型", L"4") +
          row(L"阴影长度参数", L"1.20", L"阴影角度", L"17.19°") +
          row(L"显示图案", L"否", L"显示底色", L"是") +
          row(L"显示阴影", L"否", L"显示边界线", L"是") +
          row(L"每平米造价(元)", L"35.00", L"总造价(万元)", L"0.70") +
          row(L"贴图材质", L"\"\"", L"光栅图像", L"\"\"") + row(L"备注", L"\"北侧\"") + L"\n3\n");
}

TEST_F(ShrubFiling, DxfCarriesTheMarkerAndVersionBeforeTheWholeRecord) {
  auto shrub = filledShrub();
  DxfChain chain(*shrub, &drawing.db);
  // The walk stops at the next to last entry, which holds the class name. The last entry is the
  // version in a group 70.
  resbuf* marker = chain.head;
  while (marker->rbnext && marker->rbnext->rbnext) marker = marker->rbnext;
  EXPECT_EQ(std::wstring(marker->resval.rstring), L"AcdbPxaxgShrub");
  EXPECT_EQ(chain.last()->restype, 70);
  EXPECT_EQ(chain.last()->resval.rint, 2);
  // The version is changed in place in the chain, so the same data is then read as a newer record
  // and refused.
  chain.last()->resval.rint = 3;
  AcdbPxaxgShrub read;
  ResbufListReader reader(&drawing.db, chain.head);
  EXPECT_EQ(read.dxfInFields(&reader), Acad::eMakeMeProxy);
}

}  // namespace
