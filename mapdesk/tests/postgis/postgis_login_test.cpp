// PostGIS at the map desk: the login (dialog 110) before the layers, and a map document that keeps
// the connection without the password and asks the login again when it opens.
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "host/base/paths.h"
#include "host/gis/tests/gis_fixture.h"
#include "host/win/tests/runner_fixture.h"
#include "mapdesk/map/map_control.h"
#include "mapdesk/map/map_document.h"
#include "mapdesk/sources/data_connection.h"
#include "mapdesk/sources/postgis_login.h"
#include "mapdesk/tools/identify.h"

namespace {

// Runs the map desk against a live PostGIS server: tables are written, the login dialog is
// answered from a queue, and the resulting layers are identified, selected, saved and reopened.
// SetUp writes a roads and a parcels table before a test starts, with the process id in their
// names so that runs at the same time do not collide. Answers must be queued before the call that
// brings up the dialog. The transcript grows through a test, so loginsShown counts the logins of
// the whole test so far, not those of the last call.
CString wideOf(const std::string& text) { return CString(utf8ToWideLenient(text)); }

// A table of this run's own on the shared server, holding two lines.
CString writeRoadsTable() {
  // The checks here are EXPECT and not ASSERT, because ASSERT cannot be used in a function that
  // returns a value.
  CString error;
  auto workspace = GisWorkspace::OpenFromProperties(gis_test::postgisProperties(), error);
  EXPECT_TRUE(workspace) << wideToUtf8(error.GetString());
  const std::string name = "mapdesk_roads_" + std::to_string(::getpid());
  GDALDataset& database = *workspace->dataset();
  // SetUp runs again for each test of the process under the same table name, so the table of the
  // test before has to go first; IF EXISTS lets the first run pass.
  database.ExecuteSQL(("DROP TABLE IF EXISTS " + name).c_str(), nullptr, nullptr);
  OGRLayer* roads = database.CreateLayer(name.c_str(), nullptr, wkbLineString, nullptr);
  EXPECT_TRUE(roads);
  // The loop is skipped when the table could not be made, leaving the failed expectation as the
  // report. The lines lie at y 3000000 and 3000010.
  for (int i = 0; roads && i < 2; ++i) {
    OGRFeature feature(roads->GetLayerDefn());
    OGRLineString line;
    line.addPoint(500000, 3000000 + 10 * i);
    line.addPoint(500100, 3000000 + 10 * i);
    feature.SetGeometry(&line);
    EXPECT_EQ(roads->CreateFeature(&feature), OGRERR_NONE);
  }
  return wideOf(name);
}

// A table of this run's own holding two parcels: an L whose notch lies inside its box, and a
// square beside it.
CString writeParcelsTable() {
  CString error;
  auto workspace = GisWorkspace::OpenFromProperties(gis_test::postgisProperties(), error);
  EXPECT_TRUE(workspace) << wideToUtf8(error.GetString());
  const std::string name = "mapdesk_parcels_" + std::to_string(::getpid());
  GDALDataset& database = *workspace->dataset();
  database.ExecuteSQL(("DROP TABLE IF EXISTS " + name).c_str(), nullptr, nullptr);
  OGRLayer* parcels = database.CreateLayer(name.c_str(), nullptr, wkbPolygon, nullptr);
  EXPECT_TRUE(parcels);
  if (!parcels) return wideOf(name);
  OGRFieldDefn number("dkbh", OFTString), code("yddm", OFTString), ratio("rjl", OFTReal);
  // Created in the order in which identify is expected to list them.
  for (OGRFieldDefn* field : {&number, &code, &ratio}) parcels->CreateField(field);
  struct Parcel {
    const char* number;
    const char* code;
    double ratio;
    std::vector<std::pair<double, double>> outline;
  };
  // Offsets from (500000, 3000000). The L is 100 wide up to y = 40 and 40 wide above, so its notch
  // is x 40 to 100, y 40 to 100. The outlines leave out the closing point.
  for (const Parcel& parcel :
       {Parcel{"A-01", "R2", 1.8, {{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}}},
        Parcel{"A-02", "B1", 2.5, {{200, 0}, {300, 0}, {300, 100}, {200, 100}}}}) {
    OGRFeature feature(parcels->GetLayerDefn());
    feature.SetField("dkbh", parcel.number);
    feature.SetField("yddm", parcel.code);
    feature.SetField("rjl", parcel.ratio);
    OGRLinearRing ring;
    for (auto [x, y] : parcel.outline) ring.addPoint(500000 + x, 3000000 + y);
    // Adds the first point again at the end, as a polygon's ring must be closed: the L's six
    // corners become seven points.
    ring.closeRings();
    OGRPolygon polygon;
    // addRing and SetGeometry both take copies, so the ring and the polygon can be locals of the
    // loop.
    polygon.addRing(&ring);
    feature.SetGeometry(&polygon);
    EXPECT_EQ(parcels->CreateFeature(&feature), OGRERR_NONE);
  }
  return wideOf(name);
}

// Layers are looked up by name, not position, because the shared server may hold other tables. The
// result is null when there is no such layer.
const MapLayer* layerNamed(const MapControl& map, const CString& name) {
  for (const auto& layer : map.layers())
    if (layer->name() == name) return layer.get();
  return nullptr;
}

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// RunnerTest supplies the queue of actions, the runner and its transcript; this class adds the
// server's settings, the two tables and a folder for documents.
class MapdeskPostgis : public RunnerTest {
 protected:
  void SetUp() override {
    // Without a server the tests fail rather than being skipped.
    ASSERT_FALSE(settings.empty()) << "no PostGIS test server";
    roads = writeRoadsTable();
    parcels = writeParcelsTable();
  }
  // The login's answer: the server's connection, the database left as preset.
  void playLogin() {
    // Control 137 takes the user, 138 the password, 134 the host and 140 the port. The click comes
    // last because it ends the dialog. It is spelled as a std::string so that the braced list has
    // one element type.
    for (const std::string& line : {"set 137 " + settings["user"], "set 138 " + settings["password"],
                                    "set 134 " + settings["host"], "set 140 " + settings["port"],
                                    std::string("click ok")})
      actions.lines.push_back(wideOf(line));
  }
  int loginsShown() const {
    int shownCount = 0;
    // The whole line must match, so the dialog's number and its title are checked along with the
    // count.
    for (const CString& line : runner.transcript())
      if (line == L"open 110 \"用户登录\"") ++shownCount;
    return shownCount;
  }

