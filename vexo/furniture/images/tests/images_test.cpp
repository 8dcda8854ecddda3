// The raster image tools and the tile grid: the correction arithmetic, the tile names and keys,
// and the commands on pictures written for the test.
#include <cmath>
#include <gtest/gtest.h>

#include "host/base/paths.h"
#include "host/db/dictionary.h"
#include "host/db/polyline.h"
#include "host/db/rasterimage.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/gi/picture_file.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "plandb/helpers/xdata.h"
#include "vexo/commands.h"
#include "vexo/furniture/images/image_correction.h"
#include "vexo/furniture/images/image_tools.h"
#include "vexo/furniture/images/images_commands.h"
#include "vexo/furniture/images/tile_grid.h"
#include "vexo/module_state.h"

namespace {

using vexo::ImageCorrection;

// In the second case the half diagonal grows from 5√2 to 10√2, hence scale 2. In the third the arm
// from (5, 0) to (10, 0) points along x and the one from (0, 5) to (0, 10) along y, hence 90
// degrees. In the last the picked arm has no length: the ratio yields 0, atan2(0, 0) is 0, and the
// true arm's 45 degrees remain as the turn.
TEST(ImageCorrection, TwoPointsMoveScaleAndTurnAboutTheTrueMidpoint) {
  struct Case {
    AcGePoint3d p1, p2, q1, q2;
    double scale, degrees;
  } cases[] = {
      {{0, 0, 0}, {10, 10, 0}, {0, 0, 0}, {10, 10, 0}, 1, 0},      // true points as picked
      {{0, 0, 0}, {10, 10, 0}, {100, 100, 0}, {120, 120, 0}, 2, 0},
      {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {0, 10, 0}, 1, 90},
      {{5, 5, 0}, {5, 5, 0}, {0, 0, 0}, {10, 10, 0}, 0, 45},       // coinciding picks: scale 0
  };
  for (const Case& c : cases) {
    const ImageCorrection k = vexo::TwoPointCorrection(c.p1, c.p2, c.q1, c.q2);
    EXPECT_NEAR(k.scale, c.scale, 1e-9);
    EXPECT_NEAR(k.degrees, c.degrees, 1e-9);
    EXPECT_TRUE(k.to.isEqualTo(AcGePoint3d((c.q1.x + c.q2.x) / 2, (c.q1.y + c.q2.y) / 2, 0)));
  }
}

TEST(ImageCorrection, ThreePointsTurnBySmallAnglesAcrossTheXAxis) {
  // The picked lower right lies just below the x axis from the picked midpoint (near 360
  // degrees), the true one just above it from the true midpoint (near 0): a small turn.
  const AcGePoint3d p1(0, 0, 0), p2(20, 0.1, 0), p3(20, 0, 0);
  // Both midpoints are (10, 0.05). The true lower right becomes (20, 0.1), so that corner turns
  // from about -0.29 to 0.29 degrees, while the upper right turns by as much the other way; the
  // mean is close to 0.
  const AcGePoint3d q1(0, 0.1, 0), q2(20, 0, 0);
  const ImageCorrection k = vexo::ThreePointCorrection(p1, p2, p3, q1, q2);
  EXPECT_LT(std::abs(k.degrees), 1);
  EXPECT_NEAR(k.scale, 1, 1e-3);
  // An axis-parallel image picked where it stands stays as it is.
  const ImageCorrection same = vexo::ThreePointCorrection(
      AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(0, 0, 0),
      AcGePoint3d(10, 10, 0));
  EXPECT_NEAR(same.scale, 1, 1e-9);
  EXPECT_NEAR(same.degrees, 0, 1e-9);
}

TEST(TileGrid, NamesKeysAndPathsOfTiles) {
  EXPECT_EQ(vexo::TileName(12, 34), L"a012034");
  EXPECT_EQ(vexo::TileKey(204, 195), L"204195");
  // The two path builders differ in the case of the folder name, jpg against JPG, and both
  // spellings are pinned here.
  EXPECT_EQ(vexo::WindowTilePath(L"/t", L"012034"), L"/t\\jpg012\\a012034.jpg");
  EXPECT_EQ(vexo::RangeTilePath(L"/t", 12, 34), L"/t\\JPG012\\a012034.jpg");
  // The first window covers columns 3 to 5 and rows 5 to 6, which makes 6 keys. The third spans
  // 501 columns and is cut to 196, so it ends at column 195. In the last -0.5 becomes 0, not -1,
  // leaving one column.
  struct Case {
    AcGePoint2d a, b;
    std::size_t count;
    const wchar_t* first;
    const wchar_t* last;
  } cases[] = {
      {{3.2, 5.7}, {5.1, 6.4}, 6, L"005003", L"006005"},
      {{5.1, 6.4}, {3.2, 5.7}, 6, L"005003", L"006005"},   // corners either way
      {{0, 0}, {500, 0.5}, 196, L"000000", L"000195"},     // at most 196 columns
      {{-0.5, 0}, {0.5, 0}, 1, L"000000", L"000000"},      // truncated toward zero
  };
  for (const Case& c : cases) {
    const std::vector<CString> keys = vexo::TileKeysInWindow(c.a, c.b);
    // Stops the test on a wrong count, since front and back may not be called on an empty vector.
    ASSERT_EQ(keys.size(), c.count);
    EXPECT_EQ(keys.front(), c.first);
    EXPECT_EQ(keys.back(), c.last);
  }
}

// Runs the real commands against a temporary install folder and a test drawing. Tests write the
// pictures they need, feed the prompts through run, then read the result from model space.
class ImageCommands : public RunnerTest {
 protected:
  TestRegistry registry;
  TestDrawing drawing;
  CapturedOutput out;
  TemporaryFolder install{L"vexo-images"};
  // Built from install, so it must stay declared after it: members are initialised in the order of
  // declaration.
  CString tiles = install.path() + L"/tiles";

