// What the command line is asking for now, so that a front end can answer with the mouse.
#pragma once

#include <string>
#include <vector>

enum class PxaPromptKind {
  kCommand,    // the "Command: " prompt
  kPoint,      // a point (also a corner, a distance or an angle given by a point)
  kEntity,     // one entity picked with the pick box
  kSelection,  // "Select objects:": picks, windows and crossings
  kOther,      // numbers, texts, keywords
};

struct PxaPromptState {
  PxaPromptKind kind = PxaPromptKind::kCommand;
  bool hasBase = false;  // a rubber band runs from the base point
  double base[3] = {0, 0, 0};
  std::vector<std::wstring> keywords;  // offered keywords, as typed
};

// A prompt of a kind, without base point or keywords.
inline PxaPromptState pxaPromptOfKind(PxaPromptKind kind) {
  PxaPromptState state;
  state.kind = kind;
  return state;
}

// The prompt that waits now (the command prompt when none does).
const PxaPromptState& pxaCurrentPrompt();

// Makes a prompt current for its life and restores the one before.
class PxaPromptScope {
 public:
  explicit PxaPromptScope(PxaPromptState state);
  ~PxaPromptScope();
  PxaPromptScope(const PxaPromptScope&) = delete;
  PxaPromptScope& operator=(const PxaPromptScope&) = delete;

 private:
  PxaPromptState previous_;
};

// While a drag, a jig or acedGrRead with tracking runs, cursor motion is an answer of its own:
// an input that cannot know its next line yet waits for the cursor to move.
bool pxaCursorTracked();
class PxaCursorTracking {
 public:
  PxaCursorTracking();
  ~PxaCursorTracking();
  PxaCursorTracking(const PxaCursorTracking&) = delete;
  PxaCursorTracking& operator=(const PxaCursorTracking&) = delete;

 private:
  bool previous_;
};
