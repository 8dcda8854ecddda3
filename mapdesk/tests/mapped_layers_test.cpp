// Loading the mapped layers: the mapping database's [layer] and [field] rows, a GeoPackage whose
// feature classes hold the stored CAD values (written through the host's GIS workspace), and the
// layers, symbols, labels and scales the map gets.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/base/codepage.h"
#include "host/gis/feature_class.h"
#include "host/gis/workspace.h"
#include "mapdesk/frame/main_frame.h"
#include "mapdesk/frame/work_space_bars.h"
#include "mapdesk/view/mapdesk_view.h"
#include "mapdesk_fixture.h"
#include "plandb/helpers/gis_mapping/mapping_table.h"

using namespace mapdesk_test;

namespace {

// Builds a GeoPackage of plan classes and a mapping database, loads the one through the other into
// a view's map, and checks the layers, symbols, labels and scales that come out. SetUp fills
// plan.gpkg from plannedClasses through writeClass; a test then calls writeMappings, which opens
// the recordsets the view reads, and after that LoadMappedLayers. A test that reads the status
// text constructs its CMainFrame before writeMappings, because the frame opens a mapping database
// of its own. The map and recordsets belong to the fixture's view, so cases looped within one test
// inherit what the case before them left.
GisField mappedField(const wchar_t* name, GisFieldType type) {
  GisField field;
  field.name = name;
  field.type = type;
  // The comma joins both assignments under the one if. Three decimals show up in the expected
  // texts: a stored height of 3.5 is read back as 3.500 and a width of 0 as 0.000.
  if (type == esriFieldTypeDouble) field.precision = 15, field.scale = 3;
  return field;
}

// The geometry type sits in a definition attached to the field, which mappedField leaves unset
// because plain columns have none.
GisField mappedShape(GisGeometryType type) {
  GisField shape = mappedField(L"Shape", esriFieldTypeGeometry);
  GisGeometryDef def;
  def.geometryType = type;
  shape.geometryDef = def;
  return shape;
}

// A feature: its shape's first point and its values by field name.
struct StoredFeature {
  // The west end of a line and the lower left corner of an area; shapeAt builds the rest from it.
  double x, y;
  std::vector<std::pair<const wchar_t*, GisValue>> values;
};

// One type serves all features of the class, since writeClass passes it to shapeAt for each. An
// empty feature list still gives a table with its columns.
struct StoredClass {
  const wchar_t* name;
  GisGeometryType type;
  std::vector<StoredFeature> features;
};

// Lines run 40 units east; areas are 40 by 30 rectangles whose ring repeats its first point to
// close, so (0, 0) gives (0,0), (40,0), (40,30), (0,30), (0,0). A type other than point or
// polyline takes the area's branch.
GisGeometry shapeAt(GisGeometryType type, double x, double y) {
  switch (type) {
    case esriGeometryPoint: return {type, {{{x, y}}}};
    case esriGeometryPolyline: return {type, {{{x, y}, {x + 40, y}}}};
    default: return {type, {{{x, y}, {x + 40, y}, {x + 40, y + 30}, {x, y + 30}, {x, y}}}};
  }
}

// The classes of the mapped plan, their fields those a mapped export writes.
std::vector<StoredClass> plannedClasses() {
  // Roads lie at y = 100 and are 40 long, so starts of 0, 50 and 100 leave gaps of 10 between
  // them. Colours are red + 256 green + 65536 blue: 255 is red, 65280 green, 16711680 blue.
  const auto road = [](double x, std::int64_t color, const wchar_t* linetype, double width) {
    return StoredFeature{x, 100, {{L"YS", color}, {L"XX", CString(linetype)}, {L"XK", width}}};
  };
  // Texts lie at y = 300 with rotation 0 and height 3.5; what differs between them is the place,
  // content and style, so the label classes split by style alone.
  const auto text = [](double x, std::int64_t color, const wchar_t* content, const wchar_t* style) {
    return StoredFeature{x,
                         300,
                         {{L"YS", color},
                          {L"NR", CString(content)},
                          {L"JD", 0.0},
                          {L"GD", 3.5},
                          {L"FG", CString(style)}}};
  };
  // The kinds are stacked without overlap, areas at y 0 to 30, roads at 100, points at 200 and
  // texts at 300, so the drawing test can tell them apart by colour without one covering another.
  return {
      {L"GIS1", esriGeometryPolyline, {road(0, 255, L"Continuous", 0.5)}},
      {L"GIS2", esriGeometryPolyline, {road(50, 16711680, L"HIDDEN", 0)}},
      {L"GIS3", esriGeometryPolyline, {road(100, 65280, L"Continuous", 1)}},
      {L"Empty", esriGeometryPolyline, {}},
      {L"Points", esriGeometryPoint, {{10, 200, {{L"YS", std::int64_t(255)}}}}},
      {L"Areas", esriGeometryPolygon, {{0, 0, {{L"YS", std::int64_t(65280)}}}}},
      {L"Texts", esriGeometryPoint, {text(0, 255, L"中山路", L"0"), text(60, 255, L"桥", L"1")}},
  };
}

// Gives every class the same columns, whatever its features use; a value a feature does not name
// is left as CreateFeatureBuffer set it. It returns void because the ASSERT macros need that.
void writeClass(GisWorkspace& workspace, const StoredClass& stored) {
  GisFields fields = {mappedField(L"OBJECTID", esriFieldTypeOID), mappedShape(stored.type)};
  for (const wchar_t* name : {L"YS"}) fields.push_back(mappedField(name, esriFieldTypeInteger));
  for (const wchar_t* name : {L"XX", L"NR", L"FG"})
    fields.push_back(mappedField(name, esriFieldTypeString));
  for (const wchar_t* name : {L"XK", L"JD", L"GD"})
    fields.push_back(mappedField(name, esriFieldTypeDouble));
  CString error;
  auto featureClass = workspace.CreateFeatureClass(stored.name, fields, L"Shape", error);
  ASSERT_TRUE(featureClass) << wideToUtf8(error.GetString());
  auto cursor = featureClass->Insert(true);
  ASSERT_TRUE(cursor);
  for (const StoredFeature& feature : stored.features) {
    GisFeatureBuffer buffer = featureClass->CreateFeatureBuffer();
    buffer.shape = shapeAt(stored.type, feature.x, feature.y);
    // Values go in by the index FindField gives, so their order in a StoredFeature need not follow
    // the order of the columns.
    for (const auto& [name, value] : feature.values)
      buffer.values[featureClass->FindField(name)] = value;
    ASSERT_TRUE(cursor->InsertFeature(buffer));
  }
  // Release is checked as well, so that a failure it reports shows here and not later as a missing
  // layer.
  ASSERT_TRUE(cursor->Release());
}

// A [layer] row: ID, sortnum, feature class, kind, alias.
struct MappingRow {
  // The id ties [field] rows to the mapping, while sortnum sets the loading order; the two may
  // differ, as in the row of id 2 and sort number 3.
  long id, sortnum;
  const wchar_t* gislayernm;
  // In these tests 线, 面 and 注记 give layers; 点 and 图像 give none.
  const wchar_t* kind;
  const wchar_t* alias;
};

// A [field] row: the mapping's ID, the CAD property, the GIS field.
struct FieldRow {
  long layerId;
  const wchar_t* cadname;
  const wchar_t* gisname;
};

// Provides a filled plan.gpkg and a view. The mapping database is left to the test, which must
// call writeMappings before it loads.
class MappedLayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    CString error;
    ASSERT_TRUE(GisWorkspace::CreateGeoPackage(ctext(folder_), L"plan.gpkg", error));
    // The workspace is a local of SetUp, so this writer is gone before a test opens the same file
    // through the view.
    auto workspace =
        GisWorkspace::OpenFromFile(GisWorkspaceKind::kGeoPackage, workspacePath(), error);
    ASSERT_TRUE(workspace) << wideToUtf8(error.GetString());
    for (const StoredClass& stored : plannedClasses()) writeClass(*workspace, stored);
    view_.m_map.setWindowSize(600, 400);
    // Label classes are expected in these fonts, 宋体 for style 0 and 黑体 for style 1. They are set
    // by hand because SetUp does not call OnInitialUpdate.
    view_.m_pSongFont = L"宋体";
    view_.m_pHeiFont = L"黑体";
  }

  CString workspacePath() const { return ctext(folder_ / "plan.gpkg"); }

  // The mapping database of the rows, opened as the view's recordsets.
  void writeMappings(const std::vector<MappingRow>& rows, const std::vector<FieldRow>& fields) {
    // Tests call this several times on one view, so a call has to replace the rows at the same
    // path and then reopen the recordsets; rows written without reopening would not be sure to
    // reach the view.
    plandb::MappingTable table;
    for (const MappingRow& row : rows) {
      plandb::LayerMappingRow layer;
      layer.id = row.id;
      // Differs from both the alias and the class name, so a layer shown under this name would
      // fail the name checks.
      layer.name.Format(L"映射%ld", row.id);
      layer.gislayernm = row.gislayernm;
      layer.gislaytype = row.kind;
      layer.aliasnm = row.alias;
      layer.minscale = 2000;
      layer.sortnum = row.sortnum;
      table.layers.push_back(layer);
    }
    // Numbered across the whole list, not per mapping, so the order of the rows given decides
    // which of two rows for one property comes first.
    long sortnum = 0;
    for (const FieldRow& row : fields) {
      plandb::FieldMappingRow field;
      field.layerId = row.layerId;
      field.cadname = row.cadname;
      field.gisname = row.gisname;
      // Text even for YS and XK, which the GeoPackage holds as numbers.
      field.gistype = L"文本";
      field.sortnum = ++sortnum;
      table.fields.push_back(field);
    }
    const CString path = ctext(folder_ / "gisdata.mdb");
    std::wstring error;
    ASSERT_TRUE(plandb::createMappingFile(path, error)) << wideToUtf8(error);
    ASSERT_TRUE(plandb::writeMappingRows(path, table, error)) << wideToUtf8(error);
    ASSERT_TRUE(plandb::OpenMappingRecordsets(view_.m_strDriver, path, view_.m_db, view_.m_layerSet,
                                              view_.m_fieldSet));
  }

  // Gives the first match, or null when there is none. The callers dereference the result at once,
  // so they assert the list of names beforehand.
  const MapLayer* layerNamed(const wchar_t* name) const {
    for (const auto& layer : view_.m_map.layers())
      if (layer->name() == name) return layer.get();
    return nullptr;
  }

  // A load has to set these whatever the map had before, so tests move the scale away from 1000
  // first; otherwise a leftover value could pass.
  void expectMappedScales(const char* what) const {
    EXPECT_EQ(view_.m_map.units, MapControl::kUnitsMetres) << what;
    EXPECT_EQ(view_.m_map.referenceScale, 1000) << what;
    EXPECT_NEAR(view_.m_map.mapScale(), 1000, 1e-6) << what;
  }

  std::filesystem::path folder_;
  CMapdeskView view_;
};

