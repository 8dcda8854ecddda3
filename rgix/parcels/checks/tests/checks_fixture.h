// Parcels made for the check tests: a rectangle of a given net area on the layer of its code.
#pragma once

#include <vector>

#include "host/db/opened.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/parcels/checks/land_check.h"

namespace checktest {

using landtest::rectangle;
using landtest::zeros;

// A parcel's values; the outline is `area` / 10 wide and 10 high at x0.
struct Parcel {
  const wchar_t* code = L"R2";
  double area = 3000;
  double far = 1, density = 20, green = 30;
  int height = 20;
  const wchar_t* number = L"";
  double x0 = 0;
};

// Appends the parcel with a gross-area outline 1 wider all round, on its code's layer.
inline AcDbObjectId addParcel(const Parcel& p, void (*adjust)(AcdbPxaLand&) = nullptr) {
  landtest::registerLand();
  auto* land = new AcdbPxaLand;
  const double width = p.area / 10;
  land->setOutpts(rectangle(p.x0, 0, p.x0 + width, 10), zeros(4));
  land->setZareapts(rectangle(p.x0 - 1, -1, p.x0 + width + 1, 11), zeros(4));
  land->setLandCode(p.code);
  land->setLandIndex(p.number);
  land->setCaseRate(p.far);
  land->setBuldRate(p.density);
  land->setGreenRate(p.green);
  land->setMaxHeight(static_cast<Adesk::UInt16>(p.height));
  if (adjust) adjust(*land);
  CString key;
  key.Format(L"YD-%s", p.code);
  land->setLayer(M_GetLayerText(key, 1).GetString());
  AcDbObjectId id;
  M_Append(land, id);
  land->close();
  return id;
}

// A code table holding the codes, one column a row.
inline plandb::LandCodeTable codeTable(std::initializer_list<const wchar_t*> codes) {
  plandb::LandCodeTable table;
  table.columnCount = 1;
  for (const wchar_t* c : codes) table.list.Add(c);
  return table;
}

// The messages of the rows, each after its position.
inline std::vector<CString> messages(const std::vector<rgix::LandCheckRow>& rows) {
  std::vector<CString> out;
  for (const auto& r : rows) out.push_back(r.position + L" " + r.message);
  return out;
}

}  // namespace checktest
