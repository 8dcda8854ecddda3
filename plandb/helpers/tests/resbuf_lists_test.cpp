/*
 * Builds result buffer chains from arrays and from a polyline, then walks them through rbnext to
 * compare codes, values and order. Each chain is held in a ResbufChain while it is read. Input
 * that cannot give a chain, such as empty arrays, unequal counts, a null entity or too few points,
 * gives a null pointer instead of a partial chain.
 */
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "plandb/helpers/xdata.h"

namespace {

CStringArray texts(std::initializer_list<const wchar_t*> items) {
  CStringArray list;
  for (const wchar_t* t : items) list.Add(t);
  return list;
}

// Reads the string member of every node without looking at its code, so it suits chains that hold
// nothing but text. A null chain gives an empty vector.
std::vector<std::pair<int, std::wstring>> items(const resbuf* rb) {
  std::vector<std::pair<int, std::wstring>> out;
  for (; rb; rb = rb->rbnext) out.emplace_back(rb->restype, rb->resval.rstring);
  return out;
}

TEST(ResbufLists, BuildListMakesTextGroupsWhateverTheirCode) {
  const AcGeIntArray types = {-4, 0, 0, 0, -4};
  ResbufChain chain(
      M_BuildList(types, texts({L"<OR", L"HATCH", L"PXA_LAND", L"PXAMLAND", L"OR>"})));
  const std::vector<std::pair<int, std::wstring>> expected = {
      {-4, L"<OR"}, {0, L"HATCH"}, {0, L"PXA_LAND"}, {0, L"PXAMLAND"}, {-4, L"OR>"}};
  EXPECT_EQ(items(chain.get()), expected);

  // Three codes against two texts.
  EXPECT_EQ(M_BuildList({0, 8, 0}, texts({L"LINE", L"0"})), nullptr);  // counts differ
  EXPECT_EQ(M_BuildList({}, CStringArray()), nullptr);
}

TEST(ResbufLists, ArraysBecomeChainsInOrder) {
  // The empty string in the middle must keep its own node, or later items would move up.
  ResbufChain strings(M_ArrayToResbuf(texts({L"地块", L"", L"R2"})));
  const std::vector<std::pair<int, std::wstring>> expected = {
      {RTSTR, L"地块"}, {RTSTR, L""}, {RTSTR, L"R2"}};
  EXPECT_EQ(items(strings.get()), expected);

  CDWordArray numbers;
  numbers.Add(7);
  // The largest unsigned value has every bit set, which reads back as -1 from the signed rlong.
  numbers.Add(0xFFFFFFFF);
  ResbufChain longs(M_ArrayToResbuf(numbers));
  ASSERT_TRUE(longs);
  EXPECT_EQ(longs->restype, RTLONG);
  EXPECT_EQ(longs->resval.rlong, 7);
  ASSERT_NE(longs->rbnext, nullptr);
  EXPECT_EQ(longs->rbnext->resval.rlong, -1);  // 32 bits
  EXPECT_EQ(longs->rbnext->rbnext, nullptr);

  EXPECT_EQ(M_ArrayToResbuf(CStringArray()), nullptr);
  EXPECT_EQ(M_ArrayToResbuf(CDWordArray()), nullptr);
}

std::unique_ptr<AcDbPolyline> closedPolyline(std::initializer_list<AcGePoint2d> corners) {
  auto polyline = std::make_unique<AcDbPolyline>();
  // Inserting at the current vertex count appends, so the corners keep the order of the list. The
  // closing side comes from the flag, not from a repeated vertex.
  for (const AcGePoint2d& p : corners) polyline->addVertexAt(polyline->numVerts(), p);
  polyline->setClosed(true);
  return polyline;
}

TEST(ResbufLists, ResBufOfAPolylineCutsOffItsLoopAtTheCrossing) {
  // A figure eight: the loop beyond the crossing of its first and third sides gives way to the
  // crossing point.
  const auto eight = closedPolyline({{0, 0}, {100, 100}, {100, 0}, {0, 100}});
  // The sides (0,0)-(100,100) and (100,0)-(0,100) cross at (50,50), so that point replaces the
  // corners (100,100) and (100,0). The chain ends with the start point again, although the
  // polyline stores it once.
  ResbufChain chain(M_GetResBuf(eight.get()));
  std::vector<std::array<double, 3>> points;
  for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext) {
    // The point member of the value holds data only under this code, so the test stops before
    // reading anything else.
    ASSERT_EQ(rb->restype, RT3DPOINT);
    points.push_back({rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]});
  }
  const std::vector<std::array<double, 3>> expected = {
      {0, 0, 0}, {50, 50, 0}, {0, 100, 0}, {0, 0, 0}};
  EXPECT_EQ(points, expected);

  // Every point but the last within 2.0 of the next: one point kept, too few.
  const auto small = closedPolyline({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  EXPECT_EQ(M_GetResBuf(small.get()), nullptr);
  EXPECT_EQ(M_GetResBuf(nullptr), nullptr);
}

}  // namespace