const std::vector<FieldRow> kLineFields = {
    {1, L"基本.颜色", L"YS"}, {1, L"基本.线型", L"XX"}, {1, L"基本.线宽", L"XK"}};

}  // namespace

TEST_F(MappedLayersTest, RowsLoadByFallingSortNumberEachOnceUnderItsDisplayName) {
  struct Case {
    const char* what;
    std::vector<MappingRow> rows;
    std::vector<FieldRow> fields;
    const wchar_t* handAdded;     // a layer on the map before, or null
    std::vector<CString> layers;  // top first
  };
  // Naming the element type is needed, as nested braces alone give the loop no type. In the first
  // case 3, 2, 1 load in turn and each goes on top, so 道路1 ends first. Lines load without field
  // rows but areas do not, hence one layer from the two Areas rows. The cases that expect no layer
  // still name a table that exists, since a workspace with no mapped table is shown whole.
  for (const Case& c : std::initializer_list<Case>{
           {"sort numbers 1, 2, 3",
            {{1, 1, L"GIS1", L"线", L"道路1"},
             {2, 3, L"GIS3", L"线", L"道路3"},
             {3, 2, L"GIS2", L"线", L"道路2"}},
            {},
            nullptr,
            {L"道路1", L"道路2", L"道路3"}},
           {"two equal aliases",
            {{1, 1, L"GIS1", L"线", L"道路"}, {2, 2, L"GIS2", L"线", L"道路"}},
            {},
            nullptr,
            {L"道路"}},
           {"an empty alias", {{1, 1, L"GIS1", L"线", L""}}, {}, nullptr, {L"GIS1"}},
           {"points never a layer", {{1, 1, L"Points", L"点", L"点"}}, {}, nullptr, {}},
           {"an area mapping without field rows",
            {{1, 1, L"Areas", L"面", L"无字段"}, {2, 2, L"Areas", L"面", L"有字段"}},
            {{2, L"基本.颜色", L"YS"}},
            nullptr,
            {L"有字段"}},
           {"an empty class", {{1, 1, L"Empty", L"线", L"空"}}, {}, nullptr, {}},
           {"a missing class",
            {{1, 1, L"Nowhere", L"线", L"无"}, {2, 2, L"GIS1", L"线", L"道路"}},
            {},
            nullptr,
            {L"道路"}},
           {"a kind not loaded", {{1, 1, L"GIS1", L"图像", L"图"}}, {}, nullptr, {}},
           {"a hand-added layer of the name",
            {{1, 1, L"GIS1", L"线", L"道路"}},
            {},
            L"道路",
            {L"道路"}},
       }) {
    SCOPED_TRACE(c.what);
    // The view is shared by the cases, so layers of the previous one would otherwise count as
    // already present.
    view_.m_map.clearLayers();
    view_.m_map.setMapScale(5000);
    // Stands for a layer the user added: the mapping of the same name must not put a second one
    // beside it.
    if (c.handAdded)
      view_.m_map.addLayer(std::make_unique<MapLayer>(MapLayerKind::kFeature, c.handAdded));
    // The frame's first update opens the installation's mapping database: the test's comes after.
    CMainFrame frame(view_);
    writeMappings(c.rows, c.fields);
    view_.LoadMappedLayers(L"Microsoft Access", workspacePath());
    EXPECT_EQ(layerNames(view_.m_map), c.layers);
    // Success is reported even by the cases that add no layer.
    EXPECT_EQ(frame.statusText(0), L"装入成功!");
    expectMappedScales(c.what);
  }
  // Of two equal aliases the higher sort number is loaded; a hand-added layer stays as it was.
  writeMappings({{1, 1, L"GIS1", L"线", L"道路"}, {2, 2, L"GIS2", L"线", L"道路"}}, {});
  view_.m_map.clearLayers();
  view_.LoadMappedLayers(L"Microsoft Access", workspacePath());
  // Both rows carry the name 道路, so only the dataset tells which class was opened.
  EXPECT_EQ(view_.m_map.layers().at(0)->source.dataset, L"GIS2");
}

