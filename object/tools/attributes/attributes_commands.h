// The commands of attributes and of black-and-white drawings.
#pragma once

namespace object {

void att2txt();
void explodatt();
void cvtblack();
void unblack();

}  // namespace object
