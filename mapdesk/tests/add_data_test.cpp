/*
 * Tests the path from chosen file names to map layers: splitting paths, sorting the files by kind,
 * and loading shapefiles, drawings and images. The loading tests write small files into a fresh
 * folder, add them to a map and compare the layers, top first, with what was written. Failures are
 * checked through the returned count and the texts passed to the report callback.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "mapdesk/frame/status_text.h"
#include "mapdesk/map/map_control.h"
#include "mapdesk/sources/add_data.h"
#include "mapdesk/sources/path_parts.h"
#include "mapdesk/view/mapdesk_view.h"
#include "mapdesk_fixture.h"

using namespace mapdesk_test;

namespace {

// Collects what the loaders report in pane 0.
struct ReportedTexts {
  std::vector<CString> texts;
  // The callback holds a pointer to this object, so the object must outlive the loader call that
  // uses it.
  StatusReport report() {
    return [this](const CString& text) { texts.push_back(text); };
  }
};

}  // namespace

TEST(PathParts, SplitAtTheLastSeparatorAndDot) {
  struct Case {
    const wchar_t* path;
    const wchar_t* folder;
    const wchar_t* name;
    const wchar_t* extension;
  };
  // The dot is searched in the whole text given, not in the file name alone: a dotted folder with
  // a plain file name gives "v2/readme". With no separator both folder and name are empty, so
  // "plain" is not taken as a name.
  for (const Case& c : std::initializer_list<Case>{
           {L"d:\\gis\\Roads.SHP", L"d:\\gis", L"Roads.SHP", L"SHP"},
           {L"/data/plan.v2/readme", L"/data/plan.v2", L"readme", L"v2/readme"},
           {L"plain", L"", L"", L""},
       }) {
    EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
    EXPECT_EQ(FileNameOf(c.path), c.name) << c.path;
    EXPECT_EQ(ExtensionOf(c.path), c.extension) << c.path;
  }
}

TEST(PathParts, WorkspaceKindsByTextIgnoringCase) {
  struct Case {
    const wchar_t* text;
    int kind;  // -1: none
  };
  for (const Case& c : std::initializer_list<Case>{{L"Microsoft Access", 0},
                                                   {L"shapefiles", 1},
                                                   {L"ARCINFO", 2},
                                                   {L"ArcSDE", 3},
                                                   {L"", -1},
                                                   {L"Arc", -1}}) {
    // The index is compared only for known kinds; for the others the false result is what counts.
    int kind = -1;
    EXPECT_EQ(GetWorkspaceKind(c.text, kind), c.kind >= 0) << c.text;
    if (c.kind >= 0) {
      EXPECT_EQ(kind, c.kind) << c.text;
    }
  }
}

TEST(AddData, ChosenFilesAreSortedByKind) {
  // Capitals in the extension make no difference, and a file with no extension goes to the images.
  // One folder serves the whole choice, so plan.DXF keeps its name but not its own folder.
  // Shapefiles lose their extension, drawings and images keep it.
  const ChosenDataFiles files = SortChosenFiles(
      {L"/gis/Roads.SHP", L"/other/plan.DXF", L"/gis/photo.tif", L"/gis/readme", L"/gis/a.dgn",
       L"/gis/old.dwg", L"/gis/Parcels.shp"});
  EXPECT_EQ(files.folder, L"/gis");
  EXPECT_EQ(files.shapefiles, (std::vector<CString>{L"Roads", L"Parcels"}));
  EXPECT_EQ(files.drawings, (std::vector<CString>{L"plan.DXF", L"a.dgn", L"old.dwg"}));
  EXPECT_EQ(files.images, (std::vector<CString>{L"photo.tif", L"readme"}));
}

TEST(AddData, OneKindIsAddedAndTheLastChosenEndsOnTop) {
  const auto folder = freshFolder("add-one-kind");
  writeShapefile(folder, "Roads", Shape::kLine);
  writeShapefile(folder, "Parcels", Shape::kPolygon);
  writeImage(folder / "photo.png");
  struct Case {
    std::vector<std::string> chosen;
    std::vector<CString> layers;  // top first
  };
  // Shapefiles win over the image chosen with them, so photo.png gives no layer in the first case.
  // It is added when chosen alone. The last case names a file that was not written: it sorts as an
  // image, fails to load and leaves the map empty without a report.
  for (const Case& c : std::initializer_list<Case>{
           {{"Roads.SHP", "photo.png", "Parcels.shp"}, {L"Parcels", L"Roads"}},
           {{"photo.png"}, {L"影像数据"}},
           {{"readme"}, {}},
       }) {
    MapControl map;
    std::vector<CString> paths;
    for (const std::string& name : c.chosen) paths.push_back(ctext(folder / name));
    ReportedTexts reported;
    AddChosenFiles(map, SortChosenFiles(paths), reported.report());
    EXPECT_EQ(layerNames(map), c.layers) << c.chosen.front();
    EXPECT_TRUE(reported.texts.empty());
  }
}

TEST(AddData, ShapefileLayersDrawTheirFeatures) {
  const auto folder = freshFolder("add-features");
  writeShapefile(folder, "Roads", Shape::kLine, 4);
  writeShapefile(folder, "Wells", Shape::kPoint, 2);
  MapControl map;
  ReportedTexts reported;
  ASSERT_EQ(AddShapefiles(map, ctext(folder), {L"Roads", L"Wells"}, reported.report()), 2);
  // Wells was added last and so lies on top, at index 0.
  const MapLayer& wells = *map.layers()[0];
  const MapLayer& roads = *map.layers()[1];
  EXPECT_EQ(roads.featureCount(), 4);
  EXPECT_EQ(roads.shapes().primitives.size(), 4u);
  EXPECT_EQ(wells.points().size(), 2u);
  EXPECT_FALSE(roads.scaleSymbols);
  // The first layer of the empty map showed the map whole.
  const MapExtent shown = map.extent();
  // Bounds, not equality: the view has to contain the roads but may show more around them.
  EXPECT_LE(shown.xmin, 500000);
  EXPECT_GE(shown.xmax, 500038);
}

TEST(AddData, AFolderThatDoesNotOpenIsReported) {
  MapControl map;
  ReportedTexts reported;
  EXPECT_EQ(AddShapefiles(map, L"/nowhere/at/all", {L"Roads"}, reported.report()), 0);
  EXPECT_EQ(AddDrawings(map, L"/nowhere/at/all", {L"a.dxf"}, reported.report()), 0);
  // One text per failed call, from the shapefiles first and the drawings second.
  EXPECT_EQ(reported.texts, (std::vector<CString>{L"数据库连接失败!", L"数据库连接失败!"}));
  EXPECT_TRUE(map.layers().empty());
}

TEST(AddData, AnUnreadableDrawingIsSkipped) {
  const auto folder = freshFolder("add-drawings");
  writeDxf(folder / "a.dxf");
  // The bad file stands between two good ones, so the count of 2 shows that loading goes on after
  // a failure.
  std::ofstream(folder / "broken.dxf") << "not a drawing\n";
  writeDxf(folder / "c.dxf");
  MapControl map;
  ReportedTexts reported;
  EXPECT_EQ(AddDrawings(map, ctext(folder), {L"a.dxf", L"broken.dxf", L"c.dxf"},
                        reported.report()),
            2);
  EXPECT_EQ(layerNames(map), (std::vector<CString>{L"c.dxf", L"a.dxf"}));
  EXPECT_EQ(map.layers()[0]->shapes().primitives.size(), 1u);
}

TEST(AddData, OneUnreadableImageAddsNone) {
  const auto folder = freshFolder("add-images");
  writeImage(folder / "a.png");
  std::ofstream(folder / "b.png") << "not a picture\n";
  writeImage(folder / "c.png");
  MapControl map;
  // Unlike drawings, images succeed or fail together: a.png is readable and comes first, yet no
  // layer is left behind.
  EXPECT_EQ(AddImages(map, ctext(folder), {L"a.png", L"b.png", L"c.png"}), 0);
  EXPECT_TRUE(map.layers().empty());
  // The result counts layers, not pictures: both images become children of one group layer.
  EXPECT_EQ(AddImages(map, ctext(folder), {L"a.png", L"c.png"}), 1);
  ASSERT_EQ(map.layers().size(), 1u);
  EXPECT_EQ(map.layers()[0]->children().size(), 2u);
  EXPECT_EQ(map.layers()[0]->extent(), (MapExtent{500000, 3000000, 500080, 3000060}));
}

TEST(AddData, ALayerOfPointsAloneIsShownAroundItsPoints) {
  const auto folder = freshFolder("points_alone");
  writeShapefile(folder, "Wells", Shape::kPoint);
  CMapdeskView view;
  // The size is set before the data is added, because adding the first layer also fits the view to
  // the window.
  view.m_map.setWindowSize(600, 400);
  ASSERT_EQ(view.AddDataFiles({ctext(folder / "Wells.shp")}), 1);
  // Three points in a row along x from 500000 to 500020: their box, flat, shown as a square.
  const MapExtent box = view.m_map.layers()[0]->extent();
  EXPECT_EQ(box, (MapExtent{500000, 3000000, 500020, 3000000}));
  const MapExtent shown = view.m_map.extent();
  EXPECT_NEAR(shown.centerX(), 500010, 1e-6);
  EXPECT_NEAR(shown.centerY(), 3000000, 1e-6);
  // The box is 20 wide and 0 high, so the square is 20 by 20. In a window wider than it is tall,
  // the height decides the fit and stays 20.
  EXPECT_NEAR(shown.height(), 20, 1e-6);
}
