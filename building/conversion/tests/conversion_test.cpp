// FromxgBuild: site-plan buildings become buildings with every list and value, on their layers;
// short detail lines dropped; a failed append keeps the old entity and is not counted.
#include <gtest/gtest.h>
#include <sstream>

#include "building/common/tests/buildings_fixture.h"
#include "building/conversion/conversion.h"
#include "building/conversion/conversion_commands.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/render_materials.h"

namespace {

using namespace buildingtest;


// A point repeated at once is told once: a copy gains the closing point the getters add.
void putPoints(std::wostringstream& out, const AcGePoint2dArray& points,
               const AcGeDoubleArray& bulges) {
  // Only neighbouring repeats are dropped, and the first of them gives the bulge. An old outline
  // read as A,B,C,A and its copy read as A,B,C,A,A both print A,B,C,A, so the two descriptions can
  // be compared as text.
  for (int i = 0; i < points.length(); ++i)
    if (i == 0 || points[i] != points[i - 1])
      out << '(' << points[i].x << ',' << points[i].y << ',' << bulges[i] << ')';
  out << ';';
}

// Every list and value a building's accessors give, the label's text style aside.
std::wstring describe(const plandb::BuildingEntity& b) {
  std::wostringstream out;
  int n = 0;
  b.M_GetPlineCounts(n);
  for (int i = 0; i < n; ++i) {
    AcGePoint2dArray p;
    AcGeDoubleArray g;
    // The comma operator keeps the label and the points under the one `if`, so an entry whose
    // getter refuses leaves nothing in the text.
    if (b.getPline(i, p, g)) out << L"outline", putPoints(out, p, g);
  }
  b.M_GetXtPlinesCounts(n);
  for (int i = 0; i < n; ++i) {
    double w = 0;
    AcGePoint2dArray p;
    AcGeDoubleArray g;
    if (b.getXtPline(i, w, p, g)) out << L"detail " << w, putPoints(out, p, g);
  }
  b.M_GetRoofPlineCounts(n);
  for (int i = 0; i < n; ++i) {
    double h = 0;
    AcGePoint2dArray p;
    AcGeDoubleArray g;
    if (b.getRoofPline(i, h, p, g)) out << L"roof " << h, putPoints(out, p, g);
  }
  b.M_GetBalconyCounts(n);
  for (int i = 0; i < n; ++i) {
    int group = 0, floor = 0;
    double h = 0, o = 0, f = 0;
    AcGePoint2dArray p;
    AcGeDoubleArray g;
    if (b.getBalconyplines(i, group, floor, h, o, f, p, g))
      out << L"balcony " << group << ' ' << floor << ' ' << h << ' ' << o << ' ' << f,
          putPoints(out, p, g);
  }
  b.M_GetHoleCounts(n);
  for (int i = 0; i < n; ++i) {
    // The four integers are printed without separators: outline 0, segment 1, number 1, floor 0
    // with start 1, width 1.5, height 1.6 and sill 0.9 read "window 0110 1 1.5 1.6 0.9;".
    Adesk::UInt16 o = 0, s = 0, num = 0, f = 0;
    double st = 0, w = 0, h = 0, sill = 0;
    if (b.M_GetHoleParm(i, o, s, num, f, st, w, h, sill))
      out << L"window " << o << s << num << f << ' ' << st << ' ' << w << ' ' << h << ' ' << sill
          << ';';
  }
  AcGeDoubleArray heights;
  b.floorhgts(heights);
  for (double h : heights) out << L"floor " << h << ';';
  AcGePoint3dArray points;
  AcGePoint2dArray texture;
  AcGeIntArray faces;
  b.getSlopeFaces(points, texture, faces);
  // Slope faces are told by the lengths of their three arrays, not by their coordinates.
  out << L"slope " << points.length() << ' ' << texture.length() << ' ' << faces.length() << ';';
  for (auto getter : {&plandb::BuildingEntity::remark, &plandb::BuildingEntity::floortext,
                      &plandb::BuildingEntity::budName}) {
    CString text;
    (b.*getter)(text);
    out << text.GetString() << ';';
  }
  // Materials are told by handle, so a copy matches only when it refers to the very same material
  // objects.
  for (AcDbHardPointerId id : {b.materialId(), b.roofMatId(), b.winMatId(), b.balMatId(),
                               b.slopeMatId(), b.eaveMatId()})
    out << L"material " << id.handle().text() << ';';
  AcGePoint3d label;
  b.txtpt(label);
  out << L"label " << label.x << ',' << label.y << ';';
  // The gradient kind is read in the same loop as the switches because its getter also fills an
  // int.
  int flag = 0;
  for (auto getter : {&plandb::BuildingEntity::showSoildFlg, &plandb::BuildingEntity::showFloorFlg,
                      &plandb::BuildingEntity::showShadowFlg,
                      &plandb::BuildingEntity::showBalconyFlg,
                      &plandb::BuildingEntity::showPillarFlg,
                      &plandb::BuildingEntity::showXtlineFlg,
                      &plandb::BuildingEntity::isOldBuildFlg, &plandb::BuildingEntity::winFrameFlg,
                      &plandb::BuildingEntity::winTextureFlg, &plandb::BuildingEntity::showInnerFlg,
                      &plandb::BuildingEntity::showHideLnFlg, &plandb::BuildingEntity::gradientnm}) {
    (b.*getter)(flag);
    out << flag;
  }
  for (auto getter : {&plandb::BuildingEntity::hatchColor1, &plandb::BuildingEntity::hatchColor2,
                      &plandb::BuildingEntity::shdwcolor}) {
    Adesk::UInt32 colour = 0;
    (b.*getter)(colour);
    out << L" colour " << colour;
  }
  double value = 0;
  for (auto getter : {&plandb::BuildingEntity::elev, &plandb::BuildingEntity::colorang,
                      &plandb::BuildingEntity::shdwang, &plandb::BuildingEntity::shdwdist,
                      &plandb::BuildingEntity::topwallhgt, &plandb::BuildingEntity::offdist,
                      &plandb::BuildingEntity::txthgt, &plandb::BuildingEntity::linewidth,
                      &plandb::BuildingEntity::parkhgt, &plandb::BuildingEntity::cost}) {
    (b.*getter)(value);
    out << value << ' ';
  }
  Adesk::UInt16 count = 0;
  for (auto getter : {&plandb::BuildingEntity::blankfloors, &plandb::BuildingEntity::underfloors,
                      &plandb::BuildingEntity::totalHomes, &plandb::BuildingEntity::budtype,
                      &plandb::BuildingEntity::totalParks}) {
    (b.*getter)(count);
    out << count << ' ';
  }
  // The layer goes in by handle as well: a copy left on the current layer would differ from its
  // source here.
  out << L"layer " << b.layerId().handle().text();
  return out.str();
}

// Builds fully filled site-plan buildings and turns any building, old or new, into text, so that a
// conversion can be checked by comparing two strings.
class Conversion : public BuildingModuleTest {
 protected:
  // A site-plan building with every list filled and every value set apart from its default.
  AcDbObjectId addSiteBuilding(double x, const wchar_t* layer, int floors) {
    auto* b = new AcdbPxaxgBuild;
    // Zero bulges make every edge straight.
    b->addPline(rectangle(x, 0, x + 10, 8), zeros(5));
    // Three vertices, because a detail line of only two does not survive the conversion.
    AcGePoint2dArray detail;
    detail.append({x + 1, 1});
    detail.append({x + 9, 1});
    detail.append({x + 9, 7});
    b->addXtPline(0.5, detail, zeros(3));
    b->addRoofPline(2.0, rectangle(x + 2, 2, x + 6, 6), zeros(5));
    // Group 1, floor 2, height 1.1, offset 0.2 and factor 0.5 all differ, so two arguments swapped
    // in the copying would show in the description.
    b->addBalconyplines(1, 2, 1.1, 0.2, 0.5, rectangle(x, -1.5, x + 3, 0), zeros(5));
    b->addHoleParm(0, 1, 1, 0, 1.0, 1.5, 1.6, 0.9);
    AcGeDoubleArray heights;
    // Each floor gets its own height, 3.0, 3.1, 3.2 for three floors, so a changed order shows as
    // well as a lost entry.
    for (int i = 0; i < floors; ++i) heights.append(3.0 + 0.1 * i);
    b->setFloorhgts(heights);
    b->setRemark(L"旧楼");
    b->setFloortext(L"6F");
    b->setBudName(L"一号楼");
    // Two different materials, so that a wall material copied to the roof, or the reverse, is
    // noticed.
    AcDbHardPointerId wall, roof;
    EXPECT_TRUE(M_AddNonMat(L"墙面", 0x808080, wall));
    EXPECT_TRUE(M_AddNonMat(L"屋面", 0x404080, roof));
    b->setMaterialId(wall);
    b->setRoofMatId(roof);
    b->setWinMatId(roof);
    b->setTxtpt({x + 5, 4, 0});
    b->setShowSoildFlg(1);
    // Set after the fill switch, as in the conversion's own table: the other way round, the fill
    // switch would turn the shadow off again.
    b->setShowShadowFlg(1);
    b->setShowBalconyFlg(1);
    b->setShowXtlineFlg(1);
    b->setIsOldBuildFlg(1);
    b->setWinFrameFlg(1);
    b->setShowHideLnFlg(1);
    b->setGradientnm(3);
    b->setHatchColor1(0x0000FF);
    b->setHatchColor2(0x00FF00);
    b->setShdwcolor(0x202020);
    b->setElev(1.5);
    b->setColorang(0.5);
    b->setShdwang(1.2);
    b->setShdwdist(4);
    b->setTopwallhgt(1.1);
    b->setOffdist(0.7);
    b->setTxthgt(2.5);
    b->setLinewidth(0.3);
    b->setBlankfloors(2);
    b->setUnderfloors(1);
    b->setTotalHomes(40);
    b->setBudtype(5);
    b->setParkhgt(2.2);
    b->setCost(3000);
    b->setTotalParks(12);
    // The layer has to exist before setLayer can find it by name.
    M_MakeLayer(layer, 3, false);
    b->setLayer(layer);
    AcDbObjectId id;
    // From here the database owns the building, which is why it is closed and not deleted.
    EXPECT_TRUE(M_Append(b, id));
    b->close();
    return id;
  }

