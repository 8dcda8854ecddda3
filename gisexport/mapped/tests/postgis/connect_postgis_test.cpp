// The export dialog's PostGIS workspace as a planner reaches it: "ArcSDE" answered through the
// login with the test server's values, the connection recorded without its password, the ticked
// mapping exported into the server and read back by ogrinfo.
#include <gtest/gtest.h>
#include <unistd.h>

#include "gisexport/mapped/dialogs/data_out_gis_dlg.h"
#include "gisexport/mapped/tests/mapping_fixture.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/gis/feature_class.h"
#include "host/gis/tests/gis_fixture.h"
#include "host/win/registry.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/gis_mapping/sde_connect.h"
#include "plandb/helpers/gis_mapping/workspace_kinds.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_layers.h"

namespace {

using namespace gisexport;

// Gives an empty text when the key does not open, so a connection that recorded nothing shows up
// as a failed comparison.
CString registryValue(const wchar_t* name) {
  RegistryKey key;
  CString value;
  if (key.open(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6")) key.queryString(name, value);
  return value;
}

// The declaration order matters: the runner holds references to actions and sink, and installed
// refers to the runner. Destruction in reverse takes the runner out of use before the objects it
// relies on go.
class PostgisConnection : public ::testing::Test {
 protected:
  TestDrawing drawing;
  MappingInstallation installation;
  InspectingActions actions;
  SilentOutput sink;
  DialogRunner runner{actions, sink, RunnerMode::Scripted};
  ScopedDialogRunner installed{runner};
  // A class name of this run's own on the shared server.
  CString className;

  PostgisConnection() {
    plandb::MappingTable table;
    plandb::LayerMappingRow row = layerRow(1, 1);
    // The process id keeps two runs against the same server from writing to one class. The name is
    // also kept in className, because the export case looks the table up by it.
    row.gislayernm.Format(L"mapped_login_%d", int(::getpid()));
    className = row.gislayernm;
    table.layers = {row};
    // One text field of length 20, which the server later reports as "NAME: String (20.0)".
    plandb::FieldMappingRow field;
    field.layerId = 1;
    field.gisname = L"NAME";
    field.gistype = L"文本";
    field.fieldsize = 20;
    table.fields.push_back(field);
    installation.write(table);
  }

  // The login answered with the server's values.
  std::vector<CString> login() const {
    // The settings are a local copy, so looking up a key that is absent adds an empty value here
    // and nowhere else. The lines fill the login's controls by number and end with the click that
    // accepts it; they can be spliced in wherever the login is due to open.
    auto settings = gis_test::postgisSettings();
    auto value = [&](const char* key) { return CString(utf8ToWideLenient(settings[key]).c_str()); };
    return {L"set 210 " + value("host"),     L"set 217 " + value("port"),
            L"set 212 " + value("database"), L"set 214 " + value("user"),
            L"set 215 " + value("password"), L"click ok"};
  }

  // Serves two ends: it explains a failure, and it is the text searched for the password.
  std::string transcript() const {
    std::string all;
    for (const CString& line : runner.transcript()) all += wideToUtf8(line.str()) + "\n";
    return all;
  }
};

TEST_F(PostgisConnection, TheLoginOpensTheServerAndIsRecordedWithoutItsPassword) {
  // Without a server the case fails instead of being skipped, so a run cannot pass with the
  // connection untried.
  ASSERT_FALSE(gis_test::postgisSettings().empty()) << "no PostGIS test server";
  CDataOutGisDlg dialog;
  std::unique_ptr<GisWorkspace> workspace;
  // The answers must be queued before ConnectWorkspace, which opens the login and returns only
  // once it is closed.
  for (const CString& line : login()) actions.lines.push_back(line);
  ASSERT_EQ(dialog.ConnectWorkspace(workspace, plandb::kSdeKind), 1) << transcript();
  ASSERT_TRUE(workspace);
  EXPECT_STREQ(registryValue(L"gistype"), L"ArcSDE");
  const CString database = utf8ToWideLenient(gis_test::postgisSettings()["database"]).c_str();
  EXPECT_STREQ(registryValue(L"gisfile"), database) << "the database name, never the password";
  const std::string password = gis_test::postgisSettings()["password"];
  // The script did type the password through control 215, so its absence shows that the transcript
  // leaves that value out. An empty password would fail here, since an empty text is found at
  // position 0.
  EXPECT_EQ(transcript().find(password), std::string::npos) << "the password is never shown";
}

TEST_F(PostgisConnection, TheTickedMappingIsExportedIntoTheServer) {
  ASSERT_FALSE(gis_test::postgisSettings().empty()) << "no PostGIS test server";
  colouredLayer(drawing.db, L"DL-ZX", 1);
  {
    // The scope closes model space and the line before the dialog runs and selects them.
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0));
    line->setDatabaseDefaults(&drawing.db);
    line->setLayer(L"DL-ZX");
    AcDbObjectId id;
    ASSERT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
    line->close();
  }
  // The order follows the dialog: choose the kind, tick the first row, then start with 213. The
  // login opens during that click, so its answers come next, and "close" is left for the export
  // dialog itself.
  std::vector<CString> lines{L"set 200 ArcSDE", L"rowcheck 244 #0 1", L"click 213"};
  for (const CString& line : login()) lines.push_back(line);
  lines.push_back(L"close");
  actions.lines.insert(actions.lines.end(), lines.begin(), lines.end());
  CDataOutGisDlg dialog;
  dialog.DoModal();
  EXPECT_FALSE(runner.failed()) << transcript();
  CString error;
  // A second connection, opened from the server settings, reads the result without using anything
  // the dialog held.
  auto workspace = GisWorkspace::OpenFromProperties(gis_test::postgisProperties(), error);
  ASSERT_TRUE(workspace) << wideToUtf8(error.GetString());
  const std::string listing = gis_test::ogrinfo("-ro -so " + gis_test::ogrSource(*workspace) +
                                                " " + wideToUtf8(className.GetString()));
  EXPECT_NE(listing.find("Feature Count: 1"), std::string::npos) << listing << transcript();
  EXPECT_NE(listing.find("NAME: String (20.0)"), std::string::npos) << listing;
}

}  // namespace
