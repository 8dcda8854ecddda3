// Road classes from the road centre lines.
#include "rgix/lines/roads/road_classes.h"

#include <cwchar>

#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace rgix {

resbuf* roadCurveFilter(const CString& layer) {
  AcGeIntArray types;
  CStringArray texts;
  // The null text marks the place of the layer name. The -4 entries are brackets that must stay
  // paired around the conditions they join.
  const struct {
    int type;
    const wchar_t* text;
  } groups[] = {{-4, L"<AND"}, {8, nullptr}, {-4, L"<OR"}, {0, L"LWPOLYLINE"},
                {0, L"LINE"},  {0, L"ARC"},  {-4, L"OR>"}, {-4, L"AND>"}};
  for (const auto& g : groups) {
    types.append(g.type);
    texts.Add(g.text ? CString(g.text) : CString(pxaEscapeWildcards(layer).c_str()));
  }
  return M_BuildList(types, texts);
}

namespace {

// "0" to "4" give 1 to 5; any other type text 0.
int classOfType(const CString& type) {
  static const wchar_t* const kTypes[] = {L"0", L"1", L"2", L"3", L"4"};
  for (int i = 0; i < 5; ++i)
    if (type.CompareNoCase(kTypes[i]) == 0) return i + 1;
  return kNoRoadClass;
}

}  // namespace

int M_RoadClassByWidth(double width) {
  // A width on a bound belongs to the wider class: 14.999 gives 5 and 15 gives 4. No width gives
  // kExpressway; that class comes only from a type text.
  if (width < 15) return kOtherRoad;
  if (width < 25) return kBranchRoad;
  if (width < 40) return kSecondaryRoad;
  return kMainRoad;
}

int M_GetRoadClassTable(CStringArray& codes, AcGeIntArray& classes) {
  ResbufChain filter(roadCurveFilter(M_GetLayerText(L"DL-ZX", 0)));
  SelectionSetGuard selection;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM) return 0;
  int appended = 0;
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    Opened<AcDbEntity> line(id, AcDb::kForRead);
    CString code, type, width;
    if (!line || !M_GetXdata(line.get(), L"RD-COD", code)) continue;
    int roadClass;
    // A type text decides even when it is unknown: "9" gives class 0 and the line is still listed,
    // without a look at its width.
    if (M_GetXdata(line.get(), L"RD-TYP", type))
      roadClass = classOfType(type);
    else if (M_GetXdata(line.get(), L"RD-HXK", width))
      roadClass = M_RoadClassByWidth(std::wcstod(width.GetString(), nullptr));
    else
      continue;
    // Both arrays grow together, so codes[i] belongs to classes[i] if they came in equally long.
    // Entries already there stay, and a code carried by several lines is added once for each.
    codes.Add(code);
    classes.append(roadClass);
    appended = 1;
  }
  return appended;
}

}  // namespace rgix
