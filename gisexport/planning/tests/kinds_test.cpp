// The kind table and the field sets against their published copy in tests/data/: every row with
// its id, name, caption, geometry, group and field set, every field with its name, caption, type
// and width, in order.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gisexport/planning/kinds/planning_kinds.h"
#include "host/base/codepage.h"

namespace {

using namespace gisexport;

// A tab at the very end adds no empty cell, so a row's last column must hold text for the count of
// cells to come out right.
std::vector<std::wstring> tabSeparated(const std::string& line) {
  std::vector<std::wstring> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(utf8ToWideLenient(cell));
  return cells;
}

// Kinds holds the ids named in a set's heading, and each row holds the cells name, caption, type
// and width of one field, in file order.
struct PublishedSet {
  std::vector<int> kinds;
  std::vector<std::vector<std::wstring>> rows;
};

// "[name] kinds..." then one "name caption type width" line per field.
std::map<std::wstring, PublishedSet> publishedSets() {
  std::map<std::wstring, PublishedSet> sets;
  std::ifstream in(PXA_SOURCE_DIR "/gisexport/planning/tests/data/field_sets.txt");
  // Points at the set being filled. Entries of a std::map do not move when others are added, so
  // the pointer stays valid; while it is null, lines before the first heading are ignored.
  PublishedSet* current = nullptr;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    if (line[0] == '[') {
      const std::size_t close = line.find(']');
      // For "[abc] 1 2" the bracket closes at index 4, so three characters from index 1 give
      // "abc", and the rest of the line gives the ids.
      std::wstring name = utf8ToWideLenient(line.substr(1, close - 1));
      // The names are looked up later exactly as the kind table spells them, so that table has to
      // use lower case.
      for (wchar_t& c : name) c = wchar_t(std::towlower(c));
      current = &sets[name];
      std::stringstream ids(line.substr(close + 1));
      for (int id; ids >> id;) current->kinds.push_back(id);
    } else if (current) {
      current->rows.push_back(tabSeparated(line));
    }
  }
  return sets;
}

TEST(PlanningKinds, EveryRowAndFieldIsAsPublished) {
  const auto sets = publishedSets();
  // Also catches a field set file that could not be opened, since publishedSets() then returns an
  // empty map.
  ASSERT_EQ(sets.size(), 22u);
  std::ifstream in(PXA_SOURCE_DIR "/gisexport/planning/tests/data/planning_kinds.txt");
  ASSERT_TRUE(in) << "tests/data/planning_kinds.txt";
  const auto kinds = PlanningKinds();
  ASSERT_EQ(kinds.size(), 61u);
  int row = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto cells = tabSeparated(line);
    ASSERT_EQ(cells.size(), 7u) << line;
    // Has to stop the test, not just report: a surplus line would index past the 61 kinds in the
    // next statement.
    ASSERT_LT(row, 61);
    const PlanningKind& kind = kinds[row];
    // The first cell is the row's position counted from 1, the second the kind's id, and the two
    // can differ.
    EXPECT_EQ(std::stoi(cells[0]), row + 1);
    EXPECT_EQ(kind.id, std::stoi(cells[1])) << line;
    EXPECT_EQ(kind.gisName, cells[2]) << line;
    EXPECT_EQ(kind.caption, cells[3]) << line;
    EXPECT_EQ(kind.geometry, std::stoi(cells[4])) << line;
    EXPECT_EQ(kind.group, std::stoi(cells[5])) << line;
    if (cells[6] == L"none") {
      EXPECT_TRUE(kind.fields.empty()) << line;
    } else {
      // A set name not in the file makes at() throw, which ends the test as a failure.
      const PublishedSet& set = sets.at(cells[6]);
      EXPECT_NE(std::find(set.kinds.begin(), set.kinds.end(), kind.id), set.kinds.end())
          << "the set lists its kinds: " << line;
      // The sizes must agree before the loop, which uses one index for both lists.
      ASSERT_EQ(kind.fields.size(), set.rows.size()) << line;
      for (std::size_t f = 0; f < set.rows.size(); ++f) {
        const PlanningField& field = kind.fields[f];
        const auto& published = set.rows[f];
        EXPECT_EQ(field.name, published[0]) << line << " field " << f;
        EXPECT_EQ(field.caption, published[1]) << line << " field " << f;
        EXPECT_EQ(field.type, std::stoi(published[2])) << line << " field " << f;
        EXPECT_EQ(field.width, std::stoi(published[3])) << line << " field " << f;
      }
    }
    ++row;
  }
  EXPECT_EQ(row, 61);
}

TEST(PlanningKinds, TheListOrderIsNotTheIdOrder) {
  const auto kinds = PlanningKinds();
  // The seventh row holds id 56, so an id must never be used as an index into the table;
  // FindPlanningKind() looks a kind up by its id.
  EXPECT_EQ(kinds[6].id, 56);
  EXPECT_STREQ(kinds[6].gisName, L"RAILWY");
  EXPECT_EQ(kinds[19].id, 54);
  EXPECT_EQ(kinds[20].id, 55);
  EXPECT_EQ(kinds[60].id, 61);
  EXPECT_STREQ(kinds[60].gisName, L"TIFFDX");
  EXPECT_EQ(kinds[60].geometry, kArea);
  EXPECT_EQ(kinds[60].group, 10);
}

TEST(PlanningKinds, FieldSetsByKindId) {
  std::span<const PlanningField> fields, other;
  // Kind 61 exists but has no fields, and 0, 62 and -1 are no kinds at all; both cases give false.
  for (int none : {0, 61, 62, -1}) EXPECT_FALSE(GetKindFields(none, fields)) << none;
  ASSERT_TRUE(GetKindFields(60, fields));
  ASSERT_TRUE(GetKindFields(25, other));
  // Comparing the addresses proves that both kinds use the same stored set, where equal contents
  // could also be two copies.
  EXPECT_EQ(fields.data(), other.data()) << "60 takes the general block and area set";
  EXPECT_EQ(fields.size(), 11u);
  for (auto [a, b] : {std::pair{1, 18}, {1, 22}, {3, 8}, {3, 58}, {45, 59}}) {
    ASSERT_TRUE(GetKindFields(a, fields));
    ASSERT_TRUE(GetKindFields(b, other));
    EXPECT_EQ(fields.data(), other.data()) << a << " and " << b << " share one set";
  }
  EXPECT_EQ(FindPlanningKind(62), nullptr);
  EXPECT_STREQ(FindPlanningKind(24)->gisName, L"DKLINE");
}

}  // namespace
