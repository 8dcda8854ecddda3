// The raster route both exports share: image paths, one image rectified where the entity shows
// it, and the two passes into a catalog with the private temporary folder removed.
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

#include "gisexport/common/layer_classes.h"
#include "gisexport/common/rasters/image_loading.h"
#include "gisexport/common/rasters/image_paths.h"
#include "gisexport/common/rasters/image_rectify.h"
#include "gisexport/common/tests/image_entities.h"
#include "gisexport/mapped/tests/feature_class_fixture.h"
#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/db/line.h"
#include "host/gis/tests/test_images.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace gisexport {
namespace {

using gis_test::GdalInfo;
using gis_test::gdalinfo;
using gis_test::readGdalInfo;

// A bare name has neither folder nor name, while "/site.jpg" has a name but an empty folder.
// RectifyImage refuses both, since it needs the two halves.
TEST(ImagePaths, FolderAndNameSplitAtTheLastSeparatorOfEitherKind) {
  struct Case {
    const wchar_t* path;
    const wchar_t* folder;
    const wchar_t* name;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"c:\\maps\\site.jpg", L"c:\\maps", L"site.jpg"},
           {L"/data/maps/site.jpg", L"/data/maps", L"site.jpg"},
           {L"/data\\mixed/a.png", L"/data\\mixed", L"a.png"},
           {L"site.jpg", L"", L""},
           {L"/site.jpg", L"", L"site.jpg"},
       }) {
    EXPECT_STREQ(GetFileFolder(c.path), c.folder) << wideToUtf8(c.path);
    EXPECT_STREQ(GetFileName(c.path), c.name) << wideToUtf8(c.path);
  }
  // The last dot alone counts, and a leading dot does not start an extension.
  for (auto [name, stem] : {std::pair{L"site.tif", L"site"},
                            {L"a.b.jpg", L"a.b"},
                            {L"plain", L"plain"},
                            {L".tif", L".tif"}})
    EXPECT_STREQ(ImageFileStem(name), stem) << wideToUtf8(name);
}

// A drawing with image files in a folder of its own.
class ImageDrawing : public ::testing::Test {
 protected:
  TestDrawing drawing;
  // Kept apart from `temporary`, so that listing the latter shows what the code under test left
  // behind and none of the source pictures.
  TemporaryFolder files{L"gisexport-images"};
  TemporaryFolder temporary{L"gisexport-tmp"};

  CString file(const wchar_t* name) const { return joinPath(files.path(), name); }
  // A 40 × 20 picture file of the driver's format.
  CString picture(const wchar_t* name, const char* driver = "PNG") const {
    EXPECT_TRUE(gis_test::writeTestImage(nativePath(file(name)), driver, 40, 20, 3));
    return file(name);
  }
  // The picture placed 20 × 10 with its lower-left corner at (1000, 2000).
  AcDbObjectId placed(const CString& path, const AcGePoint2dArray& clip = {}) {
    // 40 pixels over 20 units and 20 pixels over 10 units make 0.5 units a pixel both ways, the
    // scale behind the expected values in the tests.
    return appendImageEntity(drawing.db, L"YX", path, AcGePoint3d(1000, 2000, 0),
                             AcGeVector3d(20, 0, 0), AcGeVector3d(0, 10, 0), clip);
  }
  // The path of the rectified file, or an empty string when the image does not open or cannot be
  // rectified.
  CString rectified(AcDbObjectId id, const CString& folder) {
    Opened<AcDbRasterImage> image(id, AcDb::kForRead);
    CString output;
    EXPECT_TRUE(image);
    // EXPECT_TRUE does not leave the function, so a missing image has to be caught again before it
    // is dereferenced.
    if (!image || !RectifyImage(*image.get(), folder, output)) return CString();
    return output;
  }
  static GdalInfo infoOf(const CString& raster) {
    return readGdalInfo(gdalinfo("'" + nativePath(raster) + "'"));
  }
};

