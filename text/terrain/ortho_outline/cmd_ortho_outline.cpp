// OrthoPline: a closed outline drawn with its sides held along or across the first side.
#include "text/terrain/ortho_outline/draw_pline_jig.h"
#include "text/terrain/ortho_outline/ortho_outline_commands.h"
#include "text/terrain/ortho_outline/ortho_outline_memory.h"

namespace text {

void OrthoPline() {
  OrthoOutlineMemory& memory = orthoOutlineMemory();
  CDrawPlineJig jig(memory.ortho);
  jig.draw();
  memory.ortho = jig.ortho;
}

}  // namespace text
