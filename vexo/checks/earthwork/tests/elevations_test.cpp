// Grid elevations: texts read into nodes, the walk and the picking, the csv exchange.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/db/line.h"
#include "plandb/helpers/entity_creation.h"
#include "vexo/checks/earthwork/earthwork_commands.h"
#include "vexo/checks/earthwork/earthwork_memory.h"
#include "vexo/checks/earthwork/elevation_csv.h"
#include "vexo/checks/earthwork/elevation_csv_reader.h"
#include "vexo/checks/earthwork/elevations.h"
#include "vexo/checks/earthwork/grid_layout.h"
#include "vexo/checks/earthwork/tests/earthwork_fixture.h"

namespace {

using earthworktest::Earthwork;
using vexo::TfNode;

// What one slot of a node holds: its value and whether it was set.
struct Slot {
  double value;
  int set;
};

TEST(ParseElevation, EverySuffixInEveryOrder) {
  struct Case {
    std::vector<const wchar_t*> texts;
    int answer;  // of the last text
    Slot slots[4];  // above-right, above-left, below-left, below-right
  };
  for (const Case& c : std::initializer_list<Case>{
           {{L"34.50"}, 1, {{34.5, 1}, {34.5, 0}, {34.5, 0}, {34.5, 0}}},
           {{L"34."}, 1, {{34, 1}, {34, 0}, {34, 0}, {34, 0}}},
           {{L"34.50", L"34.20L", L"33.00B"}, 1, {{34.5, 1}, {34.2, 1}, {34.2, 1}, {33, 1}}},
           {{L"33.00B", L"34.20L", L"34.50"}, 1, {{34.5, 1}, {34.2, 1}, {33, 1}, {33, 1}}},
           {{L"34.20l", L"33.00b"}, 1, {{0, 0}, {34.2, 1}, {34.2, 1}, {33, 1}}},
           {{L"34.50D"}, 1, {{0, 0}, {0, 0}, {34.5, 1}, {0, 0}}},
           {{L"31d", L"34.20L"}, 1, {{0, 0}, {34.2, 1}, {31, 1}, {0, 0}}},
           {{L"L"}, 1, {{0, 0}, {0, 1}, {0, 1}, {0, 0}}},        // a lone letter sets 0
           {{L"34.5m"}, 0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},    // a unit suffix
           {{L"abc"}, 0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
           {{L""}, 0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
           {{L"abc7"}, 1, {{0, 1}, {0, 0}, {0, 0}, {0, 0}}},     // no number at its start
       }) {
    TfNode nodes[2] = {};
    int answer = -1;
    std::string what;
    for (const wchar_t* text : c.texts) {
      answer = vexo::TfParseElevation(text, nodes, 1, 1);
      what += wideToUtf8(text) + " ";
    }
    EXPECT_EQ(answer, c.answer) << what;
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_DOUBLE_EQ(nodes[1].value[1][slot], c.slots[slot].value) << what << slot;
      EXPECT_EQ(nodes[1].isSet[1][slot], c.slots[slot].set) << what << slot;
      EXPECT_EQ(nodes[1].isSet[0][slot], 0) << what << "the other kind";
      EXPECT_EQ(nodes[0].isSet[1][slot], 0) << what << "another node";
    }
  }
}

TEST(NodeOfPoint, NearestNodeHalfwayToTheLowerRightAndJustOutsideToTheEdge) {
  const vexo::TfGridInfo grid{{100, 200, 0}, 20, 4, 3};
  struct Case {
    double x, y;
    bool inside;
    int column, row;
  };
  for (const Case& c : std::initializer_list<Case>{
           {100, 200, true, 0, 0},
           {129.9, 189.9, true, 1, 1},
           {110, 190, true, 1, 1},    // halfway: the lower-right node
           {95, 205, true, 0, 0},     // just outside: cut towards zero onto the edge node
           {81, 200, true, 0, 0},
           {71, 200, true, 0, 0},     // still above -1 before the cut
           {70, 200, false, 0, 0},
           {169.9, 200, true, 3, 0},  // the last column of nodes
           {170, 200, false, 0, 0},   // the right edge nodes have no entry
           {100, 150, false, 0, 0},
       }) {
    int column = -1, row = -1;
    EXPECT_EQ(vexo::TfNodeOfPoint(grid, c.x, c.y, column, row), c.inside) << c.x << "," << c.y;
    if (!c.inside) continue;
    EXPECT_EQ(column, c.column) << c.x << "," << c.y;
    EXPECT_EQ(row, c.row) << c.x << "," << c.y;
  }
}

class Elevations : public Earthwork {
 protected:
  // A grid of 4 x 3 squares of 20 with its upper-left corner at (0, 60).
  void SetUp() override {
    Earthwork::SetUp();
    ASSERT_EQ(vexo::TfSaveGrid(AcGePoint3d(0, 60, 0), 20, 4, 3), 1);
    vexo::TfDrawGridLines({{0, 60, 0}, 20, 4, 3}, vexo::TfLayer(vexo::EarthworkLayer::kGrid));
  }
  // The nodes of the kind as the drawing holds them.
  vexo::TfNodeArray collected(int kind) {
    vexo::TfGridInfo grid;
    vexo::TfNodeArray nodes;
    EXPECT_TRUE(vexo::TfLoadGridAndNodes(grid, nodes));
    vexo::TfCollectElevations(vexo::TfElevationLayer(kind), grid, &nodes[0], kind);
    return nodes;
  }
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("elevations_" + std::to_string(::getpid()));
  void TearDown() override {
    std::filesystem::remove_all(folder);
    Earthwork::TearDown();
  }
  std::wstring file(const char* name) {
    std::filesystem::create_directories(folder);
    return utf8ToWideLenient((folder / name).string());
  }
};

TEST_F(Elevations, ATextMadeForANodeIsReadBackIntoItForBothKinds) {
  for (int kind : {0, 1})
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 3; ++r) {
        CString text;
        text.Format(L"%d.%d%d", kind + 1, c, r);
        ASSERT_EQ(vexo::TfMakeElevationText(text, c * 20.0, 60 - r * 20.0, 20, kind), 1);
      }
  const auto current = texts(vexo::TfElevationLayer(0));
  ASSERT_EQ(current.size(), 12u);
  EXPECT_NEAR(current[0].x, 4.2, 1e-12);   // right of the node by 0.21 spacing
  EXPECT_NEAR(current[0].y, 57, 1e-12);    // below it by 0.15
  EXPECT_NEAR(current[0].height, 1.8, 1e-12);
  EXPECT_NEAR(texts(vexo::TfElevationLayer(1))[0].y, 61, 1e-12);  // design above by 0.05
  for (int kind : {0, 1}) {
    const vexo::TfNodeArray nodes = collected(kind);
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 3; ++r) {
        const TfNode& node = nodes[r * 4 + c];
        EXPECT_EQ(node.isSet[kind][0], 1) << kind << c << r;
        EXPECT_NEAR(node.value[kind][0], kind + 1 + c / 10.0 + r / 100.0, 1e-12) << kind << c << r;
        EXPECT_EQ(node.isSet[1 - kind][0], 0);
      }
  }
}

