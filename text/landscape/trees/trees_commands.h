// The handlers of the tree commands; their names stand in text/commands.cpp.
#pragma once

namespace text {

void ReplaceTree();
void TreeScale();
void BHDim();
void hzsb();

}  // namespace text
