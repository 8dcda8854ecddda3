// The four pipe sets: 18 properties of the combined, sewage, rainwater and supply runs, one
// design built on each class.
#pragma once

#include <span>

#include "plandb/entities/pipes/pipes.h"
#include "property/framework/pro_desc.h"
#include "property/framework/property_set.h"
#include "property/framework/record_lists.h"
#include "property/framework/value_rows.h"
#include "property/sets/pipe_materials.h"

namespace property {

template <class Pipe>
struct PipeSet {
  using Entity = Pipe;
  // The line types of 11, the pipe materials of 12 and the texture materials of 13.
  struct Lists {
    NameList linetypes;
    NameList textures;
    PipeMaterialLists materials;
  };
  using Row = ValueRow<Entity, Lists>;

  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
  static bool readOnly(int) { return false; }
  static OPMDIALOGPROC dialogProc(int) { return nullptr; }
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
