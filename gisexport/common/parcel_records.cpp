/*
 * Reads parcels and street blocks through one set of functions: each casts the entity to one of
 * the two classes and calls that class's own methods for outlines, value texts or the index block.
 * Outlines are sampled, cleaned and closed into rings; value texts are paired with their names for
 * lookup. The polylines and drawn pieces the entities hand out are owned here and freed, apart
 * from the one block reference that is returned. An entity of neither class gives false, null or
 * empty results.
 */
#include "gisexport/common/parcel_records.h"

#include <memory>

#include "gisexport/common/ring_points.h"
#include "host/db/polyline.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/street_block/street_block.h"
#include "plandb/helpers/curve_sampling.h"

namespace gisexport {
namespace {

// The decimals of the values a parcel's exploded pieces carry, and of those its index block
// formats.
constexpr int kValueDecimals = 3;
constexpr int kIndexBlockDecimals = 6;
// A ring whose last point lies farther than this from its first is closed by repeating it.
constexpr double kRingClosingGap = 0.001;

// The polyline's ring, cleaned and closed; empty when it gives fewer than three points.
AcGePoint3dArray ringOf(const AcDbPolyline* polyline) {
  AcGePoint3dArray sampled, ring;
  if (!polyline || !M_GetCurvePts(polyline, sampled)) return ring;
  CleanRingPoints(sampled, ring);
  const int n = ring.length();
  if (n > 1 && ring[n - 1].distanceTo(ring[0]) > kRingClosingGap) ring.append(ring[0]);
  // A closed triangle has four points, its first one repeated, so a shorter ring encloses no area.
  // Two points far apart become three by closing and are dropped here.
  if (ring.length() < 4) ring.setLogicalLength(0);
  return ring;
}

void appendRing(const AcDbPolyline* polyline, std::vector<AcGePoint3dArray>& rings) {
  AcGePoint3dArray ring = ringOf(polyline);
  if (!ring.isEmpty()) rings.push_back(ring);
}

}  // namespace

bool IsParcelEntity(const AcDbEntity* entity) {
  return AcdbPxaLand::cast(entity) || AcdbPxaMLand::cast(entity);
}

bool IsStreetBlock(const AcDbEntity* entity) { return AcdbPxaMLand::cast(entity) != nullptr; }

bool IsCurrentStateParcel(const AcDbEntity* entity) {
  const auto* parcel = AcdbPxaLand::cast(entity);
  int current = 0;
  // A failed read of the flag counts as not current.
  return parcel && parcel->oldflg(current) == Acad::eOk && current != 0;
}

bool ParcelRings(const AcDbEntity* entity, std::vector<AcGePoint3dArray>& rings) {
  rings.clear();
  if (const auto* block = AcdbPxaMLand::cast(entity)) {
    std::unique_ptr<AcDbPolyline> outline(block->M_GetOutPline());
    appendRing(outline.get(), rings);
    return !rings.empty();
  }
  const auto* parcel = AcdbPxaLand::cast(entity);
  if (!parcel) return false;
  std::unique_ptr<AcDbPolyline> outline(parcel->M_GetOutPline());
  appendRing(outline.get(), rings);
  // Holes are added only after a usable outline, so the first ring is the outline whenever the
  // result is true.
  if (rings.empty()) return false;
  AcDbVoidPtrArray holes;
  parcel->M_GetInnerPlines(holes);
  for (void* hole : holes) {
    // Takes ownership before the ring is tested, so a hole that gives no ring is still freed; it
    // is left out without failing the parcel.
    std::unique_ptr<AcDbPolyline> owned(static_cast<AcDbPolyline*>(hole));
    appendRing(owned.get(), rings);
  }
  return true;
}

std::unique_ptr<AcDbBlockReference> DrawnIndexBlock(const AcDbEntity* entity) {
  AcDbVoidPtrArray pieces;
  if (const auto* parcel = AcdbPxaLand::cast(entity)) {
    parcel->M_DrawRgixBlock(parcel->M_GetCurLayout(), nullptr, pieces);
  } else if (const auto* block = AcdbPxaMLand::cast(entity)) {
    int shown = 0;
    // A street block is drawn only when its flag can be read and is set; otherwise no pieces come
    // and the result is null.
    if (block->viewrgixflg(shown) == Acad::eOk && shown) block->M_DrawRgixBlock(nullptr, pieces);
  }
  std::unique_ptr<AcDbBlockReference> reference;
  for (void* piece : pieces) {
    std::unique_ptr<AcDbEntity> owned(static_cast<AcDbEntity*>(piece));
    // The first block reference is released from its guard and kept. The other pieces, further
    // block references included, are deleted as the loop goes on.
    if (!reference && AcDbBlockReference::cast(owned.get()))
      reference.reset(static_cast<AcDbBlockReference*>(owned.release()));
  }
  return reference;
}

NamedValues ParcelValues(const AcDbEntity* entity) {
  CStringArray names, values;
  if (const auto* parcel = AcdbPxaLand::cast(entity)) {
    CStringArray units;
    CUIntArray totals, types;
    parcel->M_GetValuTxts(kValueDecimals, names, values, units, totals, types);
  } else if (const auto* block = AcdbPxaMLand::cast(entity)) {
    block->M_GetValuTxts(names, values);
  }
  NamedValues named;
  // Stops at the shorter list, so a name without a value is dropped.
  for (int i = 0; i < names.GetSize() && i < values.GetSize(); ++i)
    named.push_back({names[i], values[i]});
  return named;
}

// The first of several equal names wins. The pointer leads into the given list and is valid only
// while that list lives unchanged.
const CString* FindValueNamed(const NamedValues& values, const wchar_t* name) {
  for (const NamedValue& value : values)
    if (value.name.CompareNoCase(name) == 0) return &value.value;
  return nullptr;
}

CString ValueNamed(const NamedValues& values, const wchar_t* name) {
  const CString* value = FindValueNamed(values, name);
  return value ? *value : CString();
}

// Reads the texts once and keeps the entity's pointer without owning it, so the entity must stay
// valid for as long as Shown is called. The types are filled for a parcel only.
ParcelIndexTexts::ParcelIndexTexts(const AcDbEntity* entity) : entity_(entity) {
  if (const auto* parcel = AcdbPxaLand::cast(entity)) {
    CStringArray units;
    CUIntArray totals;
    parcel->M_GetValuTxts(kIndexBlockDecimals, names_, values_, units, totals, types_);
  } else if (const auto* block = AcdbPxaMLand::cast(entity)) {
    block->M_GetValuTxts(names_, values_);
  }
}

CString ParcelIndexTexts::Shown(const CString& tag, const CString& defaultText) const {
  CString value;
  if (const auto* parcel = AcdbPxaLand::cast(entity_))
    parcel->M_GetValubyStr(names_, values_, types_, tag, defaultText, value);
  else
    AcdbPxaMLand::M_GetValubyStr(names_, values_, tag, value);
  return value;
}

// The line break keeps the two parts apart: "A1" with "2" and "A" with "12" would otherwise give
// the same key.
CString ParcelKey(const CString& number, const CString& code) {
  return number.IsEmpty() ? CString() : number + L"\n" + code;
}

}  // namespace gisexport
