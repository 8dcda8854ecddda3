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

using CPxaxgBdBallProSim = ProSim<BadmintonSet>;
using CPxaxgBdBallProCat = ProCat<BadmintonSet>;
using CPxaxgBdBallProEnm = ProEnm<BadmintonSet>;
using CPxaxgBkBallProSim = ProSim<BasketballSet>;
using CPxaxgBkBallProCat = ProCat<BasketballSet>;
using CPxaxgBkBallProEnm = ProEnm<BasketballSet>;
using CPxaxgFtBallProSim = ProSim<TrackSet>;
using CPxaxgFtBallProCat = ProCat<TrackSet>;
using CPxaxgFtBallProEnm = ProEnm<TrackSet>;
using CPxaxgTnBallProSim = ProSim<TennisSet>;
using CPxaxgTnBallProCat = ProCat<TennisSet>;
using CPxaxgTnBallProEnm = ProEnm<TennisSet>;
using CPxaxgVlBallProSim = ProSim<VolleyballSet>;
using CPxaxgVlBallProCat = ProCat<VolleyballSet>;
using CPxaxgVlBallProEnm = ProEnm<VolleyballSet>;

void AddPxaxgBdBallProperties();
void RemovePxaxgBdBallProperties();
void AddPxaxgBkBallProperties();
void RemovePxaxgBkBallProperties();
void AddPxaxgFtBallProperties();
void RemovePxaxgFtBallProperties();
void AddPxaxgTnBallProperties();
void RemovePxaxgTnBallProperties();
void AddPxaxgVlBallProperties();
void RemovePxaxgVlBallProperties();

}  // namespace property
