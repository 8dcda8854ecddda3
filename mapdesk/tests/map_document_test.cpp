/*
 * Saves a map with many settings to a document, opens it in a second view and compares the two.
 * The fixture sets up layers, symbols, labels, scales and extent, and each test then saves or
 * opens through the view, its commands or the frame. Failures are read from the status text, so
 * those tests keep a CMainFrame alive while they call the view. A failed open must leave the map
 * as it was, and a failed save must leave the earlier file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "host/win/registry.h"
#include "mapdesk/frame/frame_resources.h"
#include "mapdesk/frame/frame_settings.h"
#include "mapdesk/frame/main_frame.h"
#include "mapdesk/map/map_document.h"
#include "mapdesk/view/mapdesk_view.h"
#include "mapdesk_fixture.h"

using namespace mapdesk_test;

// A map of a shapefile of parcels, one of roads and an image, saved in a document.
class MapDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of Chinese characters and a blank, as planners name theirs.
    folder_ = freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name()) /
              "规划 成果";
    std::filesystem::create_directories(folder_);
    writeShapefile(folder_, "Parcels", Shape::kPolygon);
    writeShapefile(folder_, "Roads", Shape::kLine);
    writeImage(folder_ / "photo.png");
    view_.m_map.setWindowSize(600, 400);
    view_.AddDataFiles({ctext(folder_ / "Parcels.shp"), ctext(folder_ / "Roads.shp")});
    view_.AddDataFiles({ctext(folder_ / "photo.png")});
    // Layers are addressed by index from here on: the roads are 1 and the image is 2. Adding the
    // files in another order could put these settings on the wrong layer.
    MapLayer& roads = *view_.m_map.layers()[1];
    roads.minScale = 50000;
    roads.maxScale = 100;
    roads.scaleSymbols = true;
    roads.symbol.lineColor = 0x123456;
    roads.renderer = MapUniqueValueRenderer{
        {L"NAME"}, {L"-"}, L",", {{L"a", L"NAME", {0xFF0000, 2, kLineDash}, {}}}};
    roads.labelsOn = true;
    MapLabelClass label;
    label.name = L"0_3.500_1";
    // The clause has its quote doubled, while the condition below holds the plain O'Neil. Both
    // forms must come back unchanged, as must the trailing zeros of 3.500.
    label.whereClause = L"YS=0 and GD=3.500 and YS='O''Neil'";
    label.conditions = {{L"YS", L"0", true}, {L"FG", L"O'Neil", false}};
    label.expression = L"[NAME]";
    label.font = L"黑体";
    label.color = 0x0000FF;
    // 12.25 is exact in binary, so the reopened size can be compared with plain equality.
    label.size = 12.25;
    label.rotationField = L"JD";
    roads.labels.push_back(label);
    view_.m_map.referenceScale = 1000;
    view_.m_map.layers()[2]->setVisible(false);
    view_.m_map.backColor = 0xFFEEDD;
    // The extent is 60 by 40 units, the same 3 to 2 shape as the 600 by 400 window, so it fits
    // without being widened on either side.
    view_.m_map.setExtent({499990, 2999990, 500050, 3000030});
  }
  CString pathOf(const char* name) const { return ctext(folder_ / name); }

  std::filesystem::path folder_;
  CMapdeskView view_;
};

namespace {

std::string describe(const MapLayer& layer) {
  // Puts the plain settings on one line, so that one comparison covers them and a failure prints
  // them all. Shapes, labels and children enter only as counts, so their content needs checks of
  // its own.
  std::string text = std::to_string(int(layer.kind())) + " " + std::to_string(layer.visible()) +
                     " " + std::to_string(layer.minScale) + " " + std::to_string(layer.maxScale) +
                     " " + std::to_string(layer.scaleSymbols) + " " +
                     std::to_string(layer.symbol.lineColor) + " " +
                     std::to_string(layer.symbol.fillColor) + " " +
                     std::to_string(layer.shapes().primitives.size()) + " " +
                     std::to_string(layer.labels.size()) + " " +
                     std::to_string(layer.children().size());
  return text;
}

}  // namespace

TEST_F(MapDocumentTest, SavedThenOpenedGivesTheSameMap) {
  ASSERT_TRUE(view_.SaveMapDocument(pathOf("规划 成果.mxd")));
  CMapdeskView reopened;
  // The same window size as that of the saved map, so that extent and scale can be compared.
  reopened.m_map.setWindowSize(600, 400);
  ASSERT_TRUE(reopened.OpenMapDocument(pathOf("规划 成果.mxd")));
  // The loop indexes both lists by the first one's size, so a difference in length has to end the
  // test here.
  ASSERT_EQ(reopened.m_map.layers().size(), view_.m_map.layers().size());
  for (std::size_t i = 0; i < view_.m_map.layers().size(); ++i) {
    const MapLayer& before = *view_.m_map.layers()[i];
    const MapLayer& after = *reopened.m_map.layers()[i];
    EXPECT_EQ(after.name(), before.name()) << i;
    EXPECT_EQ(describe(after), describe(before)) << i;
  }
  const MapLayer& roads = *reopened.m_map.layers()[1];
  ASSERT_TRUE(roads.renderer);
  EXPECT_EQ(roads.renderer->fields, std::vector<CString>{L"NAME"});
  EXPECT_EQ(roads.renderer->fieldDefaults, std::vector<CString>{L"-"});
  ASSERT_EQ(roads.renderer->classes.size(), 1u);
  EXPECT_EQ(roads.renderer->classes[0].line.style, kLineDash);
  EXPECT_EQ(roads.renderer->classes[0].line.color, 0xFF0000u);
  EXPECT_TRUE(roads.labelsOn);
  // Using at() throws if no label came back, where an index would read past the end.
  const MapLabelClass& label = roads.labels.at(0);
  EXPECT_EQ(label.font, L"黑体");
  EXPECT_EQ(label.whereClause, L"YS=0 and GD=3.500 and YS='O''Neil'");
  ASSERT_EQ(label.conditions.size(), 2u);
  EXPECT_EQ(label.conditions[1].value, L"O'Neil");
  EXPECT_FALSE(label.conditions[1].numeric);
  EXPECT_EQ(label.size, 12.25);
  EXPECT_EQ(label.rotationField, L"JD");
  EXPECT_EQ(reopened.m_map.referenceScale, 1000);
  EXPECT_EQ(reopened.m_map.backColor, 0xFFEEDDu);
  const MapExtent before = view_.m_map.extent(), after = reopened.m_map.extent();
  // Extent and scale are compared with a small tolerance, which allows for rounding in
  // floating-point arithmetic.
  EXPECT_NEAR(after.xmin, before.xmin, 1e-6);
  EXPECT_NEAR(after.ymax, before.ymax, 1e-6);
  EXPECT_NEAR(reopened.m_map.mapScale(), view_.m_map.mapScale(), 1e-6);
}

TEST_F(MapDocumentTest, AFileThatIsNoMapDocumentChangesNothing) {
  std::ofstream(folder_ / "notes.mxd") << "not a map\n";
  CMainFrame frame(view_);
  // Three ways to fail: plain text under the right extension, a file that does not exist, and a
  // real file of another kind.
  for (const char* name : {"notes.mxd", "missing.mxd", "photo.png"}) {
    EXPECT_FALSE(view_.OpenMapDocument(pathOf(name))) << name;
    EXPECT_EQ(frame.statusText(0), L"打开指定文件错误!");
    EXPECT_EQ(view_.m_map.layers().size(), 3u);
  }
}

TEST_F(MapDocumentTest, AFailedSaveSaysSoAndKeepsTheOldFile) {
  CMainFrame frame(view_);
  ASSERT_TRUE(view_.SaveMapDocument(pathOf("plan.mxd")));
  EXPECT_EQ(frame.statusText(0), L"已保存!");
  const auto oldSize = std::filesystem::file_size(folder_ / "plan.mxd");
  // A folder stands where the temporary file would be written.
  std::filesystem::create_directory(folder_ / "plan.mxd.saving");
  // With something inside, the folder cannot be cleared away by a plain remove, so the temporary
  // file's path stays blocked.
  std::filesystem::create_directory(folder_ / "plan.mxd.saving" / "inside");
  // The map now differs from the saved one, so a save that got through would write other content
  // over the old file.
  view_.m_map.layers().pop_back();
  EXPECT_FALSE(view_.SaveMapDocument(pathOf("plan.mxd")));
  EXPECT_EQ(frame.statusText(0), L"保存失败!");
  EXPECT_EQ(std::filesystem::file_size(folder_ / "plan.mxd"), oldSize);
  EXPECT_FALSE(view_.SaveMapDocument(pathOf("no-such-folder/plan.mxd")));
}

TEST_F(MapDocumentTest, TheCommandsAskForTheFiles) {
  {
    // The path is quoted inside the answer, as the folder's name holds a blank. The block ends
    // this set of answers before the next one is scripted.
    AnsweredDialogs answers{(L"file \"" + pathOf("asked.mxd") + L"\"").GetString()};
    view_.OnCommand(ID_SAVE_MAP_DOCUMENT);
    EXPECT_TRUE(transcriptHolds(answers.transcript(), L"choose-file save"));
    EXPECT_TRUE(transcriptHolds(answers.transcript(), L"ArcMap文件(*.mxd)|*.mxd|"));
  }
  CMapdeskView reopened;
  reopened.m_map.setWindowSize(600, 400);
  AnsweredDialogs answers{(L"file \"" + pathOf("asked.mxd") + L"\"").GetString()};
  reopened.OnCommand(ID_OPEN_MAP_DOCUMENT);
  EXPECT_EQ(reopened.m_map.layers().size(), 3u);
}

TEST_F(MapDocumentTest, DocumentsTheFrameOpensAreLoadedAndRemembered) {
  ASSERT_TRUE(view_.SaveMapDocument(pathOf("plan.mxd")));
  // The list is kept outside the frame, so it is emptied first. Only then can it be expected to
  // hold exactly one entry.
  WriteRecentFiles({});
  CMapdeskView fresh;
  CMainFrame frame(fresh);
  ASSERT_TRUE(frame.OpenDocumentFile(pathOf("plan.mxd")));
  EXPECT_EQ(fresh.m_map.layers().size(), 3u);
  EXPECT_EQ(frame.windowTitle(), "plan.mxd - GIS浏览工具");
  EXPECT_EQ(ReadRecentFiles(), std::vector<CString>{pathOf("plan.mxd")});
  // From the recent files.
  fresh.m_map.clearLayers();
  // The layers were cleared just before, so finding three again proves that the document was
  // loaded a second time.
  ASSERT_TRUE(frame.runCommand(ID_FILE_MRU_FIRST));
  EXPECT_EQ(fresh.m_map.layers().size(), 3u);
}
