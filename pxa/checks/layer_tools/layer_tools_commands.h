// The layer and colour tools' commands.
#pragma once

namespace pxa {

void DelLaynm();
void ColorRGB();
void Color256();
void HatchOutLn();
void ChgNormal();

}  // namespace pxa
