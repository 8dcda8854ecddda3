// The green land's record item by item, round trips, damaged and newer records, DXF, and its
// listing.
#include "host/db/filer/bufferfiler.h"
#include "host/rx/print.h"
#include "plandb/entities/landscape/green.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"
#include "plandb/helpers/render_materials.h"

namespace {

using namespace areas_test;
using GreenFiling = AreasTest;

std::unique_ptr<AcdbPxaxgGreen> filledGreen() {
  // Numbers and names differ from one another and from the defaults wherever they can, so that two
  // fields filed in each other's place change the record's bytes.
  auto green = std::make_unique<AcdbPxaxgGreen>();
  green->setPline(square(0, 0, 10), doubles({0, 0.25, 0, 0}));
  green->setName(L"中心绿地");
  green->setPatnm(L"GRASS");
  green->setRemark(L"草坪");
  green->setType(3);
  green->setElev(12.5);
  green->setPatang(0.5);
  green->setPatscale(2);
  green->setColorangle(0.25);
  green->setCost(0.03);
  green->setGradientnm(4);
  green->setRed1(1), green->setGreen1(2), green->setBlue1(3);
  green->setRed2(4), green->setGreen2(5), green->setBlue2(6);
  green->setViewsandflg(0), green->setViewBordflg(0), green->setViewimageflg(0);
  return green;
}

TEST_F(GreenFiling, RecordFilesItsItemsInOrder) {
  auto green = filledGreen();
  // The record opens with its version and the number of points; a second count then stands before
  // the bulges, so the two lengths are independent. The order is the file format: moving or
  // widening an item here makes drawings already saved unreadable.
  std::vector<T> items = {T::kUInt16, T::kUInt32};
  drafting_test::repeat(items, {T::kPoint3d}, 4);
  items.push_back(T::kUInt32);
  drafting_test::repeat(items, {T::kDouble}, 4);
  drafting_test::repeat(items, {T::kUInt8}, 6);
  drafting_test::repeat(items, {T::kBoolean}, 6);
  drafting_test::repeat(items, {T::kDouble}, 4);
  drafting_test::repeat(items, {T::kUInt8, T::kUInt16, T::kDouble}, 1);
  drafting_test::repeat(items, {T::kHardPointerId}, 2);
  drafting_test::repeat(items, {T::kString}, 3);
  // Only the green land's own part is compared; what the raster image base class files before it
  // is left out.
  EXPECT_EQ(imageRecordItems(*green), items);
}

TEST_F(GreenFiling, EveryFieldComesBackFromTheDrawingFile) {
  AcDbHardPointerId materialId;
  // The material has to exist in the drawing first, because the record holds a pointer to it and
  // not its name.
  ASSERT_EQ(M_AddNonMat(L"草地", 0x00FF00, materialId), 1);
  auto green = filledGreen();
  green->setMaterialId(materialId);
  // This filer is given the database, which the pointer to the material belongs to.
  RecordingDwgFiler written(&drawing.db);
  ASSERT_EQ(green->dwgOutFields(&written), Acad::eOk);
  AcdbPxaxgGreen back;
  AcDbBufferFiler reader = written.reader();
  ASSERT_EQ(back.dwgInFields(&reader), Acad::eOk);
  // Comparing the bytes of both records covers each filed field at once, including any that has no
  // getter used here.
  EXPECT_EQ(imageRecordBytes(back, &drawing.db), imageRecordBytes(*green, &drawing.db));
  EXPECT_EQ(back.materialId(), materialId);

  // An entity with no outline and no names has to survive too: empty arrays, empty strings and
  // null pointers go out and come back unchanged.
  AcdbPxaxgGreen fresh;
  RecordingDwgFiler blank;
  fresh.dwgOutFields(&blank);
  AcdbPxaxgGreen freshBack;
  AcDbBufferFiler blankReader = blank.reader();
  ASSERT_EQ(freshBack.dwgInFields(&blankReader), Acad::eOk);
  EXPECT_EQ(imageRecordBytes(freshBack), imageRecordBytes(fresh));
}

TEST_F(GreenFiling, ErasedMaterialIsFiledNullAndListedAsTwoQuotes) {
  AcDbHardPointerId materialId;
  ASSERT_EQ(M_AddNonMat(L"旧草地", 0x00FF00, materialId), 1);
  AcdbPxaxgGreen green;
  green.setMaterialId(materialId);
  {
    // The scope closes the material before the entity is filed, so the filing meets an erased
    // object and not one still open for writing.
    Opened<AcDbObject> m(materialId, AcDb::kForWrite);
    m->erase();
  }
  RecordingDwgFiler written(&drawing.db);
  green.dwgOutFields(&written);
  AcdbPxaxgGreen back;
  AcDbBufferFiler reader = written.reader();
  ASSERT_EQ(back.dwgInFields(&reader), Acad::eOk);
  // The erased material's id is replaced by null on the way out, so the reader does not receive a
  // pointer to an erased object.
  EXPECT_TRUE(back.materialId().isNull());
  CapturedOutput out;
  green.list();
  // The listing is taken from the entity that still holds the erased id, and it has to show the
  // same empty quotes as the border material that was not set at all.
  EXPECT_NE(out.text().find(row(L"草地材质", L"\"\"", L"边界材质", L"\"\"")), std::wstring::npos);
}

TEST_F(GreenFiling, BulgesOfAnotherLengthAreFiledUnchangedAndDrawnStraight) {
  AcdbPxaxgGreen green;
  green.setPline(points3d({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
  // The same record with two bulges of 1 in place of none.
  RecordingDwgFiler odd;
  {
    AcdbPxaxgGreen blank;
    // The base class part goes first because dwgInFields reads it before the green land's own
    // items. The rest is written by hand, since the setters refuse bulges whose number differs
    // from the points.
    blank.AcDbRasterImage::dwgOutFields(&odd);
    odd.writeUInt16(1);
    odd.writeUInt32(4);
    for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0),
                                 AcGePoint3d(10, 10, 0), AcGePoint3d(0, 10, 0)})
      odd.writePoint3d(p);
    // Two bulges for four points: a mismatch that the record's separate counts allow.
    odd.writeUInt32(2);
    odd.writeDouble(1), odd.writeDouble(1);
    // The remaining items only have to be present, in the right order and type, so that the read
    // reaches the end of the record.
    for (int i = 0; i < 6; ++i) odd.writeUInt8(0);
    for (int i = 0; i < 6; ++i) odd.writeBoolean(i == 0);
    for (int i = 0; i < 4; ++i) odd.writeDouble(0);
    odd.writeUInt8(0), odd.writeUInt16(0), odd.writeDouble(0);
    odd.writeHardPointerId(AcDbHardPointerId()), odd.writeHardPointerId(AcDbHardPointerId());
    for (int i = 0; i < 3; ++i) odd.writeString(L"");
  }
  AcdbPxaxgGreen back;
  AcDbBufferFiler reader = odd.reader();
  ASSERT_EQ(back.dwgInFields(&reader), Acad::eOk);
  AcdbPxaxgGreen blank;
  RecordingDwgFiler base;
  blank.AcDbRasterImage::dwgOutFields(&base);
  // The length of an empty entity's base part tells where the green land's own bytes begin in the
  // handmade record. Equal bytes mean the two bulges were neither padded nor dropped by reading
  // and filing again.
  EXPECT_EQ(imageRecordBytes(back),
            std::vector<unsigned char>(odd.bytes().begin() + static_cast<long>(base.bytes().size()),
                                       odd.bytes().end()));
  std::unique_ptr<AcDbPolyline> outline(back.M_GetPline());
  ASSERT_TRUE(outline);
  for (unsigned int i = 0; i < 4; ++i) {
    // Starting at 1 keeps a call that wrote nothing from passing as a straight segment.
    double b = 1;
    outline->getBulgeAt(i, b);
    EXPECT_EQ(b, 0) << i;
  }
  double area = 0, perimeter = 0;
  back.getArea(area, perimeter);
  // One bulge of 1 would be a half circle of radius 5 and change the area by about 39.27, so
  // exactly 100 shows that the mismatched bulges are ignored as a whole.
  EXPECT_NEAR(area, 100, 1e-9);
}

TEST_F(GreenFiling, CutShortNewerAndOldRecords) {
  auto green = filledGreen();
  RecordingDwgFiler written;
  green->dwgOutFields(&written);
  // Cut inside the points: the count promises more than the record holds.
  RecordingDwgFiler cut;
  {
    AcdbPxaxgGreen blank;
    blank.AcDbRasterImage::dwgOutFields(&cut);
    cut.writeUInt16(1);
    // The count is a million and one point follows, so the read has to end with an error when the
    // data runs out.
    cut.writeUInt32(1000000);
    cut.writePoint3d(AcGePoint3d(1, 1, 1));
  }
  AcdbPxaxgGreen damaged;
  // The name is given beforehand to prove that a failed read leaves the entity's earlier values in
  // place.
  damaged.setName(L"留");
  Acad::ErrorStatus es = Acad::eOk;
  {
    AcDbBufferFiler reader = cut.reader();
    es = damaged.dwgInFields(&reader);
  }
  EXPECT_NE(es, Acad::eOk);
  CString name;
  damaged.name(name);
  EXPECT_EQ(name, CString(L"留"));

  // Version 1 is the current one. Version 0 is accepted with nothing read after the number, while
  // 2 answers eMakeMeProxy, with which the host keeps the data as a proxy.
  for (Adesk::UInt16 version : {0, 2}) {
    RecordingDwgFiler f;
    AcdbPxaxgGreen blank;
    blank.AcDbRasterImage::dwgOutFields(&f);
    f.writeUInt16(version);
    AcdbPxaxgGreen read;
    // An elevation of 7 is set before reading; both versions have to leave it alone.
    read.setElev(7);
    AcDbBufferFiler reader = f.reader();
    es = read.dwgInFields(&reader);
    EXPECT_EQ(es, version == 0 ? Acad::eOk : Acad::eMakeMeProxy) << version;
    double elev = 0;
    read.elev(elev);
    EXPECT_EQ(elev, 7) << version;
  }
}

TEST_F(GreenFiling, DxfCarriesTheMarkerAndVersionBeforeTheWholeRecord) {
  drawing.add(filledGreen().release());
  const std::string text = drafting_test::dxfOf(drawing.db);
  const std::size_t at = text.find("100\nAcdbPxaxgGreen\n");
  // This must stop the test, because substr throws when its start is npos.
  ASSERT_NE(at, std::string::npos);
  // The version, and the whole record.
  const std::string groups = "100\nAcdbPxaxgGreen\n 70\n1\n100\nPxaxgGreenData\n";
  EXPECT_EQ(text.substr(at, groups.size()), groups) << text.substr(at, 60);
}

TEST_F(GreenFiling, NewEntityListsItsThirteenRows) {
  // Only the end of the listing is compared, so whatever is printed before these rows is free to
  // change. Each row pairs two labels with their values, except the last, which holds the remark
  // alone.
  AcdbPxaxgGreen green;
  drafting_test::expectListingEndsWith(
      green, row(L"对象名称", L"\"绿地\"", L"绿地名称", L"\"\"") +
                 row(L"绿地类型", L"0", L"标高", L"0.00") +
                 row(L"图案名称", L"\"\"", L"显示边界线", L"是") +
                 row(L"显示图案", L"是", L"显示底色", L"是") +
                 row(L"图案平铺", L"是", L"显示边缘", L"是") +
                 row(L"显示光栅图像", L"是", L"光栅图像", L"\"\"") +
                 row(L"草地材质", L"\"\"", L"边界材质", L"\"\"") +
                 row(L"图案角度", L"0.00°", L"图案比例", L"0.00") +
                 row(L"渐变类型", L"0", L"渐变角度", L"0.00°") +
                 row(L"颜色1", L"R0 G0 B0", L"颜色2", L"R0 G0 B0") +
                 row(L"面积", L"0.000", L"周长", L"0.000") +
                 row(L"每平米造价(万元)", L"0.00", L"总造价(万元)", L"0.00") +
                 row(L"备注", L"\"\"") + L"\n");
}

TEST_F(GreenFiling, FilledEntityListsItsMeasuresAndPicture) {
  auto green = filledGreen();
  // The picture is listed by its file name, grass.png, even though filledGreen switched its
  // display off.
  green->setImageDefId(definePicture(L"grass", 8, 4));
  CapturedOutput out;
  green->list();
  // Angles are held in radians and listed in degrees: 0.5 * 180 / pi = 28.65.
  for (const std::wstring& expected : {row(L"显示光栅图像", L"否", L"光栅图像", L"\"grass.png\""),
                                       row(L"图案角度", L"28.65°", L"图案比例", L"2.00"),
                                       row(L"颜色1", L"R1 G2 B3", L"颜色2", L"R4 G5 B6")})
    EXPECT_NE(out.text().find(expected), std::wstring::npos) << out.text();
}

}  // namespace
