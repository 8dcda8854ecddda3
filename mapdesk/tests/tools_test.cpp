// The map's mouse tools, driven by the script runner's mouse actions on a map 600 × 400 pixels
// showing (0, 0)-(600, 400), one map unit a pixel: pixel (x, y) is the map point (x, 400 - y).
#include <gtest/gtest.h>

#include <QDockWidget>
#include <QImage>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include "host/base/codepage.h"
#include "mapdesk/frame/frame_resources.h"
#include "mapdesk/frame/main_frame.h"
#include "mapdesk/frame/script_runner.h"
#include "mapdesk/frame/work_space_bars.h"
#include "mapdesk/map/gdal_layers.h"
#include "mapdesk/tools/measure.h"
#include "mapdesk/view/map_window.h"
#include "mapdesk/view/mapdesk_view.h"
#include "mapdesk_fixture.h"

using namespace mapdesk_test;

namespace {

// A square table of one feature: NAME, a double AREA, a field named RASTER and CODE.
struct SquareTable {
  const char* name;
  // Opposite corners in map units, (x1, y1) the lower left one. On screen the y axis turns over: a
  // square from y 100 to 200 lies on pixel rows 200 to 300.
  double x1, y1, x2, y2;
  const char* label;
};
// Upper and Lower overlap in (150, 150)-(200, 200), so a press there can tell which layer is
// searched first. The order here becomes the order of the map's layers.
constexpr SquareTable kTables[] = {
    {"Upper", 100, 100, 200, 200, "upper"},
    {"Lower", 150, 150, 300, 300, "lower"},
    {"图框阴影", 400, 0, 600, 100, "frame"},
};

// Writes one polygon layer per table, each with a single feature, to which GeoPackage gives the ID
// 1 that the selection tests expect. The dataset is closed when the pointer goes out of scope, so
// the file is complete before the fixture opens it again.
void writeToolData(const std::filesystem::path& path) {
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GPKG");
  std::unique_ptr<GDALDataset> dataset(driver->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
  ASSERT_TRUE(dataset);
  for (const SquareTable& table : kTables) {
    OGRLayer* layer = dataset->CreateLayer(table.name, nullptr, wkbPolygon, nullptr);
    ASSERT_TRUE(layer);
    OGRFieldDefn name("NAME", OFTString), area("AREA", OFTReal), raster("RASTER", OFTInteger),
        code("CODE", OFTString);
    for (OGRFieldDefn* field : {&name, &area, &raster, &code}) layer->CreateField(field);
    OGRFeature feature(layer->GetLayerDefn());
    feature.SetField("NAME", table.label);
    // Negative and with more than two decimals, so the listed "3.14" shows both the dropped sign
    // and the rounding.
    feature.SetField("AREA", -3.14159);
    feature.SetField("RASTER", 7);
    feature.SetField("CODE", "c1");
    OGRLinearRing ring;
    // The first corner is repeated at the end because a polygon's ring must be closed.
    for (auto [x, y] : {std::pair{table.x1, table.y1}, {table.x2, table.y1}, {table.x2, table.y2},
                        {table.x1, table.y2}, {table.x1, table.y1}})
      ring.addPoint(x, y);
    OGRPolygon polygon;
    polygon.addRing(&ring);
    feature.SetGeometry(&polygon);
    ASSERT_EQ(layer->CreateFeature(&feature), OGRERR_NONE);
  }
}

class ToolsTest : public ::testing::Test {
 protected:
  // Builds the map from a freshly written file, then shows and sizes the window. The extent comes
  // last, when the window is already 600 × 400, which gives the one unit a pixel that the pixel
  // positions in the scripts count on.
  void SetUp() override {
    const auto folder = freshFolder("tools");
    const auto path = folder / "tools.gpkg";
    writeToolData(path);
    MapDatasetPtr dataset = openMapDataset(ctext(path));
    ASSERT_TRUE(dataset);
    int n = 0;
    for (const SquareTable& table : kTables) {
      auto layer = readFeatureLayer(*dataset, CString(utf8ToWideLenient(table.name)),
                                    defaultMapSymbol(n++));
      ASSERT_TRUE(layer);
      // With a kind other than 3 and no open connection in the source, SearchLayer opens the file
      // at the path again, so both are set here.
      layer->source.workspaceKind = 0;
      layer->source.path = ctext(path);
      layer->minScale = 1e9;  // the tools' scale test passes
      // Inserting at the current count appends, which keeps Upper ahead of Lower and of the frame
      // layer.
      view_.m_map.addLayer(std::move(layer), view_.m_map.layers().size());
    }
    frame_.show();
    frame_.resizeMapWindow(600, 400);
    view_.m_map.setExtent({0, 0, 600, 400});
  }

  // Gives the map's own layer, so a test can change its scale range or selection in place. An
  // unknown name throws and so ends the test instead of handing back a wrong layer.
  MapLayer& layer(const char* name) {
    for (auto& layer : view_.m_map.layers())
      if (layer->name() == CString(utf8ToWideLenient(name))) return *layer;
    throw std::runtime_error(name);
  }

  // Plays the lines with a new runner but on the same frame and view, so a tool chosen in one call
  // is still current in the next. A failed assertion here leaves only this helper; the test itself
  // goes on.
  void run(std::initializer_list<const wchar_t*> script) {
    MapdeskScript runner(std::vector<CString>(script.begin(), script.end()), frame_, view_);
    CString why;
    ASSERT_TRUE(runner.run(why)) << wideToUtf8(why.str());
  }

  // Reads the attribute pane as shown, top to bottom: column 0 is the name, column 1 the value.
  std::vector<std::pair<CString, CString>> listed() const {
    std::vector<std::pair<CString, CString>> rows;
    const AttributeList& list = *frame_.attributes();
    for (int row = 0; row < list.rowCount(); ++row)
      rows.emplace_back(CString(list.item(row, 0)->text().toStdWString()),
                        CString(list.item(row, 1)->text().toStdWString()));
    return rows;
  }

  // Declared before the frame, which is constructed from it and is destroyed first.
  CMapdeskView view_;
  CMainFrame frame_{view_};
};

using Rows = std::vector<std::pair<CString, CString>>;

Rows rowsOf(const wchar_t* name) {
  return {{L"NAME", name}, {L"AREA", L"3.14"}, {L"CODE", L"c1"}};
}

}  // namespace

// Each press is checked through all that it changes: the listed rows, the highlight, the pane and
// the drawn picture.
TEST_F(ToolsTest, IdentifyListsTheFirstFeatureFromTheTop) {
  struct Case {
    const wchar_t* press;
    const wchar_t* name;  // null: nothing found
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"press 1 175 225", L"upper"},  // both squares: the upper layer's
           {L"press 1 250 150", L"lower"},
           {L"press 1 500 350", L"frame"},  // a boundary layer is identified
           {L"press 1 20 380", nullptr},
       }) {
    // A leftover point highlight. A hit must replace it by one polygon, and a miss must empty the
    // list.
    view_.m_map.highlights = {{kMapPoint, {{1, 1, 0}}}};
    run({L"cmd 121", c.press});
    if (!c.name) {
      EXPECT_TRUE(listed().empty()) << c.press;
      EXPECT_TRUE(view_.m_map.highlights.empty()) << c.press;
      continue;
    }
    // The double without its sign, the field named RASTER left out.
    EXPECT_EQ(listed(), rowsOf(c.name)) << c.press;
    ASSERT_EQ(view_.m_map.highlights.size(), 1u) << c.press;
    EXPECT_EQ(view_.m_map.highlights[0].type, kMapPolygon);
    EXPECT_TRUE(frame_.dockOf(152)->isVisible());
    // The feature found is drawn filled in magenta over the map.
    frame_.mapWindow()->repaint();
    const QImage& picture = frame_.mapWindow()->picture();
    // The pixel to look at is taken from the script line itself: "press 1 175 225" splits into
    // four words, of which the last two are x and y.
    const QStringList words = QString::fromWCharArray(c.press).split(' ');
    EXPECT_EQ(picture.pixel(words[2].toInt(), words[3].toInt()) & 0xFFFFFF, 0xFF00FFu) << c.press;
  }
}

