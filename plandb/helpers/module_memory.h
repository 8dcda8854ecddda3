// What a module's areas remember from the module's load to its unload: each area keeps its values
// in a struct of its own, and the module puts every one back to a fresh load's values when it
// unloads. Header only: each module has its own registry, named by a tag type of its own.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace plandb {

template <class ModuleTag>
class ModuleMemory {
 public:
  // Adds a reset that resetAll() runs.
  static void registerReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

  // Back to the values of a fresh load: runs every reset, in the order they were registered.
  static void resetAll() {
    for (const std::function<void()>& reset : resets()) reset();
  }

  // The one instance of an area's memory, registered for the reset when first used.
  template <class Memory>
  static Memory& of() {
    static Memory memory;
    static const bool registered = (registerReset([] { memory = Memory(); }), true);
    (void)registered;
    return memory;
  }

 private:
  static std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
  }
};

}  // namespace plandb

// Declares a module's memory in the module's namespace: its registry ModuleMemory,
// resetModuleState() (back to the values of a fresh load: every reset registered runs) and
// remembered<Memory>() (the one instance of an area's memory, registered for the reset when first
// used).
#define PXA_MODULE_MEMORY()                                    \
  struct ModuleTag;                                            \
  using ModuleMemory = ::plandb::ModuleMemory<ModuleTag>;      \
  inline void resetModuleState() { ModuleMemory::resetAll(); } \
  template <class Memory>                                      \
  Memory& remembered() {                                       \
    return ModuleMemory::of<Memory>();                         \
  }
