// Whether the answer being asked may hold blanks: a string asked with blanks allowed (a text, a
// file name). At the terminal a blank then is a character; elsewhere it ends the answer as Enter
// does.
#pragma once

bool pxaAnswerTakesBlanks();

// Marks the answers read while it lives as taking blanks.
class PxaBlanksAllowed {
 public:
  PxaBlanksAllowed();
  ~PxaBlanksAllowed();
  PxaBlanksAllowed(const PxaBlanksAllowed&) = delete;
  PxaBlanksAllowed& operator=(const PxaBlanksAllowed&) = delete;

 private:
  bool former_;
};
