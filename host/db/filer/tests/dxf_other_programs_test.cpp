// DXF as other programs write it: entities on layers the file's LAYER table lacks get those
// layers, made and told; a refused entity is named by its kind, handle and the group it stopped
// at; a file of no text is told so, not echoed.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"

namespace dxf_other_programs_test {

std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

std::string line(const char* layer, double y, const char* handle) {
  return std::string("0\nLINE\n5\n") + handle + "\n8\n" + layer + "\n10\n0\n20\n" +
         std::to_string(y) + "\n11\n10\n21\n" + std::to_string(y) + "\n";
}

// The layer of each model-space entity, in order.
std::vector<std::wstring> layersOf(AcDbDatabase& db) {
  std::vector<std::wstring> layers;
  Opened<AcDbBlockTableRecord> model(db.modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : model->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    layers.push_back(entity->layerName());
  }
  return layers;
}

TEST(DxfOtherPrograms, EntitiesOnLayersTheFileDoesNotDeclareGetThemMadeAndTold) {
  // A LAYER table with "道路" alone; the entities name "WATER" twice, a name no layer can take,
  // and "道路". A file of AC1021 is UTF-8 text.
  const std::string dxf =
      "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1021\n0\nENDSEC\n"
      "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\n道路\n70\n0\n62\n1\n6\n"
      "CONTINUOUS\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" +
      line("WATER", 0, "A1") + line("a<b", 1, "A2") + line("WATER", 2, "A3") +
      line("道路", 3, "A4") + "0\nENDSEC\n0\nEOF\n";
  AcDbDatabase db;
  DxfReadReport read;
  ASSERT_EQ(acdbReadDxf(&db, dxf, read), Acad::eOk) << narrow(read.message);
  EXPECT_EQ(layersOf(db), (std::vector<std::wstring>{L"WATER", L"0", L"WATER", L"道路"}));
  EXPECT_EQ(read.layersMade, std::vector<std::wstring>{L"WATER"});
  ASSERT_EQ(read.warnings.size(), 1u);
  EXPECT_EQ(read.warnings[0],
            L"layer \"a<b\", which entities name, cannot be made: they are on layer 0");
  EXPECT_NE(read.message.find(L"layers made as entities name them: 1 (WATER)"),
            std::wstring::npos)
      << narrow(read.message);
  // The layer made has the defaults the LAYER command gives.
  Opened<AcDbLayerTableRecord> water(acdbSymbolLookup(db.layerTableId(), L"WATER"),
                                     AcDb::kForRead);
  ASSERT_TRUE(water);
  EXPECT_EQ(water->color().colorIndex(), 7);
}

TEST(DxfOtherPrograms, ARefusedCircleIsNamedWithTheGroupItStoppedAt) {
  const std::filesystem::path file =
      std::filesystem::path(PXA_TESTDATA_DIR) / "dxf" / "circle_radius_le_0.dxf";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "no test data";
  AcDbDatabase db;
  DxfReadReport read;
  ASSERT_EQ(acdbReadDxfFile(&db, file.wstring(), read), Acad::eOk) << narrow(read.message);
  EXPECT_EQ(read.refused, (std::map<std::wstring, int>{{L"CIRCLE", 2}}));
  EXPECT_EQ(read.refusedNamed,
            (std::vector<std::wstring>{L"CIRCLE 2D (group 40 0.0)", L"CIRCLE 2E (group 40 -1.0)"}));
}

TEST(DxfOtherPrograms, AFileOfNoTextIsToldSoWithoutItsBytes) {
  const std::string picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20);
  AcDbDatabase db;
  DxfReadReport read;
  EXPECT_NE(acdbReadDxf(&db, picture, read), Acad::eOk);
  EXPECT_EQ(read.message, L"not a DXF text file: bytes of no text at line 1");
}

}  // namespace dxf_other_programs_test
