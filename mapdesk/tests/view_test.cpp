/*
 * Checks the map view from its commands up to what the window paints. Some tests drive a bare view
 * whose map is sized by hand; those about status panes and dragging put it in a real frame and
 * read back the pane texts or pixels. Navigation is judged by the extent it leaves and by the
 * number of extents recorded. The scale dialog is answered by a prepared script, which must exist
 * before the command that opens the dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "mapdesk/frame/frame_resources.h"
#include "mapdesk/frame/main_frame.h"
#include "mapdesk/map/highlights.h"
#include "mapdesk/view/map_window.h"
#include "mapdesk/view/mapdesk_view.h"
#include "mapdesk_fixture.h"

using namespace mapdesk_test;

// A view of a map 600 × 400 pixels showing (0, 0)-(600, 400), one map unit a pixel.
class ViewTest : public ::testing::Test {
 protected:
  // No frame is made here, so the map gets its pixel size by hand before the extent.
  void SetUp() override {
    view_.m_map.setWindowSize(600, 400);
    view_.m_map.setExtent({0, 0, 600, 400});
  }
  CMapdeskView view_;
};

// Both sizes are proportions of the scale's denominator: 10000 × 0.005 = 50 for the marker and
// 10000 × 0.0025 = 25 for the line.
TEST(Highlights, SymbolsGrowWithTheScale) {
  const HighlightSymbols symbols = highlightSymbolsAt(10000);
  EXPECT_DOUBLE_EQ(symbols.markerSize, 50);
  EXPECT_DOUBLE_EQ(symbols.lineWidth, 25);
}

TEST(Highlights, OnlyPointsLinesAndPolygonsAreDrawn) {
  struct Case {
    int type;
    bool drawn;
  };
  // The same three points serve for each type, so only the type number decides whether something
  // is drawn.
  const std::vector<AcGePoint3d> points = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
  for (const Case& c : std::initializer_list<Case>{
           {0, false}, {1, true}, {2, true}, {3, true}, {4, true}, {5, false}, {13, false}}) {
    AcGiDisplayList list;
    drawHighlights({MapGeometry{c.type, points}}, 10000, 1, list);
    EXPECT_EQ(!list.primitives.empty(), c.drawn) << c.type;
  }
  AcGiDisplayList list;
  drawHighlights({MapGeometry{kMapPolygon, points}, MapGeometry{kMapPolyline, points}}, 10000, 1,
                 list);
  // One primitive for each shape, in the order of the highlight list.
  ASSERT_EQ(list.primitives.size(), 2u);
  // The polygon filled magenta without an outline, the line red.
  EXPECT_TRUE(acgiHolds<AcGiPolygonPrimitive>(list.primitives[0].shape));
  EXPECT_EQ(list.primitives[0].traits->fillType, kAcGiFillAlways);
  EXPECT_EQ(list.primitives[0].traits->color, AcCmEntityColor(255, 0, 255));
  EXPECT_EQ(list.primitives[1].traits->color, AcCmEntityColor(255, 0, 0));
}

// About the centre (300, 200), zooming in takes the width from 600 to 450 (0.75 times) and zooming
// out to 900 (1.5 times).
TEST_F(ViewTest, FixedZoomsExpandAboutTheCentreAndRecord) {
  struct Case {
    int command;
    MapExtent shown;
  };
  for (const Case& c : std::initializer_list<Case>{
           {ID_ZOOM_FIXED_IN, {75, 50, 525, 350}},
           {ID_ZOOM_FIXED_OUT, {-150, -100, 750, 500}},
       }) {
    // A new view for each case, so that one recorded extent and tool 0 show the effect of this
    // command alone.
    CMapdeskView view;
    view.m_map.setWindowSize(600, 400);
    view.m_map.setExtent({0, 0, 600, 400});
    ASSERT_TRUE(view.OnCommand(c.command));
    const MapExtent shown = view.m_map.extent();
    EXPECT_NEAR(shown.xmin, c.shown.xmin, 1e-6) << c.command;
    EXPECT_NEAR(shown.ymax, c.shown.ymax, 1e-6) << c.command;
    EXPECT_EQ(view.m_extents.count(), 1) << c.command;
    EXPECT_EQ(view.m_nTool, 0) << c.command;
  }
}

// The width goes 600, 450, 337.5. One step back must return to 450, and stepping must not add to
// the two recorded extents.
TEST_F(ViewTest, StepsBackAndForwardThroughTheNavigation) {
  view_.OnCommand(ID_ZOOM_FIXED_IN);
  view_.OnCommand(ID_ZOOM_FIXED_IN);
  const MapExtent closest = view_.m_map.extent();
  // Added after the zooms, so that only the two steps can affect it.
  view_.m_map.highlights.push_back({kMapPoint, {{1, 1, 0}}});
  view_.OnCommand(ID_VIEW_PREVIOUS);
  EXPECT_NEAR(view_.m_map.extent().width(), 450, 1e-6);
  EXPECT_EQ(view_.m_map.highlights.size(), 1u);  // a step back keeps them
  view_.OnCommand(ID_VIEW_NEXT);
  EXPECT_NEAR(view_.m_map.extent().width(), closest.width(), 1e-6);
  EXPECT_TRUE(view_.m_map.highlights.empty());  // a step forward empties them
  EXPECT_EQ(view_.m_extents.count(), 2);
}

// ID_SELECT stands last in the table on purpose for the loop below, which expects its pointer 1 to
// be kept.
TEST_F(ViewTest, ToolsBecomeCurrentAndSomeEmptyTheHighlights) {
  struct Case {
    int command;
    int pointer;
    bool empties;
  };
  for (const Case& c : std::initializer_list<Case>{{ID_PAN, 53, true},
                                                   {ID_ZOOM_IN, 51, true},
                                                   {ID_ZOOM_OUT, 52, true},
                                                   {ID_IDENTIFY, 55, false},
                                                   {ID_COORDINATE, 2, false},
                                                   {ID_MEASURE_DISTANCE, 58, false},
                                                   {ID_MEASURE_AREA, 58, false},
                                                   {ID_SELECT, 1, false}}) {
    view_.m_map.highlights = {{kMapPoint, {{1, 1, 0}}}};
    view_.OnCommand(c.command);
    EXPECT_EQ(view_.m_nTool, c.command);
    EXPECT_EQ(view_.m_nPointer, c.pointer) << c.command;
    EXPECT_TRUE(view_.IsCommandChecked(c.command));
    EXPECT_EQ(view_.m_map.highlights.empty(), c.empties) << c.command;
  }
  // These commands act at once and do not become the current tool, so they are never checked and
  // leave the pointer alone.
  for (int navigation : {112, 113, 115, 116, 117}) {
    view_.OnCommand(navigation);
    EXPECT_FALSE(view_.IsCommandChecked(navigation)) << navigation;
    EXPECT_EQ(view_.m_nPointer, 1);  // the last tool's
  }
}

TEST(ViewPanes, MousePositionAndScale) {
  CMapdeskView view;
  CMainFrame frame(view);
  frame.show();
  frame.resizeMapWindow(600, 400);
  view.m_map.setExtent({1000, 2000, 1600, 2400});
  view.OnMouseMove(300, 100);
  // Pixel (300, 100) in an extent from (1000, 2000) to (1600, 2400): x is 1000 + 300, y is counted
  // down from the top, 2400 - 100.
  EXPECT_EQ(frame.statusText(1), L"1300.0000 , 2300.0000");
  view.m_map.setMapScale(10000);
  // The scale pane is read after a paint of the new scale.
  frame.mapWindow()->repaint();
  EXPECT_EQ(frame.statusText(3), L"比例1：10000");
}

namespace {

// Delivers the event directly, so its effects are there on return. The button is the one that
// changed and held is the state after the event: a move has no button but the left one held, a
// release has the left button and none held.
void sendMouse(QWidget& window, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), QPointF(window.mapToGlobal(at)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(&window, &event);
}

// Black pixels of the window as shown, on a row between two columns.
int blackPixelsOnRow(const QImage& shown, int row, int from, int to) {
  int black = 0;
  for (int x = from; x <= to; ++x) black += (shown.pixel(x, row) & 0xFFFFFF) == 0;
  return black;
}

}  // namespace

// Tells two images apart: picture() is the stored map, while grab() is the window as painted, with
// the band over it. Changing the back colour shows whether the map was drawn again, as a redraw
// turns the picture black.
TEST(MapWindowDrag, TheRubberBandMovesOverThePictureDrawnBefore) {
  CMapdeskView view;
  CMainFrame frame(view);
  frame.show();
  frame.resizeMapWindow(600, 400);
  MapWindow& window = *frame.mapWindow();
  window.repaint();
  ASSERT_EQ(window.picture().pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu);
  // Changed without asking the window to draw the map again: the band's paints keep the
  // picture, so only the band shows the drag.
  view.m_map.backColor = 0x000000;
  sendMouse(window, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
  sendMouse(window, QEvent::MouseMove, {300, 200}, Qt::NoButton, Qt::LeftButton);
  const QImage shown = window.grab().toImage();
  EXPECT_EQ(window.picture().pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu);
  // Row 100 is the band's top edge from column 100 to 300. More than 50 of its 201 pixels is
  // enough, so the line need not be solid. Row 50 lies outside the band and would be all black had
  // the map been redrawn.
  EXPECT_GT(blackPixelsOnRow(shown, 100, 100, 300), 50);
  EXPECT_EQ(blackPixelsOnRow(shown, 50, 0, 599), 0);
  // The map the view asks for is drawn during the drag too.
  view.RefreshMap();
  // The grab is made for its paint, which carries out the refresh; its image is not used.
  window.grab();
  EXPECT_EQ(window.picture().pixel(10, 10) & 0xFFFFFF, 0u);
  // The end of the drag draws the map again.
  view.m_map.backColor = 0xFFFFFF;
  sendMouse(window, QEvent::MouseButtonRelease, {300, 200}, Qt::LeftButton, Qt::NoButton);
  window.repaint();
  EXPECT_EQ(window.picture().pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(ViewScale, TheScaleDialogSetsOnlyAPositiveScale) {
  struct Case {
    const wchar_t* typed;
    double scale;
  };
  // Each case starts at 2000, so a refused entry shows as 2000 unchanged.
  for (const Case& c : std::initializer_list<Case>{
           {L"500", 500}, {L"-500", 2000}, {L"0", 2000}}) {
    CMapdeskView view;
    view.m_map.setWindowSize(600, 400);
    view.m_map.setMapScale(2000);
    const CString typed = CString(L"set 215 ") + c.typed;
    // Has to be in place before the command, which opens the dialog that these lines fill in and
    // close.
    AnsweredDialogs answers{typed.GetString(), L"click ok"};
    view.OnCommand(ID_MAP_SCALE);
    EXPECT_FALSE(answers.failed()) << answers.firstError();
    EXPECT_TRUE(transcriptHolds(answers.transcript(), L"open 1147 \"设置地图比例\""));
    EXPECT_NEAR(view.m_map.mapScale(), c.scale, 1e-6) << c.typed;
  }
}
