// The plain fields of the two record layouts, in record order after the wells and the diameter
// list, with the first version that files each; and the kinds of run.
#pragma once

#include "plandb/entities/pipes/pipe_run.h"

namespace plandb::pipes {

using R = RunFields;

// clang-format off
// Combined, sewage and rainwater runs (version 3).
inline constexpr RecordItem kGravityRecord[] = {
    // member              filer            since
    {{&R::materialId,      F::kHardPointer},  1},
    {{&R::lntype,          F::kHardPointer},  1},
    {{&R::linkId,          F::kHardPointer},  1},
    {{&R::txtstyId,        F::kHardPointer},  2},
    {{&R::linknum,         F::kUInt16},       1},
    {{&R::leftblock,       F::kUInt16},       3},
    {{&R::righblock,       F::kUInt16},       3},
    {{&R::type,            F::kUInt16},       1},
    {{&R::texthgt,         F::kDouble},       1},
    {{&R::linewith,        F::kDouble},       1},
    {{&R::lnscale,         F::kDouble},       1},
    {{&R::cost,            F::kDouble},       1},
    {{&R::roughness,       F::kDouble},       1},
    {{&R::stakenum,        F::kDouble},       1},
    {{&R::sectpt,          F::kPoint3d},      1},
    {{&R::isoldflg,        F::kBoolean},      1},
    {{&R::viewcodeflg,     F::kBoolean},      1},
    {{&R::viewtextflg,     F::kBoolean},      1},
    {{&R::viewsectflg,     F::kBoolean},      1},
    {{&R::viewcirflg,      F::kBoolean},      3},
    {{&R::txtlntypeflg,    F::kBoolean},      2},
    {{&R::dimtxt,          F::kString},       1},
    {{&R::name,            F::kString},       1},
    {{&R::pipemat,         F::kString},       1},
    {{&R::remark,          F::kString},       1},
    {{&R::code,            F::kString},       1},
};

// Water-supply runs (version 2): texts first, ids last.
inline constexpr RecordItem kSupplyRecord[] = {
    {{&R::name,            F::kString},       1},
    {{&R::code,            F::kString},       1},
    {{&R::pipemat,         F::kString},       1},
    {{&R::dimtxt,          F::kString},       1},
    {{&R::remark,          F::kString},       1},
    {{&R::roughness,       F::kDouble},       1},
    {{&R::stakenum,        F::kDouble},       1},
    {{&R::linewith,        F::kDouble},       1},
    {{&R::lnscale,         F::kDouble},       1},
    {{&R::texthgt,         F::kDouble},       1},
    {{&R::cost,            F::kDouble},       1},
    {{&R::type,            F::kUInt16},       1},
    {{&R::linknum,         F::kUInt16},       1},
    {{&R::pipetype,        F::kUInt16},       1},
    {{&R::isoldflg,        F::kBoolean},      1},
    {{&R::viewcodeflg,     F::kBoolean},      1},
    {{&R::viewtextflg,     F::kBoolean},      1},
    {{&R::viewsectflg,     F::kBoolean},      1},
    {{&R::txtlntypeflg,    F::kBoolean},      2},
    {{&R::sectpt,          F::kPoint3d},      1},
    {{&R::materialId,      F::kHardPointer},  1},
    {{&R::lntype,          F::kHardPointer},  1},
    {{&R::linkId,          F::kHardPointer},  1},
    {{&R::txtstyId,        F::kHardPointer},  2},
};
// clang-format on

inline constexpr double kNoFloor = -std::numeric_limits<double>::infinity();

// clang-format off
//                                 wells       record          ver drop diameter floor   spread sort   shafts rain grips
inline constexpr RunKind kDrain{kDrainWell, kGravityRecord, 3, 0.8, 300, kNoFloor, false, false, true,  false};
inline constexpr RunKind kRain{kRainWell,   kGravityRecord, 3, 0.8, 0,   0.0001,   true,  true,  true,  true};
inline constexpr RunKind kSupwt{kSupwtWell, kSupplyRecord,  2, 0.1, 100, kNoFloor, false, false, false, false};
// clang-format on

}  // namespace plandb::pipes
