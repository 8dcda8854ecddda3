// The building edit commands.
#pragma once

namespace building {

// Values of the selected buildings.
void ChgBudType();
void ChgFloor();
void ChgBlankflrs();
void ChgUnderflrs();
void ChgBudElev();
void ChgBudLnWid();
void ChgBudOffset();
void ChgBudTxthgt();
// Menus of sub-commands, each with its remembered choice.
void ChgBudColor();
void ChgBudShadow();
void ChgBugViewFlg();
void ChgMatName();
// Dialogs and the indicator table.
void ChgFlrhgts();
void BudList();
void SetBudParm();
void tjarea();

}  // namespace building
