/*
 * Tests the data connection from dialog to map layers, with the settings it keeps in the registry,
 * the PostGIS login and the opening of the mapping database. Dialogs are answered by an
 * AnsweredDialogs script, and its transcript shows which dialogs came up. The registry key is
 * shared by the tests, so those that depend on it first call keepSettings to set a known state.
 * Status messages are read from pane 0 of a main frame built for the test.
 */
#include <gtest/gtest.h>

#include "host/win/registry.h"
#include "mapdesk/frame/frame_resources.h"
#include "mapdesk/frame/main_frame.h"
#include "mapdesk/map/map_control.h"
#include "mapdesk/sources/data_connection.h"
#include "mapdesk/sources/mapdesk_settings.h"
#include "mapdesk/sources/postgis_login.h"
#include "mapdesk/view/mapdesk_view.h"
#include "mapdesk_fixture.h"

using namespace mapdesk_test;

namespace {

// The machine's key of the map desk, made afresh with the values given.
void keepSettings(const wchar_t* kind, const wchar_t* path) {
  RegistryKey key;
  ASSERT_TRUE(key.create(HKEY_LOCAL_MACHINE, kMapdeskKey));
  // Old values go first, so that a null argument means the value is absent, not left over from an
  // earlier test.
  for (const wchar_t* name : {L"gistype", L"gisfile", L"pxadir"}) key.deleteValue(name);
  if (kind) key.setString(L"gistype", kind);
  if (path) key.setString(L"gisfile", path);
}

CString setting(const wchar_t* name) {
  // A missing value leaves this text in place, which tells it apart from a value kept as empty.
  CString value = L"(none)";
  ReadSetting(name, value);
  return value;
}

}  // namespace

TEST(DataConnection, TheKeptKindPresetsTheListAndConnectAsksByKind) {
  struct Case {
    const wchar_t* kept;
    const wchar_t* asked;  // what "连接" shows; null: nothing
  };
  // The cases hold plain pointers into this string, so it has to live as long as the loop.
  const CString home = L"choose-folder \"请选择目录名:\" \"" + DefaultShapefileFolder() + L"\"";
  // A shortened kind such as "Shape" or "Microsoft" still presets its row. With nothing kept the
  // shapefiles are offered, and a text that fits no kind, "7", leads to no chooser at all.
  for (const Case& c : std::initializer_list<Case>{
           {nullptr, home},
           {L"Shape", home},
           {L"Microsoft", L"choose-file open \"\" \"GeoPackage文件(*.gpkg)|*.gpkg|"},
           {L"ArcInfo", L"choose-folder \"请选择目录名:\""},
           {L"7", nullptr}}) {
    keepSettings(c.kept, nullptr);
    MapControl map;
    // A chooser needs one more cancel than the case without one. The check for 0 answers left
    // proves that the whole script was used, so a chooser that failed to appear would be noticed.
    AnsweredDialogs answers = c.asked ? AnsweredDialogs{L"click ok", L"click cancel", L"click cancel"}
                                      : AnsweredDialogs{L"click ok", L"click cancel"};
    OnDataConnection(map);
    EXPECT_FALSE(answers.failed()) << answers.firstError();
    EXPECT_EQ(answers.left(), 0u) << (c.kept ? c.kept : L"none");
    EXPECT_TRUE(transcriptHolds(answers.transcript(), L"open 141 \"数据库连接\""));
    if (c.asked)
      EXPECT_TRUE(transcriptHolds(answers.transcript(), c.asked)) << c.asked;
    else
      EXPECT_FALSE(transcriptHolds(answers.transcript(), L"choose-"));
    // Cancelled: nothing kept.
    EXPECT_EQ(setting(L"gistype"), c.kept ? c.kept : L"(none)");
  }
}

TEST(DataConnection, PostgisAsksForNoFileAndOffersTheDefaultDatabase) {
  // The kept path is one that PostGIS cannot use as a database name; the end of the test shows it
  // replaced by "gisdb".
  keepSettings(L"ArcSDE", L"/somewhere");
  MapControl map;
  CMapdeskView view;
  // The map under test is not the view's own, but the frame is needed because the failure text is
  // read from its status bar.
  CMainFrame frame(view);
  AnsweredDialogs answers{L"click ok", L"click cancel"};
  EXPECT_EQ(OnDataConnection(map), 0);
  EXPECT_FALSE(answers.failed()) << answers.firstError();
  EXPECT_FALSE(transcriptHolds(answers.transcript(), L"choose-"));
  // The login came, was cancelled, and nothing opened.
  EXPECT_TRUE(transcriptHolds(answers.transcript(), L"open 110 \"用户登录\""));
  EXPECT_EQ(frame.statusText(0), L"数据库连接失败!");
  EXPECT_EQ(setting(L"gistype"), L"ArcSDE");
  // Kept before the login is shown, so it stays even though the login was cancelled.
  EXPECT_EQ(setting(L"gisfile"), L"gisdb");
}

