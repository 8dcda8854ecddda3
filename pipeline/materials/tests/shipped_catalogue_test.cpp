// The shipped catalogue of every data folder, read back through the system's reader, and the
// readable source it is written from.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "host/base/codepage.h"
#include "pipeline/materials/pipe_mat_table.h"
#include "pipeline/materials/pipe_mat_text.h"
#include "pipeline/networks/pipe_kinds.h"

namespace {

// A file that cannot be opened gives an empty string, which the parser accepts as a table without
// materials, so the tests must not rely on its result alone.
std::string sourceTable() {
  std::ifstream in(PXA_SOURCE_DIR "/pipeline/data/pipe_materials.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ShippedCatalogue, EachDataFolderHoldsTheSourceTableWithTheKindsDefaultMaterials) {
  pipeline::PipeMatTable source;
  CString why;
  ASSERT_TRUE(pipeline::pipeMatTableFromText(sourceTable(), source, why)) << why.str();
  for (const wchar_t* folder : {L"Code2011", L"Code1990", L"Village"}) {
    const CString path = CString(PXA_SOURCE_DIR L"/dist/data/") + folder + L"/pipemat.dat";
    pipeline::PipeMatTable read;
    // The path is passed in here because LoadPipeMatTable takes none; the reading of the materials
    // is still loadPipeMatTable's.
    const plandb::ParameterFileRead file = plandb::readParameterFile(
        path, [&](CArchive& ar) { return pipeline::loadPipeMatTable(ar, read); });
    ASSERT_TRUE(file.complete()) << file.why.str();
    // Comparing the written bytes covers names, labels, numbers, rows and their order in one
    // check.
    EXPECT_EQ(pipeline::pipeMatBytes(read), pipeline::pipeMatBytes(source));
    for (const pipeline::NetworkKind& kind : pipeline::kNetworkKinds) {
      // A kind's material counts as found only when the name matches exactly and it has at least
      // one diameter row to choose from.
      bool found = false;
      for (const pipeline::PipeMatEntry& m : read.materials)
        found = found || (m.name == kind.pipemat && !m.rows.empty());
      EXPECT_TRUE(found) << wideToUtf8(kind.pipemat);
    }
  }
}

// A material's label starts the texts of its pipes' segments: it names the segment's diameter,
// so that a pipe shows its size ("d300 i=3.0‰") before any design.
TEST(ShippedCatalogue, EveryLabelShowsTheDiameter) {
  pipeline::PipeMatTable source;
  CString why;
  ASSERT_TRUE(pipeline::pipeMatTableFromText(sourceTable(), source, why)) << why.str();
  // Without this an empty table would pass, as the loop below would have nothing to check.
  ASSERT_FALSE(source.materials.empty());
  for (const pipeline::PipeMatEntry& m : source.materials)
    EXPECT_TRUE(m.label.Find(L"[N]") >= 0 || m.label.Find(L"[n]") >= 0) << wideToUtf8(m.name.str());
}

TEST(CatalogueSource, LinesOfNeitherFormOrRowsBeforeAMaterialAreRefused) {
  struct Case {
    const char* text;
    bool ok;
    size_t materials, rowsOfLast;
  };
  // The blank label of 空 still counts as a field, so that line has its six. The refused lines have
  // a row before any material, five fields, a number that is "x", and a row of two fields.
  const Case cases[] = {
      {"# only a comment\n\n", true, 0, 0},
      {"material | 管 | d | 1 | 2 | 3\n300 | 360 | 30\n400|480|40\n", true, 1, 2},
      {"material | 空 | | 1 | 2 | 3\nmaterial | 管 | d | 1 | 2 | 3\n", true, 2, 0},
      {"300 | 360 | 30\n", false, 0, 0},
      {"material | 管 | d | 1 | 2\n", false, 0, 0},
      {"material | 管 | d | 1 | 2 | x\n", false, 0, 0},
      {"material | 管 | d | 1 | 2 | 3\n300 | 360\n", false, 0, 0},
  };
  for (const Case& c : cases) {
    pipeline::PipeMatTable table;
    CString why;
    EXPECT_EQ(pipeline::pipeMatTableFromText(c.text, table, why), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_NE(why.Find(L"错误的行"), -1) << c.text;
      // A refused text leaves the table untouched, so there are no counts to compare.
      continue;
    }
    ASSERT_EQ(table.materials.size(), c.materials) << c.text;
    if (c.materials) EXPECT_EQ(table.materials.back().rows.size(), c.rowsOfLast) << c.text;
  }
}

}  // namespace
