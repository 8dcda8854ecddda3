// The attribute commands of power and telecom lines: each the index of its attribute.
#include "pipeline/lines/line_attrs.h"
#include "pipeline/lines/lines_commands.h"

namespace pipeline {

// clang-format off
void ChgDlName() { M_ChgPowerAttr(0); }
// The number is the only link between a command and its attribute, so it has to agree with the
// numbering inside M_ChgPowerAttr; a shifted number would still compile and change another
// attribute.
void ChgDlDimtxt() { M_ChgPowerAttr(1); }
void ChgDlCode() { M_ChgPowerAttr(2); }
void ChgDlTyp() { M_ChgPowerAttr(3); }
void ChgDlTxt() { M_ChgPowerAttr(4); }
void ChgDlLnWid() { M_ChgPowerAttr(5); }
void ChgDlLnSc() { M_ChgPowerAttr(6); }
void ChgDlTxtHgt() { M_ChgPowerAttr(7); }
void ChgDlZlWid() { M_ChgPowerAttr(8); }
void ChgDlCost() { M_ChgPowerAttr(9); }
void ChgDlVolrat() { M_ChgPowerAttr(10); }
// Index 11 is where the two families part: loops here, holes in ChgDxHoles. The other indices
// carry the same names in both.
void ChgDlLoop() { M_ChgPowerAttr(11); }
void ChgDlViewText() { M_ChgPowerAttr(12); }
void ChgDlViewSect() { M_ChgPowerAttr(13); }
void ChgDlViewWay() { M_ChgPowerAttr(14); }
void ChgDlUnderflg() { M_ChgPowerAttr(15); }
void ChgDlIsOld() { M_ChgPowerAttr(16); }

// The telecom commands run through 0 to 16 again, but with M_ChgTelecAttr, so a number has to be
// read together with the function it goes to.
void ChgDxName() { M_ChgTelecAttr(0); }
void ChgDxDimtxt() { M_ChgTelecAttr(1); }
void ChgDxCode() { M_ChgTelecAttr(2); }
void ChgDxTyp() { M_ChgTelecAttr(3); }
void ChgDxTxt() { M_ChgTelecAttr(4); }
void ChgDxLnWid() { M_ChgTelecAttr(5); }
void ChgDxLnSc() { M_ChgTelecAttr(6); }
void ChgDxTxtHgt() { M_ChgTelecAttr(7); }
void ChgDxZlWid() { M_ChgTelecAttr(8); }
void ChgDxCost() { M_ChgTelecAttr(9); }
void ChgDxVolrat() { M_ChgTelecAttr(10); }
void ChgDxHoles() { M_ChgTelecAttr(11); }
void ChgDxViewText() { M_ChgTelecAttr(12); }
void ChgDxViewSect() { M_ChgTelecAttr(13); }
void ChgDxViewWay() { M_ChgTelecAttr(14); }
void ChgDxUnderflg() { M_ChgTelecAttr(15); }
void ChgDxIsOld() { M_ChgTelecAttr(16); }
// clang-format on

}  // namespace pipeline
