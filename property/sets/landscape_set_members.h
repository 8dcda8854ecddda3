// The members of a landscape set, on the set's own tables: included by each set's file, which
// defines LandscapeTables<Area> (categories, descriptors, rows, dialog procedures, the indexes of
// the gradient, the image and the materials) and instantiates its set.
#pragma once

#include <algorithm>
#include <vector>

#include "property/framework/image_choices.h"
#include "property/sets/gradient_names.h"
#include "property/sets/landscape_sets.h"

namespace property {

template <class Area>
struct LandscapeTables;

template <class Area>
std::span<const wchar_t* const> LandscapeSet<Area>::categories() {
  return LandscapeTables<Area>::kCategories;
}

template <class Area>
std::span<const ProDesc> LandscapeSet<Area>::descriptors() {
  return LandscapeTables<Area>::kDescriptors;
}

template <class Area>
const typename LandscapeSet<Area>::Row& LandscapeSet<Area>::row(int index) {
  static const std::vector<Row> rows = LandscapeTables<Area>::rows();
  return rows.at(index);
}

template <class Area>
OPMDIALOGPROC LandscapeSet<Area>::dialogProc(int index) {
  return LandscapeTables<Area>::dialogProc(index);
}

// The gradient names, the images or the materials at their indexes; no list elsewhere.
template <class Area>
const NameList* LandscapeSet<Area>::choiceList(int index, Lists& lists) {
  using Tables = LandscapeTables<Area>;
  if (index == Tables::kGradientIndex) return &gradientNames();
  if (index == Tables::kImageIndex) return &lists.images;
  if (std::ranges::find(Tables::kMaterialIndexes, index) != Tables::kMaterialIndexes.end())
    return &lists.materials;
  return nullptr;
}

// Only the list the index chooses from is rebuilt; the gradient list is fixed.
template <class Area>
void LandscapeSet<Area>::buildChoices(int index, Lists& lists) {
  const NameList* list = choiceList(index, lists);
  if (list == &lists.images) FillImageNames(lists.images);
  if (list == &lists.materials) FillMaterialNames(lists.materials);
}

}  // namespace property
