// The four pipe sets: 18 properties of the combined, sewage, rainwater and supply runs, one
// design built on each class.
#pragma once

#include <span>

#include "plandb/entities/pipes/pipes.h"
#include "property/framework/property_set.h"
#include "property/framework/set_basics.h"
#include "property/sets/pipe_materials.h"

namespace property {

// The line types of 11, the pipe materials of 12 and the texture materials of 13.
struct PipeLists {
  NameList linetypes;
  NameList textures;
  PipeMaterialLists materials;
};

template <class Pipe>
struct PipeSet : SetBasics<Pipe, PipeLists> {
  using typename SetBasics<Pipe, PipeLists>::Lists;
  using typename SetBasics<Pipe, PipeLists>::Row;

  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
  static const NameList* choiceList(int index, Lists& lists);
  static void buildChoices(int index, Lists& lists);
};

using DrainSet = PipeSet<AcdbPxaxgDrain>;
using SewageSet = PipeSet<AcdbPxaxgSewage>;
using RainSet = PipeSet<AcdbPxaxgRain>;
using SupwtSet = PipeSet<AcdbPxaxgSupwt>;

PXA_PROPERTY_SET_WITHOUT_DIALOG(xgDrain, DrainSet);
PXA_PROPERTY_SET_WITHOUT_DIALOG(xgSewage, SewageSet);
PXA_PROPERTY_SET_WITHOUT_DIALOG(xgRain, RainSet);
PXA_PROPERTY_SET_WITHOUT_DIALOG(xgSupwt, SupwtSet);

}  // namespace property
