// The green-land, paving, water, tree and shrub sets: their tables, the values their entities
// keep, colours, coupled switches, elevations, and the image and material lists.
#include "property/sets/landscape_sets.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

#include "host/db/dictionary.h"
#include "host/db/hostappservices.h"
#include "host/db/rasterimage.h"
#include "host/gi/picture_file.h"
#include "host/win/tests/runner_fixture.h"
#include "property/framework/tests/property_fixture.h"
#include "property/sets/tests/palette_queries.h"

namespace {

using namespace proptest;
using namespace property;
namespace fs = std::filesystem;

// The corners run counter-clockwise from the lower left one. The image test relies on that corner
// when it checks where a picture is placed.
AcGePoint2dArray squareAt(double x, double y, double side) {
  AcGePoint2dArray points;
  for (const AcGePoint2d& p : {AcGePoint2d(x, y), AcGePoint2d(x + side, y),
                               AcGePoint2d(x + side, y + side), AcGePoint2d(x, y + side)})
    points.append(p);
  return points;
}
// One bulge for each of the square's four corners. Zero makes a straight edge.
AcGeDoubleArray noBulges() {
  AcGeDoubleArray bulges;
  for (int i = 0; i < 4; ++i) bulges.append(0.0);
  return bulges;
}

// Each test runs with the five sets registered and one entity of each kind in the drawing. The
// static helpers take the set as a template argument and the property index as a number, so a call
// names a property and the entity it is used on.
class LandscapeSetsTest : public PropertyTest {
 protected:
  AcDbObjectId green, ground, water, tree, shrub;
  // The process id is part of the folder's name, so test processes running side by side do not
  // delete each other's pictures.
  fs::path folder =
      fs::temp_directory_path() / ("pxa_landscape_sets_" + std::to_string(::getpid()));

  void SetUp() override {
    PropertyTest::SetUp();
    fs::create_directories(folder);
    // The sets are registered after the base fixture is ready. TearDown removes them in reverse
    // order before the base fixture is taken down.
    PropertySet<GreenSet>::add();
    PropertySet<GroundSet>::add();
    PropertySet<WaterSet>::add();
    PropertySet<TreeSet>::add();
    PropertySet<ShrubSet>::add();
    auto* g = new AcdbPxaxgGreen;
    g->setPline(squareAt(100, 100, 100), noBulges());
    green = appendEntity(g);
    auto* p = new AcdbPxaxgGround;
    p->addPline(squareAt(100, 100, 100), noBulges());
    ground = appendEntity(p);
    auto* w = new AcdbPxaxgWater;
    w->addPline(squareAt(100, 100, 100), noBulges());
    water = appendEntity(w);
    auto* t = new AcdbPxaxgTree;
    // The base point lies at height 2 and the only mesh vertex at height 4. The elevation test
    // depends on this difference of 2 being kept.
    t->setBasePoint(AcGePoint3d(50, 50, 2));
    t->setPline(squareAt(45, 45, 10), noBulges());
    AcGePoint3dArray vertices, coords;
    vertices.append(AcGePoint3d(50, 50, 4));
    coords.append(AcGePoint3d(0, 0, 0));
    AcGeIntArray faces;
    // The mesh has one vertex, one texture coordinate and no faces, which is enough to see whether
    // it moves with the tree.
    t->setMeshData1(vertices, coords, faces);
    tree = appendEntity(t);
    auto* s = new AcdbPxaxgShrub;
    s->addPline(squareAt(300, 100, 50), noBulges());
    shrub = appendEntity(s);
  }
  void TearDown() override {
    PropertySet<ShrubSet>::remove();
    PropertySet<TreeSet>::remove();
    PropertySet<WaterSet>::remove();
    PropertySet<GroundSet>::remove();
    PropertySet<GreenSet>::remove();
    fs::remove_all(folder);
    PropertyTest::TearDown();
  }

