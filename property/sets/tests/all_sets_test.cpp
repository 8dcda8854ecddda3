// The module's sets together: over one entity of each of the 32 classes, every set the module adds
// enables its properties for its own class only; loading adds the sets in the table's order and
// unloading takes them out in exactly the reverse. Sets not built yet are left out of the checks
// until their rows are filled.
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <numeric>

#include "host/base/codepage.h"
#include "host/rx/rxclass.h"
#include "host/win/property_palette_model.h"
#include "plandb/entities/site/courts/courts.h"
#include "property/all_properties.h"
#include "property/framework/tests/property_fixture.h"

namespace {

using namespace proptest;
using property::PropertySetRow;

// Which row of the table each property added belongs to, in the order of the adds.
std::map<IDynamicProperty*, int> ownerRows(const SpyManager& manager,
                                           std::span<const PropertySetRow> rows) {
  std::map<IDynamicProperty*, int> owner;
  std::size_t next = 0;
  for (int row = 0; row < int(rows.size()); ++row) {
    if (!rows[row].add) continue;
    for (int i = 0; i < rows[row].properties && next < manager.calls.size(); ++i)
      owner[manager.calls[next++].property] = row;
  }
  return owner;
}

TEST(AllSets, EachClassEnablesExactlyItsOwnSetsProperties) {
  landtest::registerLand();
  pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
  SpyManager manager;
  property::setEntityPropertyManager(&manager);
  const auto rows = property::propertySetRows();
  property::AddAllProperties();

  int expected = 0;
  for (const PropertySetRow& row : rows) expected += row.add ? row.properties : 0;
  ASSERT_EQ(int(manager.held.size()), expected);
  if (std::ranges::all_of(rows, [](const PropertySetRow& r) { return r.add && r.remove; })) {
    EXPECT_EQ(expected, 621);
  }
  const auto owner = ownerRows(manager, rows);

  for (int row = 0; row < int(rows.size()); ++row) {
    SCOPED_TRACE(wideToUtf8(rows[row].entityClass));
    const AcRxClass* cls = acrxFindClass(rows[row].entityClass);
    ASSERT_NE(cls, nullptr);
    const AcDbObjectId entity = appendEntity(AcDbEntity::cast(cls->create()));
    int enabled = 0;
    for (IDynamicProperty* property : manager.held) {
      BOOL on = FALSE;
      property->IsPropertyEnabled(entity, &on);
      EXPECT_EQ(on == TRUE, owner.at(property) == row);
      enabled += on == TRUE;
    }
    EXPECT_EQ(enabled, rows[row].add ? rows[row].properties : 0);
  }

  // Out in exactly the reverse order of the sets.
  const std::size_t adds = manager.calls.size();
  property::RemoveAllProperties();
  EXPECT_TRUE(manager.held.empty());
  std::vector<int> removed;
  for (std::size_t i = adds; i < manager.calls.size(); ++i)
    removed.push_back(owner.at(manager.calls[i].property));
  EXPECT_EQ(removed.size(), std::size_t(expected));
  EXPECT_TRUE(std::ranges::is_sorted(removed, std::greater<>()));
  property::setEntityPropertyManager(nullptr);
}

// No module property is enabled for both a court and a parcel: the palette shows the host's
// general rows alone.
TEST(AllSets, ACourtWithAParcelShowsOnlyTheGeneralRows) {
  landtest::registerLand();
  pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
  const std::vector<AcDbObjectId> selection{appendEntity(new AcdbPxaxgBkBall), addParcel()};
  property::AddAllProperties();
  PxaPaletteModel court, both;
  court.show({selection[0]});
  both.show(selection);
  auto general = [](const PxaPaletteRow& row) { return row.category == L"常规"; };
  EXPECT_FALSE(std::ranges::all_of(court.rows(), general));
  EXPECT_FALSE(both.rows().empty());
  EXPECT_TRUE(std::ranges::all_of(both.rows(), general));
  property::RemoveAllProperties();
}

// A number the entity's setter would change is refused by the palette with the range it takes,
// in every set whose setters clamp or ignore numbers; where the setter keeps any number, the same
// property of another class takes it.
TEST(AllSets, NumbersTheSettersWouldChangeAreRefusedWithTheirRange) {
  struct Case {
    const wchar_t* entityClass;
    const wchar_t* category;
    const wchar_t* name;
    const wchar_t* typed;
    const wchar_t* told;  // empty: written
  };
  landtest::registerLand();
  pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
  property::AddAllProperties();
  for (const Case& c : std::initializer_list<Case>{
           {L"AcDbPxaBuild", L"建筑属性", L"粗线线宽", L"-1",
            L"粗线线宽 takes a number of at least 0."},
           {L"AcDbPxaBuild", L"建筑属性", L"建筑层数", L"0",
            L"建筑层数 takes a number of at least 1."},
           {L"AcdbPxaxgBuild", L"建筑属性", L"女儿墙高", L"-0.5",
            L"女儿墙高 takes a number of at least 0."},
           {L"AcdbPxaxgGreen", L"绿地属性", L"绿地类型", L"256",
            L"绿地类型 takes a number from 0 to 255."},
           {L"AcdbPxaxgGround", L"铺地属性", L"图案比例", L"0",
            L"图案比例 takes a number of at least 0.0001."},
           {L"AcdbPxaxgWater", L"水面属性", L"水面类型", L"70000",
            L"水面类型 takes a number from 0 to 65535."},
           {L"AcdbPxaxgWater", L"水面属性", L"粗线线宽", L"-1",
            L"粗线线宽 takes a number of at least 0."},
           {L"AcdbPxaxgTree", L"树属性", L"树的高度", L"0",
            L"树的高度 takes a number of at least 0.0001."},
           {L"AcdbPxaxgTree", L"树属性", L"树的造价", L"-5",
            L"树的造价 takes a number of at least 0."},
           {L"AcdbPxaxgShrub", L"树丛属性", L"阴影长度", L"-1",
            L"阴影长度 takes a number of at least 0."},
           {L"AcdbPxaxgWay", L"支路属性", L"路面宽度", L"0",
            L"路面宽度 takes a number of at least 0.0001."},
           {L"AcdbPxaxgWay", L"支路属性", L"档边高度", L"-1",
            L"档边高度 takes a number of at least 0."},
           {L"AcdbPxaxgPark", L"车位属性", L"车位宽度", L"0",
            L"车位宽度 takes a number of at least 0.001."},
           {L"AcdbPxaxgDixin", L"地形属性", L"纵向比例", L"-2",
            L"纵向比例 takes a number of at least 0.0001."},
           {L"AcdbPxaxgFrame", L"花架属性", L"柱间衔条", L"0",
            L"柱间衔条 takes a number from 1 to 65535."},
           {L"AcdbPxaxgFrame", L"花架属性", L"衔条角度", L"-10",
            L"衔条角度 takes a number of at least 0."},
           {L"AcdbPxaxgStep", L"台阶属性", L"踏步宽度", L"0.005",
            L"踏步宽度 takes a number of at least 0.01."},
           {L"AcdbPxaxgBkBall", L"篮球场属性", L"球场宽度", L"-1",
            L"球场宽度 takes a number of at least 0."},
           {L"AcdbPxaxgRain", L"雨水管属性", L"文字高度", L"0",
            L"文字高度 takes a number of at least 0.0001."},
           {L"AcdbPxaxgSewage", L"污水管属性", L"文字高度", L"0", L""},
           {L"AcdbPxaxgPower", L"电力属性", L"线型比例", L"0",
            L"线型比例 takes a number of at least 0.001."},
           {L"AcdbPxaxgTelec", L"电讯属性", L"文字高度", L"0", L""},
       }) {
    SCOPED_TRACE(wideToUtf8(std::wstring(c.entityClass) + L" " + c.name));
    const AcDbObjectId entity =
        appendEntity(AcDbEntity::cast(acrxFindClass(c.entityClass)->create()));
    PxaPaletteModel model;
    model.show({entity});
    const PxaPaletteRow* row = model.row(c.category, c.name);
    ASSERT_NE(row, nullptr);
    const std::wstring before = row->value;
    const PxaWriteOutcome outcome = model.setText(c.category, c.name, c.typed);
    if (*c.told) {
      EXPECT_EQ(outcome.result, PxaWriteOutcome::refused);
      EXPECT_EQ(outcome.message, c.told);
      EXPECT_EQ(model.row(c.category, c.name)->value, before);
    } else {
      EXPECT_EQ(outcome.result, PxaWriteOutcome::written) << wideToUtf8(outcome.message);
    }
  }
  property::RemoveAllProperties();
}

}  // namespace
