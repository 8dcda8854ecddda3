// The five court sets, one mechanism over each court's table of dimension rows: the dimensions,
// then the cost, the rotation in degrees, the elevation and three materials.
#pragma once

#include <span>

#include "plandb/entities/site/courts/courts.h"
#include "property/framework/property_set.h"
#include "property/sets/material_choice_set.h"

namespace property {

// A dimension row of a court: its palette name and description, and the index it passes to the
// court's getParm and setParm.
struct CourtDimension {
  const wchar_t* name;
  const wchar_t* description;
  int parm;
};

template <class Court>
struct CourtSet : MaterialChoiceSet<CourtSet<Court>, Court> {
  using Row = typename MaterialChoiceSet<CourtSet<Court>, Court>::Row;

  static std::span<const wchar_t* const> categories();
  static std::span<const CourtDimension> dimensions();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
};

extern template struct CourtSet<AcdbPxaxgBdBall>;
extern template struct CourtSet<AcdbPxaxgBkBall>;
extern template struct CourtSet<AcdbPxaxgFtBall>;
extern template struct CourtSet<AcdbPxaxgTnBall>;
extern template struct CourtSet<AcdbPxaxgVlBall>;

using BadmintonSet = CourtSet<AcdbPxaxgBdBall>;
using BasketballSet = CourtSet<AcdbPxaxgBkBall>;
using TrackSet = CourtSet<AcdbPxaxgFtBall>;
using TennisSet = CourtSet<AcdbPxaxgTnBall>;
using VolleyballSet = CourtSet<AcdbPxaxgVlBall>;

PXA_PROPERTY_SET_WITHOUT_DIALOG(xgBdBall, BadmintonSet);
PXA_PROPERTY_SET_WITHOUT_DIALOG(xgBkBall, BasketballSet);
PXA_PROPERTY_SET_WITHOUT_DIALOG(xgFtBall, TrackSet);
PXA_PROPERTY_SET_WITHOUT_DIALOG(xgTnBall, TennisSet);
PXA_PROPERTY_SET_WITHOUT_DIALOG(xgVlBall, VolleyballSet);

}  // namespace property
