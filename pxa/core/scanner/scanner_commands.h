// The scanner's command, named as in the command table.
#pragma once

namespace pxa {

void Killacad();

}  // namespace pxa
