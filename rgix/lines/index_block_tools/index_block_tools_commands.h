// Commands on control-index blocks: old blocks converted, values written out as texts, facility
// symbols placed or asked for.
#pragma once

namespace rgix {

void OldRgix();
void GetLandStr();
void InsRgixCode();
void InstBlkRgix();
void YDDataInfo();

}  // namespace rgix
