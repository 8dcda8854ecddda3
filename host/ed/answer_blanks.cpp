/*
 * Keeps one flag that each scope sets and then puts back, so scopes nest.
 */
#include "host/ed/answer_blanks.h"

namespace {

bool gTakesBlanks = false;

}  // namespace

bool pxaAnswerTakesBlanks() { return gTakesBlanks; }

PxaBlanksAllowed::PxaBlanksAllowed() : former_(gTakesBlanks) { gTakesBlanks = true; }

PxaBlanksAllowed::~PxaBlanksAllowed() { gTakesBlanks = former_; }
