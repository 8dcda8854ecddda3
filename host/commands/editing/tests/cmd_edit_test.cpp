// BREAK, TRIM, FILLET and PEDIT driven through the input queue, as the system answers them.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "host/db/circularcurve.h"
#include "host/db/dictionary.h"
#include "host/db/group.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/polyline2d.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/command.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"

namespace {

// The cases give coordinates relative to (x0, y0); at, expectLine, addSquare and expectOnePiece
// add that offset themselves, while curves built in a test must add it by hand. A typical case
// adds curves, calls run with the typed answers, then checks what is left by id, by number or by
// total length.
class CurveEdits : public SelectionDrawing {
 protected:
  AcDbObjectId add(AcDbEntity* entity) { return pxaAppendToCurrentSpace(entity); }
  // The queue starts empty and is filled through the current input, which the cast takes to be the
  // QueueInput that ScriptedAnswers has put in place. The count at the end catches a command that
  // finished before using its answers. A failed ASSERT leaves this helper but not the test that
  // called it.
  void run(const wchar_t* command, const std::vector<std::wstring>& answers) {
    ScriptedAnswers queue({});
    for (const std::wstring& answer : answers)
      static_cast<QueueInput*>(pxaCurrentInput())->push(answer);
    ASSERT_TRUE(pxaRunCommandLine(command)) << command;
    EXPECT_EQ(queue.remaining(), 0u) << command;
  }
  static std::wstring handleOf(AcDbObjectId id) { return id.handle().text(); }
  static void expectLine(AcDbObjectId id, AcGePoint2d start, AcGePoint2d end,
                         const std::string& name) {
    Opened<AcDbLine> line(id, AcDb::kForRead);
    ASSERT_TRUE(line) << name;
    EXPECT_TRUE(line->startPoint().isEqualTo({x0 + start.x, y0 + start.y, 0}, AcGeTol(1e-6, 1e-6)))
        << name << " starts at " << line->startPoint().x - x0 << "," << line->startPoint().y - y0;
    EXPECT_TRUE(line->endPoint().isEqualTo({x0 + end.x, y0 + end.y, 0}, AcGeTol(1e-6, 1e-6)))
        << name << " ends at " << line->endPoint().x - x0 << "," << line->endPoint().y - y0;
  }
  // Total length of the curves of the types.
  double lengthOf(const wchar_t* types) {
    // The distance at a curve's end parameter is its length, so lines, arcs and polylines can be
    // added up alike.
    double total = 0;
    for (const AcDbObjectId& id : all(types)) {
      Opened<AcDbCurve> c(id, AcDb::kForRead);
      double end = 0, d = 0;
      c->getEndParam(end);
      c->getDistAtParam(end, d);
      total += d;
    }
    return total;
  }
  // verticesOf takes the same two numbers off as literals, so a change here has to be made there
  // as well.
  static constexpr double x0 = 500000, y0 = 3400000;
  // Erases every curve the test made.
  void eraseAll() {
    // The cases of a loop share one drawing, so a curve left behind would be counted by the next
    // case. The curves are opened for write, so a test must first close those it still holds open.
    for (const AcDbObjectId& id : all(L"LINE,ARC,CIRCLE,LWPOLYLINE,POLYLINE")) {
      Opened<AcDbEntity> e(id, AcDb::kForWrite);
      e->erase();
    }
  }
  // A closed 10 by 10 square at the origin, counter-clockwise, as a lightweight or a 2D polyline;
  // its closing side, from (0,10) down to (0,0), an outward half circle when asked.
  AcDbObjectId addSquare(bool twoD, bool arcSide) {
    // A bulge belongs to the vertex where its segment starts, so the closing side takes the bulge
    // of vertex 3, (0,10). A bulge of 1 is a half circle, here of radius 5 and length 5 pi, and
    // being positive it runs counter-clockwise, out to (-5,5).
    const AcGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    if (twoD) {
      AcGePoint3dArray points;
      AcGeDoubleArray bulges;
      for (const AcGePoint2d& c : corners) {
        points.append({x0 + c.x, y0 + c.y, 0});
        bulges.append(0);
      }
      bulges[3] = arcSide ? 1 : 0;
      return add(new AcDb2dPolyline(AcDb::k2dSimplePoly, points, 0, true, 0, 0, &bulges));
    }
    auto* square = new AcDbPolyline;
    for (unsigned i = 0; i < 4; ++i)
      square->addVertexAt(i, {x0 + corners[i].x, y0 + corners[i].y}, i == 3 && arcSide ? 1 : 0);
    square->setClosed(true);
    return add(square);
  }
  // The one polyline left: its length and end points (relative to the origin).
  void expectOnePiece(const char* name, double length, AcGePoint2d start, AcGePoint2d end) {
    // Start and end are not interchangeable: the piece must also run in the direction checked.
    // Since it is the one polyline in the drawing, the total length is its own length.
    AcDbObjectIdArray left = all(L"LWPOLYLINE,POLYLINE");
    ASSERT_EQ(left.length(), 1) << name;
    Opened<AcDbCurve> piece(left[0], AcDb::kForRead);
    EXPECT_FALSE(piece->isClosed()) << name;
    AcGePoint3d s, e;
    piece->getStartPoint(s);
    piece->getEndPoint(e);
    EXPECT_NEAR(lengthOf(L"LWPOLYLINE,POLYLINE"), length, 1e-6) << name;
    EXPECT_TRUE(s.isEqualTo({x0 + start.x, y0 + start.y, 0}, AcGeTol(1e-6, 1e-6)))
        << name << " starts at " << s.x - x0 << "," << s.y - y0;
    EXPECT_TRUE(e.isEqualTo({x0 + end.x, y0 + end.y, 0}, AcGeTol(1e-6, 1e-6)))
        << name << " ends at " << e.x - x0 << "," << e.y - y0;
  }
  static std::wstring at(AcGePoint2d p) { return at(p.x, p.y); }
  // Four decimals are written, so a finer coordinate would be rounded; those used here have one at
  // most.
  static std::wstring at(double x, double y) {
    wchar_t text[64];
    std::swprintf(text, 64, L"%.4f,%.4f", x0 + x, y0 + y);
    return text;
  }
};

TEST_F(CurveEdits, BreakRemovesThePartBetweenTwoPointsOrCutsAtOne) {
  struct Case {
    const char* name;
    AcDbEntity* curve;
    std::initializer_list<std::wstring> answers;
    const wchar_t* types;
    int pieces;
    double length;
  };
  // The curves are made with the table but enter the drawing one at a time in the loop. Removing 2
  // to 5 from a line of 10 leaves 7. With "f", the pick at 9 just chooses the line and the next
  // two points make the gap. The circle loses the quarter counter-clockwise from (1,0) to (0,1)
  // and keeps 1.5 pi; going the other way would leave 0.5 pi.
  const Case cases[] = {
      {"two points",
       new AcDbLine({x0, y0, 0}, {x0 + 10, y0, 0}),
       {at(2, 0), at(5, 0)},
       L"LINE",
       2,
       7},
      {"first point option",
       new AcDbLine({x0, y0, 0}, {x0 + 10, y0, 0}),
       {at(9, 0), L"f", at(2, 0), at(5, 0)},
       L"LINE",
       2,
       7},
      {"at one point",
       new AcDbLine({x0, y0, 0}, {x0 + 10, y0, 0}),
       {at(4, 0), at(4, 0)},
       L"LINE",
       2,
       10},
      {"circle counter-clockwise",
       new AcDbCircle({x0, y0, 0}, {0, 0, 1}, 1),
       {at(1, 0), at(0, 1)},
       L"ARC",
       1,
       1.5 * M_PI},
  };
  for (const Case& c : cases) {
    add(c.curve);
    run(L"_.BREAK", c.answers);
    EXPECT_EQ(all(c.types).length(), c.pieces) << c.name;
    EXPECT_NEAR(lengthOf(c.types), c.length, 1e-6) << c.name;
    // Clears the pieces, so that the next case counts its own curves alone.
    for (const AcDbObjectId& id : all(L"LINE,ARC,CIRCLE")) {
      Opened<AcDbEntity> e(id, AcDb::kForWrite);
      e->erase();
    }
  }
  // A circle is not broken at one point.
  add(new AcDbCircle({x0, y0, 0}, {0, 0, 1}, 1));
  CapturedOutput out;
  run(L"BREAK", {at(1, 0), at(1, 0)});
  EXPECT_EQ(all(L"CIRCLE").length(), 1);
  EXPECT_NE(out.text().find(L"Arc cannot be full 360 degrees."), std::wstring::npos);
}

TEST_F(CurveEdits, ThePiecesOfABrokenOrTrimmedCurveKeepItsExtendedData) {
  auto tagged = [&](AcDbEntity* entity) {
    // Code 1001 names the application that owns the data and 1000 holds a string, so the list read
    // back has "SIDE" first and "a-1" in the link after it.
    resbuf* xdata = acutBuildList(1001, L"SIDE", 1000, L"a-1", 0);
    entity->setXData(xdata);
    acutRelRb(xdata);
    return add(entity);
  };
  tagged(new AcDbLine({x0, y0, 0}, {x0 + 10, y0, 0}));
  run(L"BREAK", {at(2, 0), at(5, 0)});
  const AcDbObjectId edge = add(new AcDbLine({x0 + 20, y0 - 5, 0}, {x0 + 20, y0 + 5, 0}));
  tagged(new AcDbLine({x0 + 15, y0, 0}, {x0 + 25, y0, 0}));
  // The edge at x 20 cuts the line from 15 to 25, and the pick at 22 removes the right part.
  // Together with the two pieces of the BREAK above, that makes the three counted below.
  run(L"TRIM", {handleOf(edge), L"", at(22, 0), L""});
  int pieces = 0;
  for (const AcDbObjectId& id : all(L"LINE")) {
    // The cutting edge was added without extended data, so it is left out of the check.
    if (id == edge) continue;
    Opened<AcDbEntity> piece(id, AcDb::kForRead);
    ResbufChain xdata(piece->xData(L"SIDE"));
    ASSERT_TRUE(xdata && xdata->rbnext) << "piece " << pieces;
    EXPECT_EQ(std::wstring(xdata->rbnext->resval.rstring), L"a-1");
    ++pieces;
  }
  EXPECT_EQ(pieces, 3);
}

// The part of a curve that TRIM or BREAK keeps is the curve itself, its handle kept, so that what
// refers to it (a group, its extension dictionary, its extended data) still does; a further piece
// is a new curve. A circle that is cut becomes an arc, a new entity.
TEST_F(CurveEdits, TheCurveATrimOrBreakKeepsIsTheSameEntity) {
  struct Case {
    const char* name;
    const wchar_t* command;
    std::vector<std::wstring> answers;  // "#edge" stands for the cutting edge's handle
    AcGePoint2d start, end;             // of the curve kept
    int lines;                          // lines then, the edge's included
  };
  // The line runs from x 0 to 10 and the edge stands at x 8. A pick at 9 removes 8 to 10, a pick
  // at 7 removes 0 to 8, and both leave two lines, the edge included. BREAK from 2 to 5 keeps 0 to
  // 2 under the old id and makes 5 to 10 a new line, hence three.
  const Case cases[] = {
      {"trim the end", L"TRIM", {L"#edge", L"", at(9, 0), L""}, {0, 0}, {8, 0}, 2},
      {"trim the start", L"TRIM", {L"#edge", L"", at(7, 0), L""}, {8, 0}, {10, 0}, 2},
      {"break the middle", L"BREAK", {at(2, 0), at(5, 0)}, {0, 0}, {2, 0}, 3},
  };
  for (const Case& c : cases) {
    auto* made = new AcDbLine({x0, y0, 0}, {x0 + 10, y0, 0});
    resbuf* tag = acutBuildList(1001, L"SIDE", 1000, L"a-1", 0);
    made->setXData(tag);
    acutRelRb(tag);
    const AcDbObjectId line = add(made);
    const AcDbObjectId edge = add(new AcDbLine({x0 + 8, y0 - 2, 0}, {x0 + 8, y0 + 2, 0}));
    const std::wstring handle = handleOf(line);
    AcDbObjectId group, extension;
    {
      // The scope closes the line again, so that the group code and the command can open it.
      Opened<AcDbEntity> entity(line, AcDb::kForWrite);
      ASSERT_EQ(entity->createExtensionDictionary(), Acad::eOk);
      extension = entity->extensionDictionary();
    }
    {
      AcDbDictionary* groups = nullptr;
      ASSERT_EQ(acdbGetGroupDictionary(db.get(), groups, AcDb::kForWrite), Acad::eOk);
      Opened<AcDbDictionary> guard(groups);
      // The guard covers the dictionary alone. The new group stays open after setAt and is closed
      // by its own call, or the later open for reading would fail.
      auto* kept = new AcDbGroup(L"kept", true);
      kept->append(line);
      ASSERT_EQ(groups->setAt(L"*", kept, group), Acad::eOk);
      kept->close();
    }
    // The edge's handle exists only once the edge is in the drawing, so the placeholder in the
    // table is replaced here.
    std::vector<std::wstring> answers = c.answers;
    for (std::wstring& answer : answers)
      if (answer == L"#edge") answer = handleOf(edge);
    run(c.command, answers);
    ASSERT_FALSE(line.isErased()) << c.name;
    EXPECT_EQ(handleOf(line), handle) << c.name;
    expectLine(line, c.start, c.end, c.name);
    EXPECT_EQ(all(L"LINE").length(), c.lines) << c.name;
    Opened<AcDbEntity> kept(line, AcDb::kForRead);
    EXPECT_EQ(kept->extensionDictionary(), extension) << c.name;
    ResbufChain xdata(kept->xData(L"SIDE"));
    EXPECT_TRUE(xdata && xdata->rbnext) << c.name;
    EXPECT_TRUE(Opened<AcDbGroup>(group, AcDb::kForRead)->has(line)) << c.name;
    // U has to write to the line, which it could not do while the line is held open for reading.
    kept.close();
    run(L"U", {});  // the edit undone gives the curve its shape back
    expectLine(line, {0, 0}, {10, 0}, c.name);
    // Back to the line and the edge: the further piece that BREAK made is gone too.
    EXPECT_EQ(all(L"LINE").length(), 2) << c.name;
    eraseAll();
  }
  const AcDbObjectId circle = add(new AcDbCircle({x0, y0, 0}, {0, 0, 1}, 1));
  run(L"BREAK", {at(1, 0), at(0, 1)});
  // The arc is a new entity, so the circle's own id must be erased, unlike the lines above.
  EXPECT_TRUE(circle.isErased());
  EXPECT_EQ(all(L"ARC").length(), 1);
}

// A cut at the first vertex of a closed polyline opens it there; the piece kept may run over it.
TEST_F(CurveEdits, BreakAndTrimCutAClosedPolylineAtItsFirstAndLastVertex) {
  const double arc = 5 * M_PI;  // the closing half circle
  struct Case {
    const char* name;
    bool arcSide;
    const wchar_t* command;
    AcGePoint2d a, b;  // BREAK: the two points; TRIM: the pick and the cutting edge's middle
    double length;
    AcGePoint2d start, end;
    // Left at (0,0) by all cases but the last, which cuts at (0,10).
    AcGePoint2d corner{0, 0};  // TRIM: the vertex a second cutting edge goes through
  };
  // The square's outline is 40, or 30 plus the arc. BREAK removes from a to b in the drawing
  // direction: (0,0) to (5,0) leaves 35, running from (5,0) round to (0,0), while (0,0) to (0,10)
  // removes three sides and leaves the closing one. TRIM removes the picked part between its two
  // cuts: a pick at (5,10), with cuts at (5,0) and (0,0), takes the whole way round over the arc
  // and leaves 5.
  const Case cases[] = {
      {"break from the first vertex", false, L"BREAK", {0, 0}, {5, 0}, 35, {5, 0}, {0, 0}},
      {"break to the first vertex", false, L"BREAK", {0, 5}, {0, 0}, 35, {0, 0}, {0, 5}},
      {"break the last side", false, L"BREAK", {0, 10}, {0, 0}, 30, {0, 0}, {0, 10}},
      {"break from the first to the last vertex",
       false,
       L"BREAK",
       {0, 0},
       {0, 10},
       10,
       {0, 10},
       {0, 0}},
      {"break into the closing arc",
       true,
       L"BREAK",
       {-5, 5},
       {0, 0},
       30 + arc / 2,
       {0, 0},
       {-5, 5}},
      {"break from the first vertex, arc kept",
       true,
       L"BREAK",
       {0, 0},
       {5, 0},
       25 + arc,
       {5, 0},
       {0, 0}},
      {"trim between the first vertex and an edge",
       false,
       L"TRIM",
       {2, 0},
       {5, 0},
       35,
       {5, 0},
       {0, 0}},
      {"trim round over the arc to the first vertex",
       true,
       L"TRIM",
       {5, 10},
       {5, 0},
       5,
       {0, 0},
       {5, 0}},
      {"trim at the last vertex", false, L"TRIM", {2, 10}, {5, 10}, 35, {0, 10}, {5, 10}, {0, 10}},
  };
  // Both polyline classes go through the same cases and must give the same pieces.
  for (bool twoD : {false, true}) {
    for (const Case& c : cases) {
      const std::string name = std::string(c.name) + (twoD ? " (2D polyline)" : "");
      addSquare(twoD, c.arcSide);
      if (std::wstring(c.command) == L"BREAK") {
        run(L"_.BREAK", {at(c.a), at(c.b)});
      } else {
        // Cutting edges: one across the side at b, one through the corner from outside.
        const double slope = c.corner.y > 5 ? -1 : 1;
        add(new AcDbLine({x0 + c.b.x, y0 + c.b.y - 1, 0}, {x0 + c.b.x, y0 + c.b.y + 1, 0}));
        // A diagonal that meets the outline at the corner alone: (-1,-1) to (1,1) for the corner
        // (0,0), falling from (-1,11) to (1,9) for (0,10). Lying along a side instead, it would
        // not give a single cut point.
        add(new AcDbLine({x0 + c.corner.x - 1, y0 + c.corner.y - slope, 0},
                         {x0 + c.corner.x + 1, y0 + c.corner.y + slope, 0}));
        // The empty first answer takes every curve as a cutting edge, so the two edges need not be
        // named.
        run(L"_.TRIM", {L"", at(c.a), L""});
      }
      expectOnePiece(name.c_str(), c.length, c.start, c.end);
      eraseAll();
    }
  }
}

// Objects named by handle: the point asked after them says where they were picked; FILLET
// without one fillets the ends nearest the other line, TRIM asks for the object again.
TEST_F(CurveEdits, ObjectsNamedByHandleTakeTheirPickPointFromTheNextAnswer) {
  using Answers =
      std::function<std::vector<std::wstring>(const std::wstring&, const std::wstring&)>;
  struct Case {
    const char* name;
    const wchar_t* command;
    // A function rather than a list, because the handles are known only after the loop has added
    // the two lines.
    Answers answers;  // from the handles of the two lines
    AcGePoint2d firstStart, firstEnd, secondStart, secondEnd;
  };
  // Two lines crossing at (8,0); FILLET with radius 0 cuts both back to the crossing.
  const Case cases[] = {
      {"fillet picked",
       L"FILLET",
       [](auto&, auto&) {
         // The picks lie on the short arms beyond the crossing, so x 8 to 10 and y -2 to 0 are
         // kept.
         return std::vector<std::wstring>{at(9, 0), at(8, -1)};
       },
       {8, 0},
       {10, 0},
       {8, -2},
       {8, 0}},
      {"fillet by handle and point",
       L"FILLET",
       [](auto& a, auto& b) {
         // The same picks, each given after a handle, must give the same result as picking
         // directly.
         return std::vector<std::wstring>{a, at(9, 0), b, at(8, -1)};
       },
       {8, 0},
       {10, 0},
       {8, -2},
       {8, 0}},
      {"fillet by handle alone",
       L"FILLET",
       [](auto& a, auto& b) {
         // Enter after each handle gives no pick point. The end at x 10 is nearer the crossing
         // than the one at 0, and y -2 nearer than y 10, so those ends are cut back and the long
         // arms stay.
         return std::vector<std::wstring>{a, L"", b, L""};
       },
       {0, 0},
       {8, 0},
       {8, 0},
       {8, 10}},
      {"trim by handle and point",
       L"TRIM",
       [](auto& a, auto& b) {
         // The second line is the edge, and Enter ends the edges. Then the first line's handle
         // takes (9,0) as its pick, so x 8 to 10 goes.
         return std::vector<std::wstring>{b, L"", a, at(9, 0), L""};
       },
       {0, 0},
       {8, 0},
       {8, -2},
       {8, 10}},
      {"trim by handle, Enter, then a pick",
       L"TRIM",
       [](auto& a, auto& b) { return std::vector<std::wstring>{b, L"", a, L"", at(2, 0), L""}; },
       {8, 0},
       {10, 0},
       {8, -2},
       {8, 10}},
      {"break by handle, first point option",
       L"BREAK",
       [](auto& a, auto&) {
         // With "f", both points of the gap are asked for after the handle; the part from 2 to 5
         // goes.
         return std::vector<std::wstring>{a, L"f", at(2, 0), at(5, 0)};
       },
       {0, 0},
       {2, 0},
       {8, -2},
       {8, 10}},
      {"break by handle and two points",
       L"BREAK",
       [](auto& a, auto&) {
         // Without "f", the point that follows the handle is already the first point of the gap,
         // so the outcome is the same as with it.
         return std::vector<std::wstring>{a, at(2, 0), at(5, 0)};
       },
       {0, 0},
       {2, 0},
       {8, -2},
       {8, 10}},
  };
  // The radius is kept from one FILLET to the next, so setting it once serves all cases.
  run(L"FILLET", {L"r", L"0"});
  for (const Case& c : cases) {
    AcDbObjectId first = add(new AcDbLine({x0, y0, 0}, {x0 + 10, y0, 0}));
    AcDbObjectId second = add(new AcDbLine({x0 + 8, y0 - 2, 0}, {x0 + 8, y0 + 10, 0}));
    CapturedOutput out;
    run(c.command, c.answers(handleOf(first), handleOf(second)));
    // BREAK and TRIM leave the first line's kept piece as the drawing's first LINE after the
    // second.
    AcDbObjectIdArray lines = all(L"LINE");
    ASSERT_GE(lines.length(), 2) << c.name;
    expectLine(first.isErased() ? lines[1] : first, c.firstStart, c.firstEnd, c.name);
    expectLine(second, c.secondStart, c.secondEnd, c.name);
    // This check hangs on the word "Enter" in the case's name, so renaming the case would silently
    // drop it.
    if (std::string(c.name).find("Enter") != std::string::npos) {
      EXPECT_NE(out.text().find(L"Pick the part of the object to trim."), std::wstring::npos)
          << c.name;
    }
    eraseAll();
  }
}

// The system gives an object with its pick point as the list (entity point).
TEST_F(CurveEdits, CommandsFromCodeTakeAnEntityWithItsPickPoint) {
  AcDbObjectId line = add(new AcDbLine({x0, y0, 0}, {x0 + 10, y0, 0}));
  AcDbObjectId edge = add(new AcDbLine({x0 + 8, y0 - 2, 0}, {x0 + 8, y0 + 10, 0}));
  ads_name lineName, edgeName;
  ASSERT_EQ(acdbGetAdsName(lineName, line), Acad::eOk);
  ASSERT_EQ(acdbGetAdsName(edgeName, edge), Acad::eOk);
  ads_point pick{x0 + 9, y0, 0};
  // The edge is given by its bare name, the line as a list that answers a single prompt with both
  // entity and point. The pick at x 9 removes 8 to 10, so the line must end at 8.
  ASSERT_EQ(acedCommand(RTSTR, L"_.trim", RTENAME, edgeName, RTSTR, L"", RTLB, RTENAME, lineName,
                        RTPOINT, pick, RTLE, RTSTR, L"", RTNONE),
            RTNORM);
  AcDbObjectIdArray lines = all(L"LINE");
  ASSERT_EQ(lines.length(), 2);
  expectLine(line, {0, 0}, {8, 0}, "trimmed");
  eraseAll();
  // FILLET and BREAK take the piece at the point given with each entity.
  struct Case {
    const char* name;
    // These points go straight to acedCommand and are full drawing coordinates, while the expected
    // ends below are relative to the origin.
    ads_point firstPick, secondPick;
    AcGePoint2d firstStart, firstEnd;
  };
  // The pick says which arm stays: (2,0) keeps x 0 to 8, and (9,0) keeps 8 to 10. The second
  // line's pick differs likewise, but its result isn't compared here.
  const Case cases[] = {
      {"fillet keeps the picked sides", {x0 + 2, y0, 0}, {x0 + 8, y0 + 6, 0}, {0, 0}, {8, 0}},
      {"fillet of the far sides", {x0 + 9, y0, 0}, {x0 + 8, y0 - 1, 0}, {8, 0}, {10, 0}},
  };
  run(L"FILLET", {L"r", L"0"});
  for (const Case& c : cases) {
    AcDbObjectId first = add(new AcDbLine({x0, y0, 0}, {x0 + 10, y0, 0}));
    AcDbObjectId second = add(new AcDbLine({x0 + 8, y0 - 2, 0}, {x0 + 8, y0 + 10, 0}));
    ads_name a, b;
    ASSERT_EQ(acdbGetAdsName(a, first), Acad::eOk);
    ASSERT_EQ(acdbGetAdsName(b, second), Acad::eOk);
    EXPECT_EQ(acedCommand(RTSTR, L"_.fillet", RTLB, RTENAME, a, RTPOINT, c.firstPick, RTLE, RTLB,
                          RTENAME, b, RTPOINT, c.secondPick, RTLE, RTNONE),
              RTNORM)
        << c.name;
    // A command that still waited for a point would mean that the list had not supplied the pick.
    EXPECT_FALSE(pxaCommandIsWaiting()) << c.name;
    expectLine(first, c.firstStart, c.firstEnd, c.name);
    eraseAll();
  }
  AcDbObjectId line2 = add(new AcDbLine({x0, y0, 0}, {x0 + 10, y0, 0}));
  ads_name lineName2;
  ASSERT_EQ(acdbGetAdsName(lineName2, line2), Acad::eOk);
  ads_point from{x0 + 2, y0, 0}, to{x0 + 5, y0, 0};
  // The point in the list serves as the first break point, so one further point is enough: 2 to 5
  // is removed and two lines are left.
  ASSERT_EQ(acedCommand(RTSTR, L"_.break", RTLB, RTENAME, lineName2, RTPOINT, from, RTLE, RTPOINT,
                        to, RTNONE),
            RTNORM);
  lines = all(L"LINE");
  ASSERT_EQ(lines.length(), 2) << "broken between the points";
  eraseAll();
  // A list of any other form is refused.
  EXPECT_EQ(acedCommand(RTSTR, L"_.trim", RTLB, RTPOINT, pick, RTLE, RTNONE), RTERROR);
}

TEST_F(CurveEdits, TrimCutsThePickedPartBackToTheEdges) {
  add(new AcDbLine({x0 + 3, y0 - 5, 0}, {x0 + 3, y0 + 5, 0}));  // edges at x 3 and 7
  add(new AcDbLine({x0 + 7, y0 - 5, 0}, {x0 + 7, y0 + 5, 0}));
  add(new AcDbLine({x0, y0, 0}, {x0 + 10, y0, 0}));
  add(new AcDbLine({x0, y0 + 20, 0}, {x0 + 10, y0 + 20, 0}));  // crosses no edge
  CapturedOutput out;
  // As the system runs it: the edges, Enter, the picks, Enter.
  run(L"_.TRIM", {L"w " + at(2, -6) + L" " + at(8, 6), L"", at(5, 0), at(9, 0), at(5, 20), L""});
  // The middle went first; then the end beyond x 7; the line at y 20 stays whole.
  double length = lengthOf(L"LINE");
  // The two edges give 10 each, the trimmed line keeps 3 from x 0 to 3, and the line at y 20 keeps
  // its 10.
  EXPECT_NEAR(length, 10 + 10 + 3 + 10, 1e-6);
  EXPECT_NE(out.text().find(L"Object does not intersect an edge."), std::wstring::npos)
      << out.text();
  // Enter at the edges takes every curve as an edge.
  add(new AcDbCircle({x0 + 50, y0, 0}, {0, 0, 1}, 2));
  add(new AcDbLine({x0 + 45, y0, 0}, {x0 + 55, y0, 0}));
  // The level line cuts the circle at x 48 and 52. The pick at (50,2), the top of the circle,
  // removes the half above the line.
  run(L"TRIM", {L"", at(50, 2), L""});
  ASSERT_EQ(all(L"ARC").length(), 1);
  EXPECT_NEAR(lengthOf(L"ARC"), 2 * M_PI, 1e-6);  // the upper half circle is gone
}

// A program's entity names (acedCommand's RTENAME) name the objects without pick points.
TEST_F(CurveEdits, FilletTakesTwoEntityNamesFromAProgram) {
  AcDbObjectId a = add(new AcDbLine({x0, y0, 0}, {x0 + 10, y0, 0}));
  AcDbObjectId b = add(new AcDbLine({x0 + 12, y0 + 2, 0}, {x0 + 12, y0 + 10, 0}));
  run(L"FILLET", {L"R", L"0"});
  ads_name first, second;
  acdbGetAdsName(first, a);
  acdbGetAdsName(second, b);
  // No points are passed, so the ends nearest the other line are the ones that move.
  ASSERT_EQ(acedCommand(RTSTR, L"_.FILLET", RTENAME, first, RTENAME, second, RTNONE), RTNORM);
  Opened<AcDbLine> one(a, AcDb::kForRead), two(b, AcDb::kForRead);
  // The lines don't touch at first. Radius 0 extends the first from x 10 to 12 and the second from
  // y 2 down to 0, to meet at (12,0).
  EXPECT_TRUE(one->endPoint().isEqualTo({x0 + 12, y0, 0}));
  EXPECT_TRUE(two->startPoint().isEqualTo({x0 + 12, y0, 0}));
}

TEST_F(CurveEdits, FilletRoundsTwoLinesAndEveryCornerOfAPolyline) {
  AcDbObjectId a = add(new AcDbLine({x0, y0, 0}, {x0 + 10, y0, 0}));
  AcDbObjectId b = add(new AcDbLine({x0 + 12, y0 + 2, 0}, {x0 + 12, y0 + 10, 0}));
  run(L"_.FILLET", {L"r", L"2"});
  // The lines would meet at (12,0). An arc of radius 2 touches them 2 away from there, at (10,0)
  // and (12,2), exactly where they end already, so neither end may move.
  run(L"_.FILLET", {at(5, 0), at(12, 6)});
  {
    Opened<AcDbLine> first(a, AcDb::kForRead), second(b, AcDb::kForRead);
    EXPECT_TRUE(first->endPoint().isEqualTo({x0 + 10, y0, 0}));
    EXPECT_TRUE(second->startPoint().isEqualTo({x0 + 12, y0 + 2, 0}));
  }
  ASSERT_EQ(all(L"ARC").length(), 1);
  // A quarter of a circle of radius 2 has the length pi.
  EXPECT_NEAR(lengthOf(L"ARC"), M_PI, 1e-9);
  // Radius 0 extends both to the corner.
  AcDbObjectId c = add(new AcDbLine({x0 + 20, y0, 0}, {x0 + 25, y0, 0}));
  AcDbObjectId d = add(new AcDbLine({x0 + 30, y0 + 3, 0}, {x0 + 30, y0 + 9, 0}));
  run(L"FILLET", {L"R", L"0"});
  // Neither line reaches the corner (30,0), so both have to grow: the first by 5 and the second by
  // 3.
  run(L"FILLET", {at(22, 0), at(30, 5)});
  {
    Opened<AcDbLine> first(c, AcDb::kForRead), second(d, AcDb::kForRead);
    EXPECT_TRUE(first->endPoint().isEqualTo({x0 + 30, y0, 0}));
    EXPECT_TRUE(second->startPoint().isEqualTo({x0 + 30, y0, 0}));
  }
  // A closed square polyline with radius 1: four arcs, area less the corners.
  auto* square = new AcDbPolyline;
  // Gives (100,0), (110,0), (110,10) and (100,10), counter-clockwise.
  for (unsigned i = 0; i < 4; ++i)
    square->addVertexAt(i, {x0 + 100 + (i == 1 || i == 2 ? 10 : 0), y0 + (i >= 2 ? 10 : 0)});
  square->setClosed(true);
  AcDbObjectId s = add(square);
  run(L"FILLET", {L"r", L"1"});
  CapturedOutput out;
  // With "p", one pick on the polyline rounds all of its corners.
  run(L"FILLET", {L"p", at(105, 0)});
  Opened<AcDbPolyline> pline(s, AcDb::kForRead);
  // Each of the four corners is replaced by the two ends of its arc, which makes eight vertices.
  EXPECT_EQ(pline->numVerts(), 8u);
  double area = 0;
  pline->getArea(area);
  // A corner rounded with radius 1 loses 1 - pi/4 of area, so four of them lose 4 - pi.
  EXPECT_NEAR(area, 100 - 4 + M_PI, 1e-6);
  EXPECT_NE(out.text().find(L"4 lines were filleted"), std::wstring::npos);
}

// Edges at x 3 and 7 (y -5 to 5) across lines at y 0, 2 and 8 (x 0 to 10).
TEST_F(CurveEdits, TrimByFenceCrossingWindowAndExtendedEdges) {
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;  // after the edges
    double length;                      // of all lines, the edges' 20 included
    int lines;
  };
  // A line cut between the edges loses 4 and leaves 6 in two pieces, so two such lines, one whole
  // line and the two edges make 7. The fence that crosses y 0 at x 1 and x 5 removes 0 to 3 and 3
  // to 7, leaving 3. The window from 2.5 to 7.5 touches all three parts of that line, so none of
  // it stays. At y 8 the edges, which end at y 5, cut only when extended.
  const Case cases[] = {
      {"fence across two lines", {L"f", at(5, -1), at(5, 3), L"", L""}, 20 + 6 + 6 + 10, 7},
      {"fence crossing a line twice",
       {L"f", at(1, -1), at(1, 1), at(5, 1), at(5, -1), L"", L""},
       20 + 3 + 10 + 10,
       5},
      {"crossing window", {L"c", at(4, -1), at(6, 3), L""}, 20 + 6 + 6 + 10, 7},
      {"crossing window around a whole part",
       {L"c", at(2.5, -1), at(7.5, 1), L""},
       20 + 10 + 10,
       4},
      {"edges not extended", {at(5, 8), L""}, 20 + 10 + 10 + 10, 5},
      {"edges extended", {L"e", L"e", at(5, 8), L""}, 20 + 10 + 10 + 6, 6},
  };
  for (const Case& c : cases) {
    // Each case starts with the edges not extended, whatever EDGEMODE was before it.
    resbuf off{};
    off.restype = RTSHORT;
    off.resval.rint = 0;
    ASSERT_EQ(acedSetVar(L"EDGEMODE", &off), RTNORM);
    add(new AcDbLine({x0 + 3, y0 - 5, 0}, {x0 + 3, y0 + 5, 0}));
    add(new AcDbLine({x0 + 7, y0 - 5, 0}, {x0 + 7, y0 + 5, 0}));
    for (double y : {0.0, 2.0, 8.0}) add(new AcDbLine({x0, y0 + y, 0}, {x0 + 10, y0 + y, 0}));
    // The window from (2,-6) to (8,6) encloses the two edges alone; the level lines stick out of
    // it on both sides and are not taken.
    std::vector<std::wstring> answers{L"w " + at(2, -6) + L" " + at(8, 6), L""};
    answers.insert(answers.end(), c.answers.begin(), c.answers.end());
    run(L"_.TRIM", answers);
    EXPECT_NEAR(lengthOf(L"LINE"), c.length, 1e-6) << c.name;
    EXPECT_EQ(all(L"LINE").length(), c.lines) << c.name;
    eraseAll();
  }
  resbuf mode{};
  ASSERT_EQ(acedGetVar(L"EDGEMODE", &mode), RTNORM);
  // Checks that the last case's "e", "e" was stored in EDGEMODE, so the extended case has to
  // remain the last one.
  EXPECT_EQ(mode.resval.rint, 1);
}