// Each case gives size, upper-left origin and pixel size of the file written, worked out by hand
// from the entity's placing.
TEST_F(ImageDrawing, AnImageIsRectifiedWhereTheEntityShowsIt) {
  // Pixels 10 to 30 across and 5 to 15 down leave 20 × 10. The left edge lies at 1000 + 10 × 0.5 =
  // 1005 and the top at 2010 - 5 × 0.5 = 2007.5.
  AcGePoint2dArray clip;
  clip.append(AcGePoint2d(10, 5));
  clip.append(AcGePoint2d(30, 15));
  struct Case {
    const char* what;
    AcDbObjectId image;
    GdalInfo expected;
  };
  // The turned image has its bottom edge running up and its left edge running to the left, so 40 ×
  // 20 pixels become 20 × 40 and the upper-left corner falls at (-10, 20).
  const std::vector<Case> cases = {
      {"whole", placed(picture(L"site.png")), {40, 20, 1000, 2010, 0.5, -0.5}},
      {"clipped", placed(picture(L"clip.png"), clip), {20, 10, 1005, 2007.5, 0.5, -0.5}},
      {"turned a quarter",
       appendImageEntity(drawing.db, L"YX", picture(L"turned.png"), AcGePoint3d(0, 0, 0),
                         AcGeVector3d(0, 20, 0), AcGeVector3d(-10, 0, 0)),
       {20, 40, -10, 20, 0.5, -0.5}},
  };
  for (const Case& c : cases) {
    const CString output = rectified(c.image, temporary.path());
    ASSERT_FALSE(output.IsEmpty()) << c.what;
    const GdalInfo info = infoOf(output);
    EXPECT_EQ(info.width, c.expected.width) << c.what;
    EXPECT_EQ(info.height, c.expected.height) << c.what;
    // The origin may be off by up to one pixel, while the size in pixels must match exactly and
    // the pixel size to 1e-9.
    EXPECT_NEAR(info.originX, c.expected.originX, std::abs(info.pixelX)) << c.what;
    EXPECT_NEAR(info.originY, c.expected.originY, std::abs(info.pixelY)) << c.what;
    EXPECT_NEAR(info.pixelX, c.expected.pixelX, 1e-9) << c.what;
    EXPECT_NEAR(info.pixelY, c.expected.pixelY, 1e-9) << c.what;
  }
}

// Both pictures have the stem "photo" and go into one folder, so the second must take a number
// instead of replacing the first.
TEST_F(ImageDrawing, RectifiedFilesAreTheStemAsTiffWithOneSeparatorBefore) {
  const AcDbObjectId photo = placed(picture(L"photo.jpg", "JPEG"));
  const AcDbObjectId twin = placed(picture(L"photo.png"));
  const CString folder = temporary.path();
  EXPECT_STREQ(rectified(photo, folder), folder + L"/photo.tif");
  // The folder is passed with a trailing slash here, and the result must still have a single one.
  EXPECT_STREQ(rectified(twin, folder + L"/"), folder + L"/photo(2).tif");
}

// Three ways to fail: a file that is no picture, a file that does not exist, and a bare name that
// is refused for want of a folder before anything is opened.
TEST_F(ImageDrawing, ImagesWithoutAReadableFileInAFolderAreNotRectified) {
  std::ofstream(nativePath(file(L"text.png"))) << "no picture";
  for (const CString& path : {file(L"text.png"), file(L"missing.png"), CString(L"site.png")}) {
    Opened<AcDbRasterImage> image(placed(path), AcDb::kForRead);
    CString output;
    EXPECT_FALSE(RectifyImage(*image.get(), temporary.path(), output)) << wideToUtf8(path.str());
  }
  // A refused image must leave no partly written output.
  EXPECT_TRUE(listFolder(temporary.path()).empty());
}

// Only the entity of the drawing: no definition, no file.
TEST_F(ImageDrawing, AnImageWithoutDefinitionHasNoFileName) {
  auto* bare = new AcDbRasterImage;
  const AcDbObjectId id = appendOnLayer(drawing.db, bare, L"0");
  Opened<AcDbRasterImage> image(id, AcDb::kForRead);
  // A value that must survive, since the path is assigned only once the definition has opened.
  CString path = L"unchanged";
  EXPECT_EQ(GetImageFileName(image.get(), path), 0);
  EXPECT_STREQ(path, L"unchanged");
}

