// What the road's drawing tests share: a working drawing with the sample layers and styles and a
// fixed clock, the sample roads, what a road draws, and what its explode hands out.
#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "host/base/clock.h"
#include "host/db/hatch.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/gi/capture.h"
#include "host/gi/displaylist.h"
#include "host/gi/utf8.h"
#include "plandb/entities/drafting/drafting_entity.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/road/tests/road_fixture.h"
#include "plandb/entities/road/tests/sample/road_sample.h"
#include "plandb/helpers/xdata.h"

namespace roadtest {

using Owned = std::vector<std::unique_ptr<AcDbEntity>>;

// The local time the road id texts are made at, and its packed form in hexadecimal.
inline const PxaLocalTime kFixedTime{2026, 12, 13, 3, 14, 38};
inline const std::wstring kFixedTimeText = L"ab1a33a6";

// A sample road, not in the drawing, with the name.
inline std::unique_ptr<TestRoad> sample(const road_sample::RoadLayout& layout,
                                        const wchar_t* name = L"东西一路") {
  std::unique_ptr<AcdbPxaxgRoad> made(road_sample::makeRoad(layout));
  auto road = std::make_unique<TestRoad>();
  static_cast<AcdbPxaxgRoad&>(*road) = *made;
  road->setName(CString(name));
  return road;
}

class RoadDrawing : public ::testing::Test {
 protected:
  RoadDrawing() { pxaFixLocalTime(&kFixedTime); }
  ~RoadDrawing() override { pxaFixLocalTime(nullptr); }

  // What the entity draws in a regeneration of the type.
  AcGiDisplayList drawn(AcDbEntity& entity, AcGiRegenType type = kAcGiStandardDisplay,
                        bool dragging = false) {
    AcGiDisplayList list;
    AcGiCapture capture(list, type);
    capture.setDatabase(&drawing.db);
    capture.setDragging(dragging);
    capture.draw(&entity);
    return list;
  }
  // What the road's 3D drawing draws.
  AcGiDisplayList drawn3d(const AcdbPxaxgRoad& road) {
    AcGiDisplayList list;
    AcGiCapture capture(list, kAcGiHideOrShadeCommand);
    capture.setDatabase(&drawing.db);
    road.M_ViewportDraw(&capture.viewportDraw());
    return list;
  }
  static Owned exploded(const AcDbEntity& entity) {
    AcDbVoidPtrArray made;
    EXPECT_EQ(entity.explode(made), Acad::eOk);
    return plandb::ownedEntities(made);
  }

  drafting_test::Drawing drawing;
};

// The selection markers of the list in order, a run of one marker written once.
inline std::string markers(const AcGiDisplayList& list) {
  std::string out;
  std::intptr_t last = -1;
  for (const AcGiPrimitive& p : list.primitives) {
    if (p.traits->marker == last) continue;
    last = p.traits->marker;
    out += (out.empty() ? "" : " ") + std::to_string(last);
  }
  return out;
}

// The shells of a display list.
inline std::vector<const AcGiShellPrimitive*> shells(const AcGiDisplayList& list) {
  std::vector<const AcGiShellPrimitive*> out;
  for (const AcGiPrimitive& p : list.primitives)
    if (auto* s = acgiShapeIf<AcGiShellPrimitive>(p.shape)) out.push_back(s);
  return out;
}

inline std::vector<std::string> texts(const AcGiDisplayList& list) {
  std::vector<std::string> out;
  for (const AcGiPrimitive& p : list.primitives)
    if (const AcGiTextPrimitive* t = list.textOf(p)) out.push_back(acgiToUtf8(t->text));
  return out;
}

inline std::string xdataOf(const AcDbEntity& entity, const wchar_t* application) {
  CString value;
  if (!M_GetXdata(&entity, CString(application), value)) return "-";
  return acgiToUtf8(value.GetString());
}

// One word per exploded entity: "solid", the hatch pattern, "pline" or the text.
inline std::vector<std::string> kinds(const Owned& entities) {
  std::vector<std::string> out;
  for (const auto& e : entities) {
    if (const AcDbHatch* h = AcDbHatch::cast(e.get()))
      out.push_back(h->isSolidFill() ? "solid" : acgiToUtf8(h->patternName()));
    else if (AcDbPolyline::cast(e.get()))
      out.push_back("pline");
    else if (const AcDbText* t = AcDbText::cast(e.get()))
      out.push_back("text " + acgiToUtf8(t->textStringConst()));
    else
      out.push_back("other");
  }
  return out;
}

}  // namespace roadtest
