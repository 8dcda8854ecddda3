// The network drawing commands.
#pragma once

namespace pipeline {

// Draw one network of the kind from selected curves or a traced path.
void MakeDrainLine();
void MakeRainLine();
void MakeSewgLine();
void MakeSupwtLine();

}  // namespace pipeline
