// What the road's tests share: roads with every field set, field comparisons, plain lists, and
// straight roads of five parallel lines.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <variant>

#include "plandb/entities/road/road.h"
#include "plandb/entities/road/road_fields.h"
#include "plandb/helpers/tests/registered_classes.h"

namespace roadtest {

using plandb::RoadFields;
using D = plandb::road::RoadData;

// A road whose transient fields a test can set.
class TestRoad : public AcdbPxaxgRoad {
 public:
  using AcdbPxaxgRoad::fields;
};

inline AcGePoint3dArray pointList(int count, double from) {
  AcGePoint3dArray points;
  for (int i = 0; i < count; ++i) points.append(AcGePoint3d(from + i, 2 * i, 3));
  return points;
}

// The plain field's value as text, for comparisons and messages.
inline std::wstring valueText(const D& data, const plandb::filing::Field<D>& field) {
  return std::visit(
      [&](auto member) -> std::wstring {
        const auto& v = data.*member;
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, CString>)
          return v.GetString();
        else if constexpr (std::is_same_v<T, AcGePoint3d>)
          return std::to_wstring(v.x) + L"," + std::to_wstring(v.y) + L"," + std::to_wstring(v.z);
        else if constexpr (std::is_same_v<T, AcDbObjectId>)
          return v.isNull() ? L"null" : L"id";
        else
          return std::to_wstring(v);
      },
      field.member);
}

// Gives every field of the road a value of its own, none of them a default.
inline void fillEveryField(TestRoad& road, AcDbObjectId id, AcDbVoidPtrArray* slot) {
  D& d = road.fields();
  int n = 1;
  for (const auto& field : RoadFields::all) {
    std::visit(
        [&](auto member) {
          auto& v = d.*member;
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, CString>)
            v = CString(std::to_wstring(n).c_str());
          else if constexpr (std::is_same_v<T, AcGePoint3d>)
            v = AcGePoint3d(n, n, n);
          else if constexpr (std::is_same_v<T, AcDbObjectId>)
            v = id;
          else
            v = static_cast<T>(100 + n);
        },
        field.member);
    ++n;
  }
  int k = 0;
  for (AcGePoint3dArray* list : {&d.lhxpts, &d.lbxpts, &d.cenpts, &d.rbxpts, &d.rhxpts, &d.zxpoints,
                                 &d.bxpoints, &d.hxpoints, &d.zxfillpts, &d.bxfillpts}) {
    *list = pointList(2 + k, k);
    ++k;
  }
  for (AcGeDoubleArray* list : {&d.lhxbugs, &d.lbxbugs, &d.cenbugs, &d.rbxbugs, &d.rhxbugs})
    list->append(0.1 * ++k);
  for (AcGeIntArray* list : {&d.zxfaces, &d.bxfaces, &d.hxfaces, &d.zxfillfaces, &d.bxfillfaces})
    list->append(++k);
  for (size_t i = 0; i < d.arcpts.size(); ++i) d.arcpts[i] = AcGePoint3d(i, -1.0 * i, 7);
  d.explodeEnts = slot;
  d.savingflg = 1;
}

inline void expectSameFields(const D& a, const D& b, bool transient = true) {
  for (const auto& field : RoadFields::all) EXPECT_EQ(valueText(a, field), valueText(b, field));
  EXPECT_EQ(a.lhxpts, b.lhxpts);
  EXPECT_EQ(a.lbxpts, b.lbxpts);
  EXPECT_EQ(a.cenpts, b.cenpts);
  EXPECT_EQ(a.rbxpts, b.rbxpts);
  EXPECT_EQ(a.rhxpts, b.rhxpts);
  EXPECT_EQ(a.zxpoints, b.zxpoints);
  EXPECT_EQ(a.bxpoints, b.bxpoints);
  EXPECT_EQ(a.hxpoints, b.hxpoints);
  EXPECT_EQ(a.zxfillpts, b.zxfillpts);
  EXPECT_EQ(a.bxfillpts, b.bxfillpts);
  EXPECT_EQ(a.lhxbugs, b.lhxbugs);
  EXPECT_EQ(a.lbxbugs, b.lbxbugs);
  EXPECT_EQ(a.cenbugs, b.cenbugs);
  EXPECT_EQ(a.rbxbugs, b.rbxbugs);
  EXPECT_EQ(a.rhxbugs, b.rhxbugs);
  EXPECT_EQ(a.zxfaces, b.zxfaces);
  EXPECT_EQ(a.bxfaces, b.bxfaces);
  EXPECT_EQ(a.hxfaces, b.hxfaces);
  EXPECT_EQ(a.zxfillfaces, b.zxfillfaces);
  EXPECT_EQ(a.bxfillfaces, b.bxfillfaces);
  EXPECT_EQ(a.arcpts, b.arcpts);
  if (!transient) return;
  EXPECT_EQ(a.explodeEnts, b.explodeEnts);
  EXPECT_EQ(a.savingflg, b.savingflg);
}

inline AcGePoint3dArray points(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray out;
  for (const AcGePoint3d& p : list) out.append(p);
  return out;
}

inline AcGeDoubleArray doubles(std::initializer_list<double> list) {
  AcGeDoubleArray out;
  for (double v : list) out.append(v);
  return out;
}

inline AcGeDoubleArray zeros(int n) {
  AcGeDoubleArray out;
  for (int i = 0; i < n; ++i) out.append(0.0);
  return out;
}

// n points from x 0 to x length at y, at height z.
inline AcGePoint3dArray row(int n, double length, double y, double z = 0) {
  AcGePoint3dArray out;
  for (int i = 0; i < n; ++i) out.append(AcGePoint3d(length * i / (n - 1), y, z));
  return out;
}

// A straight road along x, away from the plan origin: red lines at y 10 and -10, kerb lines at 7
// and -7, n points a line.
inline void straightLines(AcdbPxaxgRoad& road, int n = 3, double length = 40, double x0 = 5) {
  auto line = [&](double y) {
    AcGePoint3dArray p = row(n, length, y);
    for (AcGePoint3d& v : p) v.x += x0;
    return p;
  };
  road.setLhxpts(line(10)), road.setLhxbugs(zeros(n));
  road.setLbxpts(line(7)), road.setLbxbugs(zeros(n));
  road.setCenpts(line(0)), road.setCenbugs(zeros(n));
  road.setRbxpts(line(-7)), road.setRbxbugs(zeros(n));
  road.setRhxpts(line(-10)), road.setRhxbugs(zeros(n));
}

}  // namespace roadtest
