/*
 * Prints entity listings as rows on the command line. Each helper starts its own line and
 * right-aligns its label, so rows from different classes line up in any order of calls. The entity
 * method prints the general rows, and a derived listing calls its base version first and then adds
 * geometry through the same helpers. Values that match the usual default are mostly left out, so a
 * short listing means an ordinary entity.
 */
#include "host/db/listing.h"

#include <cmath>
#include <cwchar>

#include "host/db/color_text.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/symboltable.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"

void acdbListPoint(const wchar_t* label, const AcGePoint3d& p) {
  acutPrintf(L"\n%20ls X=%10.4f  Y=%10.4f  Z=%10.4f", label, p.x, p.y, p.z);
}

void acdbListVector(const wchar_t* label, const AcGeVector3d& v) {
  acutPrintf(L"\n%20ls X=%10.4f  Y=%10.4f  Z=%10.4f", label, v.x, v.y, v.z);
}

void acdbListReal(const wchar_t* label, double value) { acutPrintf(L"\n%20ls %.4f", label, value); }

void acdbListAngle(const wchar_t* label, double radians) {
  // Pi / 2 prints as 90. The %g format keeps six significant digits and drops trailing zeros,
  // unlike the fixed four decimals of the other rows.
  acutPrintf(L"\n%20ls %g", label, radians * 180 / M_PI);
}

void acdbListInt(const wchar_t* label, int value) { acutPrintf(L"\n%20ls %d", label, value); }

void acdbListText(const wchar_t* label, const std::wstring& value) {
  acutPrintf(L"\n%20ls %ls", label, value.c_str());
}

void acdbListName(const wchar_t* label, AcDbObjectId record) {
  acdbListText(label, L"\"" + acdbSymbolName(record) + L"\"");
}

void acdbListThicknessAndNormal(double thickness, const AcGeVector3d& normal) {
  // The test is exact, so even a tiny thickness gets a row, rounded to four decimals.
  if (thickness != 0) acdbListReal(L"Thickness =", thickness);
  if (!normal.isEqualTo(AcGeVector3d::kZAxis)) acdbListVector(L"Extrusion direction", normal);
}

namespace {

// Compares the owning block with the two layout blocks of the database; an entity in neither, or
// without a database, is described by its block's name.
std::wstring spaceOf(const AcDbEntity* entity) {
  AcDbDatabase* db = entity->database();
  if (db && entity->blockId() == db->modelSpaceId()) return L"Model space";
  if (db && entity->blockId() == db->paperSpaceId()) return L"Paper space";
  return L"Block \"" + acdbSymbolName(entity->blockId()) + L"\"";
}

// BYLAYER has no case here because subList leaves the row out before calling.
std::wstring lineWeightText(AcDb::LineWeight weight) {
  if (weight == AcDb::kLnWtByBlock) return L"BYBLOCK";
  if (weight == AcDb::kLnWtByLwDefault) return L"Default";
  wchar_t text[32];
  // The enumeration counts hundredths of a millimetre, so 25 becomes "0.25 mm".
  std::swprintf(text, 32, L"%.2f mm", static_cast<int>(weight) / 100.0);
  return text;
}

}  // namespace

// The standard lines every listing starts with: kind, layer, space and handle, then the colour,
// linetype and lineweight that are not BYLAYER.
void AcDbEntity::subList() const {
  const AcRxClass* kind = isA();  // null for a class not yet registered
  acutPrintf(L"\n%18ls    Layer: \"%ls\"", kind ? kind->dxfName() : L"", layerName().c_str());
  // Space and handle have meaning only inside a database, so an entity not yet added skips both
  // rows.
  if (database()) {
    acutPrintf(L"\n%28ls Space: %ls", L"", spaceOf(this).c_str());
    acutPrintf(L"\n%19ls Handle = %ls", L"", handle().text().c_str());
  }
  if (!color().isByLayer()) acutPrintf(L"\n%18ls Color: %ls", L"", pxaColorText(color()).c_str());
  // Held in a local because it is tested twice and printed; the comparison ignores case, so
  // "ByLayer" is left out too.
  const std::wstring linetype = linetypeName();
  if (!linetype.empty() && !rxEqualNoCase(linetype, L"BYLAYER"))
    acutPrintf(L"\n%15ls Linetype: \"%ls\"", L"", linetype.c_str());
  if (lineWeight() != AcDb::kLnWtByLayer)
    acutPrintf(L"\n%13ls Lineweight: %ls", L"", lineWeightText(lineWeight()).c_str());
}