TEST_F(Elevations, TheWalkAsksEveryNodeAndReplacesAFoundTextRatherThanDoublingIt) {
  vexo::TfMakeElevationText(L"7.00", 40, 60, 20, 0);  // node (2, 0) has a text already
  // From node (1, 0): a value; at node (2, 0) its text's value is offered and replaced; at node
  // (3, 0) O switches to picking and the text of node (1, 0) is picked; on the next row V
  // switches back, N skips node (1, 1) and X ends at node (2, 1).
  ASSERT_TRUE(run(L"tfxzbg", {L"20,60", L"12.5", L"8", L"O", L"24.2,57.5", L"V", L"N", L"X"}));
  for (const wchar_t* prompt : {L"\n点取网格交点:",
                                L"\n输入标高值或[退出(X)/跳过(N)/选择文字(O)]<0.00>:",
                                L"\n输入标高值或[退出(X)/跳过(N)/选择文字(O)]<7.00>:",
                                L"\n选择文字或[退出(X)/跳过(N)/标高值(V)]:",
                                L"\n输入标高值或[退出(X)/跳过(N)/选择文字(O)]<12.50>:"})
    EXPECT_TRUE(printed(prompt)) << wideToUtf8(prompt);
  const auto made = texts(vexo::TfElevationLayer(0));
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(made[0].string, L"8.00");  // replaced where it stood
  EXPECT_NEAR(made[0].x, 44.2, 1e-9);
  EXPECT_EQ(made[1].string, L"12.50");
  EXPECT_NEAR(made[1].x, 24.2, 1e-9);
  EXPECT_EQ(made[2].string, L"12.50");  // picked from node (1, 0)
  EXPECT_NEAR(made[2].x, 64.2, 1e-9);
  EXPECT_NEAR(made[2].y, 57, 1e-9);
  EXPECT_EQ(vexo::earthworkMemory().entryMode, 0);
  EXPECT_TRUE(pxaTemporaryVectors().empty());  // the last mark was taken away
}

