// VSCURRENT, VSEDGES, PERSPECTIVE, the sun and the sky: what the drawing's view keeps, files and
// shows in pictures.
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include "host/base/clock.h"
#include "host/db/active_view.h"
#include "host/db/background.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/nameddictionary.h"
#include "host/db/opened.h"
#include "host/db/polyfacemesh.h"
#include "host/db/sun.h"
#include "host/db/visualstyle.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/ed/view.h"
#include "host/gi/draw.h"
#include "host/rx/print.h"

namespace fs = std::filesystem;

namespace {

// A red box from the origin to (10, 10, 10) as a polyface mesh of five faces (no bottom).
void addBox(AcDbDatabase* db) {
  auto* mesh = new AcDbPolyFaceMesh;
  Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
  space->appendAcDbEntity(mesh);
  static const AcGePoint3d corners[] = {{0, 0, 0},  {10, 0, 0},  {10, 10, 0},  {0, 10, 0},
                                        {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}};
  for (const AcGePoint3d& corner : corners) {
    auto* vertex = new AcDbPolyFaceMeshVertex(corner);
    mesh->appendVertex(vertex);
    vertex->close();
  }
  static const Adesk::Int16 faces[][4] = {
      {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}, {5, 6, 7, 8}};
  for (const auto& face : faces) {
    auto* record = new AcDbFaceRecord(face[0], face[1], face[2], face[3]);
    mesh->appendFaceRecord(record);
    record->close();
  }
  mesh->setColorIndex(1);
  mesh->close();
}

struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, rows from the top
  std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
  // The rows and columns holding a pixel unlike the corner's.
  void drawnBox(int& left, int& top, int& right, int& bottom) const {
    left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (at(x, y) != at(0, y)) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
  }
  int count(bool (*test)(std::uint32_t)) const {
    int n = 0;
    for (std::uint32_t p : rgb) n += test(p) ? 1 : 0;
    return n;
  }
};

Pixels readPng(const fs::path& path) {
  Pixels pixels;
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
    pixels.width = cairo_image_surface_get_width(png);
    pixels.height = cairo_image_surface_get_height(png);
    const int stride = cairo_image_surface_get_stride(png);
    const unsigned char* data = cairo_image_surface_get_data(png);
    for (int y = 0; y < pixels.height; ++y)
      for (int x = 0; x < pixels.width; ++x)
        pixels.rgb.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] &
                             0xFFFFFF);
  }
  cairo_surface_destroy(png);
  return pixels;
}

int red(std::uint32_t p) { return (p >> 16) & 0xFF; }
int green(std::uint32_t p) { return (p >> 8) & 0xFF; }
int blue(std::uint32_t p) { return p & 0xFF; }

class VisualStyles : public SelectionDrawing {
 protected:
  void SetUp() override {
    SelectionDrawing::SetUp();
    folder_ = fs::temp_directory_path() / ("pxa_visual_styles_" + std::to_string(getpid()));
    fs::create_directories(folder_);
    savedView_ = pxaCurrentView();
    pxaCurrentView() = PxaView(0, 0, 100, 400, 300);
    addBox(db.get());
    pxaFixToday(pxaJulianDay(2026, 6, 21));
  }
  void TearDown() override {
    pxaFixToday(0);
    pxaCurrentView() = savedView_;
    fs::remove_all(folder_);
    SelectionDrawing::TearDown();
  }
  bool run(const wchar_t* command, std::initializer_list<std::wstring> answers) {
    ScriptedAnswers scripted(answers);
    return pxaRunCommandLine(command);
  }
  Pixels picture(const char* name) {
    const fs::path path = folder_ / name;
    EXPECT_TRUE(run(L"PNGOUT", {path.wstring(), L""}));
    return readPng(path);
  }
  AcDbVisualStyle::Type activeType() {
    Opened<AcDbVisualStyle> style(acdbActiveView(db.get()).visualStyle, AcDb::kForRead);
    return style ? style->type() : AcDbVisualStyle::k2DWireframe;
  }
  // A sun at 11:30 today with a sky background, as the view's.
  void addSunAndSky() {
    auto* sun = new AcDbSun;
    sun->setDateTime(pxaToday(), (11 * 3600 + 30 * 60) * 1000);
    AcDbObjectId sunId;
    ASSERT_EQ(acdbSetActiveSun(db.get(), sun, sunId), Acad::eOk);
    sun->close();
    AcDbObjectId dictionaryId, backgroundId;
    ASSERT_EQ(acdbNamedDictionary(db.get(), ACAD_BACKGROUND_DICTIONARY, true, dictionaryId),
              Acad::eOk);
    {
      Opened<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
      auto* sky = new AcDbSkyBackground;
      sky->setSunId(sunId);
      ASSERT_EQ(dictionary->setAt(L"SKY", sky, backgroundId), Acad::eOk);
      sky->close();
    }
    ASSERT_EQ(acdbSetActiveBackground(db.get(), backgroundId), Acad::eOk);
  }

