/*
 * Carries values between a parcel, a LandValues record and texts by walking the parcel's field
 * table instead of naming members. Listing the names, reading and writing share one helper, so
 * they visit the same rows in the same order. Setting from a text and copying work on record
 * members alone and need no parcel.
 */
#include "plandb/entities/land/land_values_record.h"

#include <cwchar>
#include <type_traits>
#include <vector>

#include "plandb/entities/land/land_fields.h"

namespace plandb {
namespace {

using land::FieldRow;

// Runs `work(row, slot, parcelMember)` on each row that the record keeps, in the table's order.
template <class Work>
void forEachRecordRow(Work work) {
  for (const FieldRow& row : AcdbPxaLandFields::all) {
    std::visit(
        [&](const auto& slot) {
          using Slot = std::decay_t<decltype(slot)>;
          // A monostate slot marks a row the record does not keep. For the others, the slot's
          // Parcel type must match the type held in row.member, or std::get throws.
          if constexpr (!std::is_same_v<Slot, std::monostate>) {
            using Parcel = typename Slot::Parcel;
            work(row, slot, std::get<Parcel AcdbPxaLand::*>(row.member));
          }
        },
        row.recordValue);
  }
}

}  // namespace

std::span<const NamedLandValue> namedLandValues() {
  // Built on the first call and kept for the program's life, so the returned span stays valid.
  static const std::vector<NamedLandValue> named = [] {
    std::vector<NamedLandValue> all;
    forEachRecordRow([&](const FieldRow& row, const auto& slot, auto) {
      if (row.value.name) all.push_back({row.value.name, slot.member});
    });
    return all;
  }();
  return named;
}

void setLandValue(LandValues& values, LandValueMember member, const CString& text) {
  // wcstod gives 0 when the text does not start with a number and ignores what follows one, so
  // "12m" reads as 12.
  const auto real = [&] { return std::wcstod(text.GetString(), nullptr); };
  if (auto* s = std::get_if<CString LandValues::*>(&member)) values.*(*s) = text;
  if (auto* d = std::get_if<double LandValues::*>(&member)) values.*(*d) = real();
  if (auto* i = std::get_if<int LandValues::*>(&member)) values.*(*i) = static_cast<int>(real());
}

void copyLandValues(const LandValues& from, LandValues& to,
                    std::span<const LandValueMember> members) {
  for (const LandValueMember& member : members)
    std::visit([&](auto m) { to.*m = from.*m; }, member);
}

LandValues readLandValues(const AcdbPxaLand& land) {
  land.assertReadEnabled();
  LandValues values;
  forEachRecordRow([&](const FieldRow&, const auto& slot, auto parcelMember) {
    values.*slot.member = land.*parcelMember;
  });
  return values;
}

Acad::ErrorStatus writeLandValues(AcdbPxaLand& land, const LandValues& values) {
  if (Acad::ErrorStatus es = land.assertWriteEnabled(); es != Acad::eOk) return es;
  Acad::ErrorStatus result = Acad::eOk;
  forEachRecordRow([&](const FieldRow&, const auto& slot, auto parcelMember) {
    using Parcel = std::decay_t<decltype(land.*parcelMember)>;
    // The record may hold a wider type than the parcel, so the value is cast back before the
    // setter sees it.
    const Acad::ErrorStatus es = (land.*slot.set)(static_cast<Parcel>(values.*slot.member));
    // Keeps the first error, while the remaining rows are still stored.
    if (result == Acad::eOk) result = es;
  });
  return result;
}

}  // namespace plandb
