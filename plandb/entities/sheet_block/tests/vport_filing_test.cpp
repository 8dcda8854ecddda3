// The plan-sheet block's record in the drawing file and in DXF, its setters' refusals, and the
// hidden objects sorted after reading.
#include <algorithm>
#include <functional>
#include <set>

#include "host/db/filer/bufferfiler.h"
#include "host/db/handle.h"
#include "plandb/entities/sheet_block/tests/vport_fixture.h"

namespace {

using namespace vport_test;
using drafting_test::TempFolder;

// The items of the record after the block reference's own.
std::vector<T> ownItems(const AcdbPxaVport& vport) {
  // The qualified call bypasses the override and records the base class's items alone. Their
  // number is then cut from the front of the full record, which works because the override files
  // the base part first.
  RecordingDwgFiler base;
  vport.AcDbBlockReference::dwgOutFields(&base);
  RecordingDwgFiler all;
  EXPECT_EQ(vport.dwgOutFields(&all), Acad::eOk);
  std::vector<T> items = all.itemTypes();
  return {items.begin() + static_cast<long>(base.itemTypes().size()), items.end()};
}

// A block with every list and flag away from its defaults: hidden objects a and b, hidden layer
// H, a triangle place outline, coloured layers C1 (3) and C2 (5).
struct Filled {
  Drawing drawing;
  AcDbObjectId a, b, hidden, c1, c2, vport;
  Filled() {
    a = drawing.line({0, 0, 0}, {10, 0, 0});
    b = drawing.line({0, 5, 0}, {10, 5, 0});
    hidden = drawing.layer(L"H");
    c1 = drawing.layer(L"C1");
    c2 = drawing.layer(L"C2");
    AcdbPxaVport* v = drawing.newSheet(0, 0, 100, 50, {500, 0, 0}, 2);
    // Given as b, a and not in creation order, so nothing here depends on the caller sorting the
    // ids.
    v->setHideObjIds({b, a});
    v->setHideLayIds({hidden});
    v->setBorderPts({{10, 10}, {60, 10}, {30, 40}});
    // The two lists pair by index: c1 gets 3 and c2 gets 5.
    v->setLayerColors({c1, c2}, AcArray<int>{3, 5});
    v->setShowBoundary(0);
    v->setShowPlace(1);
    v->setLayShowType(1);
    v->setViewflg(0);
    v->setPlaceColor(4);
    v->setShowLine(1);
    vport = drawing.add(v);
  }
};

TEST(VportRecord, ItemByItemWithSoftPointersAndFourBooleans) {
  Filled f;
  Opened<AcdbPxaVport> vport(f.vport, AcDb::kForRead);
  // After the version each list is filed as a count followed by its elements: 2 hidden objects, 1
  // hidden layer, 3 outline points, 2 layer and colour pairs. Then come the place colour, the two
  // window corners and the flags. A change in this order needs a new version, or older records
  // would be misread.
  std::vector<T> expected{T::kUInt16, T::kUInt32,        T::kSoftPointerId, T::kSoftPointerId,
                          T::kUInt32, T::kSoftPointerId, T::kUInt32};
  drafting_test::repeat(expected, {T::kPoint2d}, 3);
  expected.push_back(T::kUInt32);
  drafting_test::repeat(expected, {T::kSoftPointerId, T::kUInt16}, 2);
  expected.insert(expected.end(), {T::kUInt16, T::kPoint3d, T::kPoint3d});
  drafting_test::repeat(expected, {T::kBoolean}, 4);
  EXPECT_EQ(ownItems(*vport.get()), expected);
}

TEST(VportRecord, CopyKeepsEveryFiledMemberAndDropsErasedIds) {
  Filled f;
  {
    Opened<AcDbEntity> b(f.b, AcDb::kForWrite);
    // Erased before the record is written, so b must be missing from the copy while a stays.
    b->erase();
  }
  RecordingDwgFiler written(&f.drawing.db);
  {
    Opened<AcdbPxaVport> vport(f.vport, AcDb::kForRead);
    vport->dwgOutFields(&written);
  }
  // The copy is never added to a database; reading the record has to work without that.
  AcdbPxaVport copy;
  AcDbBufferFiler reader = written.reader();
  ASSERT_EQ(copy.dwgInFields(&reader), Acad::eOk);
  AcDbObjectIdArray ids, layers;
  AcArray<int> colours;
  AcGePoint2dArray border;
  copy.hideObjIds(ids);
  EXPECT_EQ(ids, AcDbObjectIdArray{f.a});
  copy.hideLayIds(layers);
  EXPECT_EQ(layers, AcDbObjectIdArray{f.hidden});
  copy.borderPts(border);
  EXPECT_EQ(border.length(), 3);
  // `layers` still holds the hidden layer from the call above, so the comparison also shows that
  // the getter replaces the contents of its arrays.
  copy.layerColors(layers, colours);
  EXPECT_EQ(layers, (AcDbObjectIdArray{f.c1, f.c2}));
  EXPECT_EQ(colours, (AcArray<int>{3, 5}));
  // -1 is none of the expected values, so a getter that left its argument untouched would be
  // noticed.
  int showBoundary = -1, showPlace = -1, layShowType = -1, viewflg = -1;
  unsigned short placeColor = 0;
  copy.showBoundary(showBoundary);
  copy.showPlace(showPlace);
  copy.layShowType(layShowType);
  copy.viewflg(viewflg);
  copy.placeColor(placeColor);
  EXPECT_EQ(std::vector<int>({showBoundary, showPlace, layShowType, viewflg, placeColor}),
            std::vector<int>({0, 1, 1, 0, 4}));
  AcGePoint3d lower, upper;
  copy.minPt(lower);
  copy.maxPt(upper);
  EXPECT_EQ(lower, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(upper, AcGePoint3d(100, 50, 0));
  // Position and scale come from the block reference's part of the record, which is read before
  // the block's own items.
  EXPECT_EQ(copy.position(), AcGePoint3d(500, 0, 0));
  EXPECT_EQ(copy.scaleFactors(), AcGeScale3d(2, 2, 2));
}

// Object ids hold for one loaded database, whereas handles are stored in the file. Comparing
// handle texts therefore works across a save and a reopening; the set ignores order.
std::set<std::wstring> handlesOf(const AcDbObjectIdArray& ids) {
  std::set<std::wstring> out;
  for (AcDbObjectId id : ids) out.insert(id.handle().text());
  return out;
}

TEST(VportRecord, DrawingFileRoundTripKeepsTheLiveHiddenObjectsSorted) {
  TempFolder folder;
  std::set<std::wstring> hiddenHandles;
  {
    Filled f;
    // An erased hidden object is filed as a null id and gone after reopening.
    Opened<AcDbEntity>(f.b, AcDb::kForWrite)->erase();
    // Taken while the first drawing still exists, since its ids mean nothing once the scope ends.
    hiddenHandles = handlesOf({f.a});
    ASSERT_EQ(f.drawing.db.saveAs(folder.file("sheet.dwg").c_str()), Acad::eOk);
  }
  Drawing reopened;
  // false makes the database without the default contents, as readDwgFile expects an empty one.
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(folder.file("sheet.dwg").c_str()), Acad::eOk);
  AcDbObjectId sheetId;
  for (AcDbObjectId id : reopened.entityIds(loaded))
    if (Opened<AcdbPxaVport>(id, AcDb::kForRead)) sheetId = id;
  Opened<AcdbPxaVport> vport(sheetId, AcDb::kForRead);
  ASSERT_TRUE(vport);
  AcDbObjectIdArray ids;
  vport->hideObjIds(ids);
  EXPECT_EQ(handlesOf(ids), hiddenHandles);
  // Ids are given out anew on loading, so the order in the file doesn't guarantee a sorted array;
  // the block has to sort after reading.
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  for (AcDbObjectId id : ids) EXPECT_EQ(vport->M_IsHideObjId(id), 1);
  EXPECT_EQ(vport->scaleFactors(), AcGeScale3d(2, 2, 2));
}

// A record made item by item: the block reference's fields, then `items` after the version.
// The filer resolves ids in the working drawing.
struct Record {
  RecordingDwgFiler filer{acdbHostApplicationServices()->workingDatabase()};
  template <class Items>
  Record(Adesk::UInt16 version, Items items) {
    // A blank block supplies a valid base part, so that dwgInFields gets through it and fails, if
    // at all, on the items under test.
    AcdbPxaVport blank;
    blank.AcDbBlockReference::dwgOutFields(&filer);
    filer.writeUInt16(version);
    items(filer);
  }
  AcDbBufferFiler reader() const { return filer.reader(); }
};

TEST(VportRecord, HiddenIdsReadInAnyOrderAreSortedForTheBinarySearch) {
  Drawing drawing;
  AcDbObjectIdArray lines;
  for (int i = 0; i < 9; ++i) lines.append(drawing.line({0, double(i), 0}, {5, double(i), 0}));
  std::sort(lines.begin(), lines.end());
  Record written(1, [&](AcDbDwgFiler& f) {
    f.writeUInt32(9);
    // Written from the highest id to the lowest, the reverse of what a binary search needs.
    // Without sorting after the read, M_IsHideObjId would miss most of them.
    for (int i = 8; i >= 0; --i) f.writeSoftPointerId(lines[i]);
    // Hidden layers, outline and layer colours are empty: an empty list is a zero count and
    // nothing more.
    for (int list = 0; list < 3; ++list) f.writeUInt32(0);
    f.writeUInt16(1);
    f.writePoint3d({0, 0, 0});
    f.writePoint3d({10, 10, 0});
    for (int flag = 0; flag < 4; ++flag) f.writeBoolean(true);
  });
  AcdbPxaVport vport;
  AcDbBufferFiler reader = written.reader();
  ASSERT_EQ(vport.dwgInFields(&reader), Acad::eOk);
  AcDbObjectIdArray ids;
  vport.hideObjIds(ids);
  EXPECT_EQ(ids, lines);
  for (AcDbObjectId id : lines) EXPECT_EQ(vport.M_IsHideObjId(id), 1);
}

TEST(VportRecord, BadRecordsFailOrStayProxiesWithoutReadingPastTheirEnd) {
  struct Case {
    const char* what;
    Adesk::UInt16 version;
    std::function<void(AcDbDwgFiler&)> items;
    bool proxy;
  };
  // The counts claim 4000000000 ids where one follows and 70000 points where one follows. Reading
  // must stop at the filer's error and not run on to the count. The newer version is told apart by
  // eMakeMeProxy, with which the host keeps the object as a proxy.
  const Case cases[] = {
      {"a newer version", 2, [](AcDbDwgFiler& f) { f.writeString(L"newer field"); }, true},
      {"a count beyond the record", 1,
       [](AcDbDwgFiler& f) {
         f.writeUInt32(4000000000u);
         f.writeSoftPointerId(AcDbObjectId());
       },
       false},
      {"an outline count beyond the record", 1,
       [](AcDbDwgFiler& f) {
         f.writeUInt32(0);
         f.writeUInt32(0);
         f.writeUInt32(70000);
         f.writePoint2d({1, 1});
       },
       false},
  };
  for (const Case& c : cases) {
    Record written(c.version, c.items);
    AcdbPxaVport vport;
    AcDbBufferFiler reader = written.reader();
    const Acad::ErrorStatus status = vport.dwgInFields(&reader);
    if (c.proxy) {
      EXPECT_EQ(status, Acad::eMakeMeProxy) << c.what;
    } else {
      EXPECT_NE(status, Acad::eOk) << c.what;
    }
    AcGePoint2dArray border;
    vport.borderPts(border);
    // The outline case holds one real point, so one may be left after the failure, but none made
    // up past the end of the record.
    EXPECT_LE(border.length(), 1) << c.what;
  }
  // Version 0 reads nothing after the version: the defaults stay.
  Record old(0, [](AcDbDwgFiler&) {});
  AcdbPxaVport vport;
  AcDbBufferFiler reader = old.reader();
  EXPECT_EQ(vport.dwgInFields(&reader), Acad::eOk);
  // Starts at the opposite of the default 1, so the check fails if the getter writes nothing.
  int viewflg = 0;
  vport.viewflg(viewflg);
  EXPECT_EQ(viewflg, 1);
}

TEST(VportSetters, RefusedOutlinesAndUnpairedColourListsKeepTheOldValues) {
  Drawing drawing;
  const AcDbObjectId a = drawing.layer(L"A"), b = drawing.layer(L"B");
  AcdbPxaVport vport;
  const AcGePoint2dArray square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  vport.setBorderPts(square);
  // Refused in turn: two points, which enclose nothing; three points on the line y = 0; and four
  // points whose edges (0, 0)-(10, 10) and (10, 0)-(0, 10) cross at (5, 5).
  for (const AcGePoint2dArray& refused :
       {AcGePoint2dArray{{0, 0}, {10, 0}}, AcGePoint2dArray{{0, 0}, {10, 0}, {20, 0}},
        AcGePoint2dArray{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}) {
    vport.setBorderPts(refused);
    AcGePoint2dArray kept;
    vport.borderPts(kept);
    EXPECT_EQ(kept, square);
  }
  vport.setLayerColors({a}, AcArray<int>{2});
  // Two layers with one colour: the call is refused as a whole and not cut to the shorter list, so
  // the pair set before it remains.
  vport.setLayerColors({a, b}, AcArray<int>{2});
  AcDbObjectIdArray layers;
  AcArray<int> colours;
  vport.layerColors(layers, colours);
  EXPECT_EQ(layers, AcDbObjectIdArray{a});
  // One colour for every layer replaces both lists.
  vport.addLayerColor(b, 4);
  vport.setLayerColors({a, b}, static_cast<unsigned short>(6));
  vport.layerColors(layers, colours);
  EXPECT_EQ(colours, (AcArray<int>{6, 6}));
}

TEST(VportRecord, AColouredLayerReadAsANullIdIsDroppedWithItsColour) {
  Drawing drawing;
  const AcDbObjectId a = drawing.layer(L"A");
  Record written(1, [&](AcDbDwgFiler& f) {
    for (int list = 0; list < 3; ++list) f.writeUInt32(0);
    f.writeUInt32(2);
    // The null id comes first on purpose. Dropping it without its colour 9 would shift the pairs
    // and give layer A the colour 9 instead of 2.
    f.writeSoftPointerId(AcDbObjectId());
    f.writeUInt16(9);
    f.writeSoftPointerId(a);
    f.writeUInt16(2);
    f.writeUInt16(1);
    f.writePoint3d({0, 0, 0});
    f.writePoint3d({1, 1, 0});
    for (int flag = 0; flag < 4; ++flag) f.writeBoolean(false);
  });
  AcdbPxaVport vport;
  AcDbBufferFiler reader = written.reader();
  ASSERT_EQ(vport.dwgInFields(&reader), Acad::eOk);
  AcDbObjectIdArray layers;
  AcArray<int> colours;
  vport.layerColors(layers, colours);
  EXPECT_EQ(layers, AcDbObjectIdArray{a});
  EXPECT_EQ(colours, AcArray<int>{2});
}

TEST(VportDxf, VersionAndWindowCornersTravelWithTheBlockReference) {
  std::string dxf;
  {
    Drawing drawing;
    AcdbPxaVport* v = drawing.newSheet(10, 20, 110, 70, {300, 40, 0}, 0.5);
    // The z of 7 must not come back: the corner read from the DXF text has z 0.
    v->setMinPt({10, 20, 7});
    drawing.add(v);
    dxf = drafting_test::dxfOf(drawing.db);
  }
  const std::size_t marker = dxf.find("100\nAcdbPxaVport");
  ASSERT_NE(marker, std::string::npos);
  // The offset 4 skips "100\n", so the search starts at the class name and the codes are those
  // after the marker: 70 for the version, 10 and 11 for the window's corners.
  EXPECT_EQ(drafting_test::groupCodesAfter(dxf, marker + 4, 11), (std::vector<int>{70, 10, 11}));
  Drawing again;
  AcDbObjectId sheetId;
  for (AcDbObjectId id : drafting_test::readDxfInto(again, dxf))
    if (Opened<AcdbPxaVport>(id, AcDb::kForRead)) sheetId = id;
  Opened<AcdbPxaVport> vport(sheetId, AcDb::kForRead);
  ASSERT_TRUE(vport);
  AcGePoint3d lower, upper;
  vport->minPt(lower);
  vport->maxPt(upper);
  EXPECT_EQ(lower, AcGePoint3d(10, 20, 0));
  EXPECT_EQ(upper, AcGePoint3d(110, 70, 0));
  EXPECT_EQ(vport->position(), AcGePoint3d(300, 40, 0));
  EXPECT_EQ(vport->scaleFactors(), AcGeScale3d(0.5, 0.5, 0.5));
}

}  // namespace