// A GeoPackage of the planning export (its parcels as polygons, its lines), none of whose
// tables a mapping names, in a folder of Chinese characters and a blank: every table is drawn in
// a simple symbol and listed in the table of contents.
TEST_F(MappedLayersTest, AWorkspaceOfNoMappedTableIsShownWhole) {
  const auto folder = freshFolder("planning") / "规划 成果";
  std::filesystem::create_directories(folder);
  CString error;
  ASSERT_TRUE(GisWorkspace::CreateGeoPackage(ctext(folder), L"规划 成果.gpkg", error));
  const CString path = ctext(folder / "规划 成果.gpkg");
  {
    // Held in a block of its own, so the writer is closed before LoadMappedLayers opens the same
    // file.
    auto planning = GisWorkspace::OpenFromFile(GisWorkspaceKind::kGeoPackage, path, error);
    ASSERT_TRUE(planning) << wideToUtf8(error.GetString());
    // The second parcel has no values at all and must still be counted and drawn, which is why
    // GHLAND is expected to have 2 features.
    writeClass(*planning, {L"GHLAND", esriGeometryPolygon,
                           {{0, 0, {{L"YS", std::int64_t(255)}}}, {50, 0, {}}}});
    writeClass(*planning, {L"FZLINE", esriGeometryPolyline, {{0, 40, {}}}});
  }
  CMainFrame frame(view_);
  // The mappings are not empty: they name tables that plan.gpkg has and this package lacks, so the
  // whole workspace is shown because no name matches.
  writeMappings({{1, 1, L"GIS1", L"线", L"道路"}, {2, 2, L"Texts", L"注记", L"注记"}}, {});
  view_.LoadMappedLayers(L"Microsoft Access", path);
  EXPECT_EQ(frame.statusText(0), L"装入成功!");
  std::vector<CString> names = layerNames(view_.m_map);
  // Sorted because the order of unmapped tables is not part of what is checked here.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<CString>{L"FZLINE", L"GHLAND"}));
  for (const auto& layer : view_.m_map.layers()) {
    EXPECT_EQ(layer->featureCount(), layer->name() == L"GHLAND" ? 2 : 1);
    EXPECT_FALSE(layer->shapes().primitives.empty()) << "drawn";
    EXPECT_EQ(layer->source.path, path);
  }
  // The tree is rebuilt before it is read, so that its items are those of the layers just loaded.
  // They hang under one top item for the map.
  frame.contents()->refresh();
  const QTreeWidgetItem* mapItem = frame.contents()->topLevelItem(0);
  ASSERT_TRUE(mapItem);
  ASSERT_EQ(mapItem->childCount(), 2);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(CString(mapItem->child(i)->text(0).toStdWString()), view_.m_map.layers()[i]->name());
}

