// The record of a parcel's values: every value of the field table written to its own field and
// read back, clamped as the setters clamp, and refused by a parcel not open for write.
#include "plandb/entities/land/land_values_record.h"

#include <gtest/gtest.h>
#include <type_traits>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/entities/land/land_fields.h"
#include "plandb/entities/land/tests/land_fixture.h"

namespace {

using plandb::LandValues;
using V = LandValues;

TEST(LandValuesRecord, ANewParcelReadsAsTheRecordsDefaults) {
  AcdbPxaLand land;
  EXPECT_EQ(plandb::readLandValues(land), LandValues());
}

// Each value alone set to a probe that no setter changes: it lands in its own field of the parcel,
// and the whole record reads back as written.
TEST(LandValuesRecord, EachValueTravelsToItsOwnFieldAndBack) {
  using plandb::filing::Value;
  int kept = 0, at = 0;
  for (const AcdbPxaLandFields::Row& row : AcdbPxaLandFields::all) {
    ++at;
    std::visit(
        [&](const auto& slot) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(slot)>, std::monostate>) {
            LandValues written;
            Value probe;
            auto& value = written.*slot.member;
            using Held = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Held, CString>) {
              value = L"X7";
              probe = CString(L"X7");
            } else if constexpr (std::is_same_v<Held, int>) {
              value = 2;
              probe = 2L;
            } else {
              value = 0.5;
              probe = 0.5;
            }
            AcdbPxaLand land;
            ASSERT_EQ(plandb::writeLandValues(land, written), Acad::eOk);
            EXPECT_EQ(plandb::filing::valueOf<AcdbPxaLand>(land, row), probe) << "row " << at;
            EXPECT_EQ(plandb::readLandValues(land), written) << "row " << at;
            ++kept;
          }
        },
        row.recordValue);
  }
  EXPECT_GT(kept, 0);
}

TEST(LandValuesRecord, ValuesAreStoredAsTheSettersStoreThem) {
  struct Case {
    plandb::LandValueMember member;
    const wchar_t* written;
    const wchar_t* read;
  };
  for (const Case& c : std::initializer_list<Case>{
           {&V::caseRate, L"-1", L"0"},
           {&V::buldRate, L"120", L"100"},
           {&V::greenRate, L"-3", L"0"},
           {&V::landScale, L"1.5", L"1"},
           {&V::landScale, L"0.4", L"0.4"},  // kept although the mixed code is empty
           {&V::viewType, L"25", L"2"},
           {&V::regionType, L"4", L"1"},
           {&V::landCode, L"r2", L"R2"},
           {&V::patAngle, L"-30", L"-30"},
       }) {
    LandValues written, expected;
    plandb::setLandValue(written, c.member, c.written);
    plandb::setLandValue(expected, c.member, c.read);
    AcdbPxaLand land;
    plandb::writeLandValues(land, written);
    EXPECT_EQ(plandb::readLandValues(land), expected) << CString(c.written).GetString();
  }
}

TEST(LandValuesRecord, ATextGivesAWholeNumberCutFromItsReal) {
  LandValues values;
  plandb::setLandValue(values, &V::maxHeight, L"24.9");
  plandb::setLandValue(values, &V::caseRate, L"2.5");
  plandb::setLandValue(values, &V::landName, L"二类居住用地");
  EXPECT_EQ(values.maxHeight, 24);
  EXPECT_EQ(values.caseRate, 2.5);
  EXPECT_EQ(values.landName, L"二类居住用地");
}

TEST(LandValuesRecord, AParcelOpenForReadIsNotWritten) {
  landtest::registerLand();
  AcDbDatabase db;
  AcDbObjectId id;
  {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    auto* land = new AcdbPxaLand;
    ASSERT_EQ(space->appendAcDbEntity(id, land), Acad::eOk);
    land->close();
  }
  LandValues written;
  written.caseRate = 2;
  Opened<AcdbPxaLand> land(id, AcDb::kForRead);
  EXPECT_EQ(plandb::writeLandValues(*land.get(), written), Acad::eNotOpenForWrite);
  EXPECT_EQ(plandb::readLandValues(*land.get()), LandValues());
}

}  // namespace
