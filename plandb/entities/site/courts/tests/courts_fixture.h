// The courts for the tests: each member by name, a working drawing, what a court draws, and the
// plain entities its plan gives.
#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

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
    if (std::holds_alternative<Shape>(p.shape)) out.push_back(&p);
  return out;
}

inline const AcGiShellPrimitive& shellOf(const AcGiPrimitive* p) {
  return std::get<AcGiShellPrimitive>(p->shape);
}

inline void expectNear(const AcGePoint3d& got, const AcGePoint3d& want, const std::string& what,
                       double tol = 1e-9) {
  EXPECT_NEAR(got.x, want.x, tol) << what;
  EXPECT_NEAR(got.y, want.y, tol) << what;
  EXPECT_NEAR(got.z, want.z, tol) << what;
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
