// A display list's traits set keeps each distinct traits once, however many it holds.
#include <gtest/gtest.h>
#include <vector>

#include "host/gi/displaylist.h"

namespace {

AcGiCapturedTraits traitsOf(int marker, int colorIndex) {
  AcGiCapturedTraits traits;
  traits.marker = marker;
  traits.color.setColorIndex(static_cast<std::int16_t>(colorIndex));
  return traits;
}

TEST(TraitsSet, EqualTraitsShareOneEntryThroughTheTablesGrowth) {
  // Markers in a run, as entities drawn one after another give them, in two colours.
  AcGiTraitsSet set;
  std::vector<const AcGiCapturedTraits*> first;
  for (int marker = 0; marker < 3000; ++marker)
    for (int colorIndex : {1, 7}) first.push_back(set.intern(traitsOf(marker, colorIndex)));
  EXPECT_EQ(set.size(), first.size());

  // Asked again in the other order, each comes back as the entry it got first.
  std::size_t i = first.size();
  for (int marker = 2999; marker >= 0; --marker)
    for (int colorIndex : {7, 1}) {
      const AcGiCapturedTraits* again = set.intern(traitsOf(marker, colorIndex));
      ASSERT_EQ(again, first[--i]) << marker << " " << colorIndex;
      EXPECT_EQ(*again, traitsOf(marker, colorIndex));
    }
  EXPECT_EQ(set.size(), first.size());
}

TEST(TraitsSet, TraitsThatDifferInOneFieldAreKeptApart) {
  AcGiCapturedTraits base = traitsOf(5, 1);
  std::vector<AcGiCapturedTraits> kinds(6, base);
  kinds[1].linetypeScale = 2;
  kinds[2].lineWeight = kLnWt050;
  kinds[3].fillType = kAcGiFillAlways;
  kinds[4].thickness = 1;
  kinds[5].highlighted = true;
  AcGiTraitsSet set;
  std::vector<const AcGiCapturedTraits*> entries;
  for (const AcGiCapturedTraits& kind : kinds) entries.push_back(set.intern(kind));
  EXPECT_EQ(set.size(), kinds.size());
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    EXPECT_EQ(*entries[k], kinds[k]) << k;
    EXPECT_EQ(set.intern(kinds[k]), entries[k]) << k;
  }
}

}  // namespace
