// The pipe-material caches: what a catalogue gives, when it is read and what a damaged one
// leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plandb/helpers/pipe_materials/tests/catalogue_fixture.h"
#include "property/sets/pipe_materials.h"

namespace {

using pipemattest::CatalogueBytes;
using property::GetPipeMaterials;
using property::PipeMaterialLists;
using property::PipeRowSpan;

// Tests the pipe-material lists read from a catalogue file into caches that outlive a single call.
// A test writes catalogue bytes into its folder, asks for the lists through read() and compares
// them. Because the caches are shared by the whole process, they are freed before and after each
// test; otherwise one test's materials would be served to the next.
class PipeMaterialsTest : public ::testing::Test {
 protected:
  pipemattest::CatalogueFolder folder;
  void SetUp() override { property::FreePipeMaterials(); }
  void TearDown() override { property::FreePipeMaterials(); }

  // Every request must return 0, even for a missing or damaged catalogue, so failure shows only as
  // empty lists. The names, dimension texts, coefficients and spans run in parallel, one entry per
  // material. A span is a first row and a row count in the shared row list: with three rows, {2,
  // 1} ends exactly at 3, which is why the bound is inclusive.
  static PipeMaterialLists read() {
    PipeMaterialLists lists;
    EXPECT_EQ(GetPipeMaterials(lists), 0);
    EXPECT_EQ(lists.dimensionTexts.size(), lists.names.size());
    EXPECT_EQ(lists.coefficients.size(), lists.names.size());
    EXPECT_EQ(lists.spans.size(), lists.names.size());
    for (const PipeRowSpan& span : lists.spans)
      EXPECT_LE(span.first + span.second, lists.rows.length());
    return lists;
  }
  static std::vector<std::wstring> names(const PipeMaterialLists& lists) {
    std::vector<std::wstring> out;
    for (const CString& name : lists.names) out.emplace_back(name.GetString());
    return out;
  }
  // Takes the first number of every row across all materials, in the order of the shared row list.
  static std::vector<double> nominals(const PipeMaterialLists& lists) {
    std::vector<double> out;
    for (int i = 0; i < lists.rows.length(); ++i) out.push_back(lists.rows[i].x);
    return out;
  }
};

TEST_F(PipeMaterialsTest, CataloguesReadIntoTheFiveCaches) {
  const std::wstring longName(300, L'管');
  struct Case {
    const char* what;
    CatalogueBytes bytes;
    std::vector<std::wstring> names;
    std::vector<double> nominals;
    std::vector<PipeRowSpan> spans;
  };
  // Spans follow from the row counts: A has two rows and gets {0, 2}, so B starts at 2 with {2,
  // 1}. A material without rows gets a count of 0 and does not move the start of the next. The
  // damaged catalogues expect nothing at all, not the part that could be read.
  const std::vector<Case> cases{
      {"two materials with rows",
       CatalogueBytes().int32(2)
           .material(L"A", L"DN", 130, 0.25, 0.013, {{300, 320, 10}, {400, 424, 12}})
           .material(L"B", L"d", 120, 0.3, 0.014, {{500, 530, 15}}),
       {L"A", L"B"}, {300, 400, 500}, {{0, 2}, {2, 1}}},
      {"a first material without rows",
       CatalogueBytes().int32(2)
           .material(L"空", L"", 100, 0.1, 0.012, {})
           .material(L"球墨铸铁管", L"DN", 130, 0.3, 0.013, {{100, 118, 6}, {150, 170, 7}}),
       {L"空", L"球墨铸铁管"}, {100, 150}, {{0, 0}, {0, 2}}},
      {"8-bit names read as the UTF-16 ones",
       CatalogueBytes().int32(2)
           .material(L"钢管", L"DN", 120, 0.1, 0.012, {}, false)
           .material(L"钢管", L"DN", 120, 0.1, 0.012, {}, true),
       {L"钢管", L"钢管"}, {}, {{0, 0}, {0, 0}}},
      {"a name of 300 characters",
       CatalogueBytes().int32(1).material(longName, L"DN", 120, 0.1, 0.012, {}, false),
       {longName}, {}, {{0, 0}}},
      {"a count of 0", CatalogueBytes().int32(0), {}, {}, {}},
      {"cut inside a row",
       [] {
         CatalogueBytes b;
         b.int32(1).material(L"A", L"DN", 130, 0.25, 0.013, {{300, 320, 10}});
         // Dropping the last 5 bytes leaves the only row incomplete; the name before it is whole,
         // yet it must not appear in the result.
         b.bytes.resize(b.bytes.size() - 5);
         return b;
       }(),
       {}, {}, {}},
      {"announcing 2^31 materials",
       CatalogueBytes().int32(std::int32_t(0x80000000u)).material(L"A", L"", 1, 2, 3, {}),
       {}, {}, {}},
  };
  for (const Case& c : cases) {
    // Needed for each case, since a cache filled by the case before would be returned instead of
    // the new file.
    property::FreePipeMaterials();
    folder.write(c.bytes);
    const PipeMaterialLists lists = read();
    EXPECT_EQ(names(lists), c.names) << c.what;
    EXPECT_EQ(nominals(lists), c.nominals) << c.what;
    EXPECT_EQ(lists.spans, c.spans) << c.what;
  }
}

TEST_F(PipeMaterialsTest, CoefficientsAndDimensionTextsComeInFileOrder) {
  folder.write(CatalogueBytes().int32(2)
                   .material(L"A", L"DN", 130, 0.25, 0.013, {{300, 320, 10}})
                   .material(L"B", L"d", 120, 0.3, 0.014, {}));
  const PipeMaterialLists lists = read();
  ASSERT_EQ(lists.names.size(), 2u);
  EXPECT_EQ(lists.dimensionTexts[0], L"DN");
  EXPECT_EQ(lists.dimensionTexts[1], L"d");
  // The three numbers after the dimension text become x, y and z of one point in file order, and a
  // row is stored the same way.
  EXPECT_EQ(lists.coefficients[0], AcGePoint3d(130, 0.25, 0.013));
  EXPECT_EQ(lists.coefficients[1], AcGePoint3d(120, 0.3, 0.014));
  EXPECT_EQ(lists.rows[0], AcGePoint3d(300, 320, 10));
}

// Once the lists hold a material, neither a replaced nor a deleted file changes them; only
// FreePipeMaterials makes the next request read again.
TEST_F(PipeMaterialsTest, AFilledCacheIsNeverReadAgain) {
  folder.write(CatalogueBytes().int32(1).material(L"A", L"DN", 130, 0.25, 0.013, {}));
  EXPECT_EQ(names(read()), std::vector<std::wstring>{L"A"});
  folder.write(CatalogueBytes().int32(1).material(L"B", L"DN", 130, 0.25, 0.013, {}));
  EXPECT_EQ(names(read()), std::vector<std::wstring>{L"A"});
  ASSERT_TRUE(removeFile(folder.path()));
  EXPECT_EQ(names(read()), std::vector<std::wstring>{L"A"});
}

// An empty result is not remembered, whether it came from a missing file, a valid count of 0 or a
// damaged catalogue, so a good file is picked up without freeing the caches first.
TEST_F(PipeMaterialsTest, AnEmptyCacheReadsAgainAtTheNextRequest) {
  EXPECT_TRUE(read().names.empty());  // no file yet
  folder.write(CatalogueBytes().int32(0));
  EXPECT_TRUE(read().names.empty());
  CatalogueBytes cut;
  // The count announces three materials but only one follows, so the complete A is discarded too.
  cut.int32(3).material(L"A", L"DN", 130, 0.25, 0.013, {});
  folder.write(cut);
  EXPECT_TRUE(read().names.empty());
  folder.write(CatalogueBytes().int32(1).material(L"C", L"DN", 130, 0.25, 0.013, {}));
  EXPECT_EQ(names(read()), std::vector<std::wstring>{L"C"});
}

}  // namespace