TEST(PostgisLogin, ShowsTheSourcesValuesUnderItsOwnNumbersWithAnEmptyPassword) {
  MapLayerSource source;
  source.path = L"gisdb";
  source.server = L"gis-host";
  source.instance = L"5151/esri_sde";
  source.user = L"sde";
  source.version = L"SDE.DEFAULT";
  GisConnectionProperties connection;
  {
    // Only the user is typed. The other values must come back from the preset, which proves that
    // each reached the dialog and returned. The block ends this script before the next one is
    // made.
    AnsweredDialogs answers{L"set 137 planner", L"click ok"};
    ASSERT_TRUE(AskPostgisLogin(source, connection));
    EXPECT_FALSE(answers.failed()) << answers.firstError();
  }
  EXPECT_EQ(connection.database, L"gisdb");
  EXPECT_EQ(connection.server, L"gis-host");
  EXPECT_EQ(connection.instance, L"5151/esri_sde");
  EXPECT_EQ(connection.version, L"SDE.DEFAULT");
  EXPECT_EQ(connection.password, L"");
  EXPECT_EQ(connection.user, L"planner");
  // The source follows the edit too, so the layer remembers the user who logged in.
  EXPECT_EQ(source.user, L"planner");
  // The edit boxes of the map desk's copy, each carrying its own value.
  {
    // Each box gets a different text, so two swapped control numbers would show up as a value in
    // the wrong property.
    AnsweredDialogs answers{L"set 134 h", L"set 135 d", L"set 138 p", L"set 139 v", L"set 140 7",
                            L"click ok"};
    ASSERT_TRUE(AskPostgisLogin(source, connection));
  }
  EXPECT_EQ(connection.server, L"h");
  EXPECT_EQ(connection.database, L"d");
  EXPECT_EQ(connection.password, L"p");
  EXPECT_EQ(connection.version, L"v");
  EXPECT_EQ(connection.instance, L"7");
  EXPECT_EQ(source.path, L"d");
  AnsweredDialogs cancelled{L"click cancel"};
  EXPECT_FALSE(AskPostgisLogin(source, connection));
  // Still the path from the confirmed login before: a cancelled one changes nothing.
  EXPECT_EQ(source.path, L"d");
}

TEST(DataConnection, AConfirmedConnectionIsKeptAndItsLayersAdded) {
  const auto folder = freshFolder("connection");
  // Planners name their folders and files in Chinese, often with blanks.
  const auto chinese = folder / "规划 成果";
  std::filesystem::create_directories(chinese);
  // The same layer name in both folders keeps the expected layers equal, so the cases differ in
  // the path alone.
  for (const auto& place : {folder, chinese}) writeShapefile(place, "Roads", Shape::kLine);
  writeGeoPackage(folder / "plan.gpkg");
  writeGeoPackage(chinese / "规划 成果.gpkg");
  struct Case {
    const wchar_t* kind;
    CString answer;
    CString kept;
    std::vector<CString> layers;
  };
  // A path with a blank is quoted in the scripted answer, while the kept value is the bare path.
  // The GeoPackage's layers are listed top first.
  for (const Case& c : std::initializer_list<Case>{
           {L"ShapeFiles", L"folder " + ctext(folder), ctext(folder), {L"Roads"}},
           {L"ShapeFiles", L"folder \"" + ctext(chinese) + L"\"", ctext(chinese), {L"Roads"}},
           {L"Microsoft Access", L"file " + ctext(folder / "plan.gpkg"),
            ctext(folder / "plan.gpkg"), {L"Points", L"Polygons", L"Lines"}},
           {L"Microsoft Access", L"file \"" + ctext(chinese / "规划 成果.gpkg") + L"\"",
            ctext(chinese / "规划 成果.gpkg"), {L"Points", L"Polygons", L"Lines"}}}) {
    keepSettings(c.kind, nullptr);
    MapControl map;
    // No further click is scripted: choosing a path completes the connection.
    AnsweredDialogs answers{L"click ok", c.answer.GetString()};
    OnDataConnection(map);
    EXPECT_FALSE(answers.failed()) << answers.firstError();
    EXPECT_EQ(setting(L"gistype"), c.kind);
    EXPECT_EQ(setting(L"gisfile"), c.kept);
    EXPECT_EQ(layerNames(map), c.layers) << c.answer.GetString();
    for (const auto& layer : map.layers()) {
      // Each layer carries the same path that was kept in the settings.
      EXPECT_EQ(layer->source.path, c.kept);
      // A layer could have the right name and still be empty, so its features are counted as well.
      EXPECT_GT(layer->featureCount(), 0) << layer->name().GetString();
    }
  }
}