  void SetUp() override {
    plandb::registerClassesOnce();
    registry.set(L"pxadir", install.path().GetString());
    registry.set(L"TilePath", tiles.GetString());
    // The remembered mode and range outlive a command, so without this reset one test's answers
    // would become the next one's defaults.
    vexo::resetModuleState();
    pxaAddCommandGroup(vexo::kCommandGroup, vexo::commandTable());
  }
  void TearDown() override { pxaRemoveCommandGroup(vexo::kCommandGroup); }

  // Writes an actual JPEG of 8 by 8 pixels, because the commands look for the file before
  // attaching it. The check is an EXPECT since a fatal assertion needs a function returning void.
  CString picture(const CString& path) {
    makeFolders(folderOf(path));
    AcGiPicture p{8, 8, std::vector<std::uint32_t>(64, 0xFF808080)};
    AcGiPictureEncoding jpeg;
    jpeg.format = AcGiPictureFormat::kJpeg;
    EXPECT_TRUE(acgiWritePicture(path, p, jpeg));
    return path;
  }
  // Adding 1000 and dropping the first digit pads the row: 5 becomes 1005, then 005. The folder is
  // written as JPG although the window mode asks for jpg, so that mode's test needs a lookup that
  // ignores case.
  void tile(int row, int column) {
    picture(tiles + L"/JPG" + CString(std::to_wstring(1000 + row).substr(1).c_str()) + L"/" +
            vexo::TileName(row, column) + L".jpg");
  }
  // The scripted answers are a local object, kept alive until the command line has finished. An
  // empty answer accepts the offered default.
  bool run(const wchar_t* command, std::initializer_list<std::wstring> answers) {
    ScriptedAnswers scripted(answers);
    return pxaRunCommandLine(command);
  }
  // Opening each entity as a raster image filters out the rest. The order is that of model space,
  // which lets tests take the first image attached as element 0.
  std::vector<AcDbObjectId> images() const {
    std::vector<AcDbObjectId> found;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds())
      if (Opened<AcDbRasterImage> i(id, AcDb::kForRead); i) found.push_back(id);
    return found;
  }
  static AcGePoint3d origin(AcDbObjectId id) {
    Opened<AcDbRasterImage> image(id, AcDb::kForRead);
    AcGePoint3d o;
    AcGeVector3d u, v;
    image->getOrientation(o, u, v);
    return o;
  }
  static bool shown(AcDbObjectId id) {
    Opened<AcDbRasterImage> image(id, AcDb::kForRead);
    return image->isSetDisplayOpt(AcDbRasterImage::kShow);
  }
  static int osmode() {
    resbuf rb{};
    acedGetVar(L"OSMODE", &rb);
    return rb.resval.rint;
  }
};

