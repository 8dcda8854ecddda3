#include "pipeline/flows/flows_commands.h"
#include "pipeline/flows/well_flows.h"

namespace pipeline {

void ChgDrainOwnFlux() { ownFluxAtPicks(drainWellPick(), flowsMemory().drain); }
void ChgSewgOwnFlux() { ownFluxAtPicks(sewageWellPick(), flowsMemory().sewage); }
void ChgRainArea() { rainAreaAtPicks(); }
void SupwtLineFlux() { lineFluxAtPicks(); }
void ChgDrainUpFlux() { askFieldAtPicks(drainWellPick(), 9, L"输入该节点的转输流量(升/秒)"); }
void ChgSewgUpFlux() { askFieldAtPicks(sewageWellPick(), 9, L"输入该节点的转输流量(升/秒)"); }
void ChgRainUpFlux() { askFieldAtPicks(rainWellPick(), 6, L"输入该节点的转输面积"); }
void ChgSupwtUpFlux() { askFieldAtPicks(supplyLabelPick(), 9, L"输入该管段的转输流量(升/秒)"); }
void SupwtFixFlux() { askFieldAtPicks(supplyLabelPick(), 8, L"输入该管段的集中流量(升/秒)"); }

}  // namespace pipeline
