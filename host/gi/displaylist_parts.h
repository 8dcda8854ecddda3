// A display list's instances expanded in parts, so that a painter holds only a part of content
// drawn many times.
#pragma once

#include <cstddef>
#include <functional>

#include "host/gi/displaylist.h"

// The expansion acgiExpanded makes, handed to take in parts of about `most` primitives, in
// drawing order: the list itself when it holds no instance, else parts that share its traits set
// and hold every clip region made up to their end. take may keep what a part holds.
void acgiExpandInParts(AcGiDisplayList& list, std::size_t most,
                       const std::function<void(AcGiDisplayList&)>& take);
