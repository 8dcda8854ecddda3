// The power, street-lamp and telecom line commands.
#pragma once

namespace pipeline {

// Lines from picked curves or a traced path, after the parameter dialog.
void MakePowerLine();
void MakeLampLine();
void MakeTelecLine();

// Pole ground elevations of selected lines from the drawing's terrain points.
void GetPowerElev();
void GetTelecElev();

// One attribute of every selected power line (index 0 to 16 of M_ChgPowerAttr).
void ChgDlName();
void ChgDlDimtxt();
void ChgDlCode();
void ChgDlTyp();
void ChgDlTxt();
void ChgDlLnWid();
void ChgDlLnSc();
void ChgDlTxtHgt();
void ChgDlZlWid();
void ChgDlCost();
void ChgDlVolrat();
void ChgDlLoop();
void ChgDlViewText();
void ChgDlViewSect();
void ChgDlViewWay();
void ChgDlUnderflg();
void ChgDlIsOld();

// The same for telecom lines (M_ChgTelecAttr).
void ChgDxName();
void ChgDxDimtxt();
void ChgDxCode();
void ChgDxTyp();
void ChgDxTxt();
void ChgDxLnWid();
void ChgDxLnSc();
void ChgDxTxtHgt();
void ChgDxZlWid();
void ChgDxCost();
void ChgDxVolrat();
void ChgDxHoles();
void ChgDxViewText();
void ChgDxViewSect();
void ChgDxViewWay();
void ChgDxUnderflg();
void ChgDxIsOld();

}  // namespace pipeline