TEST_F(Elevations, TheWalkEndsAfterTheLastNodeAndOnACancelOrAPickThatIsNoText) {
  // Rows run from the picked node to the last column, then from column 1: nine nodes here.
  ASSERT_TRUE(run(L"tfsjbg", {L"20,60", L"1", L"", L"", L"2", L"", L"", L"3", L"", L""}));
  const auto design = texts(vexo::TfElevationLayer(1));
  ASSERT_EQ(design.size(), 9u);
  EXPECT_EQ(design[8].string, L"3.00");
  EXPECT_NEAR(design[8].x, 64.2, 1e-9);
  EXPECT_NEAR(design[8].y, 21, 1e-9);
  EXPECT_NEAR(design[3].x, 24.2, 1e-9);  // the second row starts at column 1
  run(L"tfsjbg", {L"20,60", L"*cancel*"});
  EXPECT_EQ(texts(vexo::TfElevationLayer(1)).size(), 9u);
  M_MakeLine(L"0", AcGePoint3d(-50, -50, 0), AcGePoint3d(-40, -50, 0));
  run(L"tfsjbg", {L"20,60", L"O", L"-45,-50"});  // a line picked: the walk ends
  EXPECT_EQ(texts(vexo::TfElevationLayer(1)).size(), 9u);
  EXPECT_TRUE(pxaTemporaryVectors().empty());
  run(L"tfsjbg", {L"30,50"});  // no intersection there: nothing is asked
  EXPECT_FALSE(printed(L"\n选择文字或[退出(X)/跳过(N)/标高值(V)]:\n选择文字"));
}

TEST_F(Elevations, PickingAddsATextAtEveryPickOnTheGridOrOff) {
  ASSERT_TRUE(run(L"tfxzbgs", {L"20,40", L"3", L"20,40", L"", L"500,500", L"", L"500,500", L"O",
                               L"0,0", L"24.2,37.5", L"0,0", L"V", L"-7,-7", L"1.5", L""}));
  EXPECT_TRUE(printed(L"\n输入标高值或[选择文字(O)]<3.00>:"));
  EXPECT_TRUE(printed(L"\n选择文字或[标高值(V)]:"));
  const auto made = texts(vexo::TfElevationLayer(0));
  ASSERT_EQ(made.size(), 5u);
  EXPECT_EQ(made[0].string, L"3.00");
  EXPECT_EQ(made[1].string, L"3.00");  // the same node again: a second text
  EXPECT_EQ(made[1].x, made[0].x);
  EXPECT_EQ(made[2].string, L"3.00");  // Enter at the far point kept the value
  EXPECT_NEAR(made[2].x, 504.2, 1e-9);
  EXPECT_EQ(made[3].string, L"3.00");  // picked from the first text
  EXPECT_NEAR(made[3].x, 4.2, 1e-9);
  EXPECT_EQ(made[4].string, L"1.50");
  EXPECT_NEAR(made[4].y, -10, 1e-9);
}