  std::wstring describeAt(AcDbObjectId id) {
    // The last argument lets an erased entity be opened too, so an old building can still be
    // described after its conversion.
    Opened<AcDbEntity> e(id, AcDb::kForRead, true);
    return describe(*plandb::BuildingEntity::cast(e.get()));
  }
};

// Runs the whole command on three site-plan buildings with 3, 6 and 1 floors, two of them sharing
// a layer, and compares each new building with the description of its source.
TEST_F(Conversion, EverySiteBuildingBecomesABuildingWithAllItsData) {
  const AcDbObjectId site[] = {addSiteBuilding(0, L"XG-A", 3), addSiteBuilding(20, L"XG-B", 6),
                               addSiteBuilding(40, L"XG-A", 1)};
  // An ordinary building among them: "all" covers it too, yet it must be neither converted nor
  // counted.
  addBuilding(60, 0, 70, 10);
  // Described before the command runs, so the comparison is with the untouched sources.
  std::vector<std::wstring> before;
  for (AcDbObjectId id : site) before.push_back(describeAt(id));

  CapturedOutput out;
  // The first answer selects everything, the empty one ends the selection.
  ScriptedAnswers script({L"all", L""});
  building::FromxgBuild();
  EXPECT_NE(out.text().find(L"\n选择修规建筑对象:"), std::wstring::npos);
  EXPECT_NE(out.text().find(L"\n转换完成，共计转换了3个对象!"), std::wstring::npos)
      << wideToUtf8(out.text());

  const std::vector<AcDbObjectId> made = buildings();
  ASSERT_EQ(made.size(), 4u);
  // The ordinary building was in the drawing before the new ones and stays at index 0. The new
  // ones follow in the order of their sources, so site[0] is compared with made[1] and site[2]
  // with made[3].
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Opened<AcDbEntity>(site[i], AcDb::kForRead, true)->isErased());
    EXPECT_EQ(describeAt(made[i + 1]), before[i]) << i;
  }
  // A few values are checked against their literals as well, because two equal descriptions would
  // not reveal a getter that gives the same wrong value for both buildings.
  Opened<AcDbPxaBuild> first(made[1], AcDb::kForRead);
  double width = 0, height = 0;
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  ASSERT_TRUE(first->getXtPline(0, width, points, bulges));
  EXPECT_EQ(width, 0.5);
  ASSERT_TRUE(first->getRoofPline(0, height, points, bulges));
  EXPECT_EQ(height, 2.0);
  Adesk::UInt32 shadow = 0;
  first->shdwcolor(shadow);
  EXPECT_EQ(shadow, 0x202020u);
}

