// Writing current-state records from the current-state sheet.
#include "rgix/lines/current_state/current_state.h"

#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/document_lock.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/xdata.h"
#include "rgix/parcels/attributes/dialogs/line_info.h"

namespace rgix {
namespace {

// Stands in when the drawing gives no positive page scale; with it the factor comes to 1000 / 2000
// = 0.5.
constexpr double kDefaultScale = 1000;
constexpr Adesk::Int32 kExternalLoop = 1;

CString formatted(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}
CString formatted(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}

// Fills the area inside an outline that is already in the database, because the loop is given as
// an object id rather than as points. The code ends up in the layer key, so R2 puts the fill on
// the layer of "YD-R2".
void addFill(AcDbObjectId outline, const CString& code) {
  auto* fill = new AcDbHatch;
  fill->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  fill->setDatabaseDefaults();
  AcDbObjectIdArray loop;
  loop.append(outline);
  fill->appendLoop(kExternalLoop, loop);
  fill->setLayer(M_GetLayerText(L"YD-" + code, 1).GetString());
  // The solid area is computed from the loop, so this has to come after appendLoop and while the
  // outline still exists.
  fill->evaluateHatch();
  // Once appended, the hatch belongs to the database and is just closed; if the append fails it
  // still belongs to this function and must be deleted.
  if (M_Append(fill))
    fill->close();
  else
    delete fill;
}

// Replaces the outline by a copy on the record layer that carries the fields.
void replaceByRecord(AcDbObjectId outline, const CStringArray& values, const CStringArray& names,
                     const CString& recordLayer) {
  Opened<AcDbPolyline> original(outline, AcDb::kForWrite);
  if (!original) return;
  // The clone is a separate object outside the database until M_Append, so it keeps the outline's
  // shape, width and linetype scale while its fields and layer are set.
  auto* record = static_cast<AcDbPolyline*>(original->clone());
  // Values and names pair by position. Lists of different lengths write no field, but the copy is
  // still made and still replaces the outline.
  if (values.GetSize() == names.GetSize())
    for (int i = 0; i < values.GetSize(); ++i) M_AddXdata(record, names[i], values[i]);
  record->setLayer(recordLayer.GetString());
  if (M_Append(record)) {
    record->close();
    // Erasing comes after the copy is in the drawing, so a failed append leaves the original
    // outline in place.
    original->erase();
  } else {
    delete record;
  }
}

}  // namespace

// The position in this list is the sheet's page number and also the recordKind of the tables, and
// the position within fields is what the tables' cell lists refer to. Reordering either one means
// changing M_XzPageValues and the table layouts too. A fillIndex of 1 points at LandCode.
const std::vector<XzKind>& M_XzKinds() {
  static const std::vector<XzKind> kinds = {
      {L"HX-DWJ", {L"BudCorp", L"LandCode", L"Place", L"RangeBy", L"Remark"}, 1},
      {L"HX-YDJ", {L"RPName", L"LandCode", L"HXLDate", L"LandPro", L"Remark"}, 1},
      {L"HX-XZJ",
       {L"RPName", L"TotDoor", L"TotPeople", L"agriPeo", L"unagriPeo", L"flowPeo", L"PopuMoveT",
        L"Remark"},
       -1},
  };
  return kinds;
}

double M_XzScaleFactor() {
  int scale = 0;
  M_GetPageScale(scale);
  // The double default makes the whole choice a double, so the division keeps its fraction: 1:500
  // gives 0.25, not 0.
  return (scale > 0 ? scale : kDefaultScale) / 2000;
}

// Returns 0 and leaves area and id untouched when the append fails, so callers must test the
// result before using them.
int M_MakeXzOutline(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                    const CString& layer, double factor, double* area, AcDbObjectId* id) {
  auto* outline = new AcDbPolyline;
  // Bulges may be fewer than points; a vertex without one starts a straight segment.
  for (int i = 0; i < points.length(); ++i)
    outline->addVertexAt(i, points[i], i < bulges.length() ? bulges[i] : 0);
  outline->setElevation(0);
  outline->setDatabaseDefaults();
  outline->setLinetypeScale(factor);
  outline->setConstantWidth(factor * 2.4);
  outline->setLayer(layer.GetString());
  outline->setPlinegen(true);
  outline->setClosed(true);
  double value = 0;
  outline->getArea(value);
  AcDbObjectId appended;
  if (!M_Append(outline, appended)) {
    delete outline;
    return 0;
  }
  outline->close();
  *area = value;
  *id = appended;
  return 1;
}

// The order of the values must match the fields of the same page in M_XzKinds, since names and
// values are joined by index alone. A page other than 0 or 1 is read as the population page.
void M_XzPageValues(const CLineInfo& sheet, int page, CStringArray& values) {
  values.RemoveAll();
  if (page == 0) {
    const CLineInfo1& p = sheet.m_page1;
    for (const CString* v : {&p.m_unitName, &p.m_landUse, &p.m_position, &p.m_basis, &p.m_note})
      values.Add(*v);
  } else if (page == 1) {
    const CLineInfo2& p = sheet.m_page2;
    for (const CString* v : {&p.m_project, &p.m_landUse, &p.m_date, &p.m_procedures, &p.m_note})
      values.Add(*v);
  } else {
    const CLineInfo3& p = sheet.m_page3;
    values.Add(p.m_name);
    for (int count :
         {p.m_households, p.m_population, p.m_agricultural, p.m_nonAgricultural, p.m_temporary})
      values.Add(formatted(count));
    values.Add(formatted(L"%.2f", p.m_density));
    values.Add(p.m_note);
  }
}

// The fill and the text come first because replaceByRecord erases the outline that the fill takes
// as its loop. An index of -1, an index past the values or an empty value skips that part, so a
// record without a land code gets no fill.
void M_SaveXzRecord(const CStringArray& values, const CStringArray& names, AcDbObjectId outline,
                    AcDbObjectId textStyle, int textIndex, int fillIndex,
                    const CString& recordLayer, const CString& textLayer, double textHeight,
                    const AcGePoint2d& textPoint) {
  if (fillIndex >= 0 && fillIndex < values.GetSize() && !values[fillIndex].IsEmpty())
    addFill(outline, values[fillIndex]);
  if (textIndex >= 0 && textIndex < values.GetSize() && !values[textIndex].IsEmpty()) {
    ads_point at;
    M_pt_ads(textPoint, at);
    ads_name text;
    M_MakText(at, values[textIndex], textStyle, textLayer, textHeight, text);
  }
  replaceByRecord(outline, values, names, recordLayer);
}

// The outline is drawn before the sheet opens because its area is shown there; until OK it lies on
// the text layer, and Cancel deletes it again.
void M_EditXzInfo(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                  const CString& textLayer, AcDbObjectId textStyle, double factor) {
  const double height = factor * 10;
  double area = 0;
  AcDbObjectId outline;
  if (!M_MakeXzOutline(points, bulges, textLayer, factor, &area, &outline)) return;
  M_RefreshDisplay();
  // The text goes to the mean of the vertices, not the centroid of the area. Corners (0,0),
  // (100,0), (100,50) and (0,50) add up to (200,100), and divided by 4 give (50,25). The check for
  // points keeps the division from running with zero.
  AcGePoint2d textPoint;
  if (!points.isEmpty()) {
    for (const AcGePoint2d& p : points) textPoint += p.asVector();
    textPoint = AcGePoint2d(textPoint.x / points.length(), textPoint.y / points.length());
  }
  PxaDocumentLock lock;
  CLineInfo sheet(L"现状用地信息设置");
  sheet.m_page1.m_area = sheet.m_page2.m_area = sheet.m_page3.m_area = formatted(L"%.2f", area);
  if (sheet.DoModal() != IDOK) {
    M_DelEnt(outline, L"");
    return;
  }
  // The page showing when OK is pressed decides the kind of record; values typed on the other
  // pages are not stored.
  const int page = sheet.m_activePage;
  const XzKind& kind = M_XzKinds()[page];
  CStringArray values, names;
  M_XzPageValues(sheet, page, values);
  for (const wchar_t* field : kind.fields) names.Add(field);
  // Text index 0 is the first value of the page: the unit, the project or the population's name.
  M_SaveXzRecord(values, names, outline, textStyle, 0, kind.fillIndex,
                 M_GetLayerText(kind.layerKey, 1), textLayer, height, textPoint);
}

}  // namespace rgix
