// The planning export on PostGIS: a kind written under the owner prefix "SDE.", which names the
// schema, found again by the double-quoted clause and replaced.
#include "gisexport/module_state.h"
#include "gisexport/planning/classes/planning_classes.h"
#include "gisexport/planning/dialog/dwg_to_arc_gis_dlg.h"
#include "gisexport/planning/kinds/planning_kinds.h"
#include "gisexport/planning/tests/planning_target.h"
#include "host/db/polyline.h"
#include "host/gis/tests/gis_fixture.h"

namespace {

using namespace gisexport::planning;
using gisexport::kLine;

// Puts a PostGIS connection into the inherited `workspace` instead of opening a GeoPackage. The
// inherited listing() releases the workspace and reads from the temporary folder, so a test here
// goes through gis_test::ogrinfo to see the server's classes.
class PlanningOnPostgis : public PlanningTarget {
 protected:
  CString reason;  // why an export failed
  void SetUp() override {
    // Reset here and again in TearDown, so that module state from one export does not carry into
    // the next test.
    gisexport::resetModuleState();
    ASSERT_FALSE(gis_test::postgisSettings().empty()) << "no PostGIS test server";
    CString error;
    workspace = GisWorkspace::OpenFromProperties(gis_test::postgisProperties(), error);
    ASSERT_TRUE(workspace) << wideToUtf8(error.GetString());
  }
  void TearDown() override { gisexport::resetModuleState(); }
};

TEST_F(PlanningOnPostgis, TheOwnerPrefixNamesTheSchemaAndYesReplaces) {
  auto* line = new AcDbPolyline;
  line->addVertexAt(0, AcGePoint2d(0, 0));
  line->addVertexAt(1, AcGePoint2d(0, 10));
  AcDbObjectIdArray ids;
  ids.append(add(line, L"HX-DKX"));
  // A name of the test's own, so that runs and tests never meet.
  const CString name = L"SDE.DKLINE_" + CString(std::to_wstring(::getpid()).c_str());
  // The apostrophe in the number would end a quoted SQL literal early, so the second export finds
  // the first one's feature only if the clause escapes it. No answer is scripted yet, as the class
  // is new and there is nothing to replace.
  ASSERT_EQ(ExportKindFeatures(*workspace, ids, name, kLine, 24, 3, L"KG'01", nullptr, reason), 1);
  play({L"click yes"});
  // The same number again brings up the question that "click yes" answers. A count of 1
  // afterwards, not 2, shows that the old feature was replaced and not added to.
  ASSERT_EQ(ExportKindFeatures(*workspace, ids, name, kLine, 24, 3, L"KG'01", nullptr, reason), 1);
  EXPECT_EQ(actions.answered(), 1u) << "the number's features were found";
  EXPECT_EQ(workspace->OpenFeatureClass(name)->FeatureCount(), 1);
  const std::string listing = gis_test::ogrinfo("-ro -so " + gis_test::ogrSource(*workspace) +
                                                " '" + wideToUtf8(name.GetString()) + "'");
  EXPECT_NE(listing.find("GHCODE: String (20.0)"), std::string::npos) << listing;
  EXPECT_EQ(listing.find("CURRADIUS"), std::string::npos) << "kind 24 has no curve fields\n"
                                                          << listing;
}

TEST_F(PlanningOnPostgis, ArcSdeTypedInLowerCaseWritesUnderTheOwner) {
  auto settings = gis_test::postgisSettings();
  CDwgToArGis dialog;
  // A number of the test's own: other runs may export kind 24 into the shared server meanwhile.
  const CString number = L"KG-LOWER-" + CString(std::to_wstring(::getpid()).c_str());
  dialog.m_planningNumber = number;
  dialog.m_workspaceType = L"arcsde";
  CString status;
  const CString server = utf8ToWideLenient(settings["host"]).c_str();
  const CString port = utf8ToWideLenient(settings["port"]).c_str();
  const CString database = utf8ToWideLenient(settings["database"]).c_str();
  const CString user = utf8ToWideLenient(settings["user"]).c_str();
  const CString password = utf8ToWideLenient(settings["password"]).c_str();
  // The order matters: the row is checked and OK clicked first, then the connection values are
  // set, and the second OK accepts them.
  for (const CString& line :
       {CString(L"rowcheck 244 现状地块 1"), CString(L"click ok"), L"set 210 " + server,
        L"set 217 " + port, L"set 212 " + database, L"set 214 " + user, L"set 215 " + password,
        CString(L"click ok")})
    actions.lines.push_back(line);
  play({L"close"});
  // Index of the last scripted line, "close". The hook reads the status line just before that
  // answer is given, while the dialog's window still exists.
  const size_t closing = actions.lines.size() - 1;
  actions.beforeAnswer = [&](size_t next) {
    if (next == closing) status = dialog.m_statusLine.GetWindowText();
  };
  dialog.DoModal();
  // No entity was added to the drawing, so the export has to fail. The "SDE." in the message shows
  // that the lower-case "arcsde" was still taken as the type with the owner prefix.
  EXPECT_STREQ(status, L"找不到指定实体，输出\"SDE.XZLAND\"失败!") << transcript();
  // The class may be absent or left by another run on the shared server; both are fine as long as
  // it holds no row with this test's number.
  auto existing = workspace->OpenFeatureClass(L"SDE.XZLAND");
  if (existing) {
    // PostgreSQL folds unquoted names to lower case, so the upper-case field name needs its double
    // quotes.
    auto written = existing->Search(L"\"GHCODE\" = '" + number + L"'");
    ASSERT_TRUE(written);
    EXPECT_FALSE(written->NextFeature()) << "the workspace was not touched";
  }
}

}  // namespace