TEST_F(MappedLayersTest, TheSameWorkspaceTwiceAddsNothingAndResetsTheScales) {
  writeMappings({{1, 1, L"GIS1", L"线", L"道路"}, {2, 2, L"Texts", L"注记", L"注记"}}, {});
  view_.LoadMappedLayers(L"Microsoft Access", workspacePath());
  ASSERT_EQ(layerNames(view_.m_map), (std::vector<CString>{L"道路", L"注记"}));
  // Both scales are moved off 1000, so the second load has to set them again even though it adds
  // no layer.
  view_.m_map.setMapScale(25000);
  view_.m_map.referenceScale = 0;
  view_.LoadMappedLayers(L"Microsoft Access", workspacePath());
  EXPECT_EQ(view_.m_map.layers().size(), 2u);
  expectMappedScales("again");
}

TEST_F(MappedLayersTest, FailuresAndWhatTheyReport) {
  struct Case {
    const char* what;
    std::vector<MappingRow> rows;
    const wchar_t* kind;
    std::vector<const wchar_t*> answers;
    const wchar_t* status;
  };
  // The kind picks the way to fail: ArcSDE brings up the login, which the answer cancels, and
  // ShapeFiles gets a folder that does not exist. Without [layer] rows the load ends before it
  // reports anything, hence the empty status.
  for (const Case& c : std::initializer_list<Case>{
           {"a cancelled PostGIS login",
            {{1, 1, L"GIS1", L"线", L"道路"}},
            L"ArcSDE",
            {L"click cancel"},
            L"装入失败!"},
           {"a workspace that does not open",
            {{1, 1, L"GIS1", L"线", L"道路"}},
            L"ShapeFiles",
            {},
            L"装入失败!"},
           {"no [layer] row", {}, L"Microsoft Access", {}, L""},
       }) {
    SCOPED_TRACE(c.what);
    // A new frame for each case starts with a blank status, so an empty text cannot be confused
    // with the message of the case before.
    CMainFrame frame(view_);
    writeMappings(c.rows, {});
    view_.m_map.setMapScale(5000);
    // The runner is given the answers and the output, and the scope the runner, so they are
    // declared in this order and destroyed in reverse.
    QueuedActions answers;
    for (const wchar_t* answer : c.answers) answers.add(answer);
    SilentOutput output;
    DialogRunner runner(answers, output);
    ScopedDialogRunner scoped(runner);
    // Converted to std::wstring to compare the characters; two plain pointers would compare
    // addresses.
    view_.LoadMappedLayers(
        c.kind, std::wstring(c.kind) == L"ShapeFiles" ? L"/no/such/folder" : workspacePath());
    EXPECT_TRUE(view_.m_map.layers().empty());
    EXPECT_EQ(frame.statusText(0), c.status);
    EXPECT_NEAR(view_.m_map.mapScale(), 5000, 1e-6) << "the map unchanged";
  }
  // A closed mapping database: nothing happens.
  CMapdeskView closed;
  CMainFrame frame(closed);
  // Closed after the frame is made, since the frame's first update would open a mapping database
  // again. The workspace path is valid, so the closed recordset is what stops the load.
  closed.m_layerSet.Close();
  closed.LoadMappedLayers(L"Microsoft Access", workspacePath());
  EXPECT_EQ(frame.statusText(0), L"");
}

