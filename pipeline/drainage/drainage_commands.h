// The catchment line and ditch commands.
#pragma once

namespace pipeline {

void BorderLine();
void Pipeditch();

}  // namespace pipeline
