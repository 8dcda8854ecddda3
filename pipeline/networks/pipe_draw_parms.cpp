/*
 * Fills drawing parameters: starting values from a kind's table row, sizes from the scale
 * denominator, where 500 gives text height 1.75.
 */
#include "pipeline/networks/pipe_draw_parms.h"

namespace pipeline {

PipeDrawParms defaultDrawParms(const NetworkKind& kind) {
  PipeDrawParms p;
  p.name = kind.name;
  p.pipemat = kind.pipemat;
  p.roughness = kind.roughness;
  p.viewcodeflg = kind.viewcodeflg;
  p.viewtextflg = 1;
  p.txtLinetype = kind.txtLinetype;
  return p;
}

void setScaleSizes(PipeDrawParms& parms, int scale) {
  parms.lnscale = scale * 0.006;
  parms.linewith = scale * 0.001 * 0.8;
  parms.texthgt = scale * 0.0035;
}

// Slots follow Network, not the kind codes: supply is parms[3], though its code is 0.
NetworksMemory::NetworksMemory() {
  for (std::size_t i = 0; i < kNetworkKinds.size(); ++i)
    parms[i] = defaultDrawParms(kNetworkKinds[i]);
}

}  // namespace pipeline