TEST_F(MappedLayersTest, TheLayersGetTheSymbolsAndLabelsOfTheirStoredValues) {
  // The second mapping has no field rows and falls back to default symbols; the first names its
  // linetype twice, XX before NR.
  writeMappings({{1, 1, L"GIS2", L"线", L"虚线"},
                 {2, 2, L"GIS1", L"线", L"无字段"},
                 {3, 3, L"Areas", L"面", L"绿地"},
                 {4, 4, L"Texts", L"注记", L"注记"}},
                {{1, L"基本.颜色", L"YS"},
                 {1, L"基本.线型", L"XX"},
                 {1, L"基本.线型", L"NR"},
                 {1, L"基本.线宽", L"XK"},
                 {3, L"基本.颜色", L"YS"},
                 {4, L"基本.颜色", L"YS"},
                 {4, L"文字.内容", L"NR"},
                 {4, L"文字.旋转", L"JD"},
                 {4, L"文字.高度", L"GD"},
                 {4, L"文字.样式", L"FG"}});
  view_.LoadMappedLayers(L"Microsoft Access", workspacePath());
  ASSERT_EQ(layerNames(view_.m_map), (std::vector<CString>{L"虚线", L"无字段", L"绿地", L"注记"}));

  const MapLayer& dashed = *layerNamed(L"虚线");
  ASSERT_TRUE(dashed.renderer);
  // The first of two rows of a property gives its field.
  EXPECT_EQ(dashed.renderer->fields, (std::vector<CString>{L"YS", L"XX", L"XK"}));
  ASSERT_EQ(dashed.renderer->classes.size(), 1u);
  // The value joins the stored colour, linetype and width with commas. GIS2 holds one road, so
  // there is one class.
  EXPECT_EQ(dashed.renderer->classes[0].value, L"16711680,HIDDEN,0.000");
  EXPECT_EQ(dashed.renderer->classes[0].line.style, kLineDash);
  EXPECT_TRUE(dashed.scaleSymbols);
  // The mapping's minimum scale 2000 is the least detailed shown, its maximum 0 no limit: shown
  // and in the tools' range at the loaded 1:1000, hidden at 1:5000.
  EXPECT_EQ(dashed.minScale, 2000);
  EXPECT_EQ(dashed.maxScale, 0);
  EXPECT_TRUE(dashed.shownAtScale(1000));
  EXPECT_TRUE(dashed.inToolScaleRange(1000));
  EXPECT_FALSE(dashed.shownAtScale(5000));

  const MapLayer& plain = *layerNamed(L"无字段");
  ASSERT_TRUE(plain.renderer);
  ASSERT_EQ(plain.renderer->classes.size(), 1u);
  // Without field rows the three parts are defaults, not the stored 255 and 0.5 of GIS1.
  EXPECT_EQ(plain.renderer->classes[0].value, L"0,Continuous,0.0001");

  const MapLayer& green = *layerNamed(L"绿地");
  ASSERT_TRUE(green.renderer);
  // 65280 is 255 * 256, pure green, which reads the same in the stored order and in red-green-blue
  // order.
  EXPECT_EQ(green.renderer->classes.at(0).fill->color, 0x00FF00u);

  const MapLayer& texts = *layerNamed(L"注记");
  std::vector<CString> names;
  for (const MapLabelClass& label : texts.labels) names.push_back(label.name);
  // Colour, height and style are joined by underscores: one colour, one height and two styles make
  // two classes.
  EXPECT_EQ(names, (std::vector<CString>{L"255_3.500_0", L"255_3.500_1"}));
  EXPECT_EQ(texts.labels[1].font, L"黑体");
  // The numbers stand bare in the clause while the style, a text field, is quoted.
  EXPECT_EQ(texts.labels[1].whereClause, L"YS=255 and GD=3.500 and FG='1'");

  // Drawn at 1:1000: the red labels at their points, the blue dashed road, the green area.
  view_.m_map.setWindowSize(1400, 1300);
  view_.m_map.setExtent({-20, -20, 180, 340});
  // Set after the extent, because fitting an extent to the window decides a scale too, and the
  // mappings hide their layers beyond 1:2000.
  view_.m_map.setMapScale(1000);
  std::vector<std::uint32_t> pixels;
  ASSERT_EQ(view_.m_map.renderPixels(pixels), Acad::eOk);
  std::size_t red = 0, blue = 0, green_ = 0;
  for (std::uint32_t pixel : pixels) {
    const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    // A channel must lead both others by more than 80, which leaves out white, grey and faint
    // edges: (255, 0, 0) counts as red, (255, 200, 200) does not.
    red += r > g + 80 && r > b + 80;
    blue += b > r + 80 && b > g + 80;
    green_ += g > r + 80 && g > b + 80;
  }
  EXPECT_GT(red, 10u);
  EXPECT_GT(blue, 10u);
  EXPECT_GT(green_, 200u);
}
