// Layer writes on the three targets, whole or not at all: a writer killed half way leaves the
// layer as it was (or absent), a committed one leaves it whole; names the target would change or
// cut and read-only folders are refused with the reason.
#include "host/gis/layer_write.h"

#include <functional>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/gis/feature_class.h"
#include "host/gis/tests/gis_fixture.h"

namespace {

using gis_test::ogrinfo;
using gis_test::ogrSource;
using gis_test::TargetWorkspace;

GisFields planFields() {
  GisField oid;
  oid.name = L"OBJECTID";
  oid.type = esriFieldTypeOID;
  GisField shape;
  shape.name = L"SHAPE";
  shape.type = esriFieldTypeGeometry;
  GisGeometryDef area;
  area.geometryType = esriGeometryPolygon;
  area.hasZ = true;
  shape.geometryDef = area;
  GisField name;
  name.name = L"NAME";
  name.length = 20;
  return {oid, shape, name};
}

// Inserts `count` squares named `name` through the write's cursor; `afterEach` sees how many.
void insertSquares(GisFeatureClass& plans, int count, const wchar_t* name,
                   const std::function<void(int)>& afterEach = {}) {
  auto cursor = plans.Insert(true);
  ASSERT_TRUE(cursor);
  for (int i = 1; i <= count; ++i) {
    GisFeatureBuffer feature = plans.CreateFeatureBuffer();
    const double x = i * 20;
    feature.shape.parts = {{{x, 0, 0}, {x + 10, 0, 0}, {x + 10, 10, 0}, {x, 10, 0}, {x, 0, 0}}};
    feature.values[plans.FindField(L"NAME")] = CString(name);
    ASSERT_TRUE(cursor->InsertFeature(feature));
    if (i % 50 == 0) { ASSERT_TRUE(cursor->Flush()); }
    if (afterEach) afterEach(i);
  }
  ASSERT_TRUE(cursor->Release());
}

// The body's process status: it runs in a child of its own, which it ends by a kill or an exit.
int inChild(const std::function<void()>& body) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    body();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

class LayerWrites : public TargetWorkspace {
 protected:
  // A workspace of its own on the fixture's target, as another process opens it.
  std::unique_ptr<GisWorkspace> reopened() const {
    CString error;
    std::unique_ptr<GisWorkspace> again =
        GetParam().kind == GisWorkspaceKind::kPostgis
            ? GisWorkspace::OpenFromProperties(gis_test::postgisProperties(), error)
            : GisWorkspace::OpenFromFile(GetParam().kind, workspace->PathName(), error);
    EXPECT_TRUE(again) << wideToUtf8(error.GetString());
    return again;
  }
  // ogrinfo's summary of the table.
  std::string summary(const CString& name) const {
    return ogrinfo("-ro -so " + ogrSource(*workspace) + " '" + wideToUtf8(name.GetString()) + "'");
  }
  // The names of the files in the workspace's folder.
  std::vector<CString> folderFiles() const {
    std::vector<CString> names;
    for (const FolderEntry& entry : listFolder(workspace->PathName()))
      if (!entry.isFolder) names.push_back(entry.name);
    return names;
  }
  // A write that replaces every feature of the table by 300 of its own, killed after 120.
  void killedRewrite(const CString& name) const {
    const int status = inChild([&] {
      auto own = reopened();
      GisLayerWrite write(*own, name);
      if (!write.ok()) ::_exit(2);
      auto plans = write.Target().OpenFeatureClass(name);
      CString error;
      if (!plans) plans = write.Target().CreateFeatureClass(name, planFields(), L"SHAPE", error);
      if (!plans) ::_exit(3);
      if (auto old = plans->Update(L"1=1")) {
        while (old->NextFeature()) old->DeleteFeature();
      }
      insertSquares(*plans, 300, L"新", [](int written) {
        if (written == 120) ::kill(::getpid(), SIGKILL);
      });
      ::_exit(4);
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
  }
};

TEST_P(LayerWrites, AWriterKilledHalfWayLeavesTheLayerAsItWas) {
  const CString plans = table(L"地块"), fresh = table(L"新地块");
  {
    GisLayerWrite write(*workspace, plans);
    ASSERT_TRUE(write.ok()) << wideToUtf8(write.Error().str());
    CString error;
    auto created = write.Target().CreateFeatureClass(plans, planFields(), L"SHAPE", error);
    ASSERT_TRUE(created) << wideToUtf8(error.str());
    insertSquares(*created, 2, L"旧");
    created.reset();
    ASSERT_TRUE(write.Commit()) << wideToUtf8(write.Error().str());
  }
  const std::vector<CString> filesBefore = folderFiles();
  killedRewrite(plans);
  killedRewrite(fresh);
  const std::string after = summary(plans);
  EXPECT_NE(after.find("Feature Count: 2"), std::string::npos) << after;
  auto own = reopened();
  EXPECT_FALSE(own->OpenFeatureClass(fresh)) << "a new layer killed half way is absent";
  EXPECT_EQ(folderFiles(), filesBefore) << "no file of the writes is left beside the sets";
}

TEST_P(LayerWrites, ACommittedWriteReplacesTheLayerWhole) {
  const CString plans = table(L"规划地块");
  for (const wchar_t* name : {L"旧", L"新"}) {
    GisLayerWrite write(*workspace, plans);
    ASSERT_TRUE(write.ok()) << wideToUtf8(write.Error().str());
    auto target = write.Target().OpenFeatureClass(plans);
    CString error;
    if (!target) target = write.Target().CreateFeatureClass(plans, planFields(), L"SHAPE", error);
    ASSERT_TRUE(target) << wideToUtf8(error.str());
    if (auto old = target->Update(L"1=1")) {
      while (old->NextFeature()) ASSERT_TRUE(old->DeleteFeature());
    }
    insertSquares(*target, 120, name);
    target.reset();
    ASSERT_TRUE(write.Commit()) << wideToUtf8(write.Error().str());
  }
  const std::string features =
      ogrinfo("-ro " + ogrSource(*workspace) + " '" + wideToUtf8(plans.GetString()) + "'");
  EXPECT_NE(features.find("Feature Count: 120"), std::string::npos) << features.substr(0, 2000);
  EXPECT_EQ(features.find("NAME (String) = 旧"), std::string::npos);
  EXPECT_NE(features.find("NAME (String) = 新"), std::string::npos);
  EXPECT_EQ(workspace->OpenFeatureClass(plans)->FeatureCount(), 120)
      << "the workspace sees the layer as written";
  for (const FolderEntry& entry : listFolder(folder.path()))
    EXPECT_FALSE(entry.isFolder) << "the private folder went: " << wideToUtf8(entry.name.str());
}

// A name the target would change or cut names another layer than the one asked for: refused,
// saying which, and nothing is written under another name.
TEST_P(LayerWrites, NamesTheTargetWouldChangeOrCutAreRefused) {
  const CString cut = table(L"NU") + CString(std::wstring(L"\0LL", 3));
  GisLayerWrite nul(*workspace, cut);
  EXPECT_FALSE(nul.ok());
  EXPECT_NE(nul.Error().Find(L"NU\u2400LL"), -1) << wideToUtf8(nul.Error().str());
  const CString quoted = table(L"TX\"TXT");
  GisLayerWrite write(*workspace, quoted);
  ASSERT_TRUE(write.ok()) << wideToUtf8(write.Error().str());
  CString quotedError, error;
  auto created = write.Target().CreateFeatureClass(quoted, planFields(), L"SHAPE", quotedError);
  GisFields cutField = planFields();
  cutField.back().name = CString(std::wstring(L"NA\0ME", 5));
  auto fieldCut = write.Target().CreateFeatureClass(table(L"CUT"), cutField, L"SHAPE", error);
  EXPECT_FALSE(fieldCut);
  EXPECT_NE(error.Find(L"NA\u2400ME"), -1) << wideToUtf8(error.str());
  if (GetParam().kind != GisWorkspaceKind::kShapefileFolder) {
    EXPECT_TRUE(created) << "the target keeps a quote";
    return;
  }
  EXPECT_FALSE(created);
  EXPECT_NE(quotedError.Find(L"would change the name TX\"TXT to TX_TXT"), -1)
      << wideToUtf8(quotedError.str());
  created.reset();
  EXPECT_FALSE(write.Commit());
  EXPECT_TRUE(folderFiles().empty()) << "no set under another name";
}

INSTANTIATE_TEST_SUITE_P(
    Targets, LayerWrites,
    ::testing::Values(gis_test::Target{"GeoPackage", GisWorkspaceKind::kGeoPackage},
                      gis_test::Target{"Shapefiles", GisWorkspaceKind::kShapefileFolder},
                      gis_test::Target{"PostGIS", GisWorkspaceKind::kPostgis}),
    gis_test::targetName);

// A folder the writer may not write in is told with the reason: a shapefile set cannot be begun
// there, a GeoPackage in it cannot be written. The root user, whom no mode stops, writes as
// nobody.
TEST(GisLayerWrites, AReadOnlyFolderIsTold) {
  const struct {
    const char* what;
    GisWorkspaceKind kind;
    const char* reason;
  } cases[] = {{"a shapefile folder", GisWorkspaceKind::kShapefileFolder, "Permission denied"},
               {"a GeoPackage in the folder", GisWorkspaceKind::kGeoPackage, "readonly database"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryFolder folder{L"pxa-gis"};
    const std::string native = nativePath(folder.path());
    CString path = folder.path(), error;
    if (c.kind == GisWorkspaceKind::kGeoPackage) {
      ASSERT_TRUE(GisWorkspace::CreateGeoPackage(folder.path(), L"规划.gpkg", error));
      path = joinPath(folder.path(), L"规划.gpkg");
      ASSERT_EQ(::chmod(nativePath(path).c_str(), 0666), 0);
    }
    ASSERT_EQ(::chmod(native.c_str(), 0555), 0);
    int reasons[2] = {-1, -1};
    ASSERT_EQ(::pipe(reasons), 0);
    const int status = inChild([&] {
      if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
      CString why;
      auto workspace = GisWorkspace::OpenFromFile(c.kind, path, why);
      if (!workspace) ::_exit(3);
      GisLayerWrite write(*workspace, L"PLANS");
      why = write.Error();
      if (write.ok()) {
        auto created = write.Target().CreateFeatureClass(L"PLANS", planFields(), L"SHAPE", why);
        if (created) ::_exit(4);
      }
      const std::string reason = wideToUtf8(why.str());
      if (::write(reasons[1], reason.data(), reason.size()) < 0) ::_exit(5);
      ::_exit(0);
    });
    ::close(reasons[1]);
    char said[1024] = {};
    const ssize_t length = ::read(reasons[0], said, sizeof said - 1);
    ::close(reasons[0]);
    ::chmod(native.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    ASSERT_GT(length, 0);
    EXPECT_NE(std::string(said).find(c.reason), std::string::npos) << said;
  }
}

}  // namespace
