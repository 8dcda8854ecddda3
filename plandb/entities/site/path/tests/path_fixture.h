// What the path's tests share: number lists and records written item by item.
#pragma once

#include <initializer_list>

#include "host/db/filer/bufferfiler.h"
#include "host/ge/gearrays.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/site/path/path.h"

namespace path_test {

inline AcGeDoubleArray doubles(std::initializer_list<double> list) {
  AcGeDoubleArray out;
  for (double v : list) out.append(v);
  return out;
}

// A record written item by item: the version, a centre line of `vertexCount` (two written) from
// (0,0,0) to (10,0,0) without bulges, bend points at (1,1,0), the trim distances, the five sizes,
// `flags` Booleans (the hatch's alone set), a red hatch colour, the pattern angle, scale and cost, two null materials and
// the strings "", "旧路", "".
inline RecordingDwgFiler& wayRecord(RecordingDwgFiler& f, Adesk::UInt16 version, int flags,
                                    double trim = 1, Adesk::UInt32 vertexCount = 2,
                                    double patscale = 1) {
  drafting_test::startRecord<AcdbPxaxgWay>(f, version);
  f.writeUInt32(vertexCount);
  f.writePoint3d({0, 0, 0});
  f.writePoint3d({10, 0, 0});
  f.writeUInt32(0);
  for (int i = 0; i < 8; ++i) f.writePoint3d({1, 1, 0});
  for (int i = 0; i < 4; ++i) f.writeDouble(trim);
  for (double v : {3.0, 0.2, 0.5, 20.0, 0.5}) f.writeDouble(v);
  for (int i = 0; i < flags; ++i) f.writeBoolean(i == 3);  // the hatch alone
  f.writeUInt32(0x0000FF);
  for (double v : {0.0, patscale, 0.0}) f.writeDouble(v);
  f.writeHardPointerId(AcDbHardPointerId());
  f.writeHardPointerId(AcDbHardPointerId());
  for (const wchar_t* s : {L"NET", L"旧路", L""}) f.writeString(s);
  return f;
}

}  // namespace path_test
