/*
 * Keeps the current prompt and the cursor-tracking flag in process-wide state that scope objects
 * replace and restore, so nested scopes must end in reverse order.
 */
#include "host/ed/prompt_state.h"

#include <utility>

namespace {

PxaPromptState& current() {
  static PxaPromptState state;
  return state;
}

bool gTracked = false;

}  // namespace

const PxaPromptState& pxaCurrentPrompt() { return current(); }

// The old prompt is moved into previous_ before the body overwrites it.
PxaPromptScope::PxaPromptScope(PxaPromptState state) : previous_(std::move(current())) {
  current() = std::move(state);
}

PxaPromptScope::~PxaPromptScope() { current() = std::move(previous_); }

bool pxaCursorTracked() { return gTracked; }

PxaCursorTracking::PxaCursorTracking() : previous_(gTracked) { gTracked = true; }

PxaCursorTracking::~PxaCursorTracking() { gTracked = previous_; }