  // A picture written to the scratch folder and defined in the drawing under `name`.
  AcDbObjectId definePicture(const wchar_t* name) {
    AcGiPicture picture;
    picture.width = 8;
    picture.height = 4;
    // The 32 pixels are 8 times 4, so the count has to change together with the width and height.
    picture.pixels.assign(32, 0xFF2E8B57u);
    const fs::path file = folder / (std::wstring(name) + L".png");
    EXPECT_TRUE(acgiWritePicture(file.wstring().c_str(), picture, AcGiPictureEncoding{}));
    AcDbObjectId dictionaryId, id;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    EXPECT_EQ(AcDbRasterImageDef::createImageDictionary(db, dictionaryId), Acad::eOk);
    Opened<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
    auto* definition = new AcDbRasterImageDef;
    // The dictionary takes the new definition and returns its id. The definition is still open at
    // this point, so its file name can be set.
    EXPECT_EQ(dictionary->setAt(name, definition, id), Acad::eOk);
    // The source file is named before load is called, because loading reads from it.
    definition->setSourceFileName(file.wstring().c_str());
    definition->load();
    // The definition is held by a plain pointer and has to be closed by hand, or a later open for
    // writing would fail.
    definition->close();
    return id;
  }

  template <class Set>
  static double number(int index, AcDbObjectId id) {
    return numberShown(object<Set>(index), id);
  }
  template <class Set>
  static CString text(int index, AcDbObjectId id) {
    return textShown(object<Set>(index), id);
  }
  // Writes through a property and returns what the same property then shows. The write itself must
  // answer S_OK, so this helper is not for values that are refused.
  template <class Set>
  static double writeRead(int index, AcDbObjectId id, VARIANT in) {
    EXPECT_EQ(object<Set>(index)->SetCurrentValueData(id, in), S_OK) << index;
    return number<Set>(index, id);
  }
  // Asking for the count also renews the property's list of images or materials. Some tests call
  // it for that effect alone.
  template <class Set>
  static std::int32_t count(int index) {
    return valueCount(object<Set>(index));
  }
  template <class Set>
  static CString valueName(int index, std::int32_t position) {
    return valueNameAt(object<Set>(index), position);
  }
};

TEST(LandscapeSetTables, DescriptorsAsThePaletteShowsThem) {
  struct Row {
    std::span<const wchar_t* const> categories;
    std::span<const ProDesc> table;
    std::size_t size;
    const wchar_t* material;
  };
  // The second category of each of these sets is its material category, so one loop can check the
  // sizes and that name for all five.
  for (const Row& r : {Row{GreenSet::categories(), GreenSet::descriptors(), 21, L"绿地材质"},
                       Row{GroundSet::categories(), GroundSet::descriptors(), 17, L"铺地材质"},
                       Row{WaterSet::categories(), WaterSet::descriptors(), 22, L"水面材质"},
                       Row{TreeSet::categories(), TreeSet::descriptors(), 24, L"树材质"},
                       Row{ShrubSet::categories(), ShrubSet::descriptors(), 22, L"树丛材质"}}) {
    EXPECT_EQ(r.table.size(), r.size);
    ASSERT_EQ(r.categories.size(), 3u);
    EXPECT_STREQ(r.categories[1], r.material);
  }
  // Colours in these sets are declared VT_BSTR, while the drafting sets declare theirs VT_I4. The
  // declared type therefore cannot be carried over from one group of sets to the other.
  expectDescriptors(GreenSet::descriptors(),
                    {
                        {8, {0, L"起始颜色", L"修改起始颜色", VT_BSTR, kDialog}},
                        {12, {0, L"光栅图像", L"修改光栅图像", VT_I4, kEnumerated}},
                        {14, {1, L"边缘材质", L"修改边缘材质", VT_I4, kEnumerated}},
                        {20, {2, L"显示密疏", L"修改是否使用由密到疏填充", VT_BOOL, kPlain}},
                    });
  expectDescriptors(GroundSet::descriptors(),
                    {
                        {1, {0, L"铺地备注", L"修改铺地备注", VT_BSTR, kPlain}},
                        {9, {0, L"渐变类型", L"修改颜色渐变类型", VT_I4, kEnumerated}},
                        {16, {2, L"显示光栅", L"修改是否显示光栅图像", VT_BOOL, kPlain}},
                    });
  expectDescriptors(WaterSet::descriptors(),
                    {
                        {13, {0, L"粗线线宽", L"修改粗线宽度", VT_R8, kPlain}},
                        {16, {1, L"边缘材质", L"修改水面边缘材质", VT_I4, kEnumerated}},
                        {20, {2, L"显示内线", L"修改是否显示水面内线", VT_BOOL, kPlain}},
                    });
  expectDescriptors(TreeSet::descriptors(),
                    {
                        {3, {0, L"方形面数", L"修改树的方形面数", VT_I4, kPlain}},
                        {14, {0, L"阴影颜色", L"修改树的阴影颜色", VT_BSTR, kDialog}},
                        {19, {1, L"次要材质", L"修改次材质", VT_I4, kEnumerated}},
                    });
  expectDescriptors(ShrubSet::descriptors(),
                    {
                        {12, {0, L"阴影颜色", L"修改阴影颜色", VT_BSTR, kDialog}},
                        {16, {1, L"树丛材质", L"修改树丛材质贴图", VT_I4, kEnumerated}},
                        {21, {2, L"显示阴影", L"修改是否显示阴影", VT_BOOL, kPlain}},
                    });
}

// Chooses the set at run time. The helpers need the set as a template argument, so the switch in
// the next test turns each of these values into one.
enum class Kind { kGreen, kGround, kWater, kTree, kShrub };

TEST_F(LandscapeSetsTest, ValuesReadBackAsTheirEntitiesKeepThem) {
  struct Case {
    Kind kind;
    int index;
    VARIANT in;
    double kept;
  };
  // Byte fields keep the low eight bits: 300 becomes 44 and -1 becomes 255. The ground's gradient
  // at index 9 is first cut to 16 bits and then limited to 8, so 20 gives 8, but 65539, which is
  // 65536 + 3, gives 3. Limits differ between sets: at index 6 the ground turns both 0 and -2 into
  // 1, while the water keeps 0 and turns only -2 into 1.
  const std::initializer_list<Case> cases{
      {Kind::kGreen, 1, intValue(300), 44},      {Kind::kGreen, 1, intValue(-1), 255},
      {Kind::kGreen, 7, realValue(0), 0},        {Kind::kGreen, 7, realValue(-2), -2},
      {Kind::kGreen, 3, realValue(-5), -5},      {Kind::kGreen, 10, intValue(260), 4},
      {Kind::kGreen, 19, boolValue(true), 255},  {Kind::kGround, 6, realValue(0), 1},
      {Kind::kGround, 6, realValue(-2), 1},      {Kind::kGround, 6, realValue(0.5), 0.5},
      {Kind::kGround, 9, intValue(20), 8},       {Kind::kGround, 9, intValue(65539), 3},
      {Kind::kGround, 14, boolValue(true), 255}, {Kind::kWater, 6, realValue(-2), 1},
      {Kind::kWater, 6, realValue(0), 0},        {Kind::kWater, 13, realValue(-0.5), 0},
      {Kind::kWater, 12, realValue(-3), -3},     {Kind::kWater, 14, realValue(-3), -3},
      {Kind::kWater, 9, intValue(260), 4},       {Kind::kWater, 20, boolValue(true), 255},
      {Kind::kTree, 3, intValue(300), 44},       {Kind::kTree, 3, intValue(-1), 255},
      {Kind::kTree, 5, realValue(0), 0.0001},    {Kind::kTree, 6, realValue(0), 0.0001},
      {Kind::kTree, 10, realValue(-5), 0},       {Kind::kTree, 15, realValue(-5), 0},
      {Kind::kShrub, 10, intValue(12), 8},       {Kind::kShrub, 7, realValue(0), 1},
      {Kind::kShrub, 7, realValue(-2), 1},       {Kind::kShrub, 3, realValue(-5), -5},
      {Kind::kShrub, 2, realValue(-5), -5},      {Kind::kShrub, 14, realValue(-5), 0},
  };
  // All cases use the same five entities with no reset between them, so a new row must not rely on
  // the value its property had at the start.
  for (const Case& c : cases) {
    double kept = 0;
    switch (c.kind) {
      case Kind::kGreen: kept = writeRead<GreenSet>(c.index, green, c.in); break;
      case Kind::kGround: kept = writeRead<GroundSet>(c.index, ground, c.in); break;
      case Kind::kWater: kept = writeRead<WaterSet>(c.index, water, c.in); break;
      case Kind::kTree: kept = writeRead<TreeSet>(c.index, tree, c.in); break;
      case Kind::kShrub: kept = writeRead<ShrubSet>(c.index, shrub, c.in); break;
    }
    EXPECT_DOUBLE_EQ(kept, c.kept) << int(c.kind) << " index " << c.index;
  }
}

TEST_F(LandscapeSetsTest, AnglesAreDegreesOnThePaletteAndRadiansInTheEntity) {
  // The angle has a different index in each set. Reading back 90 or 45 shows only that writing and
  // reading agree, so two entities are also asked for their stored radians.
  EXPECT_NEAR(writeRead<GreenSet>(6, green, realValue(90)), 90, 1e-9);
  EXPECT_NEAR(writeRead<GroundSet>(10, ground, realValue(90)), 90, 1e-9);
  EXPECT_NEAR(writeRead<WaterSet>(5, water, realValue(45)), 45, 1e-9);
  EXPECT_NEAR(writeRead<TreeSet>(16, tree, realValue(90)), 90, 1e-9);
  EXPECT_NEAR(writeRead<ShrubSet>(13, shrub, realValue(45)), 45, 1e-9);
  double radians = 0;
  // The temporary Opened lasts for this one statement, so the entity is not kept open while the
  // next is read.
  Opened<AcdbPxaxgGreen>(green, AcDb::kForRead)->patang(radians);
  EXPECT_NEAR(radians, M_PI / 2, 1e-12);
  Opened<AcdbPxaxgShrub>(shrub, AcDb::kForRead)->shdwang(radians);
  EXPECT_NEAR(radians, M_PI / 4, 1e-12);
}

TEST_F(LandscapeSetsTest, DenseFillIsOnWhenTheFlatFillIsOff) {
  // Reads the stored flag behind the property. The start value -1 shows up if the getter sets
  // nothing.
  auto flat = [&] {
    int value = -1;
    Opened<AcdbPxaxgGreen>(green, AcDb::kForRead)->viewFlatflg(value);
    return value;
  };
  // The property is the reverse of the stored flag: dense fill on stores a flat flag of 0, and
  // dense fill off stores 1.
  EXPECT_EQ(writeRead<GreenSet>(20, green, boolValue(true)), 1);
  EXPECT_EQ(flat(), 0);
  EXPECT_EQ(writeRead<GreenSet>(20, green, boolValue(false)), 0);
  EXPECT_EQ(flat(), 1);
  // A flat flag of 255 counts as on just as 1 does, so dense fill reads 0.
  Opened<AcdbPxaxgGreen>(green, AcDb::kForWrite)->setViewFlatflg(255);
  EXPECT_EQ(number<GreenSet>(20, green), 0);
}

TEST_F(LandscapeSetsTest, ColoursReadAsRedGreenBlueAndTheValuePathLeavesThem) {
  {
    Opened<AcdbPxaxgGreen> g(green, AcDb::kForWrite);
    g->setRed1(255);
    Opened<AcdbPxaxgGround> p(ground, AcDb::kForWrite);
    // These colour words hold red in the lowest byte and blue in the third, so 10, 20 and 30 go in
    // from the bottom up. The tree's FF0000 therefore reads as pure blue, the opposite of the
    // entity colour word of a styled line. The green land keeps its components in separate fields.
    p->setHatchColor1(10 | 20 << 8 | 30 << 16);
    Opened<AcdbPxaxgTree> t(tree, AcDb::kForWrite);
    t->setColor1(0xFF0000);
    Opened<AcdbPxaxgShrub> s(shrub, AcDb::kForWrite);
    s->setShdwcolor(0x00FF00);
  }
  EXPECT_EQ(text<GreenSet>(8, green), L"255,0,0");
  EXPECT_EQ(text<GroundSet>(7, ground), L"10,20,30");
  EXPECT_EQ(text<TreeSet>(11, tree), L"0,0,255");
  EXPECT_EQ(text<ShrubSet>(12, shrub), L"0,255,0");
  EXPECT_EQ(text<WaterSet>(8, water), L"0,0,0");
  // A value written to a colour property is accepted with S_OK, as text or as a number, but the
  // colour stays as it was. Only the dialog changes it.
  EXPECT_EQ(object<GreenSet>(8)->SetCurrentValueData(green, textValue(L"1,2,3")), S_OK);
  EXPECT_EQ(object<TreeSet>(14)->SetCurrentValueData(tree, intValue(7)), S_OK);
  EXPECT_EQ(text<GreenSet>(8, green), L"255,0,0");
  EXPECT_EQ(text<TreeSet>(14, tree), L"0,0,0");
}

TEST_F(LandscapeSetsTest, GradientsOfferNineNames) {
  ASSERT_EQ(count<GreenSet>(10), 9);
  EXPECT_EQ(valueName<GreenSet>(10, 3), L"球形");
  EXPECT_EQ(valueName<TreeSet>(13, 8), L"反转曲线形");
  // Nine names fill positions 0 to 8, so 9 is the first one past the end.
  EXPECT_EQ(valueName<ShrubSet>(10, 9), L"(none)");
  EXPECT_EQ(writeRead<GreenSet>(10, green, intValue(3)), 3);
  EXPECT_EQ(writeRead<GroundSet>(9, ground, intValue(8)), 8);
}

TEST_F(LandscapeSetsTest, FillAndShadowSwitchesAreCoupled) {
  struct Step {
    bool isTree;
    int index;
    bool on;
    int fill, shadow;
  };
  // For the tree, 20 is the fill and 22 the shadow; for the shrub they are 17 and 21. Turning the
  // shadow on also turns the fill on, and turning the fill off takes the shadow with it, but
  // turning the shadow off leaves the fill. The steps build on each other: the fifth finds both on
  // after the fourth and must clear both. Fill on is 1, shadow on is 255.
  for (const Step& s :
       {Step{true, 22, true, 1, 255}, Step{true, 22, false, 1, 0}, Step{true, 20, false, 0, 0},
        Step{true, 22, true, 1, 255}, Step{true, 20, false, 0, 0}, Step{false, 21, true, 1, 255},
        Step{false, 17, false, 0, 0}}) {
    if (s.isTree) {
      writeRead<TreeSet>(s.index, tree, boolValue(s.on));
      EXPECT_EQ(number<TreeSet>(20, tree), s.fill);
      EXPECT_EQ(number<TreeSet>(22, tree), s.shadow);
    } else {
      writeRead<ShrubSet>(s.index, shrub, boolValue(s.on));
      EXPECT_EQ(number<ShrubSet>(17, shrub), s.fill);
      EXPECT_EQ(number<ShrubSet>(21, shrub), s.shadow);
    }
  }
}

TEST_F(LandscapeSetsTest, AnElevationMovesTheTreeButNotTheShrub) {
  // The base rises from 2 to 5, so the whole tree moves up by 3 and its mesh vertex goes from 4 to
  // 7. A write that changed the base alone would leave the vertex at 4.
  EXPECT_EQ(writeRead<TreeSet>(4, tree, realValue(5)), 5);
  {
    Opened<AcdbPxaxgTree> t(tree, AcDb::kForRead);
    AcGePoint3d base;
    t->basePoint(base);
    EXPECT_EQ(base, AcGePoint3d(50, 50, 5));
    AcGePoint3dArray vertices, coords;
    AcGeIntArray faces;
    t->getMeshData1(vertices, coords, faces);
    ASSERT_EQ(vertices.length(), 1);
    EXPECT_EQ(vertices[0], AcGePoint3d(50, 50, 7));
  }
  // The shrub reads back the new elevation too, but its outline is compared before and after and
  // must not have moved.
  AcGePoint2dArray before, after;
  AcGeDoubleArray bulges;
  Opened<AcdbPxaxgShrub>(shrub, AcDb::kForRead)->getPline(0, before, bulges);
  EXPECT_EQ(writeRead<ShrubSet>(1, shrub, realValue(5)), 5);
  Opened<AcdbPxaxgShrub>(shrub, AcDb::kForRead)->getPline(0, after, bulges);
  EXPECT_EQ(before, after);
}

TEST_F(LandscapeSetsTest, ImagesAreChosenFromTheDrawingsDictionaryAndRefittedAfterEveryWrite) {
  // Reads the corner at which the picture is placed, which shows whether a write has fitted the
  // image to the outline again.
  auto origin = [&] {
    Opened<AcdbPxaxgGreen> g(green, AcDb::kForRead);
    AcGePoint3d at;
    AcGeVector3d u, v;
    g->getOrientation(at, u, v);
    return at;
  };
  auto definition = [&] { return Opened<AcdbPxaxgGreen>(green, AcDb::kForRead)->imageDefId(); };
  EXPECT_EQ(count<GreenSet>(12), 0);  // no images in the drawing
  EXPECT_EQ(number<GreenSet>(12, green), -1);
  const AcDbObjectId grass = definePicture(L"grass");
  const AcDbObjectId water = definePicture(L"Water");
  EXPECT_EQ(number<GreenSet>(12, green), -1);  // the list is still empty
  // Now the list is taken. Water is at position 1, behind grass, although its capital letter would
  // come first in a plain comparison of character codes.
  ASSERT_EQ(count<GreenSet>(12), 2);
  EXPECT_EQ(valueName<GreenSet>(12, 1), L"Water");
  EXPECT_EQ(writeRead<GreenSet>(12, green, intValue(1)), 1);
  EXPECT_EQ(definition(), water);
  EXPECT_EQ(origin(), AcGePoint3d(100, 100, 0));
  EXPECT_EQ(writeRead<GreenSet>(12, green, intValue(0)), 0);
  EXPECT_EQ(definition(), grass);
  {
    // The outline is moved on the entity, without the property, so the picture's placement can
    // only follow at the next write.
    Opened<AcdbPxaxgGreen> g(green, AcDb::kForWrite);
    g->setPline(squareAt(150, 120, 40), noBulges());
  }
  // Position 7 is outside the list of two. The write clears the image and reads back as -1, yet it
  // still fits the placement to the moved outline, now at 150, 120.
  EXPECT_EQ(writeRead<GreenSet>(12, green, intValue(7)), -1);
  EXPECT_TRUE(definition().isNull());
  EXPECT_EQ(origin(), AcGePoint3d(150, 120, 0));
  // The tree's image property has a list of its own and must be asked for its count before
  // position 0 means anything to it.
  EXPECT_EQ(count<TreeSet>(17), 2);
  EXPECT_EQ(writeRead<TreeSet>(17, tree, intValue(0)), 0);
}

TEST_F(LandscapeSetsTest, EachPropertyKeepsItsOwnMaterialList) {
  const AcDbObjectId stone = addMaterial(L"Stone");
  addMaterial(L"Grass");
  // No list has been taken yet and no material is set, so there is no position to show.
  EXPECT_EQ(number<WaterSet>(15, water), -1);
  ASSERT_EQ(count<WaterSet>(15), 2);
  // The count for index 15 filled that property's list and left the one of index 16 empty,
  // although both would offer the same materials.
  EXPECT_TRUE(object<WaterSet>(16)->lists().materials.empty());
  EXPECT_EQ(writeRead<WaterSet>(15, water, intValue(0)), 0);
  EXPECT_EQ(writeRead<WaterSet>(16, water, intValue(0)), -1);  // its list not asked for yet
  // Called only to fill the list. The same write that gave -1 a moment ago then finds the first
  // material.
  count<WaterSet>(16);
  EXPECT_EQ(writeRead<WaterSet>(16, water, intValue(0)), 0);
  // The entity must hold the id of the material named at position 0 in both fields, the surface
  // and the border.
  Opened<AcdbPxaxgWater> w(water, AcDb::kForRead);
  EXPECT_EQ(AcDbObjectId(w->materialId()), stone);
  EXPECT_EQ(AcDbObjectId(w->borderId()), stone);
}

TEST_F(LandscapeSetsTest, TheColourDialogStartsBlackAfterATreeAndWritesEveryGreenLand) {
  auto* second = new AcdbPxaxgGreen;
  second->setPline(squareAt(400, 100, 20), noBulges());
  const AcDbObjectId other = appendEntity(second);
  OPMDIALOGPROC procedure = nullptr;
  static_cast<ProDlg<GreenSet>*>(object<GreenSet>(8))->GetCustomDialogProc(&procedure);
  ASSERT_NE(procedure, nullptr);
  // The order of these declarations matters. The runner uses the actions and the output, and the
  // installed scope uses the runner, so each is destroyed before what it depends on.
  InspectingActions actions;
  SilentOutput output;
  DialogRunner runner{actions, output, RunnerMode::Scripted};
  ScopedDialogRunner installed{runner};
  actions.lines = {L"color 10,20,30"};
  // The green land gets a red of 200, so a dialog that took its start from the first green land
  // would not start black.
  Opened<AcdbPxaxgGreen>(green, AcDb::kForWrite)->setRed1(200);
  // The tree comes first in the selection. It is no green land, so the dialog starts from 0,0,0,
  // and the colour chosen is then written to both green lands that follow.
  setPickfirst({tree, green, other});
  EXPECT_TRUE(procedure());
  const auto& shown = runner.transcript();
  EXPECT_NE(std::find(shown.begin(), shown.end(), CString(L"choose-color 0,0,0")), shown.end());
  EXPECT_EQ(text<GreenSet>(8, green), L"10,20,30");
  EXPECT_EQ(text<GreenSet>(8, other), L"10,20,30");
  // The tree's own colour is still black, so the dialog did not write to an entity of another kind
  // even though it was selected.
  EXPECT_EQ(text<TreeSet>(11, tree), L"0,0,0");
  EXPECT_FALSE(runner.failed());
}

}  // namespace
