// The handlers of the sheet index blocks and the small sheet drawing commands; their names and
// flags stand in rgix/commands.cpp.
#pragma once

namespace rgix {

void tuzevalu();
void updatuze();
void TuZeKzb();
void UpdatKzb();
void addarea();
void FillTfBiao();
void DrwSmallRd();

}  // namespace rgix
