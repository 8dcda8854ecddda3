// Road id texts and side tags. A road id text is the road id prefix (the local time packed into
// 32 bits, its four bytes printed "%x" each from the most significant) followed by a
// discriminator, also "%x"; a side tag is a road id text followed by "-1" (right of the centre
// line's direction) or "-2" (left).
#pragma once

#include "host/base/clock.h"
#include "host/base/cstring.h"

namespace object {

// The prefix of the time: year mod 64, month, day, hour, minute and second in bits 31-26, 25-22,
// 21-17, 16-12, 11-6 and 5-0.
CString roadIdPrefix(const PxaLocalTime& time);
// The prefix of the local time now.
void M_GetRoadIdPrefix(CString& prefix);
// The prefix followed by the discriminator.
CString roadIdText(const CString& prefix, unsigned discriminator);
// The road id text of a side tag: the tag less its last two characters.
CString roadIdOfSideTag(const CString& tag);

}  // namespace object
