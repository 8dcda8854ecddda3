// A PostGIS class named with an owner prefix lands in the schema of that name, made when missing.
#include "host/gis/feature_class.h"
#include "host/gis/tests/gis_fixture.h"

#include <unistd.h>

namespace {

TEST(PostgisOwners, AnOwnerPrefixMakesItsSchema) {
  ASSERT_FALSE(gis_test::postgisSettings().empty()) << "no PostGIS test server";
  CString error;
  auto workspace = GisWorkspace::OpenFromProperties(gis_test::postgisProperties(), error);
  ASSERT_TRUE(workspace) << wideToUtf8(error.GetString());
  GisField oid;
  oid.name = L"OBJECTID";
  oid.type = esriFieldTypeOID;
  GisField code;
  code.name = L"GHCODE";
  code.length = 20;
  // A schema of the test's own, so that runs never meet.
  const CString owner = L"OWNER" + CString(std::to_wstring(::getpid()).c_str());
  for (const wchar_t* table : {L".ROADS", L".PIPES"}) {
    auto created = workspace->CreateFeatureClass(owner + table, {oid, code}, L"", error);
    EXPECT_TRUE(created) << wideToUtf8(error.GetString());
  }
  EXPECT_TRUE(workspace->OpenFeatureClass(owner + L".PIPES"));
  const std::string listing = gis_test::ogrinfo("-ro -so " + gis_test::ogrSource(*workspace) +
                                                " '" + wideToUtf8(owner.GetString()) + ".ROADS'");
  EXPECT_NE(listing.find("GHCODE: String (20.0)"), std::string::npos) << listing;
}

}  // namespace