TEST_F(Conversion, DetailLinesOfTwoVerticesAreDroppedAndTheOthersClosedByTheirFirstPoint) {
  const AcDbObjectId id = addSiteBuilding(0, L"XG-A", 2);
  {
    // The inner block closes the building again before ConvertSiteBuildings opens it for writing
    // itself.
    Opened<AcdbPxaxgBuild> b(id, AcDb::kForWrite);
    AcGePoint2dArray two;
    two.append({0, 0});
    two.append({5, 5});
    b->addXtPline(0.2, two, zeros(2));
  }
  AcDbObjectIdArray ids;
  ids.append(id);
  ASSERT_EQ(building::ConvertSiteBuildings(ids), 1);
  Opened<AcDbPxaBuild> made(buildings().back(), AcDb::kForRead);
  int count = 0;
  made->M_GetXtPlinesCounts(count);
  // Two detail lines went in: the one of three vertices from addSiteBuilding is left, the one of
  // two is gone.
  EXPECT_EQ(count, 1);
  double width = 0;
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  ASSERT_TRUE(made->getXtPline(0, width, points, bulges));
  // Three vertices given, the first repeated by the old getter and once more by the new one.
  ASSERT_EQ(points.length(), 5);
  EXPECT_EQ(points[3], points[0]);
  EXPECT_EQ(points[4], points[0]);
}