// The point lies in both squares. Without a selection the press falls through to Lower; once
// feature 1 of Upper is selected, Upper answers again although its scale range still fails.
TEST_F(ToolsTest, ALayerOutOfTheScaleRangeIsSearchedOnlyInItsSelection) {
  MapLayer& upper = layer("Upper");
  upper.minScale = upper.maxScale = 0;  // never passes the tools' scale test
  run({L"cmd 121", L"press 1 175 225"});
  EXPECT_EQ(listed(), rowsOf(L"lower"));
  // The next script has no cmd line, since the identify tool is still current from the run before.
  upper.selection = {1};
  run({L"press 1 175 225"});
  EXPECT_EQ(listed(), rowsOf(L"upper"));
}

// The drag covers map (50, 10)-(590, 390) and so meets all three squares. What stays unselected is
// therefore left out because of its layer, not its place.
TEST_F(ToolsTest, TheRectangleSelectsButNotInBoundaryLayersNorOutOfRange) {
  MapLayer& lower = layer("Lower");
  lower.minScale = lower.maxScale = 0;
  // An ID that the table does not hold: had the layer been searched, the selection would have
  // become 1 or empty.
  lower.selection = {5};  // kept: the layer fails the scale test
  run({L"cmd 133", L"drag 50 390 590 10"});
  EXPECT_EQ(layer("Upper").selection, std::vector<std::int64_t>{1});
  EXPECT_EQ(lower.selection, std::vector<std::int64_t>{5});
  EXPECT_TRUE(layer("图框阴影").selection.empty());
  // The selected square's outline is drawn in cyan.
  frame_.mapWindow()->repaint();
  // Pixel (100, 250) is map (100, 150), the middle of Upper's left edge. The bounds leave room for
  // a colour that is not pure cyan.
  const QColor edge = frame_.mapWindow()->picture().pixelColor(100, 250);
  EXPECT_TRUE(edge.red() < 64 && edge.green() > 224 && edge.blue() > 224) << edge.rgb();
  // A new rectangle replaces the selection; one over nothing empties it.
  run({L"drag 10 390 40 360"});
  // That drag covers map (10, 10)-(40, 40), where no square lies.
  EXPECT_TRUE(layer("Upper").selection.empty());
}