TEST_F(CurveEdits, FilletTrimModeMultipleAndUndo) {
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;  // after FILLET
    int arcs;
    double firstEnd, secondEnd;  // x of the ends of the two horizontal lines (14 and 34 unfilleted)
    int trimMode;
  };
  // Two crossings, each of a horizontal and a vertical line, picked on their left and upper parts.
  const std::wstring a = at(5, 0), b = at(12, 6), c = at(25, 0), d = at(32, 6);
  // A trimmed end lies one radius short of the crossing: 12 - 2 = 10, 32 - 2 = 30, and 11 with
  // radius 1. The second undo in "undo past the first" finds nothing to take back, yet the command
  // goes on and fillets the other pair, giving 14 and 30. "no trim" leaves TRIMMODE at 0 and "trim
  // again" sets it back to 1, so the cases after them rely on that order.
  const Case cases[] = {
      {"one fillet", {a, b}, 1, 10, 34, 1},
      {"no trim keeps the lines", {L"t", L"n", a, b}, 1, 14, 34, 0},
      {"trim again", {L"T", L"t", a, b}, 1, 10, 34, 1},
      {"multiple", {L"m", a, b, c, d, L""}, 2, 10, 30, 1},
      {"multiple, undo the last", {L"m", a, b, c, d, L"u", L""}, 1, 10, 34, 1},
      {"undo past the first", {L"m", a, b, L"u", L"u", c, d, L""}, 1, 14, 30, 1},
      {"radius within multiple goes on", {L"m", L"r", L"1", a, b, L""}, 1, 11, 34, 1},
  };
  for (const Case& c : cases) {
    // Each case starts from radius 2, so a radius set within one case can't carry over to the
    // next.
    run(L"FILLET", {L"r", L"2"});
    AcDbObjectId first = add(new AcDbLine({x0, y0, 0}, {x0 + 14, y0, 0}));
    add(new AcDbLine({x0 + 12, y0 - 2, 0}, {x0 + 12, y0 + 10, 0}));
    AcDbObjectId second = add(new AcDbLine({x0 + 20, y0, 0}, {x0 + 34, y0, 0}));
    add(new AcDbLine({x0 + 32, y0 - 2, 0}, {x0 + 32, y0 + 10, 0}));
    CapturedOutput out;
    run(L"FILLET", c.answers);
    EXPECT_EQ(all(L"ARC").length(), c.arcs) << c.name;
    Opened<AcDbLine> one(first, AcDb::kForRead), two(second, AcDb::kForRead);
    EXPECT_NEAR(one->endPoint().x - x0, c.firstEnd, 1e-9) << c.name;
    EXPECT_NEAR(two->endPoint().x - x0, c.secondEnd, 1e-9) << c.name;
    resbuf mode{};
    ASSERT_EQ(acedGetVar(L"TRIMMODE", &mode), RTNORM);
    EXPECT_EQ(mode.resval.rint, c.trimMode) << c.name;
    // Tied to the case's exact name, so the two have to be changed together.
    if (std::string(c.name) == "undo past the first") {
      EXPECT_NE(out.text().find(L"Command has been completely undone."), std::wstring::npos)
          << out.text();
    }
    // Closed before eraseAll, which opens the same lines for write.
    one.close();
    two.close();
    eraseAll();
  }
}