TEST(DataConnection, AWorkspaceThatDoesNotOpenIsReported) {
  CMapdeskView view;
  CMainFrame frame(view);
  EXPECT_EQ(LoadWorkspaceLayers(view.m_map, L"ShapeFiles", L"/no/such/folder"), 0);
  EXPECT_EQ(frame.statusText(0), L"数据库连接失败!");
  // "Oracle" is none of the four workspace kinds, so nothing is loaded even from a folder that may
  // exist.
  EXPECT_EQ(LoadWorkspaceLayers(view.m_map, L"Oracle", L"/tmp"), 0);
}

TEST(MapdeskSettings, TheInstallFolderAndTheMappingDatabase) {
  keepSettings(nullptr, nullptr);
  // With no install folder kept, the path is relative to the working directory.
  EXPECT_EQ(MappingDatabasePath(), L"data/gisdata.mdb");
  CString folder = L"untouched";
  EXPECT_FALSE(ReadInstallFolder(folder));
  EXPECT_EQ(folder, L"untouched");
  // With or without the closing slash, the folder is read back with exactly one, so a file name
  // can be appended directly.
  for (const wchar_t* kept : {L"/opt/pxa", L"/opt/pxa/"}) {
    RegistryKey key;
    ASSERT_TRUE(key.open(HKEY_LOCAL_MACHINE, kMapdeskKey));
    key.setString(L"pxadir", kept);
    ASSERT_TRUE(ReadInstallFolder(folder));
    EXPECT_EQ(folder, L"/opt/pxa/");
    EXPECT_EQ(MappingDatabasePath(), L"/opt/pxa/data/gisdata.mdb");
  }
}

TEST(MappingDatabase, TheInstallationsDatabaseIsOpenedAtTheFirstUpdate) {
  keepSettings(nullptr, nullptr);
  CMapdeskView missing;
  EXPECT_FALSE(missing.OpenMappingDatabase());  // no data/gisdata.mdb here: nothing said
  EXPECT_FALSE(missing.m_layerSet.IsOpen());
  RegistryKey key;
  ASSERT_TRUE(key.open(HKEY_LOCAL_MACHINE, kMapdeskKey));
  // This value has no closing slash either; the database is looked for in the data folder below
  // it.
  key.setString(L"pxadir", ctext(std::filesystem::path(PXA_SOURCE_DIR) / "dist"));
  CMapdeskView view;
  ASSERT_TRUE(view.OpenMappingDatabase()) << view.m_strDbPath.GetString();
  EXPECT_TRUE(view.m_layerSet.IsOpen());
  EXPECT_TRUE(view.m_fieldSet.IsOpen());
  // Not at the end right after opening means the layer table has rows to read.
  EXPECT_FALSE(view.m_layerSet.IsEOF());
  // An installation in a folder of Chinese characters and a blank.
  const auto installation = freshFolder("installation") / "规划 系统";
  std::filesystem::create_directories(installation / "data");
  // The copy keeps the data/gisdata.mdb layout, since that part of the path is fixed and only the
  // folder before it is configurable.
  std::filesystem::copy_file(std::filesystem::path(PXA_SOURCE_DIR) / "dist/data/gisdata.mdb",
                             installation / "data/gisdata.mdb");
  key.setString(L"pxadir", ctext(installation));
  CMapdeskView installed;
  // The result is stored first because a failing ASSERT leaves the test at once: the kept folder
  // must be deleted before that, or later tests would find it.
  const bool opened = installed.OpenMappingDatabase();
  key.deleteValue(L"pxadir");
  ASSERT_TRUE(opened) << installed.m_strDbPath.GetString();
  EXPECT_FALSE(installed.m_layerSet.IsEOF());
}
