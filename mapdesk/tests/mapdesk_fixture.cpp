/*
 * Gives the tests their shared ground: one Qt application with GDAL's drivers registered, empty
 * folders, small data files and scripted dialog answers. The application is registered as a
 * googletest environment, so it is up before the first test and gone after the last. The vector
 * writers take their geometry from shapeNumber, which keeps coordinates alike in shapefiles and
 * GeoPackages. The helpers at the end turn paths, layers and transcripts into forms that are easy
 * to compare.
 */
#include "mapdesk_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

#include <fstream>
#include <memory>

#include "host/base/codepage.h"
#include "mapdesk/map/map_control.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace mapdesk_test {
namespace {

// One application for the whole test program, on the offscreen platform.
class Application : public ::testing::Environment {
 public:
  void SetUp() override {
    // Qt reads this variable while the application is being constructed, so it has to be set
    // before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv for as long as it lives, so they are static
    // and not locals of this method.
    static int argc = 1;
    static char name[] = "mapdesk_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
    // A fixed font keeps measured text widths from following the machine's default.
    QApplication::setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 9));
    GDALAllRegister();
  }
  // The application is destroyed here, before the program's static objects are torn down.
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

// Registration happens while statics are initialised, ahead of the test run. Googletest owns the
// environment and deletes it, so this pointer must not be deleted.
const ::testing::Environment* const gApplication =
    ::testing::AddGlobalTestEnvironment(new Application);

// Shapes stand 10 units apart and are 8 wide, so they never touch: number 0 covers 500000 to
// 500008 and number 1 starts at 500010. Lines and polygons are 20 high.
std::unique_ptr<OGRGeometry> shapeNumber(Shape shape, int n) {
  const double x = 500000 + 10.0 * n, y = 3000000;
  switch (shape) {
    case Shape::kLine: {
      auto line = std::make_unique<OGRLineString>();
      line->addPoint(x, y);
      line->addPoint(x + 8, y + 20);
      return line;
    }
    case Shape::kPolygon: {
      auto ring = std::make_unique<OGRLinearRing>();
      // The first corner is repeated at the end, because a ring has to be closed.
      for (auto [dx, dy] : {std::pair{0, 0}, {8, 0}, {8, 20}, {0, 20}, {0, 0}})
        ring->addPoint(x + dx, y + dy);
      auto polygon = std::make_unique<OGRPolygon>();
      // The polygon takes ownership of the ring, hence the release.
      polygon->addRingDirectly(ring.release());
      return polygon;
    }
    case Shape::kPoint:
      return std::make_unique<OGRPoint>(x, y);
  }
  return nullptr;
}

}  // namespace

