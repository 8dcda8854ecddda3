/*
 * Runs PLOT from scripts against a small drawing and checks what reaches the disk and the command
 * line: page sizes, pixels, refusals, cancelling and the help text. Each script is pushed as
 * input, the command loop runs until it is used up, and the count of errors tells whether a
 * command failed. The files land in a folder of the process that is removed afterwards. The
 * captured output grows over a whole test unless it is cleared, so checks that a text is absent
 * depend on the order of the runs.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <cairo.h>
#include <unistd.h>

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/layout.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/plotsettingsvalidator.h"
#include "host/db/solid.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/rx/print.h"

namespace {

// A red solid square from (10,10) to (30,30) and a line from (0,0) to (100,50); the view shows
// (0,0) to (200,100) in 400 x 200 pixels.
class Plot : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scripts set FILEDIA, which outlives a test; the reset here and the one in TearDown keep
    // it from reaching others.
    pxaResetSysVars();
    previous_ = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    savedView_ = pxaCurrentView();
    pxaCurrentView() = PxaView(100, 50, 100, 400, 200);
    // A solid's outline runs through its points 1, 2, 4, 3, so (10,30) comes before (30,30); the
    // other way round would give a bow tie.
    auto* square = new AcDbSolid({10, 10, 0}, {30, 10, 0}, {10, 30, 0}, {30, 30, 0});
    square->setColorIndex(1);
    add(square);
    add(new AcDbLine({0, 0, 0}, {100, 50, 0}));
    folder_ =
        std::filesystem::temp_directory_path() / ("pxa_plot_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(previous_);
    pxaCurrentView() = savedView_;
    std::filesystem::remove_all(folder_);
    pxaResetSysVars();
  }
  void add(AcDbEntity* entity) {
    Opened<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(space->appendAcDbEntity(entity), Acad::eOk);
    entity->close();
  }
  // Runs PLOT with the answers; "@" in them stands for the test's folder.
  PxaLoopResult plot(const std::wstring& answers) { return run(L"FILEDIA\n0\nPLOT\n" + answers); }
  // Gives the result of the whole script, so its errors cover every command in it. The input is
  // popped before returning, which leaves the input stack as it was for the next run.
  PxaLoopResult run(std::wstring script) {
    const std::wstring folder = folder_.wstring();
    for (std::size_t at = script.find(L'@'); at != std::wstring::npos;
         at = script.find(L'@', at + folder.size()))
      script.replace(at, 1, folder);
    pxaPushInput(ScriptInput::fromText(script, L"plot.scr"));
    const PxaLoopResult result = pxaRunCommandLoop(true);
    pxaPopInput();
    return result;
  }
  // A file that does not exist reads as an empty string, so a check on its first bytes fails
  // without an exception.
  std::string contentsOf(const char* name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  AcDbDatabase db_;
  AcDbDatabase* previous_ = nullptr;
  PxaView savedView_;
  std::filesystem::path folder_;
  CapturedOutput out_;
};

// How each question that was asked starts ("Enter plot area" of "Enter plot area [...] <...>: "),
// in the order asked.
std::vector<std::wstring> questionsAsked(const std::wstring& output) {
  std::vector<std::wstring> asked;
  std::wistringstream lines(output);
  for (std::wstring line; std::getline(lines, line);) {
    // A search back from position 0 can match only at the start of the line, so this keeps lines
    // that begin with one of the two phrases and drops messages such as "Requires Fit".
    if (line.rfind(L"Enter ", 0) != 0 && line.rfind(L"Plot in ", 0) != 0) continue;
    // A question must hold one of these characters, since erase throws when none is found.
    line.erase(line.find_first_of(L"[<(?:"));
    asked.push_back(line.substr(0, line.find_last_not_of(L' ') + 1));
  }
  return asked;
}

// The numbers of the first "/MediaBox [ x0 y0 x1 y1 ]" of a PDF.
bool mediaBox(const std::string& pdf, double box[4]) {
  const std::size_t at = pdf.find("/MediaBox");
  if (at == std::string::npos) return false;
  // The result is the count of numbers read, so a box cut short is refused. A blank in the format
  // matches any run of spaces, or none.
  return std::sscanf(pdf.c_str() + at, "/MediaBox [ %lf %lf %lf %lf", &box[0], &box[1], &box[2],
                     &box[3]) == 4;
}

}  // namespace

// A PDF page is measured in points, 72 to the inch: 210 mm / 25.4 x 72 is 595.28 and 297 mm is
// 841.89. The size in numbers and "A4 portrait" must give the same page. The last row answers all
// with Enter: the name gains .pdf and the page is 420 x 297 mm, or 1190.55 points wide.
TEST_F(Plot, PdfPagesHaveThePaperSizeAsked) {
  struct Case {
    const wchar_t* answers;
    const char* file;
    double widthPoints, heightPoints;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"@/a4.pdf\nExtents\n210,297\nFit\n\n", "a4.pdf", 595.28, 841.89},
           {L"@/a4p.pdf\nExtents\nA4 portrait\nFit\nY\n", "a4p.pdf", 595.28, 841.89},
           {L"@/a3\n\n\n\n\n\n", "a3.pdf", 1190.55, 841.89},  // every answer by default
       }) {
    EXPECT_EQ(plot(c.answers).errors, 0) << c.file;
    const std::string pdf = contentsOf(c.file);
    EXPECT_EQ(pdf.substr(0, 4), "%PDF") << c.file;
    double box[4] = {};
    ASSERT_TRUE(mediaBox(pdf, box)) << c.file;
    EXPECT_NEAR(box[2] - box[0], c.widthPoints, 0.01) << c.file;
    EXPECT_NEAR(box[3] - box[1], c.heightPoints, 0.01) << c.file;
  }
  EXPECT_NE(out_.text().find(L"\nEnter output kind [PNG/SVG/PDF/EPS] <PDF>: "), std::wstring::npos);
  EXPECT_NE(out_.text().find(L"Plot written to "), std::wstring::npos);
}

TEST_F(Plot, SvgHoldsTheDrawnPathsOnAPageOfTheSizeAsked) {
  // The name has no ending, so the kind is asked next and its ending is added to the name. At 1:1
  // the window of 100 x 50 units fills the 100 x 50 mm page.
  EXPECT_EQ(plot(L"@/plan\nsvg\nWindow\n0,0\n100,50\n100,50\n1:1\n\n").errors, 0);
  const std::string svg = contentsOf("plan.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("width=\"283.46"), std::string::npos);  // 100 mm in points
  EXPECT_NE(svg.find("<path"), std::string::npos);
  EXPECT_NE(svg.find("rgb(100%,0%,0%)"), std::string::npos);  // the red square
}

TEST_F(Plot, PngIsThePictureSizeAskedAtTheScaleAsked) {
  // 2 pixels a unit over the window (0,0)-(100,50): the square covers pixels 20 to 60.
  EXPECT_EQ(plot(L"@/plan.png\nW\n0,0\n100,50\n200,100\n2=1\n\n").errors, 0);
  cairo_surface_t* png = cairo_image_surface_create_from_png((folder_ / "plan.png").c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 200);
  EXPECT_EQ(cairo_image_surface_get_height(png), 100);
  const unsigned char* data = cairo_image_surface_get_data(png);
  const int stride = cairo_image_surface_get_stride(png);
  // Rows lie stride bytes apart, which may be more than four times the width. A pixel is one
  // 32-bit word with red, green and blue in its low bytes; the mask drops the top byte.
  auto colourAt = [&](int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
  };
  // Pixel rows count down from the top: x is 20 x 2 = 40, y is 100 - 20 x 2 = 60.
  EXPECT_EQ(colourAt(40, 60), 0xFF0000u);  // unit (20,20)
  // This is unit (70,40). The line passes x 70 at y 35, ten pixels lower, so the paper shows here.
  EXPECT_EQ(colourAt(140, 20), 0xFFFFFFu);
  cairo_surface_destroy(png);
}

// A paper layout whose plot settings plot a window offers that window: a red square (10,10) to
// (30,30) on the sheet, the window (0,0) to (40,30) fitted into 2000 x 1500 pixels by default.
TEST_F(Plot, APaperLayoutOffersTheWindowItsPlotSettingsPlot) {
  {
    // The inner block ends the write access to the paper space and its layout before PLOT needs
    // them.
    Opened<AcDbBlockTableRecord> paper(db_.paperSpaceId(), AcDb::kForWrite);
    auto* square = new AcDbSolid({10, 10, 0}, {30, 10, 0}, {10, 30, 0}, {30, 30, 0});
    square->setColorIndex(1);
    ASSERT_EQ(paper->appendAcDbEntity(square), Acad::eOk);
    square->close();
    Opened<AcDbLayout> layout(acdbLayoutOfBlock(&db_, db_.paperSpaceId()), AcDb::kForWrite);
    AcDbPlotSettingsValidator* validator = acdbHostApplicationServices()->plotSettingsValidator();
    ASSERT_EQ(validator->setPlotWindowArea(layout.get(), 0, 0, 40, 30), Acad::eOk);
    ASSERT_EQ(validator->setPlotType(layout.get(), AcDbPlotSettings::kWindow), Acad::eOk);
  }
  // Leaves model space for the paper layout, so that PLOT takes its defaults from the layout's
  // settings.
  db_.setTilemode(false);
  // The four empty answers accept the area, the picture size, the scale and the colours as
  // offered.
  EXPECT_EQ(plot(L"@/sheet.png\n\n\n\n\n").errors, 0);
  EXPECT_NE(out_.text().find(L"[Display/Extents/Layout/Window] <Window>: "), std::wstring::npos);
  cairo_surface_t* png = cairo_image_surface_create_from_png((folder_ / "sheet.png").c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  const unsigned char* data = cairo_image_surface_get_data(png);
  const int stride = cairo_image_surface_get_stride(png);
  auto colourAt = [&](int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
  };
  // 2000 pixels over 40 units is 50 a unit, so x is 20 x 50 = 1000 and y is 1500 - 20 x 50 = 500.
  EXPECT_EQ(colourAt(1000, 500), 0xFF0000u);  // unit (20,20): 50 pixels a unit
  EXPECT_EQ(colourAt(1700, 500), 0xFFFFFFu);  // unit (34,20)
  cairo_surface_destroy(png);
}

TEST_F(Plot, WrongAnswersAreAskedAgainAndCancelEndsQuietly) {
  // The paper refuses "0,297" for its zero and "A9" for its name, then takes 210,297; the scale
  // refuses "1:0" and "half", then takes 1:100. A wrong answer only repeats its question, so the
  // command ends with no error.
  EXPECT_EQ(plot(L"@/x.pdf\nWindow\n0,0\n10,10\n0,297\nA9\n210,297\n1:0\nhalf\n1:100\n\n").errors,
            0);
  EXPECT_NE(out_.text().find(L"Requires two positive numbers: width,height, or a paper A0 to A4."),
            std::wstring::npos);
  EXPECT_NE(out_.text().find(L"Requires Fit or a scale such as 1:500."), std::wstring::npos);
  EXPECT_EQ(contentsOf("x.pdf").substr(0, 4), "%PDF");

  // A cancel at a question is no error and leaves no file, while the missing folder below counts
  // as one error.
  EXPECT_EQ(plot(L"@/y.pdf\n*cancel*\n").errors, 0);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "y.pdf"));
  EXPECT_EQ(plot(L"@/missing/z.pdf\n\n\n\n\n").errors, 1);
  EXPECT_NE(out_.text().find(L"z.pdf: the folder "), std::wstring::npos);
  EXPECT_NE(out_.text().find(L"/missing does not exist."), std::wstring::npos) << out_.text();
}

// Escape while the plot is written stops it between entities; the file is left as it was.
TEST_F(Plot, EscapeWhileItPlotsStopsItAndLeavesTheFileAsItWas) {
  for (const char* name : {"keep.pdf", "keep.png"}) {
    std::ofstream(folder_ / name) << "old";
    const std::wstring file = std::wstring(name, name + std::char_traits<char>::length(name));
    // Y agrees to replace the old file and the four empty answers take the defaults. The cancel is
    // then still waiting in the input when the writing starts, and that is what stops it.
    EXPECT_EQ(plot(L"@/" + file + L"\nY\n\n\n\n\n*cancel*\n").errors, 0) << name;
    EXPECT_EQ(contentsOf(name), "old") << name;
    EXPECT_NE(out_.text().find(L"Cancelled: " + (folder_ / name).wstring() + L" was not written."),
              std::wstring::npos)
        << out_.text();
  }
  // Only the two old files are in the folder: the stopped plots left no partial or temporary file
  // beside them.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                          std::filesystem::directory_iterator()),
            2);
}

// A plot that would cut its area is refused, naming the sizes and the file it leaves unwritten.
TEST_F(Plot, TrueScalesFollowTheDrawingUnitsAndAPlotThatDoesNotFitIsRefused) {
  // A metre drawing: at 1:1000 a metre is a millimetre, so the 100 x 50 window needs 100 x 50 mm.
  db_.setInsunits(6);
  EXPECT_EQ(plot(L"@/m.svg\nWindow\n0,0\n100,50\nA4\n1:1000\n\n").errors, 0);
  // This must come before the refused plots below, whose message would stay in the captured
  // output.
  EXPECT_EQ(out_.text().find(L"does not fit"), std::wstring::npos) << out_.text();
  EXPECT_NE(contentsOf("m.svg").find("<svg"), std::string::npos);
  // In millimetres 1:1 makes the window, and the extents at 4:1, too big for A4.
  db_.setInsunits(4);
  struct Case {
    const char* file;
    std::wstring answers, told;
  };
  // The window needs 1000 x 500 mm at 1:1. The extents hold the 100 x 50 line, so at 4:1 they need
  // at least 400 mm of width, more than the sheet's 297.
  for (const Case& c : std::initializer_list<Case>{
           {"mm.svg", L"@/mm.svg\nWindow\n0,0\n1000,500\nA4\n1:1\n\n",
            L"The plot area does not fit the paper at this scale: it needs 1000 x 500 mm, the paper "
            L"is 297 x 210; "},
           {"extents.pdf", L"@/extents.pdf\nExtents\nA4\n4:1\n\n",
            L"The plot area does not fit the paper at this scale: it needs "}}) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(plot(c.answers).errors, 1);
    EXPECT_NE(out_.text().find(c.told), std::wstring::npos) << out_.text();
    EXPECT_NE(out_.text().find(L" was not written."), std::wstring::npos) << out_.text();
    EXPECT_FALSE(std::filesystem::exists(folder_ / c.file));
  }
}

TEST_F(Plot, EpsMonochromeAndNothingToPlot) {
  EXPECT_EQ(plot(L"@/plan.eps\nExtents\nA4\nFit\nY\n").errors, 0);
  EXPECT_EQ(contentsOf("plan.eps").substr(0, 4), "%!PS");
  // The same window and scale as in the PNG test, so the red square again covers pixel (40,60);
  // the last answer, Y, asks for monochrome.
  EXPECT_EQ(plot(L"@/mono.png\nW\n0,0\n100,50\n200,100\n2=1\nY\n").errors, 0);
  cairo_surface_t* png = cairo_image_surface_create_from_png((folder_ / "mono.png").c_str());
  const unsigned char* data = cairo_image_surface_get_data(png);
  const int stride = cairo_image_surface_get_stride(png);
  EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(data + 60 * stride)[40] & 0xFFFFFF,
            0u);  // red is black
  cairo_surface_destroy(png);

  AcDbDatabase empty;
  acdbHostApplicationServices()->setWorkingDatabase(&empty);
  // An empty drawing ends the command after the area question with a message, not with an error.
  EXPECT_EQ(plot(L"@/empty.pdf\nExtents\n").errors, 0);
  // The empty drawing is destroyed when this body ends, before TearDown runs, so the host must let
  // go of it here.
  acdbHostApplicationServices()->setWorkingDatabase(&db_);
  EXPECT_NE(out_.text().find(L"Nothing to plot: the drawing's extents are empty."),
            std::wstring::npos);
}

TEST_F(Plot, HelpNamesTheQuestionsInTheOrderPlotAsksThem) {
  // The first name has no ending, so the output kind is asked; the second is a picture, whose size
  // is given in pixels. The help must fit both ways through the questions.
  for (const wchar_t* answers :
       {L"@/kind\nPDF\nExtents\nA4\nFit\n\n", L"@/picture.png\nExtents\n400,300\n2=1\nY\n"}) {
    out_.clear();
    ASSERT_EQ(plot(answers).errors, 0) << wideToUtf8(out_.text());
    const std::wstring& text = out_.text();
    // Starts at PLOT, so that a prompt from setting FILEDIA is not taken for one of its questions.
    const std::vector<std::wstring> asked = questionsAsked(text.substr(text.find(L"PLOT")));
    // Guards the loop below, which would pass without checking anything if no question were found.
    ASSERT_GE(asked.size(), 5u) << wideToUtf8(out_.text());
    // The questions are kept as strings of their own, so they outlive the clearing; the help must
    // then be searched without PLOT's own prompts in front of it.
    out_.clear();
    ASSERT_EQ(run(L"HELP\nPLOT\n").errors, 0);
    const std::wstring help = out_.text();
    std::size_t at = 0;
    for (const std::wstring& question : asked) {
      // Each search starts where the last question was found, so a question that the help names
      // too early is not found and the test fails.
      at = help.find(question, at);
      ASSERT_NE(at, std::wstring::npos)
          << wideToUtf8(question) << " in order in " << wideToUtf8(help);
    }
  }
}
