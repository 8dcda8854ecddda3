// Images of a drawing loaded into a PostGIS catalog, read back by ogrinfo: one row each, the
// pixels as raster WKB placed where the image entity shows them.
#include <cstring>
#include <gtest/gtest.h>

#include <unistd.h>

#include "gisexport/common/layer_classes.h"
#include "gisexport/common/rasters/image_loading.h"
#include "gisexport/common/tests/image_entities.h"
#include "host/gis/tests/gis_fixture.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

using namespace gisexport;

// The raster WKB header's figures from ogrinfo's hexadecimal text of the field.
struct RasterWkbHeader {
  double scaleX = 0, scaleY = 0, originX = 0, originY = 0;
  int width = 0, height = 0;
};

// Two hexadecimal digits make one byte, so the 61 header bytes need 122 characters, and longer
// text is accepted with the rest ignored. Short text or another byte order gives false before the
// header is written to.
bool readRasterWkbHeader(const std::string& hex, RasterWkbHeader& header) {
  constexpr std::size_t kHeaderBytes = 61;
  if (hex.size() < kHeaderBytes * 2) return false;
  std::uint8_t bytes[kHeaderBytes];
  for (std::size_t i = 0; i < kHeaderBytes; ++i)
    bytes[i] = std::uint8_t(std::stoi(hex.substr(i * 2, 2), nullptr, 16));
  if (bytes[0] != 1) return false;  // little-endian
  // The four doubles lie one after another from byte 5, eight bytes each. They are copied as
  // stored, which relies on the host being little-endian like the data.
  std::memcpy(&header.scaleX, bytes + 5, 8);
  std::memcpy(&header.scaleY, bytes + 13, 8);
  std::memcpy(&header.originX, bytes + 21, 8);
  std::memcpy(&header.originY, bytes + 29, 8);
  // The sizes are 16-bit with the low byte first: the bytes 20 and 0 give 20 | 0 << 8 = 20.
  header.width = bytes[57] | bytes[58] << 8;
  header.height = bytes[59] | bytes[60] << 8;
  return true;
}

TEST(PostgisImageCatalog, EachImageIsARowOfRasterWkbWhereTheEntityShowsIt) {
  ASSERT_FALSE(gis_test::postgisSettings().empty()) << "no PostGIS test server";
  CString error;
  auto workspace = GisWorkspace::OpenFromProperties(gis_test::postgisProperties(), error);
  ASSERT_TRUE(workspace) << wideToUtf8(error.GetString());
  CString name;
  // The process number keeps this run's catalog apart from those of other runs on the same server.
  name.Format(L"TIFFDX_%d", int(::getpid()));
  std::unique_ptr<GisRasterCatalog> catalog;
  ASSERT_EQ(CreateLayerRasterCatalog(*workspace, name, catalog), 1);

  TestDrawing drawing;
  TemporaryFolder pictures{L"pxa-pictures"};
  // The two corners are in pixels of the 40 by 20 picture and keep its right half, columns 20 to
  // 40 over the full height.
  AcGePoint2dArray clip;
  clip.append(AcGePoint2d(20, 0));
  clip.append(AcGePoint2d(40, 20));
  AcDbObjectIdArray ids;
  // The picture spans 80 by 40 units from (300, 400), so a pixel is 80 / 40 = 2 units wide. Column
  // 20 falls on x = 300 + 20 * 2 = 340 and column 40 on 380, which are the x values of the
  // footprint expected below.
  ids.append(appendImageEntity(
      drawing.db, L"0", writePictureFile(joinPath(pictures.path(), L"east.png"), 40, 20),
      AcGePoint3d(300, 400, 0), AcGeVector3d(80, 0, 0), AcGeVector3d(0, 40, 0), clip));
  EXPECT_EQ(RectifyAndLoadImages(ids, *catalog, temporaryFolder()), 1);

  const std::string rows = gis_test::ogrinfo("-ro -q " + gis_test::ogrSource(*workspace) + " '" +
                                             wideToUtf8(name.GetString()) + "'");
  EXPECT_NE(rows.find("NAME (String) = east"), std::string::npos) << rows.substr(0, 400);
  EXPECT_NE(rows.find("MULTIPOLYGON (((340 400,340 440,380 440,380 400,340 400)))"),
            std::string::npos)
      << rows.substr(0, 400);
  const std::size_t at = rows.find("RASTER (Binary) = ");
  ASSERT_NE(at, std::string::npos) << rows.substr(0, 400);
  RasterWkbHeader header;
  // 18 is the length of the label searched for above, so the text passed on starts at the first
  // hexadecimal digit. Whatever follows the field's header does no harm.
  ASSERT_TRUE(readRasterWkbHeader(rows.substr(at + 18), header));
  EXPECT_EQ(header.width, 20);  // the clipped half at 2 m a pixel
  EXPECT_EQ(header.height, 20);
  EXPECT_DOUBLE_EQ(header.scaleX, 2);
  // The rows run downwards from the top edge, so the vertical scale is negative and the origin's y
  // is near 440, not 400.
  EXPECT_DOUBLE_EQ(header.scaleY, -2);
  // The origin may be off by up to 2 units, which is one pixel.
  EXPECT_NEAR(header.originX, 340, 2);
  EXPECT_NEAR(header.originY, 440, 2);
}

}  // namespace