// A grid of 3 columns and 2 rows read from each file: every node's field, or the first line
// that does not give its nodes.
TEST(ElevationCsv, AFileGivesEveryNodeOrIsRefusedAtItsLine) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> fields;  // when read
    const char* why;                  // when refused
  };
  const std::vector<std::string> exported = {"12.30", "", "12.75", "", "13.10", ""};
  for (const Case& c : std::initializer_list<Case>{
           {"as exported", "12.30,,12.75,\r\n,13.10,,\r\n", exported, nullptr},
           {"last fields and line feed left out", "12.30,,12.75\r\n,13.10,", exported, nullptr},
           {"blanks, suffixes, signs and a blank line after",
            " 12.5 ,13.1L,9\n1e1,-0.5B,+3.\n\n",
            {"12.5", "13.1L", "9", "1e1", "-0.5B", "+3."},
            nullptr},
           {"empty", "", {}, "第 1 行: 文件在第 0 行后结束, 方格网有 2 行"},
           {"cut after a line",
            "12.30,,12.75,\r\n",
            {},
            "第 2 行: 文件在第 1 行后结束, 方格网有 2 行"},
           {"cut within a line",
            "12.30,,12.75,\r\n,13.",
            {},
            "第 2 行: 有 2 个字段, 而方格网有 3 列"},
           {"a field too many", "1,2,3,4\r\n,,\r\n", {}, "第 1 行: 有 4 个字段, 而方格网有 3 列"},
           {"a word", "1,2,3\r\nabc,,\r\n", {}, "第 2 行: 第 1 个字段 \"abc\" 不是标高"},
           {"not a number", "1,nan,3\r\n,,\r\n", {}, "第 1 行: 第 2 个字段 \"nan\" 不是标高"},
           {"infinite", "1,2,inf\r\n,,\r\n", {}, "第 1 行: 第 3 个字段 \"inf\" 不是标高"},
           {"beyond a double",
            "1e999,2,3\r\n,,\r\n",
            {},
            "第 1 行: 第 1 个字段 \"1e999\" 不是标高"},
           {"a number with a unit",
            "1,2,3\r\n,12.3m,\r\n",
            {},
            "第 2 行: 第 2 个字段 \"12.3m\" 不是标高"},
           {"a row too many", "1,2,3\r\n4,5,6\r\n7,8,9\r\n", {}, "第 3 行: 方格网只有 2 行"},
           {"a field too long", std::string(251, '9') + ",,\r\n,,\r\n", {}, "超过 250 个字符"},
       }) {
    const vexo::TfCsvGrid read = vexo::TfReadElevationCsv(c.bytes, 3, 2);
    if (!c.why) {
      EXPECT_FALSE(read.refused()) << c.what << ": " << read.why;
      EXPECT_EQ(read.fields, c.fields) << c.what;
      continue;
    }
    EXPECT_NE(read.why.find(c.why), std::string::npos) << c.what << ": " << read.why;
    EXPECT_TRUE(read.fields.empty()) << c.what;
  }
}

