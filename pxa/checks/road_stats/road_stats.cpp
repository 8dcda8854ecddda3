/*
 * Adds up road lengths by class, prints them as a density table, and picks the colour of a road's
 * band. The class and the boundary mark are read from the lines' keys, and the summed rows then go
 * to the report together with a land area in square metres. Lengths stay in metres until a row is
 * formatted. The colour choice stands apart from the table and needs just a class text or a width.
 */
#include "pxa/checks/road_stats/road_stats.h"

#include <algorithm>

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "plandb/helpers/xdata.h"

namespace pxa {
namespace {

constexpr int kColumnWidth = 15;
constexpr double kSquareKilometre = 0.000001;
constexpr double kKilometre = 0.001;

struct ClassColour {
  const wchar_t* roadClass;
  int colour;
};

constexpr ClassColour kClassColours[] = {
    {L"快速路", 6}, {L"主干道", 1}, {L"次干道", 5}, {L"支路", 3}};
// For a class text that is not in the table, whatever the width.
constexpr int kOtherClassColour = 8;


CString row(const CString& text, double length, double area) {
  CString kilometres, density;
  kilometres.Format(L"%.2f", length * kKilometre);
  // Metres to kilometres over square metres to square kilometres leaves a factor of 1000: 1300 m
  // on 2,000,000 m² gives 0.65.
  if (area != 0) density.Format(L"%.2f", length * 1000 / area);
  return densityColumn(L"\n" + text) + densityColumn(kilometres) + densityColumn(density);
}

}  // namespace

CString densityColumn(const CString& text) {
  CString column = text.Left(kColumnWidth);
  while (column.GetLength() < kColumnWidth) column += L' ';
  return column;
}

std::vector<RoadClassLength> roadLengthsByClass(const AcDbObjectIdArray& lines) {
  std::vector<RoadClassLength> rows;
  for (AcDbObjectId id : lines) {
    Opened<AcDbCurve> line(id, AcDb::kForRead);
    CString roadClass, boundary;
    double end = 0, length = 0;
    if (!line || !M_GetXdata(line.get(), L"RD-TYP", roadClass) ||
        line->getEndParam(end) != Acad::eOk || line->getDistAtParam(end, length) != Acad::eOk)
      continue;
    // 600 m of boundary road count as 300 m.
    if (M_GetXdata(line.get(), L"RD-OUT", boundary) && boundary == L"1") length *= 0.5;
    auto found = std::find_if(rows.begin(), rows.end(), [&](const RoadClassLength& r) {
      return r.roadClass.CompareNoCase(roadClass) == 0;
    });
    if (found == rows.end())
      rows.push_back({roadClass, length});
    else
      found->length += length;
  }
  return rows;
}

CString ReportRoadDensity(const std::vector<RoadClassLength>& rows, double area) {
  const CString rule = L"\n──────────────────────";
  CString text;
  text.Format(L"\n总面积为:    %.4f(k㎡)\n", area * kSquareKilometre);
  text += L"\n道路类型     总长度(km)   道路网密度(km/k㎡)";
  text += rule;
  double total = 0;
  for (const RoadClassLength& r : rows) {
    text += row(r.roadClass, r.length, area);
    total += r.length;
  }
  text += rule;
  text += row(L"总计", total, area);
  return text;
}

int bandColour(const CString* roadClass, double redLineWidth) {
  if (roadClass) {
    for (const ClassColour& c : kClassColours)
      if (roadClass->CompareNoCase(c.roadClass) == 0) return c.colour;
    return kOtherClassColour;
  }
  // Without a class, 26 still gives 3, 30 gives 5, and 40 gives 1.
  if (redLineWidth <= 26) return 3;
  return redLineWidth < 40 ? 5 : 1;
}

}  // namespace pxa
