// Pictures of the window kept by the test run for looking at: the demo drawing with the command
// line and the Properties palette.
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/ed/input.h"
#include "host/ed/pickfirst.h"
#include "host/ed/view.h"
#include "host/gui/main_window.h"
#include "host/gui/properties_palette.h"
#include "host/gui/tests/window_fixture.h"

namespace {

// The demo script up to where it starts another drawing (for the module's sample, which the
// host's tests have neither built nor loaded): the lines that draw and write the demo drawing.
void writeDemoDrawingScript(const std::filesystem::path& to) {
  std::ifstream demo(std::string(PXA_SOURCE_DIR) + "/examples/demo.scr");
  ASSERT_TRUE(demo) << "no demo script";
  std::ofstream script(to);
  for (std::string line; std::getline(demo, line);) {
    std::string word = line.substr(0, line.find_last_not_of(" \t\r") + 1);
    std::transform(word.begin(), word.end(), word.begin(), ::toupper);
    if (word == "OPEN" || word == "NEW") break;
    script << line << "\n";
  }
}

}  // namespace

TEST_F(WindowTest, TheDemoDrawingIsShownWithTheCommandLineAndThePalette) {
  // The demo writes its files into out/ of the folder it runs in.
  const std::filesystem::path folder = screenshotFolder();
  std::filesystem::remove_all(folder / "out");  // written afresh, as on a first run
  std::filesystem::create_directories(folder / "out");
  ASSERT_NO_FATAL_FAILURE(writeDemoDrawingScript(folder / "demo_drawing.scr"));
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  const PxaLoopResult result = session->runScript((folder / "demo_drawing.scr").string());
  std::filesystem::current_path(before);
  ASSERT_NE(result.end, PxaLoopEnd::kError);
  play({type("ZOOM"), type("E")});  // the whole drawing in the picture
  // A road edge picked, as a person would, so the palette has something to show.
  const std::vector<AcDbObjectId> all = entities();
  ASSERT_GT(all.size(), 5u);
  pxaSetPickfirst({all[1]});
  const std::string path = (folder / "demo_window.png").string();
  ASSERT_TRUE(session->screenshot(path));
  EXPECT_EQ(session->window().palette()->valueOf(QStringLiteral("常规"), QStringLiteral("图层")),
            QStringLiteral("DL-BIAN"));
  QImage shot(QString::fromStdString(path));
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.size(), session->window().size());
}

// A screenshot is written at the PNG writer's normal compression: no larger than the same
// picture written with the writer's own settings.
TEST_F(WindowTest, AScreenshotIsCompressedAsThePngWriterNormallyDoes) {
  for (int i = 0; i < 40; ++i) addCircle(10 + i * 2, 20 + i, 5 + i);
  const std::string path = screenshotFolder() + "/compressed_window.png";
  ASSERT_TRUE(session->screenshot(path));
  const QImage shot(QString::fromStdString(path));
  ASSERT_FALSE(shot.isNull());
  QBuffer normal;
  ASSERT_TRUE(normal.open(QIODevice::WriteOnly));
  ASSERT_TRUE(QImageWriter(&normal, "PNG").write(shot));
  EXPECT_LE(std::filesystem::file_size(path), std::uintmax_t(normal.size()));
}