  fs::path folder_;
  PxaView savedView_;
  CapturedOutput out_;
};

TEST_F(VisualStyles, VscurrentSetsTheStyleOfTheViewAndShademode) {
  struct Case {
    const wchar_t* answer;
    AcDbVisualStyle::Type type;
    const wchar_t* shadeMode;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"_H", AcDbVisualStyle::kHidden, L"\"Hidden\""},
           {L"_R", AcDbVisualStyle::kRealistic, L"\"Gouraud\""},
           {L"_C", AcDbVisualStyle::kConceptual, L"\"Gouraud\""},
           {L"_3", AcDbVisualStyle::k3DWireframe, L"\"3D\""},
           {L"_2", AcDbVisualStyle::k2DWireframe, L"\"2D\""},
       }) {
    ASSERT_TRUE(run(L"VSCURRENT", {c.answer})) << c.answer;
    EXPECT_EQ(activeType(), c.type) << c.answer;
    EXPECT_EQ(pxaFormatSysVar(L"SHADEMODE"), c.shadeMode) << c.answer;
  }
  // Once the view has a style, SHADEMODE changes the style too.
  ASSERT_TRUE(run(L"SHADEMODE", {L"Hidden"}));
  EXPECT_EQ(activeType(), AcDbVisualStyle::kHidden);
  // One style of each type stands in the dictionary, by its name.
  AcDbObjectId dictionaryId, hidden;
  ASSERT_EQ(acdbNamedDictionary(db.get(), ACAD_VISUALSTYLE_DICTIONARY, false, dictionaryId),
            Acad::eOk);
  Opened<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
  EXPECT_EQ(dictionary->numEntries(), 5);
  EXPECT_EQ(dictionary->getAt(L"Hidden", hidden), Acad::eOk);
}

TEST_F(VisualStyles, ThreeDOrbitSaysItWaitsForTheWindow) {
  ASSERT_TRUE(run(L"3DORBIT", {}));
  EXPECT_NE(out_.text().find(L"3DORBIT needs the drawing window"), std::wstring::npos);
  EXPECT_TRUE(acdbActiveView(db.get()).isPlan());
}