std::string fileBytes(const std::wstring& path) {
  std::ifstream in(wideToUtf8(path), std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST_F(Elevations, ExportWritesThePlainValuesAndImportSkipsZerosAndKeepsTheFieldsAsTyped) {
  vexo::TfMakeElevationText(L"12.3", 0, 60, 20, 0);
  vexo::TfMakeElevationText(L"12.75", 40, 60, 20, 0);
  vexo::TfMakeElevationText(L"11.00L", 40, 60, 20, 0);  // a corner value is not written
  vexo::TfMakeElevationText(L"0.00", 20, 40, 20, 0);
  const std::wstring path = file("现状.csv");
  ASSERT_TRUE(run(L"tfoutxz", {path}));
  EXPECT_TRUE(printed(L"\n已成功生成\"" + path + L"\"文件。"));
  EXPECT_EQ(fileBytes(path), "12.30,,12.75,,\r\n,0.00,,,\r\n,,,,\r\n");
  const std::wstring empty = file("设计.csv");
  ASSERT_TRUE(run(L"tfoutsj", {empty}));
  EXPECT_EQ(fileBytes(empty), ",,,,\r\n,,,,\r\n,,,,\r\n");

  ASSERT_TRUE(run(L"tfinsj", {path}));
  const auto imported = texts(vexo::TfElevationLayer(1));
  ASSERT_EQ(imported.size(), 2u);  // 0.00 is skipped
  EXPECT_EQ(imported[0].string, L"12.30");
  EXPECT_NEAR(imported[0].x, 4.2, 1e-9);
  EXPECT_NEAR(imported[0].y, 61, 1e-9);
  EXPECT_EQ(imported[1].string, L"12.75");
  EXPECT_NEAR(imported[1].x, 44.2, 1e-9);
  ASSERT_TRUE(run(L"tfinsj", {path}));
  EXPECT_EQ(texts(vexo::TfElevationLayer(1)).size(), 4u);  // a second import doubles them
}

TEST_F(Elevations, ImportTakesTheFieldsAsTypedAndAFileThatMissesANodeChangesNothing) {
  const std::wstring typed = file("typed.csv");
  std::ofstream(wideToUtf8(typed), std::ios::binary)
      << "12.5,13.10,,\r\n,,,9\r\n ,7 ,,\r\n";  // the second line without its last comma
  ASSERT_TRUE(run(L"tfinxz", {typed}));
  const auto made = texts(vexo::TfElevationLayer(0));
  ASSERT_EQ(made.size(), 4u);
  EXPECT_EQ(made[0].string, L"12.5");
  EXPECT_EQ(made[1].string, L"13.10");
  EXPECT_EQ(made[2].string, L"9");
  EXPECT_NEAR(made[2].x, 3 * 20 + 4.2, 1e-9);
  EXPECT_NEAR(made[2].y, 60 - 20 - 3, 1e-9);
  EXPECT_EQ(made[3].string, L"7");

  // Half a file: its first rows are not applied either, and the command fails with the line.
  const std::wstring half = file("half.csv");
  std::ofstream(wideToUtf8(half), std::ios::binary) << "1,2,3,4\r\n5,6,7,8\r\n";
  out.clear();
  EXPECT_FALSE(run(L"tfinsj", {half}));
  EXPECT_TRUE(printed(half + L": 第 3 行: 文件在第 2 行后结束, 方格网有 3 行; 没有读入任何标高"));
  EXPECT_TRUE(texts(vexo::TfElevationLayer(1)).empty());
  run(L"tfinxz", {file("missing.csv")});
  EXPECT_EQ(texts(vexo::TfElevationLayer(0)).size(), 4u);
}

TEST_F(Elevations, WithoutAGridTheExportLeavesAnEmptyFileAndNoSuccess) {
  TestDrawing fresh;
  vexo::TfLoadLayers();
  const std::wstring path = file("none.csv");
  run(L"tfoutxz", {path});
  EXPECT_TRUE(printed(vexo::kGridError));
  EXPECT_FALSE(printed(L"已成功生成"));
  EXPECT_TRUE(std::filesystem::exists(wideToUtf8(path)));
  EXPECT_EQ(fileBytes(path), "");
  acdbHostApplicationServices()->setWorkingDatabase(&drawing.db);
}

}  // namespace