std::filesystem::path freshFolder(const std::string& name) {
  // ctest runs the cases of one program side by side: each case gets a folder of its own.
  auto folder = std::filesystem::path(PXA_BINARY_DIR) / "mapdesk-tests" / name;
  // Inside a test the suite and test names are added, so freshFolder("A") called in suite S, test
  // T, gives A/S.T. Outside a test the folder is just the name.
  if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
    folder /= std::string(test->test_suite_name()) + "." + test->name();
  // Whatever an earlier run left is deleted, including anything a test put there.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

void writeShapefile(const std::filesystem::path& folder, const std::string& name, Shape shape,
                    int count) {
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
  // The data set is closed when this pointer goes out of scope, which is when GDAL finishes
  // writing. Callers may therefore read the files once the function has returned.
  std::unique_ptr<GDALDataset> dataset(
      driver->Create((folder / (name + ".shp")).c_str(), 0, 0, 0, GDT_Unknown, nullptr));
  // A failed ASSERT leaves only this function. The calling test goes on unless it checks for the
  // failure itself.
  ASSERT_TRUE(dataset) << name;
  const OGRwkbGeometryType type = shape == Shape::kLine      ? wkbLineString
                                  : shape == Shape::kPolygon ? wkbPolygon
                                                             : wkbPoint;
  OGRLayer* layer = dataset->CreateLayer(name.c_str(), nullptr, type, nullptr);
  ASSERT_TRUE(layer);
  OGRFieldDefn field("NAME", OFTString);
  layer->CreateField(&field);
  for (int n = 0; n < count; ++n) {
    OGRFeature feature(layer->GetLayerDefn());
    feature.SetField("NAME", std::to_string(n).c_str());
    // The feature takes ownership of the geometry, so the pointer is released to it.
    feature.SetGeometryDirectly(shapeNumber(shape, n).release());
    ASSERT_EQ(layer->CreateFeature(&feature), OGRERR_NONE);
  }
}

void writeGeoPackage(const std::filesystem::path& path) {
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GPKG");
  std::unique_ptr<GDALDataset> dataset(
      driver->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
  ASSERT_TRUE(dataset) << path;
  struct Table {
    const char* name;
    Shape shape;
    OGRwkbGeometryType type;
  };
  for (const Table& table : {Table{"Lines", Shape::kLine, wkbLineString},
                             Table{"Polygons", Shape::kPolygon, wkbPolygon},
                             Table{"Points", Shape::kPoint, wkbPoint}}) {
    OGRLayer* layer = dataset->CreateLayer(table.name, nullptr, table.type, nullptr);
    ASSERT_TRUE(layer);
    // Each table gets two shapes and no attribute fields, unlike the shapefiles with their NAME.
    for (int n = 0; n < 2; ++n) {
      OGRFeature feature(layer->GetLayerDefn());
      feature.SetGeometryDirectly(shapeNumber(table.shape, n).release());
      ASSERT_EQ(layer->CreateFeature(&feature), OGRERR_NONE);
    }
  }
}

void writeImage(const std::filesystem::path& path) {
  // GDAL's PNG driver can only copy an existing data set, so the image is built in memory first.
  GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("MEM");
  std::unique_ptr<GDALDataset> raster(memory->Create("", 8, 6, 3, GDT_Byte, nullptr));
  // 48 values are 8 by 6 pixels. Only the first of the three bands is filled.
  std::vector<std::uint8_t> red(48, 200);
  ASSERT_EQ(raster->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, 8, 6, red.data(), 8, 6, GDT_Byte, 0, 0),
            CE_None);
  // The top left corner is at 500000, 3000060, with pixels of 10 units and rows running south. The
  // image thus spans 500000 to 500080 by 3000000 to 3000060, over the start of the test shapes.
  double transform[6] = {500000, 10, 0, 3000060, 0, -10};
  raster->SetGeoTransform(transform);
  GDALDriver* png = GetGDALDriverManager()->GetDriverByName("PNG");
  std::unique_ptr<GDALDataset> written(
      png->CreateCopy(path.c_str(), raster.get(), FALSE, nullptr, nullptr, nullptr));
  ASSERT_TRUE(written) << path;
}

// A DXF file is pairs of a group code and a value. Codes 10 and 20 hold the line's start and 11
// and 21 its end, so this is one line from 500000, 3000000 to 500100, 3000050 on layer 0.
void writeDxf(const std::filesystem::path& path) {
  std::ofstream(path) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n500000\n20\n3000000\n30\n0\n"
                         "11\n500100\n21\n3000050\n31\n0\n0\nENDSEC\n0\nEOF\n";
}

CString ctext(const std::filesystem::path& path) {
  // The path's bytes are read as UTF-8, which lets Chinese folder names come through.
  return CString(utf8ToWideLenient(path.string()));
}

std::vector<CString> layerNames(const MapControl& map) {
  std::vector<CString> names;
  for (const auto& layer : map.layers()) names.push_back(layer->name());
  return names;
}


// runner_ is built from answers_ and output_, and scoped_ from runner_. Members are initialised in
// the order the class declares them, so that order must be kept there.
AnsweredDialogs::AnsweredDialogs(std::initializer_list<const wchar_t*> answers)
    : answers_(answers), runner_(answers_, output_), scoped_(runner_) {}

bool transcriptHolds(const std::vector<CString>& transcript, const wchar_t* text) {
  // A line matches if it holds the text anywhere. Find gives 0 for a match at the very start, so
  // the test is for zero or more; an empty transcript holds nothing.
  for (const CString& line : transcript)
    if (line.Find(text) >= 0) return true;
  return false;
}

}  // namespace mapdesk_test
