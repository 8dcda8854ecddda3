// Image files as raster datasets, their two-point rectification into GeoTIFFs, and images loaded
// into raster catalogs, read back with gdalinfo and ogrinfo.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/gis/feature_class.h"
#include "host/gis/raster_dataset.h"
#include "host/gis/rectification.h"
#include "host/gis/tests/gis_fixture.h"
#include "host/gis/tests/test_images.h"
#include "host/gis/workspace.h"

using gis_test::gdalinfo;
using gis_test::readGdalInfo;
using gis_test::writeTestImage;

namespace {

// Writes small images of known size and position, opens them as raster datasets and checks what
// comes out of opening, rectifying, building pyramids and loading into a catalog. The RasterFiles
// tests work in a temporary folder of their own, where file() gives the path for the host's
// classes and native() the same path for GDAL and the standard streams. The catalog tests take
// their workspace from the target fixture, create a catalog in it and insert opened datasets.
// Results are mostly read by separate programs, so datasets that were changed are closed before
// those look.
class RasterFiles : public ::testing::Test {
 protected:
  TemporaryFolder folder{L"pxa-raster"};
  CString file(const wchar_t* name) const { return joinPath(folder.path(), name); }
  std::string native(const wchar_t* name) const { return nativePath(file(name)); }
};

// Without a world position the extent is the pixel grid itself, 0 to 40 and 0 to 20. With one it
// follows from the six numbers: for e.tif xMax = 500 + 40 × 2 = 580 and yMin = 900 - 20 × 2 = 860,
// the origin being the top left corner.
TEST_F(RasterFiles, ImagesOpenOnTheirPixelGridOrTheirWorldFile) {
  struct Case {
    const wchar_t* name;
    const char* driver;
    std::vector<double> world;
    GisEnvelope extent;
  };
  const std::vector<Case> cases = {
      {L"a.png", "PNG", {}, {0, 0, 40, 20}},
      {L"b.jpg", "JPEG", {}, {0, 0, 40, 20}},
      {L"c.bmp", "BMP", {}, {0, 0, 40, 20}},
      {L"d.gif", "GIF", {}, {0, 0, 40, 20}},
      {L"e.tif", "GTiff", {500, 2, 0, 900, 0, -2}, {500, 860, 580, 900}},
      {L"f.png", "PNG", {100, 0.5, 0, 300, 0, -0.5}, {100, 290, 120, 300}},
  };
  for (const Case& c : cases) {
    // A GIF holds one band of palette indexes, so its test image is written with one band.
    const int bands = std::string(c.driver) == "GIF" ? 1 : 3;
    ASSERT_TRUE(writeTestImage(native(c.name), c.driver, 40, 20, bands, GDT_Byte, c.world));
    CString error;
    auto raster = GisRasterDataset::Open(file(c.name), error);
    ASSERT_TRUE(raster) << wideToUtf8(c.name) << ": " << wideToUtf8(error.GetString());
    EXPECT_EQ(raster->Width(), 40);
    EXPECT_EQ(raster->Height(), 20);
    EXPECT_TRUE(raster->HasByteBands());
    const GisEnvelope e = raster->Extent();
    EXPECT_DOUBLE_EQ(e.xMin, c.extent.xMin) << wideToUtf8(c.name);
    EXPECT_DOUBLE_EQ(e.yMin, c.extent.yMin) << wideToUtf8(c.name);
    EXPECT_DOUBLE_EQ(e.xMax, c.extent.xMax) << wideToUtf8(c.name);
    EXPECT_DOUBLE_EQ(e.yMax, c.extent.yMax) << wideToUtf8(c.name);
  }
}

// One name has no file behind it, the other a file whose content is no image in spite of its
// extension. Both must give a null dataset and a message.
TEST_F(RasterFiles, MissingAndUnreadableFilesDoNotOpen) {
  std::ofstream(native(L"text.png")) << "no picture";
  for (const wchar_t* name : {L"none.png", L"text.png"}) {
    // Declared inside the loop, so that the message of the first name cannot pass for one of the
    // second.
    CString error;
    EXPECT_FALSE(GisRasterDataset::Open(file(name), error)) << wideToUtf8(name);
    EXPECT_FALSE(error.IsEmpty());
  }
}

// The six numbers are origin x, x per column, x per row, origin y, y per column and y per row. In
// the quarter turn (40, 20) goes to (-20, 40) at scale 1, so the top left corner (0, 20) lands on
// (-20, 0); a step of one column now moves y by 1, and a step of one row moves x by 1.
TEST(TwoPointTransform, MovesTurnsAndScalesThePixelGrid) {
  const GisGeoTransform grid{0, 1, 0, 20, 0, -1};  // 40 × 20 pixels, y up
  struct Case {
    const char* what;
    GisPoint from[2], to[2];
    GisGeoTransform expected;
  };
  const std::vector<Case> cases = {
      {"same", {{0, 0}, {40, 20}}, {{0, 0}, {40, 20}}, {0, 1, 0, 20, 0, -1}},
      {"moved and halved",
       {{0, 0}, {40, 20}},
       {{1000, 1990}, {1020, 2000}},
       {1000, 0.5, 0, 2000, 0, -0.5}},
      {"turned a quarter", {{0, 0}, {40, 20}}, {{0, 0}, {-20, 40}}, {-20, 0, 1, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    GisGeoTransform t;
    ASSERT_TRUE(gisTwoPointTransform(grid, c.from, c.to, t)) << c.what;
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(t[i], c.expected[i], 1e-9) << c.what << " " << i;
  }
  // Two equal points give no distance to take a scale or an angle from, so the transform must be
  // refused.
  const GisPoint same[2] = {{5, 5}, {5, 5}};
  GisGeoTransform t;
  EXPECT_FALSE(gisTwoPointTransform(grid, same, same, t));
}

// The expected size is the clip divided by the pixel size: for the left half 10 / 0.5 = 20 columns
// and 10 / 0.5 = 20 rows. After the quarter turn the 40 × 20 image becomes 20 × 40, and its pixel
// height is negative again because the output is north up.
TEST_F(RasterFiles, RectifiedImagesAreNorthUpAndClipped) {
  ASSERT_TRUE(writeTestImage(native(L"site.png"), "PNG", 40, 20, 3));
  CString error;
  auto raster = GisRasterDataset::Open(file(L"site.png"), error);
  ASSERT_TRUE(raster);
  struct Case {
    const char* what;
    GisPoint to[2];
    GisEnvelope clip;
    gis_test::GdalInfo expected;
  };
  const GisPoint from[2] = {{0, 0}, {40, 20}};
  const std::vector<Case> cases = {
      {"whole",
       {{1000, 1990}, {1020, 2000}},
       {1000, 1990, 1020, 2000},
       {40, 20, 1000, 2000, 0.5, -0.5}},
      {"left half",
       {{1000, 1990}, {1020, 2000}},
       {1000, 1990, 1010, 2000},
       {20, 20, 1000, 2000, 0.5, -0.5}},
      {"turned a quarter", {{0, 0}, {-20, 40}}, {-20, 0, 0, 40}, {20, 40, -20, 40, 1, -1}},
  };
  for (const Case& c : cases) {
    // The cases share one output name, so each later one must also replace the file of the case
    // before.
    const CString output = file(L"out.tif");
    ASSERT_TRUE(gisRectifyRaster(*raster, from, c.to, c.clip, output, error))
        << c.what << ": " << wideToUtf8(error.GetString());
    const std::string text = gdalinfo("'" + nativePath(output) + "'");
    const gis_test::GdalInfo info = readGdalInfo(text);
    EXPECT_EQ(info.width, c.expected.width) << c.what << "\n" << text;
    EXPECT_EQ(info.height, c.expected.height) << c.what;
    EXPECT_NEAR(info.originX, c.expected.originX, 1e-6) << c.what;
    EXPECT_NEAR(info.originY, c.expected.originY, 1e-6) << c.what;
    EXPECT_NEAR(info.pixelX, c.expected.pixelX, 1e-9) << c.what;
    EXPECT_NEAR(info.pixelY, c.expected.pixelY, 1e-9) << c.what;
    EXPECT_NE(text.find("Driver: GTiff"), std::string::npos) << c.what;
  }
  // Two refusals: control points that coincide, and a clip with no width (x from 5 to 5). Neither
  // may leave an output file behind.
  const GisPoint same[2] = {{1, 1}, {1, 1}};
  EXPECT_FALSE(gisRectifyRaster(*raster, same, same, {0, 0, 1, 1}, file(L"x.tif"), error));
  EXPECT_FALSE(gisRectifyRaster(*raster, from, from, {5, 5, 5, 9}, file(L"y.tif"), error));
  EXPECT_FALSE(fileExists(file(L"x.tif")));
  EXPECT_FALSE(fileExists(file(L"y.tif")));
}

// Nearest-pixel sampling is the property under test: every output pixel must be an index the
// source had, never a value between two of them.
TEST_F(RasterFiles, APalettedImageKeepsItsColoursWhenTurned) {
  // Indexes 0 and 200 name red and blue; a blend of the two would name another colour.
  GDALAllRegister();
  // The image is built in memory first because GDAL's GIF driver cannot create an empty file to
  // draw in; it only copies a finished dataset.
  GDALDriver* mem = GetGDALDriverManager()->GetDriverByName("MEM");
  std::unique_ptr<GDALDataset> image(mem->Create("", 40, 20, 1, GDT_Byte, nullptr));
  GDALColorTable colours;
  const GDALColorEntry red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  colours.SetColorEntry(0, &red);
  colours.SetColorEntry(200, &blue);
  image->GetRasterBand(1)->SetColorTable(&colours);
  std::vector<GByte> pixels(40 * 20);
  // A checkerboard: adding the row number i / 40 shifts the pattern by one on each row. Pixel 0
  // gets 0, pixel 1 gets 200, and pixel 40, the start of the second row, gets 200 since 40 + 1 is
  // odd. Neighbours in a row or column therefore always differ, and averaging them would show.
  for (int i = 0; i < 40 * 20; ++i) pixels[i] = GByte((i + i / 40) % 2 ? 200 : 0);
  ASSERT_EQ(image->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 40, 20, pixels.data(), 40, 20,
                                              GDT_Byte, 0, 0, nullptr),
            CE_None);
  GDALDataset* gif = GetGDALDriverManager()->GetDriverByName("GIF")->CreateCopy(
      native(L"plan.gif").c_str(), image.get(), FALSE, nullptr, nullptr, nullptr);
  ASSERT_TRUE(gif);
  // Closing finishes the file on disk, which has to happen before it is opened again below.
  GDALClose(gif);
  CString error;
  auto raster = GisRasterDataset::Open(file(L"plan.gif"), error);
  ASSERT_TRUE(raster);
  const GisPoint from[2] = {{0, 0}, {40, 20}};
  // A turn of about 86 degrees with a scale of about 0.75, so that output pixels do not simply
  // fall on source pixels, as they would with an exact quarter turn.
  const GisPoint to[2] = {{0, 0}, {-13, 31}};  // turned and scaled
  ASSERT_TRUE(gisRectifyRaster(*raster, from, to, {-13, 0, 0, 31}, file(L"plan.tif"), error))
      << wideToUtf8(error.GetString());
  std::unique_ptr<GDALDataset, void (*)(GDALDataset*)> out(
      GDALDataset::FromHandle(GDALOpen(native(L"plan.tif").c_str(), GA_ReadOnly)),
      [](GDALDataset* d) { GDALClose(d); });
  ASSERT_TRUE(out);
  GDALRasterBand* band = out->GetRasterBand(1);
  // The indexes mean nothing without their colours, so the table has to reach the GeoTIFF as well.
  ASSERT_TRUE(band->GetColorTable());
  std::vector<GByte> read(std::size_t(out->GetRasterXSize()) * out->GetRasterYSize());
  ASSERT_EQ(band->RasterIO(GF_Read, 0, 0, out->GetRasterXSize(), out->GetRasterYSize(), read.data(),
                           out->GetRasterXSize(), out->GetRasterYSize(), GDT_Byte, 0, 0, nullptr),
            CE_None);
  for (GByte index : read) ASSERT_TRUE(index == 0 || index == 200) << int(index);
}

// Levels double until the image fits one tile. With a tile side of 128, 600 columns become 300,
// 150 and then 75, which makes three levels.
TEST_F(RasterFiles, PyramidsAreBuiltOnceBesideTheFile) {
  ASSERT_TRUE(writeTestImage(native(L"big.tif"), "GTiff", 600, 300, 1));
  ASSERT_TRUE(writeTestImage(native(L"small.tif"), "GTiff", 100, 60, 1));
  CString error;
  auto small = GisRasterDataset::Open(file(L"small.tif"), error);
  EXPECT_TRUE(small->HasPyramids());  // one tile holds it already
  auto big = GisRasterDataset::Open(file(L"big.tif"), error);
  ASSERT_FALSE(big->HasPyramids());
  ASSERT_TRUE(big->BuildPyramids(error)) << wideToUtf8(error.GetString());
  // Lets go of the dataset before gdalinfo and a second Open look at the file, so that they see
  // what was stored and not what this object remembers.
  big.reset();
  EXPECT_EQ(readGdalInfo(gdalinfo("'" + native(L"big.tif") + "'")).overviews, 3);  // 2, 4, 8
  EXPECT_TRUE(GisRasterDataset::Open(file(L"big.tif"), error)->HasPyramids());
  // The border of the rule: 129 columns are one too many for a tile of 128 and need one halving,
  // while exactly 128 need none.
  EXPECT_EQ(gisPyramidLevels(129, 10, 128), std::vector<int>{2});
  EXPECT_TRUE(gisPyramidLevels(128, 128, 128).empty());
}

// Catalogs of the two targets that hold them.
class RasterCatalogTarget : public gis_test::TargetWorkspace {
 protected:
  // Returns null when the catalog cannot be made; the message stays in the local error, so callers
  // can test only the pointer. The shape is a polygon because each row stores the outline of its
  // image.
  std::unique_ptr<GisRasterCatalog> makeCatalog(const CString& name) {
    GisField nameField;
    nameField.name = L"NAME";
    GisField raster;
    raster.name = L"RASTER";
    raster.type = esriFieldTypeRaster;
    raster.rasterDef = GisRasterDef{};
    GisField shape;
    shape.name = L"SHAPE";
    shape.type = esriFieldTypeGeometry;
    shape.geometryDef = GisGeometryDef{};
    shape.geometryDef->geometryType = esriGeometryPolygon;
    GisField oid;
    oid.name = L"OBJECTID";
    oid.type = esriFieldTypeOID;
    CString error;
    return workspace->CreateRasterCatalog(name, {oid, nameField, raster, shape}, L"SHAPE",
                                          L"RASTER", error);
  }
};

// The bytes of a hexadecimal text, two digits a byte.
std::vector<std::uint8_t> bytesOfHex(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  // Reads whole pairs only: an odd last digit is dropped, so "01F" gives the single byte 1.
  // std::stoi throws when a pair does not start with a hexadecimal digit.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(std::uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

// Both targets get the same two images, but differ on the 16-bit one: PostGIS takes it, GeoPackage
// must refuse it and add no row. The outline of the first is its extent: 300 × 0.5 = 150 wide from
// 1000 and 200 × 0.5 = 100 down from 2100.
TEST_P(RasterCatalogTarget, ImagesLoadAsOneRowEachWhereTheyLie) {
  TemporaryFolder images{L"pxa-raster"};
  const std::string rgb = nativePath(joinPath(images.path(), L"site.tif"));
  const std::string deep = nativePath(joinPath(images.path(), L"deep.tif"));
  ASSERT_TRUE(writeTestImage(rgb, "GTiff", 300, 200, 3, GDT_Byte, {1000, 0.5, 0, 2100, 0, -0.5}));
  ASSERT_TRUE(writeTestImage(deep, "GTiff", 30, 20, 1, GDT_UInt16, {0, 1, 0, 20, 0, -1}));
  // Stays TIFFDX in a GeoPackage, which is why that branch below can spell out TIFFDX_1. On
  // PostGIS the test's name is put in front, 49 characters in all, within PostgreSQL's 63 bytes
  // for a name.
  const CString name = table(L"TIFFDX");
  auto catalog = makeCatalog(name);
  ASSERT_TRUE(catalog);
  CString error;
  auto site = GisRasterDataset::Open(utf8ToWideLenient(rgb).c_str(), error);
  ASSERT_TRUE(catalog->InsertRaster(*site, L"site", error)) << wideToUtf8(error.GetString());
  auto sixteenBits = GisRasterDataset::Open(utf8ToWideLenient(deep).c_str(), error);
  // Kept for later because the expected answer depends on the target.
  const bool deepLoaded = catalog->InsertRaster(*sixteenBits, L"deep", error);
  const std::string source = gis_test::ogrSource(*workspace);
  const std::string rows =
      gis_test::ogrinfo("-ro -al -q " + source + " '" + wideToUtf8(name.GetString()) + "'");
  EXPECT_NE(rows.find("NAME (String) = site"), std::string::npos) << rows;
  EXPECT_NE(rows.find("MULTIPOLYGON (((1000 2000,1000 2100,1150 2100,1150 2000,1000 2000)))"),
            std::string::npos)
      << rows;
  if (GetParam().kind == GisWorkspaceKind::kGeoPackage) {
    EXPECT_FALSE(deepLoaded);  // 8-bit bands only
    EXPECT_EQ(rows.find("NAME (String) = deep"), std::string::npos) << rows;
    // In a GeoPackage the RASTER value is the name of the table that holds the image's tiles;
    // gdalinfo opens the table by that name next.
    EXPECT_NE(rows.find("RASTER (Binary) = " + std::string("544946464458") + "5F31"),
              std::string::npos)
        << rows;  // "TIFFDX_1"
    const std::string text = gdalinfo("'GPKG:" + nativePath(workspace->PathName()) + ":TIFFDX_1'");
    const gis_test::GdalInfo info = readGdalInfo(text);
    EXPECT_EQ(info.width, 300) << text;
    EXPECT_EQ(info.height, 200);
    // The origin may be off by one pixel, 0.5, whereas the pixel size has to match.
    EXPECT_NEAR(info.originX, 1000, 0.5);
    EXPECT_NEAR(info.originY, 2100, 0.5);
    EXPECT_NEAR(info.pixelX, 0.5, 1e-9);
    EXPECT_EQ(info.overviews, 2) << text;  // 150 × 100 and 75 × 50
    // Asks for the distinct first four bytes of the tiles, which tell the image format. Result
    // rows are numbered from 0, so a row 1 would mean a second format among them.
    const std::string tiles = gis_test::ogrinfo(
        "-ro -q " + source +
        " -sql 'SELECT DISTINCT hex(substr(tile_data, 1, 4)) AS kind FROM TIFFDX_1'");
    EXPECT_NE(tiles.find("kind (String) = 89504E47"), std::string::npos) << tiles;  // PNG only
    EXPECT_EQ(tiles.find("OGRFeature(SELECT):1"), std::string::npos) << tiles;
    EXPECT_NE(text.find("Block=128x128"), std::string::npos) << text;
  } else {
    EXPECT_TRUE(deepLoaded) << wideToUtf8(error.GetString());
    // The raster WKB's header: width and height after 57 bytes.
    const std::size_t at = rows.find("RASTER (Binary) = ");
    // Guards the substr below, which would otherwise start from npos.
    ASSERT_NE(at, std::string::npos) << rows;
    // 18 is the length of the text searched for, and 61 bytes reach just to the end of the height:
    // 57 + 2 + 2.
    const auto wkb = bytesOfHex(rows.substr(at + 18, 61 * 2));
    ASSERT_EQ(wkb.size(), 61u);
    // Low byte first: 300 is stored as 44 and 1, and 44 + 1 × 256 = 300.
    EXPECT_EQ(wkb[57] | wkb[58] << 8, 300);
    EXPECT_EQ(wkb[59] | wkb[60] << 8, 200);
    double origin[2];
    // The two doubles start at byte 21, which is not aligned for a double, so they are copied out
    // instead of being read through a cast pointer. This relies on a little-endian machine, like
    // the byte order checked above.
    std::memcpy(origin, &wkb[21], sizeof origin);
    EXPECT_DOUBLE_EQ(origin[0], 1000);
    EXPECT_DOUBLE_EQ(origin[1], 2100);
    EXPECT_NE(rows.find("NAME (String) = deep"), std::string::npos) << rows;
  }
}

// The image itself is fine and only its row fails, so whatever was stored for the image before the
// refusal must be gone afterwards.
TEST_F(RasterFiles, AnImageWhoseRowIsRefusedLeavesNoRasterTable) {
  CString error;
  ASSERT_TRUE(GisWorkspace::CreateGeoPackage(folder.path(), L"plan.gpkg", error));
  auto workspace =
      GisWorkspace::OpenFromFile(GisWorkspaceKind::kGeoPackage, file(L"plan.gpkg"), error);
  ASSERT_TRUE(workspace);
  // A catalog whose shape takes points refuses the footprint.
  GisField oid, raster, shape;
  oid.name = L"OBJECTID";
  oid.type = esriFieldTypeOID;
  raster.name = L"RASTER";
  raster.type = esriFieldTypeRaster;
  shape.name = L"SHAPE";
  shape.type = esriFieldTypeGeometry;
  shape.geometryDef = GisGeometryDef{};
  shape.geometryDef->geometryType = esriGeometryPoint;
  auto catalog =
      workspace->CreateRasterCatalog(L"TIFFDX", {oid, raster, shape}, L"SHAPE", L"RASTER", error);
  ASSERT_TRUE(catalog) << wideToUtf8(error.GetString());
  ASSERT_TRUE(writeTestImage(native(L"site.tif"), "GTiff", 300, 200, 3));
  auto site = GisRasterDataset::Open(file(L"site.tif"), error);
  EXPECT_FALSE(catalog->InsertRaster(*site, L"site", error));
  // The catalog goes before the workspace that made it, and both before ogrinfo opens the file.
  catalog.reset();
  workspace.reset();
  const std::string tables = gis_test::ogrinfo("-ro -q '" + native(L"plan.gpkg") +
                                               "' -sql 'SELECT table_name FROM gpkg_contents'");
  // Finding the catalog shows that the query was answered; without that, the absence of TIFFDX_1
  // would prove nothing.
  EXPECT_NE(tables.find("= TIFFDX"), std::string::npos) << tables;
  EXPECT_EQ(tables.find("TIFFDX_1"), std::string::npos) << tables;
}

INSTANTIATE_TEST_SUITE_P(Targets, RasterCatalogTarget,
                         ::testing::Values(gis_test::Target{"GeoPackage",
                                                            GisWorkspaceKind::kGeoPackage},
                                           gis_test::Target{"PostGIS", GisWorkspaceKind::kPostgis}),
                         gis_test::targetName);

}  // namespace