// The three origins are expected at x = 0, 1.2 and 2.4. The later loadimg run over all images must
// switch on each picture that instimg left off.
TEST_F(ImageCommands, InstimgAttachesInARowWithTheirPicturesSwitchedOff) {
  const CString a = picture(install.path() + L"/p/a.jpg"), b = picture(install.path() + L"/p/b.jpg"),
                c = picture(install.path() + L"/p/c.jpg");
  const std::wstring files = L"file " + std::wstring(a.GetString()) + L" " + b.GetString() +
                             L" " + c.GetString();
  // The file choice is queued before the command starts, as run itself passes no answers here.
  play({files.c_str()});
  ASSERT_TRUE(run(L"instimg", {})) << wideToUtf8(out.text()) << transcript();
  const std::vector<AcDbObjectId> placed = images();
  ASSERT_EQ(placed.size(), 3u) << wideToUtf8(out.text());
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(origin(placed[i]).x, 1.2 * double(i), 1e-9);
    EXPECT_FALSE(shown(placed[i]));
  }
  EXPECT_NE(out.text().find(L"共插入了3个图像."), std::wstring::npos) << wideToUtf8(out.text());
  run(L"loadimg", {L"all", L""});
  for (AcDbObjectId id : placed) EXPECT_TRUE(shown(id));
}

TEST_F(ImageCommands, CopyimgCopiesAFileSharedByTwoImagesOnce) {
  const CString file = picture(install.path() + L"/p/shared.jpg");
  run(L"IMAGE", {L"A", file.GetString(), L"0,0", L"", L""});
  run(L"IMAGE", {L"A", file.GetString(), L"5,0", L"", L""});
  makeFolders(install.path() + L"/copies");
  const std::wstring folder = L"folder " + std::wstring((install.path() + L"/copies").GetString());
  play({folder.c_str()});
  ASSERT_TRUE(run(L"copyimg", {L"all", L""})) << transcript();
  // One file copied for two images selected.
  EXPECT_NE(out.text().find(L"已复制1(2)个图像文件."), std::wstring::npos) << wideToUtf8(out.text());
  EXPECT_TRUE(fileExists(install.path() + L"/copies/shared.jpg"));
}

// Calls SetImageClip directly. The line's two points fall under its minimum of three; the square
// repeats its first corner, as GetCurvePolygon would deliver it.
TEST_F(ImageCommands, ClipimgByAPolylineAndNotByALine) {
  run(L"IMAGE", {L"A", picture(install.path() + L"/p/c.jpg").GetString(), L"0,0", L"10", L""});
  const AcDbObjectId image = images()[0];
  AcGePoint2dArray line;
  line.append(AcGePoint2d(0, 0));
  line.append(AcGePoint2d(5, 5));
  EXPECT_EQ(vexo::SetImageClip(image, line), 0);
  AcGePoint2dArray square;
  for (AcGePoint2d p : {AcGePoint2d(1, 1), AcGePoint2d(4, 1), AcGePoint2d(4, 4), AcGePoint2d(1, 4),
                        AcGePoint2d(1, 1)})
    square.append(p);
  EXPECT_EQ(vexo::SetImageClip(image, square), 1);
  // Opened only now, because SetImageClip opens the same image for writing.
  Opened<AcDbRasterImage> clipped(image, AcDb::kForRead);
  EXPECT_TRUE(clipped->isClipped());
}

TEST_F(ImageCommands, TheGridHasItsSquaresAndTheLastOneItsPlaceAndName) {
  ASSERT_TRUE(run(L"gggg", {L"0"}));
  Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
  const auto ids = space->entityIds();
  // 205 rows of 196 columns. The last square is row 204, column 195, and with sides of 256 its
  // lower left corner is (195 * 256, 204 * 256) = (49920, 52224).
  ASSERT_EQ(ids.size(), 40180u);
  Opened<AcDbPolyline> last(ids.back(), AcDb::kForRead);
  AcGePoint2d lower, upper;
  last->getPointAt(0, lower);
  // Vertex 2 lies diagonally opposite vertex 0, so the two together fix both place and size.
  last->getPointAt(2, upper);
  EXPECT_TRUE(lower.isEqualTo(AcGePoint2d(49920, 52224)));
  EXPECT_TRUE(upper.isEqualTo(AcGePoint2d(50176, 52480)));
  CString name;
  ASSERT_TRUE(M_GetXdata(last.get(), L"id", name));
  EXPECT_EQ(name, L"a204195");
  EXPECT_EQ(CString(last->layer()), L"dx");
}