// The line runs (0, 0), (30, 40), (30, 100), which is 50 + 60 = 110. The same 100 × 100 square is
// drawn in both directions, because the area must not turn negative with the order of its corners.
// A drag with the coordinate tool reports the point of release.
TEST_F(ToolsTest, MeasuresAndCoordinatesInPaneZero) {
  struct Case {
    const wchar_t* tool;
    const wchar_t* draw;
    const wchar_t* shown;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"cmd 123", L"line 0,400 30,360 30,300", L"长度: 110.000"},
           {L"cmd 124", L"polygon 100,300 200,300 200,200 100,200", L"面积: 10000.000"},
           {L"cmd 124", L"polygon 100,300 100,200 200,200 200,300", L"面积: 10000.000"},
           {L"cmd 148", L"press 1 500 100", L"坐标:X=500.000 Y=300.000"},
           {L"cmd 148", L"drag 100 100 500 100", L"坐标:X=500.000 Y=300.000"},
       }) {
    run({c.tool, c.draw});
    EXPECT_EQ(frame_.statusText(0), CString(c.shown)) << c.draw;
    // A finished drawing must leave no sketch behind on the view.
    EXPECT_TRUE(view_.sketch().empty()) << c.draw;
  }
}

TEST(ListFeatureAttributes, ListsTheFirstFeatureOnceAndByAlias) {
  // A null text makes a null field, as opposed to an empty string.
  auto field = [](const wchar_t* name, const wchar_t* alias, int type, const wchar_t* text,
                  double number) {
    FoundField found;
    found.name = name;
    found.alias = alias;
    found.type = type;
    found.isNull = text == nullptr;
    found.text = text ? text : L"";
    found.number = number;
    return found;
  };
  FoundFeature first;
  first.shape = {kMapPoint, {{1, 2, 0}}};
  // The geometry field and the one named RASTER must be left out. The test goes by the name and
  // not the alias, so CODE stays and is listed under its alias RASTER. The height loses its sign
  // and rounds from 0.005 to 0.01, and the null note keeps a row with an empty value.
  first.fields = {field(L"SHAPE", L"SHAPE", kFieldGeometry, L"", 0),
                  field(L"RASTER", L"图像", kFieldInteger, L"7", 0),
                  field(L"CODE", L"RASTER", kFieldString, L"c1", 0),
                  field(L"HEIGHT", L"高度", kFieldDouble, L"-0.005", -0.005),
                  field(L"NOTE", L"备注", kFieldString, nullptr, 0)};
  // Neither the second feature of the first call nor the second call may add rows or highlights,
  // as found is already set by then.
  FoundFeature second = first;
  std::vector<AttributeRow> rows;
  std::vector<MapGeometry> highlights;
  bool found = false;
  ListFeatureAttributes(L"a", {first, second}, found, rows, highlights);
  ListFeatureAttributes(L"b", {second}, found, rows, highlights);
  EXPECT_TRUE(found);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].name, CString(L"RASTER"));
  EXPECT_EQ(rows[1].name + L"=" + rows[1].value, CString(L"高度=0.01"));
  EXPECT_EQ(rows[2].name + L"=" + rows[2].value, CString(L"备注="));
  EXPECT_EQ(highlights.size(), 1u);
}

