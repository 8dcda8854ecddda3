// The 3D terrain model: made with its material, draped with an image and with the elevation
// texture, its scale, display, colours, normals and material changed.
#include <algorithm>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/db/dictionary.h"
#include "host/db/material.h"
#include "host/db/rasterimage.h"
#include "host/gi/picture_file.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/helpers/render_materials.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "text/terrain/common/tests/terrain_fixture.h"
#include "text/terrain/model/model_commands.h"
#include "text/terrain/model/terrain_model.h"

namespace {

using terraintest::TerrainTest;

// A copy of a model's properties, so tests can compare them after the model is closed. The flags
// start at -1, which is neither off nor on, so a getter that set nothing would show.
struct ModelState {
  double scale = 0;
  int smooth = -1, coloured = -1;
  AcDbObjectId material;
  AcGePoint3dArray vertices, coords;
};

// Provides a temporary folder for pictures, terrain markers to build models from, and readers for
// what the commands left in the drawing.
class TerrainModel : public TerrainTest {
 protected:
  TemporaryFolder folder{L"model"};

  void SetUp() override {
    plandb::registerClassesOnce();
    TerrainTest::SetUp();
    // The stock texture paths expected below are this folder followed by /image/ and the texture's
    // relative name.
    registry.set(L"pxadir", L"/opt/pxa");
  }
  // Markers on a 3 by 3 grid 10 apart at the heights.
  void terrain(std::initializer_list<double> heights = {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
    // The iterator advances nine times, so a list passed here needs nine heights. They fill the
    // grid row by row with x running fastest; the default ones are 1 + i + 3j.
    auto h = heights.begin();
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) addMarker(AcGePoint3d(10 * i, 10 * j, *h++));
  }
  std::vector<AcDbObjectId> models() { return all<AcdbPxaxgDixin>(); }
  // Opens without a check, so the id must belong to a model that can be read at that moment.
  static ModelState state(AcDbObjectId id) {
    ModelState s;
    Opened<AcdbPxaxgDixin> model(id, AcDb::kForRead);
    model->scale(s.scale);
    model->viewnurbsflg(s.smooth);
    model->viewcolorflg(s.coloured);
    s.material = model->materialId();
    AcArray<int> faces;
    model->getData(s.vertices, faces);
    model->getCoords(s.coords);
    return s;
  }
  // Reads the file name from the diffuse map, the same place SetMaterialTexture writes it to.
  static std::wstring texture(AcDbObjectId material) {
    Opened<AcDbMaterial> opened(material, AcDb::kForRead);
    AcGiMaterialColor colour;
    AcGiMaterialMap map;
    opened->diffuse(colour, map);
    return map.sourceFileName();
  }
  // The handle as text, which the tests give as the answer when a command asks for an entity.
  static std::wstring handle(AcDbObjectId id) {
    Opened<AcDbObject> object(id, AcDb::kForRead);
    return object->handle().text();
  }
  // A picture file of the size, and an image of it standing on the rectangle.
  AcDbObjectId image(int width, int height, const AcGePoint3d& origin, double across, double up) {
    AcGiPicture picture;
    picture.width = width;
    picture.height = height;
    // Plain opaque grey is enough: the tests look at coordinates and file names, not at what the
    // picture shows.
    picture.pixels.assign(size_t(width) * height, 0xFF808080u);
    const CString path = folder.path() + L"/drape.png";
    // The file has to exist before the definition below loads it.
    EXPECT_TRUE(acgiWritePicture(path.GetString(), picture, AcGiPictureEncoding{}));
    AcDbObjectId dictId, defId;
    AcDbRasterImageDef::createImageDictionary(&drawing.db, dictId);
    {
      Opened<AcDbDictionary> dict(dictId, AcDb::kForWrite);
      auto* def = new AcDbRasterImageDef;
      CString name;
      name.Format(L"drape%d", width);
      if (dict->setAt(name.GetString(), def, defId) != Acad::eOk) delete def;
      def->setSourceFileName(path.GetString());
      EXPECT_EQ(def->load(), Acad::eOk);
      def->close();
    }
    auto* made = new AcDbRasterImage;
    made->setImageDefId(defId);
    // The two vectors span the whole picture, not one pixel: 11 across for 11 pixels makes each
    // one unit wide, and 12 up for 6 pixels makes each two units high.
    made->setOrientation(origin, {across, 0, 0}, {0, up, 0});
    return add(made);
  }
};

TEST_F(TerrainModel, TheSecondModelKeepsTheFirstMaterialAndOnlyItsColourFlagDiffers) {
  terrain();
  answer({L"0", L"3"});
  text::CreatePxaDx();
  // The empty line accepts the offered scale, which is the 3 left by the first run.
  answer({L"1", L""});
  text::CreatePxaDx();
  const auto made = models();
  ASSERT_EQ(made.size(), 2u);
  const ModelState first = state(made[0]), second = state(made[1]);
  EXPECT_EQ(first.material, second.material);
  // The second run asked for the colour texture, yet the material made by the first run still
  // carries the grass.
  EXPECT_EQ(texture(first.material), L"/opt/pxa/image/草地/草地000.jpg");
  EXPECT_EQ(first.coloured, 0);
  EXPECT_EQ(second.coloured, 1);
  EXPECT_EQ(first.scale, 3);
  EXPECT_EQ(second.scale, 3) << "the scale is remembered";
  EXPECT_EQ(first.smooth, 1);
  EXPECT_EQ(first.vertices.length(), 9);
  EXPECT_NE(printed.text().find(L"\n请用\"轴侧观察(VIEW3D)\"命令调整三维观察角度!"),
            std::wstring::npos);
  Opened<AcdbPxaxgDixin> model(made[0], AcDb::kForRead);
  EXPECT_EQ(M_GetEntLayer(model.get()), M_GetLayerText(L"DX-3DM", 0));
}

TEST_F(TerrainModel, OtherChoicesTakeTheColourTextureWithoutColourByElevation) {
  // Both values are non-zero but not 1, which separates the test for the texture from the test for
  // the flag in CreateTerrainEntity.
  for (const wchar_t* choice : {L"2", L"-1"}) {
    TestDrawing fresh;  // a drawing without the material
    terrain();
    answer({choice, L""});
    text::CreatePxaDx();
    const auto made = models();
    ASSERT_EQ(made.size(), 1u) << choice;
    const ModelState s = state(made[0]);
    EXPECT_EQ(s.coloured, 0) << choice;
    EXPECT_EQ(texture(s.material), L"/opt/pxa/image/其它/其它000.jpg") << choice;
  }
}

// Two is the largest number of points that is refused.
TEST_F(TerrainModel, TwoPointsMakeNoModelAndNoHint) {
  addMarker({0, 0, 1});
  addMarker({5, 0, 1});
  answer({L"1", L""});
  text::CreatePxaDx();
  EXPECT_TRUE(models().empty());
  EXPECT_EQ(printed.text().find(L"VIEW3D"), std::wstring::npos);
}

TEST_F(TerrainModel, AnImageOverPartOfTheTerrainClampsToItsBorderPixels) {
  terrain();
  // Made with choice 1, so the colour flag starts at 1 and the check for 0 at the end shows that
  // draping cleared it.
  answer({L"1", L""});
  text::CreatePxaDx();
  const AcDbObjectId model = models()[0];
  // 11 by 6 pixels over x 0 … 11, y 0 … 12: pixel (px, py) from the top left.
  const AcDbObjectId picture = image(11, 6, {0, 0, 0}, 11, 12);
  answer({handle(model), handle(picture)});
  text::SetDxCoords();
  EXPECT_NE(printed.text().find(L"\n设置成功!"), std::wstring::npos);
  const ModelState s = state(model);
  ASSERT_EQ(s.coords.length(), s.vertices.length());
  for (int i = 0; i < s.vertices.length(); ++i) {
    const AcGePoint3d& v = s.vertices[i];
    // The grid reaches x 20 but the last pixel's index is 10, so x 20 clamps to 1.
    const double px = std::clamp(v.x, 0.0, 10.0) / 10;
    // Pixel rows are two units high and counted down from y 12: y 10 is row 1, giving v 0.8, while
    // y 20 lies above the picture and clamps to row 0, giving v 1.
    const double py = std::clamp((12 - v.y) / 2, 0.0, 5.0) / 5;
    EXPECT_NEAR(s.coords[i].x, px, 1e-9) << i;
    EXPECT_NEAR(s.coords[i].y, 1 - py, 1e-9) << i;
  }
  EXPECT_EQ(s.coloured, 0);
  EXPECT_EQ(texture(s.material), (folder.path() + L"/drape.png").str());
}

// A size of 1 leaves a span of 0, so the pixel's position, here outside the picture, plays no
// part.
TEST_F(TerrainModel, AnImageOnePixelWideGivesOneHalfAcross) {
  AcGePoint3dArray vertices;
  vertices.append(AcGePoint3d(3, 4, 0));
  const AcGePoint3dArray coords = text::ImageTextureCoords(vertices, AcGeMatrix3d::kIdentity, 1, 1);
  EXPECT_EQ(coords[0], AcGePoint3d(0.5, 0.5, 0));
}

TEST_F(TerrainModel, ThreeRowsWriteTwoBandsSixtyPixelsSquareAndDrapeThemByElevation) {
  terrain();
  answer({L"1", L""});
  text::CreatePxaDx();
  const AcDbObjectId model = models()[0];
  const CString path = folder.path() + L"/colours.jpg";
  answer({handle(model)});
  play({(L"file " + path.str()).c_str(), L"choose 1079 3", L"click ok"});
  text::DixinColorMat();
  EXPECT_NE(printed.text().find(L"\n设置成功!"), std::wstring::npos);
  AcGiPicture written;
  // JPEG is lossy, so only the size is compared after reading back; the exact colours are checked
  // on the unsaved picture in the next test.
  ASSERT_TRUE(acgiReadPicture(path.GetString(), written));
  EXPECT_EQ(written.width, 60u);
  EXPECT_EQ(written.height, 60u);
  const ModelState s = state(model);
  EXPECT_EQ(texture(s.material), path.str());
  for (int i = 0; i < s.vertices.length(); ++i) {
    // The grid's x runs from 0 to 20 and its elevations from 1 to 9, hence the spans 20 and 8: the
    // centre marker at height 5 gets (0.5, 0.5).
    EXPECT_NEAR(s.coords[i].x, s.vertices[i].x / 20, 1e-9);
    EXPECT_NEAR(s.coords[i].y, 1 - (s.vertices[i].z - 1) / 8, 1e-9);
  }
}

TEST(ElevationTexture, BandsRunFromEachColourTowardsTheNextPlusAHalfTruncated) {
  const AcGiPicture picture = text::ElevationTexture({0xC2000000u, 0xC2FF0A00u, 1});
  ASSERT_EQ(picture.width, 60u);
  ASSERT_EQ(picture.height, 60u);
  // Column 17 stands for its whole row, as ElevationTexture fills each row with one pixel value.
  const auto row = [&](int r) { return picture.pixels[size_t(r) * 60 + 17]; };
  EXPECT_EQ(row(0), 0xFF000000u);
  // 255 · 1/30 + 0.5 = 9.0 and 10 · 1/30 + 0.5 = 0.83.
  EXPECT_EQ(row(1), 0xFF090000u);
  // 255 · 29/30 + 0.5 = 247.0, which is 0xF7, and 10 · 29/30 + 0.5 = 10.17, which truncates to
  // 0x0A.
  EXPECT_EQ(row(29), 0xFFF70A00u);
  EXPECT_EQ(row(30), 0xFFFF0A00u) << "the second band starts at the second colour";
  // 10 − 10 · 15/30 + 0.5 = 5.5.
  EXPECT_EQ(row(45), 0xFFFF0500u);
  // A single colour has no next one to run towards, so there is no band.
  EXPECT_TRUE(text::ElevationTexture({5}).pixels.empty());
  CString why;
  // The first call has too few levels, the second fewer colours than levels; both return before
  // anything is written.
  EXPECT_EQ(text::WriteElevationTexture(L"x.jpg", {1}, {5}, why), 0);
  EXPECT_EQ(text::WriteElevationTexture(L"x.jpg", {1, 2}, {5}, why), 0);
}

// Only the vertical share falls back to 0.5; u still runs from 0 to 1 because the x span is not
// zero.
TEST(ElevationTexture, FlatTerrainGivesOneHalfDown) {
  AcGePoint3dArray vertices;
  vertices.append(AcGePoint3d(0, 0, 7));
  vertices.append(AcGePoint3d(10, 0, 7));
  const AcGePoint3dArray coords = text::ElevationTextureCoords(vertices, 0, 10, 7, 7);
  EXPECT_EQ(coords[0], AcGePoint3d(0, 0.5, 0));
  EXPECT_EQ(coords[1], AcGePoint3d(1, 0.5, 0));
}

TEST_F(TerrainModel, ScaleSmoothNormalsAndColourChangeEveryPickedModel) {
  terrain();
  answer({L"1", L""});
  text::CreatePxaDx();
  answer({L"0", L""});
  text::CreatePxaDx();
  // Both models are picked and the scale is answered with -2, which must read back as 1 on each.
  // The prompt shows 5.00, the scale both were made with.
  answer({L"all", L"", L"-2"});
  text::ChgPxadxScale();
  for (AcDbObjectId id : models()) EXPECT_EQ(state(id).scale, 1);
  EXPECT_NE(printed.text().find(L"\n输入纵向比例<5.00>:"), std::wstring::npos);
  answer({L"all", L"", L"0"});
  text::ChgPxadxNurbs();
  for (AcDbObjectId id : models()) EXPECT_EQ(state(id).smooth, 0);
  // Recalculating normals asks for no value, so the answers end with the selection.
  answer({L"all", L""});
  text::ReCalNormals();
  answer({L"all", L"", L"0"});
  text::ChgPxadxColor();
  for (AcDbObjectId id : models()) {
    EXPECT_EQ(state(id).coloured, 0);
    // Both models use the one material 地形, so setting the grass for either shows on both.
    EXPECT_EQ(texture(state(id).material), L"/opt/pxa/image/草地/草地000.jpg");
  }
}

TEST_F(TerrainModel, AColourChangeWhoseTextureCannotBeSetKeepsTheFlag) {
  terrain();
  answer({L"1", L""});
  text::CreatePxaDx();
  const AcDbObjectId model = models()[0];
  {
    // Without a material SetMaterialTexture cannot open anything and returns 0. The block closes
    // the model again before the command needs to open it.
    Opened<AcdbPxaxgDixin> opened(model, AcDb::kForWrite);
    opened->setMaterialId(AcDbObjectId::kNull);
  }
  answer({handle(model), L"", L"0"});
  text::ChgPxadxColor();
  EXPECT_EQ(state(model).coloured, 1);
}

TEST_F(TerrainModel, ThePickerGivesEveryPickedModelTheChosenMaterial) {
  terrain();
  answer({L"1", L""});
  text::CreatePxaDx();
  answer({L"1", L""});
  text::CreatePxaDx();
  AcDbHardPointerId stone;
  // The material must be in the drawing before the dialog can offer it by name.
  ASSERT_EQ(M_AddNonMat(L"石材", 0x808080, stone), 1);
  answer({L"all", L""});
  play({L"choose 1203 石材", L"click ok"});
  text::ChgPxaDxMat();
  for (AcDbObjectId id : models()) EXPECT_EQ(state(id).material, stone);
}

}  // namespace

namespace {

// Reads the two stock pictures from the source tree and tells them apart by their average colour.
TEST(StockTextures, TheBuildWritesGrassAndThePlainGroundAsJpegs) {
  struct Case {
    const wchar_t* file;
    bool green;
  };
  for (const Case& c : {Case{L"/dist/image/草地/草地000.jpg", true},
                        Case{L"/dist/image/其它/其它000.jpg", false}}) {
    AcGiPicture picture;
    std::wstring why;
    ASSERT_TRUE(acgiReadPicture((std::wstring(PXA_SOURCE_DIR L"") + c.file).c_str(), picture, &why))
        << wideToUtf8(why);
    EXPECT_EQ(picture.width, 128u);
    EXPECT_EQ(picture.height, 128u);
    long red = 0, green = 0;
    for (std::uint32_t pixel : picture.pixels) {
      red += (pixel >> 16) & 0xFF;
      green += (pixel >> 8) & 0xFF;
    }
    // Comparing sums avoids a division: green must exceed red by more than 40 per pixel on
    // average, which is 655360 over the 128 by 128 pixels.
    EXPECT_EQ(green > red + 40L * 128 * 128, c.green) << wideToUtf8(c.file);
  }
}

}  // namespace
