/*
 * Exports one small two-layer map through the view and checks both the files on disk and the
 * messages shown. A test first scripts its dialog answers in an AnsweredDialogs, then calls the
 * view, then reads the transcript, so that object has to exist before the call. Raster files are
 * read back and measured, while vector files are checked by size or by their leading bytes.
 * Refused and failed exports must leave no file behind.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "host/gi/picture_file.h"
#include "mapdesk/frame/frame_resources.h"
#include "mapdesk/output/picture_export.h"
#include "mapdesk/view/mapdesk_view.h"
#include "mapdesk_fixture.h"

using namespace mapdesk_test;

// A map window of 600 × 400 pixels on two shapefile layers, on a grey background.
class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is emptied for each test, so a file found later was written by that test and not
    // by an earlier run.
    folder_ = freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    writeShapefile(folder_, "Parcels", Shape::kPolygon);
    writeShapefile(folder_, "Roads", Shape::kLine);
    view_.m_map.setWindowSize(600, 400);
    view_.AddDataFiles({ctext(folder_ / "Parcels.shp"), ctext(folder_ / "Roads.shp")});
    // The three colour bytes are equal, so the corner check does not depend on the order of red
    // and blue.
    view_.m_map.backColor = 0x808080;
  }
  CString pathOf(const char* name) const { return ctext(folder_ / name); }

  std::filesystem::path folder_;
  CMapdeskView view_;
};

TEST_F(ExportTest, FourTimesTheWindowInEveryPixelFormat) {
  // The upper-case PNG shows that the extension is matched without regard to case.
  for (const char* name : {"out.png", "out.PNG", "out.jpg", "out.tif", "out.gif", "out.bmp"}) {
    AnsweredDialogs answers{L"click ok"};
    view_.ExportPicture(pathOf(name));
    EXPECT_TRUE(transcriptHolds(answers.transcript(), L"输出完成!")) << name;
    AcGiPicture picture;
    ASSERT_TRUE(acgiReadPicture(pathOf(name), picture)) << name;
    // Four times 600 is 2400, and four times 400 is 1600.
    EXPECT_EQ(picture.width, 2400u) << name;
    EXPECT_EQ(picture.height, 1600u) << name;
    // The background shows in the corner.
    EXPECT_EQ(picture.pixels[0] & 0xFFFFFF, 0x808080u) << name;
  }
}

TEST_F(ExportTest, VectorFormatsAreWritten) {
  for (const char* name : {"map.pdf", "map.svg", "map.eps", "map.ai", "map.emf"}) {
    AnsweredDialogs answers{L"click ok"};
    view_.ExportPicture(pathOf(name));
    EXPECT_TRUE(transcriptHolds(answers.transcript(), L"输出完成!")) << name;
    EXPECT_GT(std::filesystem::file_size(folder_ / name), 100u) << name;
  }
  // The .ai file must begin with the PDF signature.
  std::ifstream ai(folder_ / "map.ai");
  std::string head(5, '\0');
  ai.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
  // The metafile's header: its record type 1 and " EMF" at 40.
  std::ifstream emf(folder_ / "map.emf", std::ios::binary);
  // 44 bytes reach just past the signature, which fills bytes 40 to 43.
  std::string header(44, '\0');
  emf.read(header.data(), 44);
  EXPECT_EQ(header[0], 1);
  EXPECT_EQ(header.substr(40, 4), " EMF");
}

TEST_F(ExportTest, AnExtensionOutsideTheTenExportsNothingAndSaysNothing) {
  // Two of the names are near misses of jpg and tif, and one has no extension. No answer is
  // scripted, so the empty transcript also shows that no dialog came up.
  for (const char* name : {"out.jpeg", "out", "out.tiff"}) {
    AnsweredDialogs answers{};
    view_.ExportPicture(pathOf(name));
    EXPECT_TRUE(answers.transcript().empty()) << name;
    EXPECT_FALSE(std::filesystem::exists(folder_ / name)) << name;
  }
}

TEST_F(ExportTest, AFailedPictureIsReportedAndLeavesNoFile) {
  struct Case {
    std::string path;
  };
  for (const std::string& path :
       {(folder_ / "no-such-folder" / "map.png").string(),
        (folder_ / "no-such-folder" / "map.emf").string(),
        (folder_ / "no-such-folder" / "map.jpg").string()}) {
    AnsweredDialogs answers{L"click ok"};
    view_.ExportPicture(CString(std::filesystem::path(path).wstring()));
    EXPECT_TRUE(transcriptHolds(answers.transcript(), L"输出失败!")) << path;
    EXPECT_FALSE(transcriptHolds(answers.transcript(), L"输出完成!")) << path;
    EXPECT_FALSE(std::filesystem::exists(path)) << path;
  }
}

TEST_F(ExportTest, TheChosenBackgroundIsShownAndExported) {
  // The three decimals become the bytes 00, 80 and FF, with the first in the highest place.
  AnsweredDialogs answers{L"color 0,128,255"};
  view_.OnCommand(ID_BACKGROUND_COLOR);
  EXPECT_EQ(view_.m_map.backColor, 0x0080FFu);
  std::vector<std::uint32_t> pixels;
  ASSERT_EQ(view_.m_map.renderPixels(pixels), Acad::eOk);
  EXPECT_EQ(pixels[0] & 0xFFFFFF, 0x0080FFu);
  // A cancelled dialog must keep the colour chosen before it.
  AnsweredDialogs cancelled{L"click cancel"};
  view_.OnCommand(ID_BACKGROUND_COLOR);
  EXPECT_EQ(view_.m_map.backColor, 0x0080FFu);
}

TEST_F(ExportTest, TheExportCommandAsksForTheFileWithTheTenFormats) {
  AnsweredDialogs answers{L"file #6 chosen.png", L"click ok"};
  view_.OnCommand(ID_EXPORT_PICTURE);
  EXPECT_TRUE(transcriptHolds(answers.transcript(), L"choose-file save"));
  EXPECT_TRUE(transcriptHolds(answers.transcript(), L"PostScript(*.EPS)|*.EPS|"));
  // No answer left over means that both the file dialog and the message after it were shown.
  EXPECT_EQ(answers.left(), 0u);
}