TEST(ToolTexts, CoordinatesThreeDecimalsXFirst) {
  EXPECT_EQ(CoordinateText({500.1234, 300.5, 0}), CString(L"坐标:X=500.123 Y=300.500"));
  EXPECT_EQ(LengthText(-2.5), CString(L"长度: 2.500"));
  EXPECT_EQ(AreaText(-2.5), CString(L"面积: 2.500"));
}

TEST_F(ToolsTest, NavigationByTheMouseRecordsTheExtent) {
  struct Case {
    const wchar_t* tool;
    const wchar_t* mouse;
    MapExtent shown;
  };
  // Pixel (100, 100) is map (100, 300), and a 900 × 600 extent about it runs from -350 to 550 and
  // from 0 to 600. The flat box is 200 wide, a third of the window, so the extent grows three
  // times to 1800 × 1200 about (200, 200). The pan moves the map 100 left and 50 up, which shifts
  // the extent by (100, -50).
  for (const Case& c : std::initializer_list<Case>{
           // Zoom out centred at the point, 1.5 times as wide and high.
           {L"cmd 119", L"press 1 100 100", {-350, 0, 550, 600}},
           // A flat box dragged: the extent goes into its width.
           {L"cmd 119", L"drag 100 200 300 200", {-700, -400, 1100, 800}},
           // The middle button pans whatever the tool.
           {L"cmd 121", L"drag 300 200 200 150 4", {100, -50, 700, 350}},
           {L"cmd 148", L"drag 300 200 200 150 4", {100, -50, 700, 350}},
           {L"cmd 120", L"drag 300 200 200 150", {100, -50, 700, 350}},
       }) {
    view_.m_map.setExtent({0, 0, 600, 400});
    // The history grows from case to case, so each case is held against the count just before it.
    const int recorded = view_.m_extents.count();
    run({c.tool, c.mouse});
    const MapExtent shown = view_.m_map.extent();
    EXPECT_NEAR(shown.xmin, c.shown.xmin, 1e-6) << c.mouse;
    EXPECT_NEAR(shown.ymin, c.shown.ymin, 1e-6) << c.mouse;
    EXPECT_NEAR(shown.xmax, c.shown.xmax, 1e-6) << c.mouse;
    EXPECT_NEAR(shown.ymax, c.shown.ymax, 1e-6) << c.mouse;
    EXPECT_EQ(view_.m_extents.count(), recorded + 1) << c.mouse;
  }
}

TEST_F(ToolsTest, TheRightButtonOpensTheMapMenuWhateverTheTool) {
  int shown = 0;
  // The menu is given window pixels, not map coordinates.
  view_.setMapMenu([&shown](int x, int y) {
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    ++shown;
  });
  for (const wchar_t* tool : {L"cmd 118", L"cmd 121", L"cmd 133", L"cmd 148"}) {
    const MapExtent before = view_.m_map.extent();
    run({tool, L"press 2 30 40"});
    EXPECT_EQ(view_.m_map.extent(), before) << tool;
  }
  EXPECT_EQ(shown, 4);
}

TEST_F(ToolsTest, AFailedLineIsNamedByNumberAndActionWithoutItsValues) {
  struct Case {
    std::vector<CString> script;
    const wchar_t* why;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{L"# a typed secret with no dialog open", L"", L"set 301 s3cret!"},
            L"line 3, set: no dialog is open for this line"},
           {{L"cmd 117", L"press 1 s3cret"}, L"line 2, press: press takes B X Y"},
       }) {
    MapdeskScript runner(c.script, frame_, view_);
    CString why;
    EXPECT_FALSE(runner.run(why));
    EXPECT_EQ(why.str(), std::wstring(c.why));
    EXPECT_EQ(why.Find(L"s3cret"), -1);
  }
}
