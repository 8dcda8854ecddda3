// The courts for the tests: each member by name, a working drawing, what a court draws, and the
// plain entities its plan gives.
#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/gi/capture.h"
#include "host/gi/displaylist.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/site/courts/courts.h"

namespace courts_test {

using plandb::Court;
using T = AcDbDwgItemType;

struct Member {
  const char* name;
  std::function<std::unique_ptr<Court>()> make;
};

template <class E>
Member member(const char* name) {
  return {name, [] { return std::make_unique<E>(); }};
}

inline std::vector<Member> members() {
  return {member<AcdbPxaxgFtBall>("football"), member<AcdbPxaxgBkBall>("basketball"),
          member<AcdbPxaxgTnBall>("tennis"), member<AcdbPxaxgVlBall>("volleyball"),
          member<AcdbPxaxgBdBall>("badminton")};
}

inline std::vector<std::unique_ptr<AcDbEntity>> exploded(const AcDbEntity& entity) {
  AcDbVoidPtrArray made;
  EXPECT_EQ(entity.explode(made), Acad::eOk);
  return plandb::ownedEntities(made);
}

template <class Shape>
std::vector<const AcGiPrimitive*> primitivesOf(const AcGiDisplayList& list) {
  std::vector<const AcGiPrimitive*> out;
  for (const AcGiPrimitive& p : list.primitives)
    if (acgiHolds<Shape>(p.shape)) out.push_back(&p);
  return out;
}

inline const AcGiShellPrimitive& shellOf(const AcGiPrimitive* p) {
  return acgiShapeAs<AcGiShellPrimitive>(p->shape);
}

inline void expectNear(const AcGePoint3d& got, const AcGePoint3d& want, const std::string& what,
                       double tol = 1e-9) {
  EXPECT_NEAR(got.x, want.x, tol) << what;
  EXPECT_NEAR(got.y, want.y, tol) << what;
  EXPECT_NEAR(got.z, want.z, tol) << what;
}

// A marking of a table: a line from `a` to `b`, or an arc from `a` through `m` to `b`.
struct Row {
  bool arc;
  AcGePoint2d a, m, b;
};
inline Row line(double x1, double y1, double x2, double y2) {
  return {false, {x1, y1}, {}, {x2, y2}};
}
inline Row arc(double x1, double y1, double x2, double y2, double x3, double y3) {
  return {true, {x1, y1}, {x2, y2}, {x3, y3}};
}

// The surround's edge and the boundary of a court of that half size and surround.
inline std::vector<Row> boundary(double x, double y, double e, double s) {
  const double ox = x + s, oy = y + e;
  return {line(-ox, oy, ox, oy),   line(ox, oy, ox, -oy), line(ox, -oy, -ox, -oy),
          line(-ox, -oy, -ox, oy), line(-x, y, x, y),     line(x, y, x, -y),
          line(x, -y, -x, -y),     line(-x, -y, -x, y)};
}

struct Placement {
  AcGePoint3d base;
  double angle;
};

inline AcGePoint3d placed(const Placement& p, const AcGePoint2d& local) {
  return AcGePoint3d(local.x, local.y, 0)
      .rotateBy(p.angle, AcGeVector3d::kZAxis)
      .transformBy(AcGeMatrix3d::translation(p.base.asVector()));
}

// The exploded markings against the table, in order, in the placement.
inline void expectMarkings(const Court& court, const std::vector<Row>& table, const Placement& p,
                           const std::string& what) {
  const auto entities = exploded(court);
  ASSERT_EQ(entities.size(), table.size()) << what;
  for (std::size_t k = 0; k < table.size(); ++k) {
    const std::string at = what + " marking " + std::to_string(k);
    const Row& row = table[k];
    if (!row.arc) {
      auto* l = AcDbLine::cast(entities[k].get());
      ASSERT_TRUE(l) << at;
      expectNear(l->startPoint(), placed(p, row.a), at, 1e-9);
      expectNear(l->endPoint(), placed(p, row.b), at, 1e-9);
      continue;
    }
    auto* a = AcDbArc::cast(entities[k].get());
    ASSERT_TRUE(a) << at;
    AcGePoint3d start, end;
    a->getStartPoint(start);
    a->getEndPoint(end);
    // An AcDbArc runs counter-clockwise: its ends are the table's, in one order or the other.
    const AcGePoint3d pa = placed(p, row.a), pb = placed(p, row.b);
    EXPECT_TRUE((start.isEqualTo(pa) && end.isEqualTo(pb)) ||
                (start.isEqualTo(pb) && end.isEqualTo(pa)))
        << at;
    EXPECT_NEAR(a->center().distanceTo(placed(p, row.m)), a->radius(), 1e-9) << at;
  }
}

class CourtsTest : public ::testing::Test {
 protected:
  AcGiDisplayList drawn(AcDbEntity& entity, AcGiRegenType type = kAcGiStandardDisplay) {
    AcGiDisplayList list;
    AcGiCapture capture(list, type);
    capture.setDatabase(&drawing.db);
    capture.draw(&entity);
    return list;
  }
  // What `body` draws through a world draw.
  AcGiDisplayList worldDrawn(const std::function<void(AcGiWorldDraw*)>& body) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.setDatabase(&drawing.db);
    body(&capture.worldDraw());
    return list;
  }
  // What `body` draws through a viewport draw.
  AcGiDisplayList viewportDrawn(const std::function<void(AcGiViewportDraw*)>& body) {
    AcGiDisplayList list;
    AcGiCapture capture(list, kAcGiHideOrShadeCommand);
    capture.setDatabase(&drawing.db);
    body(&capture.viewportDraw());
    return list;
  }

  drafting_test::Drawing drawing;
};

}  // namespace courts_test