// First the append is made to fail for the whole call, then the command is run twice more: once
// with the building convertible again, once with nothing left to convert.
TEST_F(Conversion, AFailedAppendKeepsTheOldEntityAndIsNotCounted) {
  const AcDbObjectId id = addSiteBuilding(0, L"XG-A", 2);
  AcDbObjectIdArray ids;
  ids.append(id);
  ids.append(addBuilding(20, 0, 30, 10));
  {
    // The space held open for writing refuses the append.
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    EXPECT_EQ(building::ConvertSiteBuildings(ids), 0);
  }
  // Opened without asking for erased entities, so the old building has to be still in place.
  EXPECT_FALSE(Opened<AcDbEntity>(id, AcDb::kForRead)->isErased());
  // Only the ordinary building is there: the failed attempt left no new one behind.
  EXPECT_EQ(buildings().size(), 1u);

  CapturedOutput out;
  ScriptedAnswers script({L"all", L""});
  building::FromxgBuild();
  // With the space released, the same entity converts normally, which shows that the failure did
  // not leave it open or altered.
  EXPECT_NE(out.text().find(L"共计转换了1个对象!"), std::wstring::npos);
  out.clear();
  ScriptedAnswers none({L"all", L""});
  building::FromxgBuild();
  // The first run erased the last site-plan building, so the selection finds none and the command
  // returns before it prints a count.
  EXPECT_EQ(out.text().find(L"转换完成"), std::wstring::npos);
}

}  // namespace
