// Road statistics and road bands: length by class with the density table, and the colour of a
// road's band by its class or red-line width.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

namespace pxa {

struct RoadClassLength {
  CString roadClass;
  double length;  // metres
};

// The summed length of each class, in the order first met (classes compared ignoring case);
// boundary roads count half; lines without a class or a length are left out.
std::vector<RoadClassLength> roadLengthsByClass(const AcDbObjectIdArray& lines);
// The density table as printed: the area line, header, rules, a row per class and the total.
// With an area of 0 the density columns stay blank.
CString ReportRoadDensity(const std::vector<RoadClassLength>& rows, double area);
// The text cut or padded with blanks to 15 characters.
CString densityColumn(const CString& text);
// The band colour of a class text (null when the line has none) and red-line width.
int bandColour(const CString* roadClass, double redLineWidth);

}  // namespace pxa
