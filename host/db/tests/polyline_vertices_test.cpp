// The lightweight polyline's vertex store: bulges and widths kept only once one is not zero,
// and the same vertices and filed bytes as a plain list of vertices would give.
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

#include "host/db/filer/bufferfiler.h"
#include "host/db/polyline.h"

namespace {

using Vertex = AcDbPolylineVertex;

// Comparing with == would take -0.0 for 0.0, although the two file different bytes.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A failed ASSERT leaves only this function, so a caller that must stop has to ask for the failure
// itself.
void expectSame(const AcDbPolylineVertices& store, const std::vector<Vertex>& model, int step) {
  ASSERT_EQ(store.size(), model.size()) << "step " << step;
  for (std::size_t i = 0; i < model.size(); ++i) {
    Vertex v = store[i];
    EXPECT_TRUE(v.point == model[i].point) << "step " << step << " vertex " << i;
    EXPECT_TRUE(sameBits(v.bulge, model[i].bulge)) << "step " << step << " vertex " << i;
    EXPECT_TRUE(sameBits(v.startWidth, model[i].startWidth)) << "step " << step << " vertex " << i;
    EXPECT_TRUE(sameBits(v.endWidth, model[i].endWidth)) << "step " << step << " vertex " << i;
  }
}

// The same random edit is made to the store and to a plain vector, and the two are compared after
// every step. The seed is fixed, so a failing step number leads to the same edit on the next run.
TEST(PolylineVertices, EditsGiveWhatAPlainListGives) {
  // Values are mostly zero, so the side arrays appear part way through a list's life.
  std::mt19937 random(7);
  // Four draws in six give plain zero. The -0.0 equals zero in a comparison but has bits of its
  // own, so a store that drops it as zero would be caught.
  auto value = [&] {
    switch (random() % 6) {
      case 0: return 0.25;
      case 1: return -0.0;
      default: return 0.0;
    }
  };
  AcDbPolylineVertices store;
  std::vector<Vertex> model;
  for (int step = 0; step < 3000; ++step) {
    std::size_t n = model.size();
    // An empty list has no index to pick; the edits that need a vertex test n before they use this
    // one.
    std::size_t at = n ? random() % n : 0;
    switch (random() % 7) {
      case 0:
      case 1: {
        // Counting n + 1 places lets a vertex also go in at the end, and is what makes insertion
        // into an empty list possible.
        std::size_t where = random() % (n + 1);
        // The step number in the coordinates makes each inserted vertex unlike the others, so a
        // misplaced one shows.
        Vertex v{
            {static_cast<double>(step), -static_cast<double>(step)}, value(), value(), value()};
        store.insert(where, v);
        model.insert(model.begin() + static_cast<long>(where), v);
        break;
      }
      case 2:
        if (!n) break;
        store.erase(at);
        model.erase(model.begin() + static_cast<long>(at));
        break;
      case 3:
        if (!n) break;
        model[at].bulge = value();
        store.setBulge(at, model[at].bulge);
        break;
      case 4:
        if (!n) break;
        model[at].startWidth = value();
        model[at].endWidth = value();
        store.setWidths(at, model[at].startWidth, model[at].endWidth);
        break;
      case 5:
        // Halving on each such draw would keep the list short, so only one draw in eight does it.
        // With one vertex left, n / 2 is 0 and the list is emptied.
        if (random() % 8 == 0) {
          store.truncate(n / 2);
          model.resize(n / 2);
        }
        break;
      case 6: {
        // This runs the copy constructor and then move assignment. The model is left alone, since
        // the contents must come through unchanged.
        AcDbPolylineVertices copy(store);
        store = std::move(copy);
        break;
      }
    }
    expectSame(store, model, step);
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(PolylineVertices, SideArraysComeOnlyWithAValueThatIsNotZero) {
  AcDbPolyline pline(3);
  for (unsigned i = 0; i < 3; ++i) pline.addVertexAt(i, AcGePoint2d(i, 0));
  double start = -1, end = -1, bulge = -1;
  ASSERT_EQ(pline.getWidthsAt(2, start, end), Acad::eOk);
  EXPECT_EQ(start, 0.0);
  EXPECT_EQ(end, 0.0);
  ASSERT_EQ(pline.getBulgeAt(1, bulge), Acad::eOk);
  EXPECT_EQ(bulge, 0.0);
  EXPECT_TRUE(pline.isOnlyLines());

  pline.setBulgeAt(1, 0.5);
  // Writing zero widths must leave the polyline with the constant width 0 read below.
  pline.setWidthsAt(2, 0.0, 0.0);
  pline.getBulgeAt(1, bulge);
  EXPECT_EQ(bulge, 0.5);
  EXPECT_FALSE(pline.isOnlyLines());
  double width = -1;
  EXPECT_EQ(pline.getConstantWidth(width), Acad::eOk);
  EXPECT_EQ(width, 0.0);

  EXPECT_EQ(pline.setConstantWidth(1.5), Acad::eOk);
  // A vertex added without widths must not break the constant width, which still reads 1.5
  // afterwards.
  pline.addVertexAt(0, AcGePoint2d(-1, 0));
  EXPECT_EQ(pline.getConstantWidth(width), Acad::eOk);
  EXPECT_EQ(width, 1.5);
  // The insertion at the front moved the last vertex to index 3. Its end width now differs from
  // the others, so there is no single width left to report.
  pline.setWidthsAt(3, 1.5, 0.5);
  EXPECT_EQ(pline.getConstantWidth(width), Acad::eNotApplicable);
  pline.getWidthsAt(3, start, end);
  EXPECT_EQ(end, 0.5);
  pline.getBulgeAt(2, bulge);
  EXPECT_EQ(bulge, 0.5);  // moved along with its vertex
}

// The record as it was filed before the vertices had a store of their own.
std::vector<unsigned char> plainRecord(const AcDbPolyline& pline,
                                       const std::vector<Vertex>& vertices) {
  // The entity's part is written by the base class directly, passing over the polyline's own
  // writer, so only the polyline's groups are spelled out here and compared.
  RecordingDwgFiler out;
  pline.AcDbEntity::dwgOutFields(&out);
  out.writeUInt32(static_cast<Adesk::UInt32>(vertices.size()));
  for (const Vertex& v : vertices) {
    out.writePoint2d(v.point);
    out.writeDouble(v.bulge);
    out.writeDouble(v.startWidth);
    out.writeDouble(v.endWidth);
  }
  out.writeBoolean(pline.isClosed());
  out.writeBoolean(pline.hasPlinegen());
  out.writeDouble(0.0);
  out.writeDouble(pline.elevation());
  out.writeDouble(pline.thickness());
  out.writeVector3d(pline.normal());
  return out.bytes();
}

// Both records are compared byte by byte, so a vertex whose values are all zero must still be
// filed with its bulge and both widths.
TEST(PolylineVertices, FiledBytesAreThoseOfEveryVertexInFull) {
  struct Case {
    const char* what;
    std::vector<Vertex> vertices;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"points only", {{{0, 0}}, {{10, 0}}, {{10, 10}}}},
           {"a bulge", {{{0, 0}, 0.2}, {{10, 0}}, {{10, 10}}}},
           {"a negative zero bulge", {{{0, 0}, -0.0}, {{10, 0}}}},
           {"widths and bulges", {{{0, 0}, 0.0, 1, 2}, {{5, 5}, -1.0, 0, 0}}},
           {"no vertices", {}},
       }) {
    AcDbPolyline pline;
    for (const Vertex& v : c.vertices)
      pline.addVertexAt(pline.numVerts(), v.point, v.bulge, v.startWidth, v.endWidth);
    pline.setClosed(true);
    RecordingDwgFiler out;
    ASSERT_EQ(pline.dwgOutFields(&out), Acad::eOk) << c.what;
    EXPECT_EQ(out.bytes(), plainRecord(pline, c.vertices)) << c.what;

    AcDbPolyline back;
    AcDbBufferFiler in = out.reader();
    ASSERT_EQ(back.dwgInFields(&in), Acad::eOk) << c.what;
    RecordingDwgFiler again;
    back.dwgOutFields(&again);
    // Filing the polyline that was read must give the same bytes again, which covers each filed
    // field, the sign of a negative zero included, without asking for them one by one.
    EXPECT_EQ(again.bytes(), out.bytes()) << c.what;
  }
}

}  // namespace
