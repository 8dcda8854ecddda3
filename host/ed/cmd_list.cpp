// The LIST command run by name: for each selected object its kind, layer, space and handle, the
// geometry of the standard kinds, then what the object's own listing (list()) prints.
#include <cmath>
#include <string>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/ed/cmdutil.h"
#include "host/ed/hostcmds.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"

namespace {

// The label is right-aligned in 20 columns, the width the other printers use too, so that values
// line up under one another.
void printPoint(const wchar_t* label, const AcGePoint3d& p) {
  acutPrintf(L"\n%20ls X=%10.4f  Y=%10.4f  Z=%10.4f", label, p.x, p.y, p.z);
}

void printReal(const wchar_t* label, double value) { acutPrintf(L"\n%20ls %.4f", label, value); }

// Takes radians and prints degrees, so pi / 2 comes out as 90. %g drops trailing zeros, unlike the
// four fixed decimals of printReal.
void printAngle(const wchar_t* label, double radians) { acutPrintf(L"\n%20ls %g", label, radians * 180 / M_PI); }

// The name is copied into the returned string before the record closes, so callers hold no pointer
// into it. A record that does not open or gives no name yields an empty string.
std::wstring recordName(AcDbObjectId id) {
  Opened<AcDbSymbolTableRecord> record(id, AcDb::kForRead);
  const wchar_t* name = nullptr;
  if (record && record->getName(name) == Acad::eOk && name) return name;
  return {};
}

// The length is the distance along the curve at its end parameter. If either call fails, no length
// line is printed.
void listCurveLength(const AcDbCurve* curve) {
  double end = 0, length = 0;
  if (curve->getEndParam(end) == Acad::eOk && curve->getDistAtParam(end, length) == Acad::eOk)
    printReal(L"length", length);
}

// The cast is used unchecked, here and in the printers below: listEntity calls each one only for
// an object of exactly its class.
void listLine(const AcDbEntity* e) {
  auto* line = AcDbLine::cast(e);
  printPoint(L"from point,", line->startPoint());
  printPoint(L"to point,", line->endPoint());
  printReal(L"Length =", line->startPoint().distanceTo(line->endPoint()));
}

void listCircle(const AcDbEntity* e) {
  auto* circle = AcDbCircle::cast(e);
  printPoint(L"center point,", circle->center());
  printReal(L"radius", circle->radius());
  printReal(L"circumference", circle->circumference());
  printReal(L"area", M_PI * circle->radius() * circle->radius());
}

void listArc(const AcDbEntity* e) {
  auto* arc = AcDbArc::cast(e);
  printPoint(L"center point,", arc->center());
  printReal(L"radius", arc->radius());
  printAngle(L"start angle", arc->startAngle());
  printAngle(L"end angle", arc->endAngle());
  printReal(L"length", arc->length());
}

void listPolyline(const AcDbEntity* e) {
  auto* pline = AcDbPolyline::cast(e);
  acutPrintf(L"\n%20ls", pline->isClosed() ? L"Closed" : L"Open");
  double width = 0;
  if (pline->getConstantWidth(width) == Acad::eOk) printReal(L"Constant width", width);
  double area = 0;
  // Only a closed polyline gets an area line. The absolute value keeps it from printing as
  // negative.
  if (pline->isClosed() && pline->getArea(area) == Acad::eOk) printReal(L"area", std::fabs(area));
  listCurveLength(pline);
  for (unsigned i = 0; i < pline->numVerts(); ++i) {
    AcGePoint3d p;
    double bulge = 0;
    pline->getPointAt(i, p);
    pline->getBulgeAt(i, bulge);
    printPoint(L"at point", p);
    // A bulge is the tangent of a quarter of the arc's sweep, so a half circle gives 1 and a
    // straight segment 0, which is not printed.
    if (bulge != 0) printReal(L"bulge", bulge);
  }
}

void listText(const AcDbEntity* e) {
  auto* text = AcDbText::cast(e);
  acutPrintf(L"\n%20ls \"%ls\"", L"Style =", recordName(text->textStyle()).c_str());
  // Label and point are chosen by the same test, so the label tells which of the two points is
  // shown.
  printPoint(text->isDefaultAlignment() ? L"start point" : L"alignment point",
             text->isDefaultAlignment() ? text->position() : text->alignmentPoint());
  printReal(L"height", text->height());
  acutPrintf(L"\n%20ls %ls", L"text", text->textStringConst());
  printAngle(L"rotation angle", text->rotation());
  printReal(L"width scale factor", text->widthFactor());
}

void listBlockReference(const AcDbEntity* e) {
  auto* ref = AcDbBlockReference::cast(e);
  acutPrintf(L"\n%20ls %ls", L"Block Name:", (L"\"" + recordName(ref->blockTableRecord()) + L"\"").c_str());
  printPoint(L"at point,", ref->position());
  printReal(L"X scale factor:", ref->scaleFactors().sx);
  printReal(L"Y scale factor:", ref->scaleFactors().sy);
  printAngle(L"rotation angle:", ref->rotation());
}

struct StandardListing {
  // Holds the function, not its result, so the class is looked up while listing and not during
  // static initialization.
  AcRxClass* (*kind)();
  void (*list)(const AcDbEntity*);
};

// Exact classes: a derived class may describe itself differently.
const StandardListing kListings[] = {
    {&AcDbLine::desc, &listLine},     {&AcDbCircle::desc, &listCircle},
    {&AcDbArc::desc, &listArc},       {&AcDbPolyline::desc, &listPolyline},
    {&AcDbText::desc, &listText},     {&AcDbBlockReference::desc, &listBlockReference},
};

// The block's name is the fallback for an entity in neither space, and also for one without a
// database, where there are no space ids to compare.
std::wstring spaceOf(const AcDbEntity* entity) {
  AcDbDatabase* db = entity->database();
  if (db && entity->blockId() == db->modelSpaceId()) return L"Model space";
  if (db && entity->blockId() == db->paperSpaceId()) return L"Paper space";
  return L"Block \"" + recordName(entity->blockId()) + L"\"";
}

void listEntity(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  // An object that does not open is passed over silently and the rest are still listed.
  if (!entity) return;
  acutPrintf(L"\n%18ls    Layer: \"%ls\"", entity->isA()->dxfName(), entity->layerName().c_str());
  acutPrintf(L"\n%28ls Space: %ls", L"", spaceOf(entity.get()).c_str());
  acutPrintf(L"\n%19ls Handle = %ls", L"", entity->handle().text().c_str());
  for (const StandardListing& row : kListings)
    if (entity->isA() == row.kind()) row.list(entity.get());
  // Runs for every kind, so a class without a row in kListings still gets its header and its own
  // listing.
  entity->list();
  acutPrintf(L"\n");
}

void listCommand() {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  // A cancelled or empty selection ends the command without printing a listing.
  if (!pxaSelectForCommand(ss, ids)) return;
  for (const AcDbObjectId& id : ids) listEntity(id);
}

constexpr PxaHostCommand kCommands[] = {{L"LIST", &listCommand, ACRX_CMD_MODAL}};
// The initializer registers the command during static initialization. Without the transparent
// flag, runNamed refuses 'LIST at another command's prompt.
const bool added = pxaAddHostCommands(kCommands);

}  // namespace