TEST_F(CurveEdits, PeditConvertsJoinsWidensClosesAndUndoes) {
  add(new AcDbLine({x0, y0, 0}, {x0 + 10, y0, 0}));
  add(new AcDbArc({x0 + 10, y0 + 5, 0}, 5, -M_PI / 2, M_PI / 2));  // from (10,0) round to (10,10)
  add(new AcDbLine({x0, y0 + 10, 0}, {x0 + 10, y0 + 10, 0}));      // end to end with the arc
  // As the system runs it: turn the line into a polyline, join the rest, set a width, linetype
  // generation on, exit.
  CapturedOutput out;
  // The pick takes the first line and "Y" agrees to turn it into a polyline. After "j", "all" and
  // Enter offer everything for joining; then follow the width 0.5, linetype generation on, and the
  // exit.
  run(L"_.PEDIT", {at(5, 0), L"Y", L"j", L"all", L"", L"w", L"0.5", L"l", L"on", L"x"});
  EXPECT_EQ(all(L"LINE,ARC").length(), 0);
  AcDbObjectIdArray plines = all(L"LWPOLYLINE");
  ASSERT_EQ(plines.length(), 1);
  {
    Opened<AcDbPolyline> p(plines[0], AcDb::kForRead);
    // Three segments in a row have four vertices: (0,0), (10,0), (10,10) and (0,10). The second
    // line was drawn towards the arc, so joining has to turn it round.
    EXPECT_EQ(p->numVerts(), 4u);
    double width = 0;
    EXPECT_EQ(p->getConstantWidth(width), Acad::eOk);
    EXPECT_DOUBLE_EQ(width, 0.5);
    EXPECT_TRUE(p->hasPlinegen());
    // Two lines of 10 and a half circle of radius 5.
    EXPECT_NEAR(lengthOf(L"LWPOLYLINE"), 20 + 5 * M_PI, 1e-9);
  }
  EXPECT_NE(out.text().find(L"2 segments added to polyline"), std::wstring::npos) << out.text();
  // Close, then undo it, then exit with Enter.
  run(L"PEDIT", {at(5, 0), L"c", L"u", L""});
  Opened<AcDbPolyline> p(plines[0], AcDb::kForRead);
  EXPECT_FALSE(p->isClosed());
}