  std::map<std::string, std::string> settings = gis_test::postgisSettings();
  CString roads, parcels;
  TemporaryFolder folder{L"mapdesk-postgis"};
};

// The box of map units around the parcels' point (x, y), taken from their south-west corner.
MapExtent boxAt(double x, double y) {
  // A square of 4 units centred on the point: (20, 80) gives x 500018 to 500022 and y 3000078 to
  // 3000082.
  return {500000 + x - 2, 3000000 + y - 2, 500000 + x + 2, 3000000 + y + 2};
}

using Rows = std::vector<std::pair<CString, CString>>;

// What identify lists in the box: the rows' names and values.
Rows identified(const MapControl& map, const MapExtent& box) {
  std::vector<AttributeRow> rows;
  std::vector<MapGeometry> highlights;
  IdentifyInBox(map, box, rows, highlights);
  Rows listed;
  for (const AttributeRow& row : rows) listed.emplace_back(row.name, row.value);
  // One shape is highlighted whenever rows are listed and none otherwise, so the rows belong to a
  // single feature.
  EXPECT_EQ(highlights.size(), listed.empty() ? 0u : 1u);
  return listed;
}

// The parcels' layer alone passes the tools' scale test, as a mapping's limits let it.
MapLayer& toolParcels(MapControl& map, const CString& name) {
  MapLayer* found = nullptr;
  for (auto& layer : map.layers()) {
    const bool isParcels = layer->name() == name;
    // A limit of 1e12 lies far beyond the scale that this window and extent give, so the parcels
    // pass; 0 keeps the other layers, the roads among them, out of the results.
    layer->minScale = isParcels ? 1e12 : 0;
    if (isParcels) found = layer.get();
  }
  EXPECT_TRUE(found);
  map.setWindowSize(600, 400);
  map.setExtent({499900, 2999900, 500400, 3000200});
  return *found;
}

TEST_F(MapdeskPostgis, TheLoginOpensTheDatabaseAndItsTablesBecomeLayers) {
  MapControl map;
  playLogin();
  // The number of layers depends on what else the server holds, so it is only required to be above
  // 0.
  EXPECT_GT(LoadWorkspaceLayers(map, L"ArcSDE", L"gisdb"), 0) << transcript();
  EXPECT_EQ(loginsShown(), 1) << transcript();
  const MapLayer* layer = layerNamed(map, roads);
  ASSERT_TRUE(layer) << transcript();
  EXPECT_EQ(layer->featureCount(), 2);
  EXPECT_EQ(layer->source.workspaceKind, 3);
  // For a database the path holds its name, not a file.
  EXPECT_STREQ(layer->source.path, L"gisdb");
  EXPECT_EQ(wideToUtf8(layer->source.server.GetString()), settings["host"]);
}

TEST_F(MapdeskPostgis, IdentifyAndSelectSearchTheDatabasesLayers) {
  // The rows are the table's three fields in order, without a key or geometry column, and the real
  // number 1.8 is shown with two decimals.
  const Rows first{{L"dkbh", L"A-01"}, {L"yddm", L"R2"}, {L"rjl", L"1.80"}};
  const Rows second{{L"dkbh", L"A-02"}, {L"yddm", L"B1"}, {L"rjl", L"2.50"}};
  // Connected by the login, and again from a document whose login is answered.
  MapControl connected;
  playLogin();
  ASSERT_GT(LoadWorkspaceLayers(connected, L"ArcSDE", L"gisdb"), 0) << transcript();
  const std::filesystem::path document = std::filesystem::path(folder.path().str()) / "pg.mxd";
  CString why;
  ASSERT_TRUE(SaveMapDocument(connected, CString(document.wstring().c_str()), why));
  MapControl reopened;
  actions.lines.push_back(wideOf("set 138 " + settings["password"]));
  actions.lines.push_back(L"click ok");
  ASSERT_TRUE(LoadMapDocument(reopened, CString(document.wstring().c_str()), AskPostgisLogin, why));
  // Both maps go through the same checks, so a layer restored from a document has to be as
  // searchable as one just connected.
  for (MapControl* map : {&connected, &reopened}) {
    MapLayer& layer = toolParcels(*map, parcels);
    EXPECT_EQ(identified(*map, boxAt(20, 80)), first);
    EXPECT_EQ(identified(*map, boxAt(250, 50)), second);
    // In the L's notch: inside its box, outside its shape.
    EXPECT_EQ(identified(*map, boxAt(80, 80)), Rows{});
    // The box reaches 10 units up into the L's lower arm and, at x 500200 to 500210, into the
    // square, so both parcels are hit.
    SelectInBox(*map, {499990, 2999990, 500210, 3000010});
    EXPECT_EQ(layer.selection.size(), 2u);
    EXPECT_EQ(layer.selectedShapes.size(), 2u);
    // This box lies wholly in the notch. Finding nothing must also drop the two parcels selected
    // before.
    SelectInBox(*map, {500060, 3000060, 500090, 3000090});
    EXPECT_TRUE(layer.selection.empty());
  }
}

TEST_F(MapdeskPostgis, ACancelledLoginOpensNothing) {
  MapControl map;
  play({L"click cancel"});
  EXPECT_EQ(LoadWorkspaceLayers(map, L"ArcSDE", L"gisdb"), 0);
  EXPECT_TRUE(map.layers().empty());
  // A cancelled login is not shown a second time.
  EXPECT_EQ(loginsShown(), 1);
}

TEST_F(MapdeskPostgis, TheDocumentKeepsNoPasswordAndAsksTheLoginOnceOnOpening) {
  MapControl map;
  playLogin();
  ASSERT_GT(LoadWorkspaceLayers(map, L"ArcSDE", L"gisdb"), 0) << transcript();
  const std::filesystem::path document = std::filesystem::path(folder.path().str()) / "pg.mxd";
  CString why;
  ASSERT_TRUE(SaveMapDocument(map, CString(document.wstring().c_str()), why));
  const std::string text = fileText(document);
  EXPECT_EQ(text.find(settings["password"]), std::string::npos) << "pg.mxd holds the password";
  // This also proves that the document was read: fileText gives an empty string for a file it
  // cannot open, and that would pass the password check.
  EXPECT_NE(text.find("user=\"" + settings["user"] + "\""), std::string::npos) << text;

  // Reopened: the login shows the kept values, only the password is typed again.
  MapControl reopened;
  actions.lines.push_back(wideOf("set 138 " + settings["password"]));
  actions.lines.push_back(L"click ok");
  ASSERT_TRUE(LoadMapDocument(reopened, CString(document.wstring().c_str()), AskPostgisLogin, why));
  // One login for the first load and one for the reopening, although the document holds at least
  // the roads and the parcels: the layers of one connection share the answer.
  EXPECT_EQ(loginsShown(), 2) << transcript();
  const MapLayer* layer = layerNamed(reopened, roads);
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->featureCount(), 2);
  EXPECT_EQ(reopened.layers().size(), map.layers().size());

  // Declined: the layers stay, empty.
  MapControl declined;
  play({L"click cancel"});
  ASSERT_TRUE(LoadMapDocument(declined, CString(document.wstring().c_str()), AskPostgisLogin, why));
  // The third login of the test is the declined one. LoadMapDocument still returns true, so
  // success here does not mean that the layers have data.
  EXPECT_EQ(loginsShown(), 3);
  ASSERT_TRUE(layerNamed(declined, roads));
  EXPECT_EQ(layerNamed(declined, roads)->featureCount(), 0);
}

}  // namespace
