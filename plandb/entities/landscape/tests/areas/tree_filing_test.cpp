// The tree's record item by item, round trips, the records of every older version with their
// defaults and axes, damaged records, DXF with its pushed-back group, and the listing.
#include "host/db/filer/bufferfiler.h"
#include "host/db/line.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"
#include "plandb/entities/landscape/tree.h"

namespace {

using namespace areas_test;
using TreeFiling = AreasTest;

// A tree with one outline polyline, two outline points, a main model of a triangle, no secondary
// model, and every value set.
std::unique_ptr<AcdbPxaxgTree> filledTree() {
  auto tree = std::make_unique<AcdbPxaxgTree>();
  AcDbLine line({0, 0, 0}, {4, 0, 0});
  AcDbVoidPtrArray curves;
  curves.append(&line);
  tree->setXTPlines(curves);
  tree->setPline(points2d({{8, 20}, {12, 20}}), doubles({1, 1}));
  // The face list ends in a negative entry on purpose: it has to come back with its sign from the
  // signed 16-bit items of the record.
  tree->setMeshData1(points3d({{1, 2, 3}, {2, 2, 3}, {1, 3, 3}}),
                     points3d({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), ints({3, 0, 1, -2}));
  tree->setNametxt(L"香樟"), tree->setTypetxt(L"常绿"), tree->setRemark(L"孤植");
  tree->setHeigttxt(L"6m"), tree->setCrownradtxt(L"4m"), tree->setChestradtxt(L"20cm");
  tree->setBasePoint({10, 20, 2});
  tree->setHeight(6), tree->setTreeRad(3), tree->setShdwang(0.5), tree->setShdwdist(1.5);
  tree->setCost(200);
  tree->setColor1(0x030201), tree->setColor2(0x060504), tree->setGradientnm(5);
  tree->setShdwcolor(0x0A0B0C);
  // The fill and the shadow keep their default of on, so the record's three switches read fill on,
  // lines off, shadow on.
  tree->setShowlineflg(0), tree->setBillbdnum(3), tree->setViewimageflg(0);
  return tree;
}

RecordingDwgFiler& startTreeRecord(RecordingDwgFiler& filer, Adesk::UInt16 version) {
  AcdbPxaxgTree blank;
  // The qualified call bypasses the virtual one and files the raster image's part alone. The
  // version follows it directly, so a test can then append the tree's items by hand for any
  // version, including ones the class no longer writes.
  blank.AcDbRasterImage::dwgOutFields(&filer);
  filer.writeUInt16(version);
  return filer;
}

// Items 2 to 15 as the filled tree has them (the main model's first vertex given).
void writeTreeHead(RecordingDwgFiler& f, const AcGePoint3d& firstVertex) {
  f.writeUInt32(1);
  f.writeUInt32(2), f.writeDouble(0);
  f.writePoint2d({0, 0}), f.writeDouble(0), f.writePoint2d({4, 0}), f.writeDouble(0);
  // The outline points are one count followed by point and bulge in turn. The face model below is
  // laid out alike: a single count of 3 serves both lists, each vertex being followed by its
  // mapping coordinate, and the face list then has its own count.
  f.writeInt16(2);
  f.writePoint2d({8, 20}), f.writeDouble(1), f.writePoint2d({12, 20}), f.writeDouble(1);
  f.writeInt16(3);
  const AcGePoint3d vertices[] = {firstVertex, {2, 2, 3}, {1, 3, 3}};
  const AcGePoint3d coords[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  for (int i = 0; i < 3; ++i) f.writePoint3d(vertices[i]), f.writePoint3d(coords[i]);
  f.writeInt16(4);
  for (int v : {3, 0, 1, -2}) f.writeInt16(static_cast<Adesk::Int16>(v));
  // The empty secondary model still takes two items, a vertex count of 0 and a face-list length of
  // 0.
  f.writeInt16(0), f.writeInt16(0);
  for (const wchar_t* s : {L"香樟", L"常绿", L"孤植", L"6m", L"4m", L"20cm"}) f.writeString(s);
  f.writePoint3d({10, 20, 2});
  for (double d : {6.0, 3.0, 0.5, 1.5, 200.0}) f.writeDouble(d);
}

void writeTreeIds(RecordingDwgFiler& f) {
  f.writeHardPointerId(AcDbHardPointerId());
  f.writeHardPointerId(AcDbHardPointerId());
}

Acad::ErrorStatus readTree(AcdbPxaxgTree& tree, const RecordingDwgFiler& written) {
  AcDbBufferFiler reader = written.reader();
  return tree.dwgInFields(&reader);
}

std::vector<unsigned char> bytesAfterImage(const RecordingDwgFiler& record) {
  // The image part is measured on a blank tree and cut off the front by its length. This fits
  // records begun by startTreeRecord, whose image part also comes from a blank tree.
  RecordingDwgFiler base;
  AcdbPxaxgTree blank;
  blank.AcDbRasterImage::dwgOutFields(&base);
  return {record.bytes().begin() + static_cast<long>(base.bytes().size()), record.bytes().end()};
}

TEST_F(TreeFiling, RecordFilesItsItemsInOrderAndComesBack) {
  auto tree = filledTree();
  RecordingDwgFiler expected;
  startTreeRecord(expected, 4);
  writeTreeHead(expected, {1, 2, 3});
  expected.writeUInt32(0x030201), expected.writeUInt32(0x060504);
  expected.writeUInt8(5);
  expected.writeUInt32(0x0A0B0C);
  for (bool b : {true, false, true}) expected.writeBoolean(b);
  expected.writeUInt8(3);
  expected.writeBoolean(false);
  writeTreeIds(expected);
  EXPECT_EQ(imageRecordBytes(*tree), bytesAfterImage(expected));
  RecordingDwgFiler base;
  tree->AcDbRasterImage::dwgOutFields(&base);
  // The item types are compared as well as the bytes, because different writes can produce the
  // same bytes. Here the image part is measured on the filled tree and skipped by its number of
  // items.
  const std::vector<T> items = expected.itemTypes();
  EXPECT_EQ(
      imageRecordItems(*tree),
      std::vector<T>(items.begin() + static_cast<long>(base.itemTypes().size()), items.end()));

  RecordingDwgFiler written;
  ASSERT_EQ(tree->dwgOutFields(&written), Acad::eOk);
  AcdbPxaxgTree back;
  // The tree that reads starts with a secondary model, so a reader that skipped the empty one
  // instead of storing it would leave this triangle behind and show up when the two trees' bytes
  // are compared.
  back.setMeshData2(points3d({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), points3d({{}, {}, {}}),
                    ints({3, 0, 1, 2}));  // replaced by the record's empty model
  ASSERT_EQ(readTree(back, written), Acad::eOk);
  EXPECT_EQ(imageRecordBytes(back), imageRecordBytes(*tree));
  ASSERT_EQ(back.plineCount(), 1);
  EXPECT_FALSE(back.pline(0)->isClosed());
}

TEST_F(TreeFiling, OlderRecordsTakeTheirDefaultsAndAxes) {
  struct Case {
    Adesk::UInt16 version;
    void (*tail)(RecordingDwgFiler&);
    int gradient, image;
    unsigned char billboards;
    AcGePoint3d firstVertex;
  };
  // What the versions lack decides the expected values. Version 1 has neither a gradient kind nor
  // an image switch, so they become 3 and 0. Up to version 3 the billboards are one boolean, read
  // as 1 plane for true and 4 for false; version 4 files the number itself.
  const Case cases[] = {
      {1,
       [](RecordingDwgFiler& f) {
         for (Adesk::UInt32 c : {1u, 2u, 3u}) f.writeUInt32(c);
         for (bool b : {true, true, false}) f.writeBoolean(b);
         f.writeBoolean(true);  // one plane
       },
       3,
       0,
       1,
       {1, -2, 43}},
      {2,
       [](RecordingDwgFiler& f) {
         // From version 2 on, the gradient's byte stands between the second colour and the
         // shadow's colour. The shadow's colour is 3 in every case, so the check on it fails if a
         // reader takes that byte in the wrong place.
         f.writeUInt32(1), f.writeUInt32(2), f.writeUInt8(6), f.writeUInt32(3);
         for (bool b : {true, true, false}) f.writeBoolean(b);
         f.writeBoolean(false);  // four planes
         f.writeBoolean(true);
       },
       6,
       1,
       4,
       {1, -2, 43}},
      {3,
       [](RecordingDwgFiler& f) {
         f.writeUInt32(1), f.writeUInt32(2), f.writeUInt8(6), f.writeUInt32(3);
         for (bool b : {true, true, false}) f.writeBoolean(b);
         f.writeBoolean(true);
         f.writeBoolean(true);
       },
       6,
       1,
       1,
       {1, 2, 3}},
  };
  for (const Case& c : cases) {
    RecordingDwgFiler record;
    startTreeRecord(record, c.version);
    writeTreeHead(record, {1, 2, 3});
    c.tail(record);
    writeTreeIds(record);
    AcdbPxaxgTree tree;
    ASSERT_EQ(readTree(tree, record), Acad::eOk) << c.version;
    int gradient = 0, image = 0, shadow = 1;
    unsigned char billboards = 0;
    unsigned long colour = 0;
    tree.gradientnm(gradient), tree.viewimageflg(image), tree.billbdnum(billboards);
    tree.showShadowFlg(shadow), tree.shdwcolor(colour);
    EXPECT_EQ(gradient, c.gradient) << c.version;
    EXPECT_EQ(image, c.image) << c.version;
    EXPECT_EQ(billboards, c.billboards) << c.version;
    EXPECT_EQ(shadow, 0) << c.version;
    EXPECT_EQ(colour, 3u) << c.version;
    AcGePoint3dArray v, m;
    AcGeIntArray f;
    tree.getMeshData1(v, m, f);
    ASSERT_EQ(v.length(), 3) << c.version;
    // Face vertices from versions 1 and 2 are converted on reading: the filed (1, 2, 3) becomes
    // (1, -2, 43). Version 3 already uses the present axes and gives (1, 2, 3) back.
    EXPECT_TRUE(v[0].isEqualTo(c.firstVertex)) << c.version;
    EXPECT_EQ(m[1], AcGePoint3d(1, 0, 0)) << c.version;  // mapping coordinates as read
    EXPECT_EQ(f, ints({3, 0, 1, -2})) << c.version;
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    tree.getPline(points, bulges);
    EXPECT_EQ(points[0], AcGePoint2d(8, 20)) << c.version;  // outline points are not converted
  }
}

TEST_F(TreeFiling, DamagedAndUnknownRecordsChangeNothing) {
  struct Case {
    const char* what;
    Adesk::UInt16 version;
    void (*write)(RecordingDwgFiler&);
    Acad::ErrorStatus status;  // eOk stands for any failure
  };
  const Case cases[] = {
      {"newer", 5, [](RecordingDwgFiler&) {}, Acad::eMakeMeProxy},
      {"version 0 reads nothing", 0, [](RecordingDwgFiler&) {}, Acad::eOk},
      {"negative point count", 4,
       [](RecordingDwgFiler& f) {
         f.writeUInt32(0);
         f.writeInt16(-1);
       },
       Acad::eNotApplicable},
      {"vertex count past the end", 4,
       [](RecordingDwgFiler& f) {
         f.writeUInt32(0);
         f.writeInt16(0);
         f.writeInt16(30000);
       },
       Acad::eNotApplicable},
      {"negative face-list length", 2,
       [](RecordingDwgFiler& f) {
         f.writeUInt32(0);
         f.writeInt16(0);
         f.writeInt16(0);
         f.writeInt16(-4);
       },
       Acad::eNotApplicable},
      {"cut short after the texts", 4,
       [](RecordingDwgFiler& f) {
         // All items up to the cost are sound, and the first vertex differs from the filled tree's
         // (1, 2, 3). A reader that stored items as it went, not after the whole record was read,
         // would change the tree and fail the byte comparison.
         writeTreeHead(f, {0, 0, 0});
         f.writeUInt32(7);
       },
       Acad::eNotApplicable},
  };
  for (const Case& c : cases) {
    RecordingDwgFiler record;
    startTreeRecord(record, c.version);
    c.write(record);
    auto kept = filledTree();
    const std::vector<unsigned char> before = imageRecordBytes(*kept);
    const Acad::ErrorStatus status = readTree(*kept, record);
    // In the table eNotApplicable stands for any status other than eOk. The other two are matched
    // exactly, so version 0 has to succeed and still leave the tree as it was.
    if (c.status == Acad::eNotApplicable)
      EXPECT_NE(status, Acad::eOk) << c.what;
    else
      EXPECT_EQ(status, c.status) << c.what;
    EXPECT_EQ(imageRecordBytes(*kept), before) << c.what;
  }
}

TEST_F(TreeFiling, DxfCarriesBasePointRadiusAndName) {
  auto tree = filledTree();
  DxfChain chain(*tree, &drawing.db);
  resbuf* marker = chain.head;
  while (marker &&
         !(marker->restype == 100 && std::wstring(marker->resval.rstring) == L"AcdbPxaxgTree"))
    marker = marker->rbnext;
  ASSERT_TRUE(marker);
  std::vector<int> groups;
  for (resbuf* r = marker; r; r = r->rbnext) groups.push_back(r->restype);
  // After the class marker come the version (70), the base point (10), the radius (40) and the
  // name (1). The steps along the chain below count on this order.
  EXPECT_EQ(groups, (std::vector<int>{100, 70, 10, 40, 1}));

  AcdbPxaxgTree read;
  {
    ResbufListReader reader(&drawing.db, chain.head);
    ASSERT_EQ(read.dxfInFields(&reader), Acad::eOk);
  }
  AcGePoint3d base;
  double radius = 0;
  CString name;
  read.basePoint(base), read.treeRad(radius), read.nametxt(name);
  EXPECT_EQ(base, AcGePoint3d(10, 20, 2));
  EXPECT_EQ(radius, 3);
  EXPECT_EQ(name, CString(L"香樟"));

  // Without the radius, the name's group is pushed back for the next reader; the base point read
  // before it is kept and the rest keep their values.
  resbuf* point = marker->rbnext->rbnext;
  resbuf* radiusGroup = point->rbnext;
  // Takes the radius out of the chain, so the reader meets group 1 where it expects 40. It still
  // returns eOk, keeps the radius of 7 and the old name, and leaves group 1 as the next item to be
  // read.
  point->rbnext = radiusGroup->rbnext;
  AcdbPxaxgTree partial;
  partial.setTreeRad(7), partial.setNametxt(L"旧");
  ResbufListReader reader(&drawing.db, chain.head);
  EXPECT_EQ(partial.dxfInFields(&reader), Acad::eOk);
  resbuf next{};
  ASSERT_EQ(reader.readResBuf(&next), Acad::eOk);
  EXPECT_EQ(next.restype, 1);
  AcDbDxfFiler::releaseValue(next);
  partial.basePoint(base), partial.treeRad(radius), partial.nametxt(name);
  EXPECT_EQ(base, AcGePoint3d(10, 20, 2));
  EXPECT_EQ(radius, 7);
  EXPECT_EQ(name, CString(L"旧"));
  // The radius goes back into the chain, so the pass with the newer version reads a complete list
  // and can fail on the version alone.
  point->rbnext = radiusGroup;

  // A newer version: 301, nothing read.
  marker->rbnext->resval.rint = 5;
  AcdbPxaxgTree newer;
  ResbufListReader newerReader(&drawing.db, chain.head);
  EXPECT_EQ(newer.dxfInFields(&newerReader), Acad::eMakeMeProxy);
  newer.treeRad(radius);
  EXPECT_EQ(radius, 0);
}

// A tree as a newer release would file it: the version above this one and an item after it.
class NewerTree : public AcdbPxaxgTree {
 public:
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    // Calls the raster image's filing and not the tree's own, which would write the current
    // version and its items. The record is thus the image part, a version one too high, and a
    // string the present reader knows nothing of.
    AcDbRasterImage::dwgOutFields(filer);
    filer->writeUInt16(static_cast<Adesk::UInt16>(currentVersion() + 1));
    filer->writeString(L"a field of the newer record");
    return filer->filerStatus();
  }
};

TEST(TreeFilingProxies, NewerRecordStaysAProxyByteForByte) {
  // A version above the current one makes the reader answer eMakeMeProxy, so the object has to be
  // carried as a proxy. Its unknown string can survive a save only if the proxy writes back the
  // bytes it was given.
  drafting_test::expectProxyKeptByteForByte(new NewerTree);
}

TEST_F(TreeFiling, ListingHasThirteenRows) {
  AcdbPxaxgTree fresh;
  // The radius and the height list as 0.000 because the floor of 0.0001 is applied by the setters,
  // and a fresh tree has not been through them.
  drafting_test::expectListingEndsWith(
      fresh, row(L"类名", L"树", L"树名", L"\"\"") +
                 row(L"主三维面顶点数", L"0", L"次三维面顶点数", L"0") +
                 row(L"树的类型", L"\"\"", L"树的高度", L"0.000") +
                 row(L"树的半径", L"0.000", L"位置点", L"X=0.000 Y=0.000 Z=0.000") +
                 row(L"贴图材质1", L"\"\"", L"贴图材质2", L"\"\"") +
                 row(L"颜色1", L"R:0 G:0 B:0", L"颜色2", L"R:0 G:0 B:0") +
                 row(L"阴影颜色", L"R:0 G:0 B:0", L"阴影角度", L"0.00°") +
                 row(L"阴影长度参数", L"0.000", L"显示阴影", L"是") +
                 row(L"显示底色", L"是", L"显示线条", L"是") +
                 row(L"显示光栅图像", L"是", L"光栅图像", L"\"\"") +
                 row(L"方形面数", L"2", L"树的造价", L"0.000") +
                 row(L"高度规格", L"\"\"", L"冠幅规格", L"\"\"") +
                 row(L"胸径规格", L"\"\"", L"备注", L"\"\"") + L"\n");
  auto tree = filledTree();
  // Just the end of the listing is compared, from the shadow's colour on. 0x0A0B0C lists as R:12
  // G:11 B:10 because red is the lowest byte, and the angle is turned from radians to degrees: 0.5
  // × 180 / π = 28.65.
  drafting_test::expectListingEndsWith(
      *tree, row(L"阴影颜色", L"R:12 G:11 B:10", L"阴影角度", L"28.65°") +
                 row(L"阴影长度参数", L"1.500", L"显示阴影", L"是") +
                 row(L"显示底色", L"是", L"显示线条", L"否") +
                 row(L"显示光栅图像", L"否", L"光栅图像", L"\"\"") +
                 row(L"方形面数", L"3", L"树的造价", L"200.000") +
                 row(L"高度规格", L"\"6m\"", L"冠幅规格", L"\"4m\"") +
                 row(L"胸径规格", L"\"20cm\"", L"备注", L"\"孤植\"") + L"\n");
}

}  // namespace