class ImageCatalog : public ImageDrawing {
 protected:
  GeoPackageFixture gpkg;
  // Declared after `gpkg` and so destroyed before it: the catalog goes before the workspace it was
  // made in.
  std::unique_ptr<GisRasterCatalog> catalog;
  void SetUp() override {
    // Done in SetUp because a fatal assertion needs a function returning void and cannot be used
    // in a constructor.
    ASSERT_EQ(CreateLayerRasterCatalog(*gpkg.workspace, L"TIFFDX", catalog), 1);
  }
};

// Two images share the stem "site" and a broken one stands between them. Both good ones must load
// under that same name, which works because each is rectified in its own subfolder and gets no
// number.
TEST_F(ImageCatalog, TwoOfThreeImagesLoadAndThePrivateFolderGoesWhole) {
  AcGePoint2dArray clip;
  clip.append(AcGePoint2d(0, 0));
  // The left half of a 40 × 20 picture: 20 pixels are 10 units, so the footprint runs from x 1000
  // to 1010 over the full height.
  clip.append(AcGePoint2d(20, 20));
  std::ofstream(nativePath(file(L"broken.png"))) << "no picture";
  AcDbObjectIdArray ids;
  ids.append(placed(picture(L"site.png")));
  // The entity itself opens, but RectifyImage fails on its file, so the pass goes on to the next
  // id.
  ids.append(placed(file(L"broken.png")));
  ids.append(placed(picture(L"site.jpg", "JPEG"), clip));
  // A user's file of the same name in the temporary folder stays as it was.
  std::ofstream(nativePath(joinPath(temporary.path(), L"site.tif"))) << "mine";
  EXPECT_EQ(RectifyAndLoadImages(ids, *catalog, temporary.path() + L"/"), 2);

  const auto entries = listFolder(temporary.path());
  // The one entry left is the user's file; the private folder and its subfolders are gone.
  ASSERT_EQ(entries.size(), 1u);
  std::ifstream mine(nativePath(joinPath(temporary.path(), L"site.tif")));
  std::string text;
  std::getline(mine, text);
  EXPECT_EQ(text, "mine");

  const auto rows = gpkg.readBack("TIFFDX");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].fields.at("NAME"), "site");
  EXPECT_EQ(rows[0].wkt, "MULTIPOLYGON (((1000 2000,1000 2010,1020 2010,1020 2000,1000 2000)))");
  EXPECT_EQ(rows[1].fields.at("NAME"), "site") << "each row named by its own image's stem";
  EXPECT_EQ(rows[1].wkt, "MULTIPOLYGON (((1000 2000,1000 2010,1010 2010,1010 2000,1000 2000)))");
  // GDAL's name for a raster table inside a GeoPackage, in the form GPKG:file:table. The quote
  // opened here is closed after the table name in the calls below.
  const std::string source = "'GPKG:" + nativePath(gpkg.path()) + ":";
  const GdalInfo site = readGdalInfo(gdalinfo(source + "TIFFDX_1'"));
  EXPECT_EQ(site.width, 40);
  EXPECT_EQ(site.height, 20);
  EXPECT_NEAR(site.originX, 1000, 0.5);
  EXPECT_NEAR(site.originY, 2010, 0.5);
  const GdalInfo photo = readGdalInfo(gdalinfo(source + "TIFFDX_2'"));
  EXPECT_EQ(photo.width, 20);  // the clip's rectangle only
  EXPECT_EQ(photo.height, 20);
  EXPECT_NEAR(photo.originX, 1000, 0.5);
  EXPECT_NEAR(photo.originY, 2010, 0.5);
}

// A line does not open as a raster image, so the first pass collects no paths and the second has
// nothing to load. The private folder is made and removed all the same.
TEST_F(ImageCatalog, NothingLoadedWhenNoIdIsAnImage) {
  AcDbObjectIdArray ids;
  ids.append(
      appendOnLayer(drawing.db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), L"YX"));
  EXPECT_EQ(RectifyAndLoadImages(ids, *catalog, temporary.path()), 0);
  EXPECT_TRUE(listFolder(temporary.path()).empty());
  EXPECT_TRUE(gpkg.readBack("TIFFDX").empty());
}

}  // namespace
}  // namespace gisexport