TEST_F(ImageCommands, TheWindowModeAttachesTheTilesThatExistAndCancellingKeepsTheSnaps) {
  tile(5, 3);
  tile(6, 5);
  tile(7, 3);  // outside the window
  // The window names six keys, rows 5 and 6 by columns 3 to 5; the four without a file are
  // skipped. Keys run row by row, so the tile of row 5 comes first.
  ASSERT_TRUE(run(L"gggg", {L"1", L"3.2,5.7", L"5.1,6.4"})) << wideToUtf8(out.text());
  const std::vector<AcDbObjectId> placed = images();
  ASSERT_EQ(placed.size(), 2u) << wideToUtf8(out.text());
  EXPECT_TRUE(origin(placed[0]).isEqualTo(AcGePoint3d(3, 5, 0)));
  EXPECT_TRUE(origin(placed[1]).isEqualTo(AcGePoint3d(5, 6, 0)));
  // Unlike the range mode, the window mode leaves pictures on.
  EXPECT_TRUE(shown(placed[0]));
  // A value set by the test itself, so that a snap mode left changed by the cancelled command
  // would show.
  resbuf snapsSet{};
  snapsSet.restype = RTSHORT;
  snapsSet.resval.rint = 33;
  acedSetVar(L"OSMODE", &snapsSet);
  const int snaps = osmode();
  ASSERT_EQ(snaps, 33);
  run(L"gggg", {L"", L"0,0", L"*cancel*"});  // mode 1 offered again
  // The cancel comes at the second corner, when the modes have already been saved, so this checks
  // the early return.
  EXPECT_EQ(osmode(), snaps);
  EXPECT_EQ(images().size(), 2u);
}

TEST_F(ImageCommands, TheRangeModeAttachesWithPicturesOffAndDetachingASharedFileGoesOnce) {
  tile(0, 0);
  tile(1, 195);
  // The empty answers accept the default range of rows 0 to 1 and columns 0 to 195, so the two
  // tiles are the first and the last places visited.
  ASSERT_TRUE(run(L"gggg", {L"10", L"", L"", L"", L""})) << wideToUtf8(out.text());
  std::vector<AcDbObjectId> placed = images();
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_TRUE(origin(placed[1]).isEqualTo(AcGePoint3d(195, 1, 0)));
  for (AcDbObjectId id : placed) EXPECT_FALSE(shown(id));
  // A second image of a tile already attached, placed within the selection window used below.
  run(L"IMAGE", {L"A", (tiles + L"/JPG000/a000000.jpg").GetString(), L"2,0", L"", L""});
  ASSERT_EQ(images().size(), 3u);
  // Both images of a000000 selected: the host detaches the file once (and answers the second
  // request that it is gone).
  run(L"gggg", {L"2", L"c -1,-1 10,0.5", L""});
  // The window reaches to (10, 0.5), so it takes the images at (0, 0) and (2, 0) and misses the
  // one at (195, 1).
  EXPECT_EQ(images().size(), 1u) << wideToUtf8(out.text());
  Opened<AcDbDictionary> dictionary(AcDbRasterImageDef::imageDictionary(&drawing.db),
                                    AcDb::kForRead);
  ASSERT_TRUE(dictionary);
  // The definition is filed under the picture's name without folder or extension, and detaching
  // must remove that entry as well as the images.
  EXPECT_FALSE(dictionary->has(L"a000000"));
  EXPECT_TRUE(dictionary->has(L"a001195"));
}

TEST_F(ImageCommands, FiveDoesNothingAndIsOfferedNextTime) {
  ASSERT_TRUE(run(L"gggg", {L"5"}));
  // The mode is stored before the switch finds no case for it.
  EXPECT_EQ(vexo::tileMemory().mode, 5);
  EXPECT_TRUE(images().empty());
  Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
  EXPECT_TRUE(space->entityIds().empty());
}

}  // namespace