// Realistic fills the faces in their colour, lit; VSEDGES 0 drops the dark edges; Hidden fills
// with the background; the 2D wireframe draws only edges.
TEST_F(VisualStyles, PicturesShowTheStyle) {
  ASSERT_TRUE(run(L"VPOINT", {L"1,-1,1"}));
  auto reddish = [](std::uint32_t p) { return red(p) > 60 && green(p) < 40 && blue(p) < 40; };
  auto darkRed = [](std::uint32_t p) { return red(p) > 20 && red(p) < 110 && green(p) < 20; };
  ASSERT_TRUE(run(L"VSCURRENT", {L"_2"}));
  const Pixels wire = picture("wire.png");
  ASSERT_TRUE(run(L"VSCURRENT", {L"_R"}));
  const Pixels realistic = picture("realistic.png");
  ASSERT_TRUE(run(L"VSEDGES", {L"0"}));
  EXPECT_EQ(pxaFormatSysVar(L"VSEDGES"), L"0");
  const Pixels bare = picture("bare.png");
  ASSERT_TRUE(run(L"VSCURRENT", {L"_H"}));
  const Pixels hidden = picture("hidden.png");

  const int wireRed = wire.count(+reddish), filledRed = realistic.count(+reddish);
  EXPECT_GT(filledRed, 20 * wireRed);                                // faces, not lines
  EXPECT_GT(realistic.count(+darkRed), bare.count(+darkRed) + 100);  // the edges went
  EXPECT_LT(hidden.count(+reddish), filledRed / 10);
  // A style taken anew shows its edges again.
  ASSERT_TRUE(run(L"VSCURRENT", {L"_R"}));
  EXPECT_EQ(pxaFormatSysVar(L"VSEDGES"), L"1");
}

// Perspective draws the far side smaller: the picture of the box is narrower than in parallel.
TEST_F(VisualStyles, PerspectiveShrinksWhatIsFar) {
  ASSERT_TRUE(run(L"VPOINT", {L"1,-1,1"}));
  ASSERT_TRUE(run(L"VSCURRENT", {L"_R"}));
  int left, top, right, bottom, pLeft, pTop, pRight, pBottom;
  picture("parallel.png").drawnBox(left, top, right, bottom);
  ASSERT_TRUE(run(L"PERSPECTIVE", {L"1"}));
  EXPECT_TRUE(acdbActiveView(db.get()).perspective);
  picture("perspective.png").drawnBox(pLeft, pTop, pRight, pBottom);
  EXPECT_LT(pRight - pLeft, right - left - 4);
  EXPECT_GT(pRight - pLeft, (right - left) / 2);
}

// The sun at 11:30 on 21 June in Beijing (LATITUDE 39.9, LONGITUDE 116.4, TIMEZONE 8000) stands
// 71 degrees high in the south-south-east; on the equator at an equinox's noon it is overhead; at
// six in the morning it rises in the east.
TEST(SunDirection, FollowsTheDateTimeAndPlace) {
  struct Case {
    int julianDay;
    double hours;
    AcDbGeoLocation place;
    double altitude, azimuth;  // degrees; azimuth from north toward east
  };
  for (const Case& c : std::initializer_list<Case>{
           {pxaJulianDay(2026, 6, 21), 11.5, {39.9, 116.4, 8}, 71, 146},
           {pxaJulianDay(2026, 3, 20), 12, {0, 0, 0}, 88, -1},
           {pxaJulianDay(2026, 3, 20), 6, {0, 0, 0}, 0, 90},
       }) {
    const AcGeVector3d toSun =
        acdbSunDirection(c.julianDay, static_cast<int>(c.hours * 3.6e6), false, c.place);
    const double altitude = std::asin(toSun.z) * 180 / M_PI;
    EXPECT_NEAR(altitude, c.altitude, 3) << c.hours;
    if (c.azimuth >= 0) {
      EXPECT_NEAR(std::atan2(toSun.x, toSun.y) * 180 / M_PI, c.azimuth, 8) << c.hours;
    }
  }
}

// A sky background behind a 3D style paints the sky (blue above, paler below), and the sun
// lights the faces; the 2D wireframe keeps the background colour.
TEST_F(VisualStyles, TheSkyStandsBehindThreeDStyles) {
  ASSERT_TRUE(run(L"VPOINT", {L"1,-1,1"}));
  addSunAndSky();
  ASSERT_TRUE(run(L"VSCURRENT", {L"_R"}));
  const Pixels sky = picture("sky.png");
  const std::uint32_t zenith = sky.at(2, 0), horizon = sky.at(2, sky.height - 1);
  EXPECT_GT(blue(zenith), red(zenith) + 60);
  EXPECT_GT(red(horizon), red(zenith) + 60);
  ASSERT_TRUE(run(L"VSCURRENT", {L"_2"}));
  EXPECT_EQ(picture("flat.png").at(2, 0), 0xFFFFFFu);
}

