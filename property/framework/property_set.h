// A set's property objects as the host knows them: the registry of one object per descriptor and
// the add and remove routines.
#pragma once

#include <array>
#include <vector>

#include "property/framework/pro_desc.h"
#include "property/framework/property_manager.h"
#include "property/framework/property_object.h"

namespace property {

template <class Set>
class PropertySet {
 public:
  // Slot i of the array of descriptor i's kind holds the object of property i.
  using Registry = std::array<std::vector<ProSim<Set>*>, 3>;

  // One object per descriptor added to the manager, in table order; a failure takes the set out
  // again. Nothing happens while the set is added.
  static void add() {
    if (added_) return;
    added_ = true;
    clearRegistry();
    PropertyManagerPort* manager = entityPropertyManager();
    if (!manager) return remove();
    const auto table = Set::descriptors();
    for (int i = 0; i < int(table.size()); ++i) {
      ProSim<Set>* object = make(table[i].kind);
      object->describe(i, table[i]);
      object->AddRef();
      registry_[table[i].kind][i] = object;
      if (FAILED(manager->AddProperty(object))) return remove();
    }
  }

  // Every object taken off the manager and let go: the enumerated, the plain and the dialog
  // object of each index in table order. A removal that fails does not stop the others.
  static void remove() {
    if (!added_) return;
    added_ = false;
    PropertyManagerPort* manager = entityPropertyManager();
    const std::size_t count = Set::descriptors().size();
    for (std::size_t i = 0; i < count; ++i)
      for (int kind : {kEnumerated, kPlain, kDialog})
        if (ProSim<Set>* object = registry_[kind][i]) {
          if (manager) manager->RemoveProperty(object);
          object->Release();
        }
    clearRegistry();
  }

  static bool added() { return added_; }
  static const Registry& registry() { return registry_; }

 private:
  static ProSim<Set>* make(int kind) {
    switch (kind) {
      case kEnumerated: return new ProEnm<Set>;
      case kDialog: return new ProDlg<Set>;
      default: return new ProCat<Set>;
    }
  }
  static void clearRegistry() {
    for (auto& slots : registry_) slots.assign(Set::descriptors().size(), nullptr);
  }

  static inline bool added_ = false;
  static inline Registry registry_;
};

}  // namespace property

// Declares a set's property classes CPxa<Name>ProSim, ProCat and ProEnm and its routines
// AddPxa<Name>Properties and RemovePxa<Name>Properties; inside namespace property.
#define PXA_PROPERTY_SET_WITHOUT_DIALOG(Name, Set) \
  using CPxa##Name##ProSim = ProSim<Set>;          \
  using CPxa##Name##ProCat = ProCat<Set>;          \
  using CPxa##Name##ProEnm = ProEnm<Set>;          \
  void AddPxa##Name##Properties();                 \
  void RemovePxa##Name##Properties()

// The same with the dialog class CPxa<Name>ProDlg.
#define PXA_PROPERTY_SET(Name, Set)           \
  PXA_PROPERTY_SET_WITHOUT_DIALOG(Name, Set); \
  using CPxa##Name##ProDlg = ProDlg<Set>

// The add and remove routines of a set declared so.
#define PXA_PROPERTY_SET_ROUTINES(Name, Set)                   \
  void AddPxa##Name##Properties() { PropertySet<Set>::add(); } \
  void RemovePxa##Name##Properties() { PropertySet<Set>::remove(); }