// The vertices of a 2D polyline: every one, and the frame (those not made by a fit), relative to
// the origin.
struct Vertices2d {
  size_t all = 0;
  std::vector<AcGePoint2d> frame;
  double firstWidth = 0;
};

Vertices2d verticesOf(const AcDb2dPolyline* pline) {
  Vertices2d v;
  std::unique_ptr<AcDbObjectIterator> it(pline->vertexIterator());
  for (; !it->done(); it->step()) {
    Opened<AcDb2dVertex> vertex(it->objectId(), AcDb::kForRead);
    ++v.all;
    if (v.all == 1) v.firstWidth = vertex->startWidth();
    // Vertices made by a fit or a spline count in all but not in frame. The control vertices of a
    // spline stay in frame, which is why the cases can expect the same frame after smoothing.
    if (vertex->vertexType() == AcDb::k2dCurveFitVertex ||
        vertex->vertexType() == AcDb::k2dSplineFitVertex)
      continue;
    v.frame.emplace_back(vertex->position().x - 500000, vertex->position().y - 3400000);
  }
  return v;
}

// PEDIT on the 2D polyline (0,0) (10,0) (10,10) (20,10), picked on its first segment.
TEST_F(CurveEdits, PeditFitsSmoothsStraightensAndEditsVerticesOfA2dPolyline) {
  using P = AcGePoint2d;
  const std::vector<P> frame{{0, 0}, {10, 0}, {10, 10}, {20, 10}};
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;
    AcDb::Poly2dType type;
    std::vector<P> frame;
    // Compared with frame's size, it shows whether the fit vertices were added or, after a
    // decurve, taken away again.
    size_t all;  // vertices with the fit ones
    bool closed = false;
    int polylines = 1;
    double width = 0;
    double firstTangent = -1;  // the first vertex's tangent after the fit, when it is checked
  };
  // A fit adds one vertex per segment: 4 + 3 = 7, or 4 + 4 = 8 when closed. A quadratic spline
  // over four control points has two spans, so 4 segments each give 2 * 4 + 1 points besides the 4
  // controls. In vertex editing the marker starts at the first vertex and "n" moves it on: "n",
  // "s", "n", "n", "g" straightens from the second to the fourth and drops (10,10). "g" after "b"
  // also leaves vertex editing, so one "x" is enough there.
  const Case cases[] = {
      {"fit", {L"f", L"x"}, AcDb::k2dFitCurvePoly, frame, 7},
      {"quadratic spline, 4 segments a span",
       {L"s", L"x"},
       AcDb::k2dQuadSplinePoly,
       frame,
       4 + 2 * 4 + 1},
      {"fit, then decurve", {L"f", L"d", L"x"}, AcDb::k2dSimplePoly, frame, 4},
      {"spline on a fitted one, then decurve",
       {L"f", L"s", L"d", L"x"},
       AcDb::k2dSimplePoly,
       frame,
       4},
      {"spline, undone", {L"s", L"u", L"x"}, AcDb::k2dSimplePoly, frame, 4},
      {"close and fit", {L"c", L"f", L""}, AcDb::k2dFitCurvePoly, frame, 8, true},
      {"width", {L"w", L"0.5", L"x"}, AcDb::k2dSimplePoly, frame, 4, false, 1, 0.5},
      {"move the second vertex",
       {L"e", L"n", L"m", at(10, -5), L"x", L"x"},
       AcDb::k2dSimplePoly,
       {{0, 0}, {10, -5}, {10, 10}, {20, 10}},
       4},
      {"move a vertex of a fitted one",
       {L"f", L"e", L"p", L"m", at(0, 5), L"x", L"x"},
       AcDb::k2dFitCurvePoly,
       {{0, 5}, {10, 0}, {10, 10}, {20, 10}},
       7},
      {"insert after the first vertex",
       {L"e", L"i", at(5, -1), L"x", L"x"},
       AcDb::k2dSimplePoly,
       {{0, 0}, {5, -1}, {10, 0}, {10, 10}, {20, 10}},
       5},
      {"straighten from the second to the last",
       {L"e", L"n", L"s", L"n", L"n", L"g", L"x", L"x"},
       AcDb::k2dSimplePoly,
       {{0, 0}, {10, 0}, {20, 10}},
       3},
      {"width of the first segment",
       {L"e", L"w", L"1", L"2", L"x", L"x"},
       AcDb::k2dSimplePoly,
       frame,
       4,
       false,
       1,
       1},
      {"break the middle segment",
       {L"e", L"n", L"b", L"n", L"g", L"x"},
       AcDb::k2dSimplePoly,
       {{0, 0}, {10, 0}},
       2,
       false,
       2},
      {"break, undone", {L"e", L"n", L"b", L"n", L"g", L"u", L"x"}, AcDb::k2dSimplePoly, frame, 4},
      {"tangent of the first vertex, then fit",
       {L"e", L"t", L"270", L"x", L"f", L"x"},
       AcDb::k2dFitCurvePoly,
       frame,
       7,
       false,
       1,
       0,
       1.5 * M_PI},
  };
  // The spline cases depend on these two settings: 5 must give k2dQuadSplinePoly, and 4 is the
  // number of segments a span used in the expected count.
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = 5;
  ASSERT_EQ(acedSetVar(L"SPLINETYPE", &rb), RTNORM);
  rb.resval.rint = 4;
  ASSERT_EQ(acedSetVar(L"SPLINESEGS", &rb), RTNORM);
  for (const Case& c : cases) {
    AcGePoint3dArray points;
    for (const P& p : frame) points.append({x0 + p.x, y0 + p.y, 0});
    AcDbObjectId id = add(new AcDb2dPolyline(AcDb::k2dSimplePoly, points));
    // The point (5,0) lies on the first segment of the polyline, so it picks it in each case.
    std::vector<std::wstring> answers{at(5, 0)};
    answers.insert(answers.end(), c.answers.begin(), c.answers.end());
    run(L"_.PEDIT", answers);
    EXPECT_EQ(all(L"POLYLINE").length(), c.polylines) << c.name;
    // After a break the old id must still be the first piece, whose frame is (0,0) and (10,0); the
    // other piece shows up in the count of polylines alone.
    Opened<AcDb2dPolyline> pline(id, AcDb::kForRead);
    ASSERT_TRUE(pline) << c.name;
    EXPECT_EQ(pline->polyType(), c.type) << c.name;
    EXPECT_EQ(pline->isClosed(), c.closed) << c.name;
    const Vertices2d v = verticesOf(pline.get());
    EXPECT_EQ(v.all, c.all) << c.name;
    EXPECT_EQ(v.frame, c.frame) << c.name;
    // This is the start width of the first vertex, so the answers "1" and "2" in the segment width
    // case are expected to give 1.
    EXPECT_EQ(v.firstWidth, c.width) << c.name;
    if (c.firstTangent >= 0) {
      // The curve leaves its start along the tangent given.
      AcGeVector3d along;
      ASSERT_EQ(pline->getFirstDeriv(0.0, along), Acad::eOk);
      // atan2 gives -pi/2 for a curve that leaves straight down. Adding 2 pi turns it into 1.5 pi,
      // the 270 degrees typed in the tangent case.
      EXPECT_NEAR(std::atan2(along.y, along.x) + 2 * M_PI, c.firstTangent, 1e-6) << c.name;
    }
    // Has to be closed before eraseAll opens the polyline for write.
    pline.close();
    eraseAll();
  }
}

}  // namespace