// The view's style, sun, background and perspective travel through the drawing file and DXF; the
// sun keeps its date, time and sky.
TEST_F(VisualStyles, TheViewIsFiledInTheDrawingAndDxf) {
  ASSERT_TRUE(run(L"VPOINT", {L"1,-1,1"}));
  ASSERT_TRUE(run(L"VSCURRENT", {L"_C"}));
  ASSERT_TRUE(run(L"VSEDGES", {L"0"}));
  ASSERT_TRUE(run(L"PERSPECTIVE", {L"1"}));
  AcDbActiveView lens = acdbActiveView(db.get());
  lens.lensLength = 35;
  lens.twist = 0.25;
  ASSERT_EQ(acdbSetActiveView(db.get(), lens), Acad::eOk);
  addSunAndSky();
  const AcGiSkyParameters sky{false, 1.5, 0.25, 0.5, 0x102030, 0x050607, true, 0.75, 0.5};
  {
    Opened<AcDbSun> sun(acdbActiveView(db.get()).sun, AcDb::kForWrite);
    ASSERT_TRUE(sun);
    sun->setSkyParameters(sky);
    sun->setIntensity(2.0);
    sun->setDayLightSavingsOn(true);
  }
  const fs::path dwg = folder_ / "view.dwg";
  ASSERT_EQ(db->saveAs(dwg.wstring().c_str()), Acad::eOk);

  auto check = [&](AcDbDatabase& read, const char* how) {
    const AcDbActiveView view = acdbActiveView(&read);
    EXPECT_TRUE(view.perspective) << how;
    EXPECT_TRUE(view.direction.isCodirectionalTo(AcGeVector3d(1, -1, 1))) << how;
    EXPECT_NEAR(view.lensLength, 35, 1e-9) << how;
    EXPECT_NEAR(view.twist, 0.25, 1e-9) << how;
    Opened<AcDbVisualStyle> style(view.visualStyle, AcDb::kForRead);
    ASSERT_TRUE(style) << how;
    EXPECT_EQ(style->type(), AcDbVisualStyle::kConceptual) << how;
    EXPECT_FALSE(style->showsEdges()) << how;
    Opened<AcDbSun> sun(view.sun, AcDb::kForRead);
    ASSERT_TRUE(sun) << how;
    EXPECT_EQ(sun->julianDay(), pxaJulianDay(2026, 6, 21)) << how;
    EXPECT_EQ(sun->timeMs(), (11 * 3600 + 30 * 60) * 1000) << how;
    EXPECT_EQ(sun->intensity(), 2.0) << how;
    EXPECT_TRUE(sun->isDayLightSavingsOn()) << how;
    EXPECT_TRUE(sun->skyParameters() == sky) << how;
    Opened<AcDbSkyBackground> background(view.background, AcDb::kForRead);
    ASSERT_TRUE(background) << how;
    EXPECT_EQ(background->sunId(), view.sun) << how;
  };
  AcDbDatabase fromDwg(false);
  ASSERT_EQ(fromDwg.readDwgFile(dwg.wstring().c_str()), Acad::eOk);
  check(fromDwg, "drawing file");

  std::string bytes;
  DxfWriteReport written;
  ASSERT_EQ(acdbWriteDxf(db.get(), bytes, written), Acad::eOk);
  AcDbDatabase fromDxf;
  DxfReadReport read;
  ASSERT_EQ(acdbReadDxf(&fromDxf, bytes, read), Acad::eOk);
  check(fromDxf, "DXF");
}

}  // namespace
