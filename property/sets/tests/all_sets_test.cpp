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

}  // namespace
