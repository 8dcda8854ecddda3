/*
 * Runs PNGOUT from scripts on a drawing of coloured plates and reads single pixels of the written
 * PNG back to see what was drawn. A drawing point is turned into a pixel through a view object,
 * which must have the area and pixel size the picture was made with. The fixture makes its own
 * drawing, view and folder and puts the host's drawing and view back afterwards. The tests cover
 * the current view, a window, files that cannot be written, a text that cannot be drawn and a
 * merged table.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/table.h"
#include "host/db/text.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/view.h"
#include "host/gi/draw.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"

namespace {

// A filled rectangle between two corners.
class Plate : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(Plate);
  AcGePoint3d lo, hi;

 protected:
  bool subWorldDraw(AcGiWorldDraw* draw) override {
    const AcGePoint3d corners[] = {lo, {hi.x, lo.y, 0}, hi, {lo.x, hi.y, 0}};
    // The tests read pixels in the middle of a plate, so it must be filled and not just outlined.
    draw->subEntityTraits().setFillType(kAcGiFillAlways);
    draw->geometry().polygon(4, corners);
    return true;
  }
};

}  // namespace

PXA_RX_DEFINE_MEMBERS(Plate, AcDbEntity, 29, 63, 0, L"TEST_PLATE", L"TESTAPP")

namespace {

// A drawing with a red plate from (0, 0) to (10, 10) and a plate of the layer's colour 7 from
// (30, 0) to (40, 10), the view showing (0, -5) to (100, 45) in 200 x 100 pixels.
class Pngout : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registers the class once for the process, before the first plate is made; later tests find
    // it done.
    static const bool registered = [] {
      Plate::rxInit();
      acrxBuildClassHierarchy();
      return true;
    }();
    (void)registered;
    previous_ = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    savedView_ = pxaCurrentView();
    pxaCurrentView() = PxaView(50, 20, 50, 200, 100);
    addPlate({0, 0, 0}, {10, 10, 0}, 1);
    // Colour 256 means by layer, and the layer's colour 7 comes out black on the white picture.
    addPlate({30, 0, 0}, {40, 10, 0}, 256);
    folder_ = std::filesystem::temp_directory_path() /
              ("pxa_pngout_test_" + std::to_string(getpid()));  // tests run side by side
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(previous_);
    pxaCurrentView() = savedView_;
    std::filesystem::remove_all(folder_);
  }

  void addPlate(const AcGePoint3d& lo, const AcGePoint3d& hi, Adesk::UInt16 color) {
    Opened<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForWrite);
    auto* plate = new Plate;
    plate->lo = lo;
    plate->hi = hi;
    plate->setColorIndex(color);
    ASSERT_EQ(space->appendAcDbEntity(plate), Acad::eOk);
    // The append leaves the plate open; it must be closed before PNGOUT can open it to draw.
    plate->close();
  }
  PxaLoopResult run(const std::wstring& script) {
    pxaPushInput(ScriptInput::fromText(script, L"test.scr"));
    PxaLoopResult result = pxaRunCommandLoop(true);
    pxaPopInput();
    return result;
  }
  // The colour at drawing point (x, y) of a picture of the current view, 0xRRGGBB.
  static std::uint32_t colourAt(const std::string& path, const PxaView& view, double x, double y) {
    cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
    double px = 0, py = 0;
    // The view's area and pixel size must be those of the picture, or the pixel read belongs to
    // another place. The point must lie inside the view, as nothing here checks the range.
    view.worldToPixel(x, y, px, py);
    // A colour read from the picture has its top byte cleared, so it cannot equal this value: a
    // picture that fails to load fails any colour check.
    std::uint32_t colour = 0xDEADBEEF;
    if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
      const unsigned char* data = cairo_image_surface_get_data(picture);
      const int stride = cairo_image_surface_get_stride(picture);
      colour = reinterpret_cast<const std::uint32_t*>(data + int(py) * stride)[int(px)] & 0xFFFFFF;
    }
    cairo_surface_destroy(picture);
    return colour;
  }

  AcDbDatabase db_;
  AcDbDatabase* previous_ = nullptr;
  PxaView savedView_;
  std::filesystem::path folder_;
  CapturedOutput out_;
};

}  // namespace

TEST_F(Pngout, WritesTheCurrentViewWithTheEntitiesInTheirColours) {
  const std::string path = (folder_ / "plan.png").string();
  // The path is widened character by character, which holds for plain ASCII paths. The empty
  // answer after the name takes the current view instead of a window.
  const PxaLoopResult result = run(L"PNGOUT\n" + std::wstring(path.begin(), path.end()) + L"\n\n");
  EXPECT_EQ(result.errors, 0);
  EXPECT_NE(out_.text().find(L"Enter file name: "), std::wstring::npos);
  const PxaView& view = pxaCurrentView();
  // The view shows 2 pixels a unit with y 45 at the top, so (5,5) is pixel (10,80), in the red
  // plate. The next two points lie in the by-layer plate and in the gap between the plates.
  EXPECT_EQ(colourAt(path, view, 5, 5), 0xFF0000u);
  EXPECT_EQ(colourAt(path, view, 35, 5), 0x000000u);
  EXPECT_EQ(colourAt(path, view, 20, 5), 0xFFFFFFu);
}

TEST_F(Pngout, WritesAWindowAndAddsTheExtension) {
  const std::string path = (folder_ / "window").string();
  EXPECT_EQ(run(L"PNGOUT\n" + std::wstring(path.begin(), path.end()) + L"\n0,0\n10,5\n").errors, 0);
  // The window (0, 0) to (10, 5) fills the 200 x 100 picture: all red.
  const PxaView window(5, 2.5, 5, 200, 100);
  // Height 5 over 100 pixels is 20 pixels a unit, so (1,1) is pixel (20,80) and (9,4) is (180,20):
  // points near two opposite corners.
  EXPECT_EQ(colourAt(path + ".png", window, 1, 1), 0xFF0000u);
  EXPECT_EQ(colourAt(path + ".png", window, 9, 4), 0xFF0000u);
}

TEST_F(Pngout, AFileThatCannotBeWrittenFailsTheCommand) {
  const std::string path = (folder_ / "missing" / "plan.png").string();
  const PxaLoopResult result = run(L"PNGOUT\n" + std::wstring(path.begin(), path.end()) + L"\n\n");
  // The folder "missing" is never made, so the writing fails and the command counts as one error.
  EXPECT_EQ(result.errors, 1);
  EXPECT_NE(out_.text().find(L"Cannot write "), std::wstring::npos);
}

// A file that is read-only is refused with the reason and kept as it was.
TEST_F(Pngout, AReadOnlyPictureIsKeptAndTheReasonTold) {
  const std::filesystem::path path = folder_ / "plan.png";
  const std::wstring name = path.wstring();
  ASSERT_EQ(run(L"PNGOUT\n" + name + L"\n\n").errors, 0);
  const auto size = std::filesystem::file_size(path);
  // A new plate makes the drawing differ from the picture on disk, so a rewritten file would show.
  addPlate({60, 0, 0}, {70, 10, 0}, 3);
  std::filesystem::permissions(path, std::filesystem::perms(0444));
  out_.clear();
  // Y agrees to replace the file, so the refusal comes from its permissions and not from that
  // question.
  EXPECT_EQ(run(L"PNGOUT\n" + name + L"\nY\n\n").errors, 1);
  EXPECT_NE(out_.text().find(L"Cannot write " + name + L": the file is read-only."),
            std::wstring::npos);
  EXPECT_EQ(std::filesystem::file_size(path), size);
  // The new plate covers (65,5); white there proves that the picture is still the first one.
  EXPECT_EQ(colourAt(path.string(), pxaCurrentView(), 65, 5), 0xFFFFFFu);
}

// A text standing in a vertical plane has no area in the view: it is left out and told, and the
// rest of the picture is written.
TEST_F(Pngout, ATextThatCannotBeDrawnIsLeftOutAndTheRestWritten) {
  {
    Opened<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForWrite);
    auto* text = new AcDbText(AcGePoint3d(20, 20, 0), L"EDGE", AcDbObjectId::kNull, 5);
    // The normal along x stands the text's plane upright, so from above it shrinks to a line.
    ASSERT_EQ(text->setNormal(AcGeVector3d(1, 0, 0)), Acad::eOk);
    ASSERT_EQ(space->appendAcDbEntity(text), Acad::eOk);
    text->close();
  }
  const std::string path = (folder_ / "plan.png").string();
  // A shape left out is told but is not an error; the red plate checked below shows that the
  // drawing went on.
  EXPECT_EQ(run(L"PNGOUT\n" + std::wstring(path.begin(), path.end()) + L"\n\n").errors, 0);
  EXPECT_NE(out_.text().find(L"1 shapes that cannot be drawn were left out."), std::wstring::npos);
  EXPECT_EQ(colourAt(path, pxaCurrentView(), 5, 5), 0xFF0000u);
}

// A table shows its merged title across its columns, with no grid line inside the merge, and
// its Chinese texts.
TEST_F(Pngout, ATableShowsItsMergedTitleWithoutInnerGridLines) {
  {
    Opened<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForWrite);
    auto* table = new AcDbTable;
    // Three columns of 40 and three rows of 10 from (0,100) downwards cover x 0 to 120 and y 100
    // to 70. The title row lies between y 100 and 90.
    table->setPosition({0, 100, 0});
    table->setSize(3, 3);
    table->setColumnWidth(40);
    table->setRowHeight(10);
    // Merges row 0 from column 0 to column 2, so the borders at x 40 and 80 fall inside the title.
    table->mergeCells(0, 0, 0, 2);
    const wchar_t* texts[3][3] = {{L"用地控制指标", L"", L""},
                                  {L"地块编号", L"用地性质", L"容积率"},
                                  {L"A-01", L"二类居住", L"2.5"}};
    // The empty strings stand for the cells the title covers; they are skipped, so no text is set
    // there.
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column)
        if (*texts[row][column]) table->setTextString(row, column, texts[row][column]);
    ASSERT_EQ(space->appendAcDbEntity(table), Acad::eOk);
    table->close();
  }
  // Height 65 over 400 pixels shows x -5 to 125 and y 52.5 to 117.5, the whole table with a
  // margin.
  pxaCurrentView() = PxaView(60, 85, 65, 800, 400);
  const std::string path = (folder_ / "table.png").string();
  ASSERT_EQ(run(L"PNGOUT\n" + std::wstring(path.begin(), path.end()) + L"\n\n").errors, 0);
  const PxaView& view = pxaCurrentView();
  // Something dark within two pixels of the point.
  auto inked = [&](double x, double y) {
    // The view is 130 units wide, so one pixel is 0.1625 units in both directions.
    const double pixel = 130.0 / 800;
    // Tries 5 x 5 pixels, as a thin line may fall a pixel beside the computed place.
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy)
        if (colourAt(path, view, x + dx * pixel, y + dy * pixel) != 0xFFFFFFu) return true;
    return false;
  };
  // The heights 95, 85 and 75 are the middles of the three rows, away from the horizontal grid
  // lines. The first check also needs the title's text to keep clear of x 40 and 80.
  for (double border : {40.0, 80.0}) {
    EXPECT_FALSE(inked(border, 95)) << "no grid line inside the merged title at x " << border;
    EXPECT_TRUE(inked(border, 85)) << "the grid line between header cells at x " << border;
    EXPECT_TRUE(inked(border, 75)) << "the grid line between data cells at x " << border;
  }
  EXPECT_TRUE(inked(0, 95) && inked(120, 95)) << "the title's outer edges";
}
