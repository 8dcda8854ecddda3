/*
 * Collects reset functions and runs them in the order of their registration; the list is kept
 * after a run.
 */
#include "rgix/module_state.h"

#include <utility>
#include <vector>

namespace rgix {
namespace {

// A static inside the function exists as soon as the first registration needs it, whichever file
// that comes from.
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> all;
  return all;
}

}  // namespace

void registerReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetModuleState() {
  for (const std::function<void()>& reset : resets()) reset();
}

}  // namespace rgix
