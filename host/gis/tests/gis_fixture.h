// What the GIS tests share: the three targets, the PostGIS server's settings, and ogrinfo as the
// independent reader of what was written.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/gis/workspace.h"

namespace gis_test {

// The settings file of the test server: "key=value" lines below "[postgis]".
inline std::map<std::string, std::string> postgisSettings() {
  std::map<std::string, std::string> settings;
  std::ifstream in(PXA_POSTGIS_SETTINGS);
  for (std::string line; std::getline(in, line);) {
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) settings[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return settings;
}

inline GisConnectionProperties postgisProperties() {
  auto s = postgisSettings();
  GisConnectionProperties p;
  p.server = utf8ToWideLenient(s["host"]).c_str();
  p.instance = utf8ToWideLenient(s["port"]).c_str();
  p.database = utf8ToWideLenient(s["database"]).c_str();
  p.user = utf8ToWideLenient(s["user"]).c_str();
  p.password = utf8ToWideLenient(s["password"]).c_str();
  return p;
}

// A GDAL program's answer, its errors included; the password reaches it through its environment.
inline std::string gdalProgram(const std::string& program, const std::string& arguments) {
  ::setenv("PGPASSWORD", postgisSettings()["password"].c_str(), 1);
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(
      ::popen((program + " " + arguments + " 2>&1").c_str(), "r"), ::pclose);
  std::string text;
  std::array<char, 4096> chunk{};
  while (pipe && std::fgets(chunk.data(), int(chunk.size()), pipe.get())) text += chunk.data();
  return text;
}

inline std::string ogrinfo(const std::string& arguments) { return gdalProgram("ogrinfo", arguments); }

// ogrinfo's name of the workspace.
inline std::string ogrSource(const GisWorkspace& workspace) {
  if (workspace.kind() != GisWorkspaceKind::kPostgis)
    return "'" + nativePath(workspace.PathName()) + "'";
  auto s = postgisSettings();
  return "'PG:host=" + s["host"] + " port=" + s["port"] + " dbname=" + s["database"] +
         " user=" + s["user"] + "'";
}

struct Target {
  const char* name;
  GisWorkspaceKind kind;
};

inline std::string targetName(const ::testing::TestParamInfo<Target>& info) {
  return info.param.name;
}

// A fresh workspace of the target: a new GeoPackage or folder, or the test server's database.
class TargetWorkspace : public ::testing::TestWithParam<Target> {
 protected:
  TemporaryFolder folder{L"pxa-gis"};
  std::unique_ptr<GisWorkspace> workspace;
  // PostGIS tables of the test are named apart, so that tests never meet.
  CString table(const wchar_t* name) const {
    if (GetParam().kind != GisWorkspaceKind::kPostgis) return name;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    CString unique = CString(utf8ToWideLenient(info->name()).c_str()) + L"_" + name;
    unique.Replace(L"/", L"_");
    return unique;
  }
  void SetUp() override {
    CString error;
    switch (GetParam().kind) {
      case GisWorkspaceKind::kGeoPackage:
        ASSERT_TRUE(GisWorkspace::CreateGeoPackage(folder.path(), L"规划.gpkg", error))
            << wideToUtf8(error.GetString());
        workspace = GisWorkspace::OpenFromFile(GisWorkspaceKind::kGeoPackage,
                                               joinPath(folder.path(), L"规划.gpkg"), error);
        break;
      case GisWorkspaceKind::kShapefileFolder:
        workspace = GisWorkspace::OpenFromFile(GisWorkspaceKind::kShapefileFolder, folder.path(),
                                               error);
        break;
      default:
        ASSERT_FALSE(postgisSettings().empty())
            << "no PostGIS test server: start it with tools/pg-test-server/pg-test-server start "
               "BUILD/pg-test (ctest does)";
        workspace = GisWorkspace::OpenFromProperties(postgisProperties(), error);
        break;
    }
    ASSERT_TRUE(workspace) << wideToUtf8(error.GetString());
  }
};

}  // namespace gis_test
