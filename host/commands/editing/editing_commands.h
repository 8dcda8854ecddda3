// The handlers of the host's editing commands; their names and flags stand in
// host/commands/commands.cpp.
#pragma once

namespace hostcmd {

void eraseCommand();
void moveCommand();
void copyCommand();
void rotateCommand();
void scaleCommand();
void mirrorCommand();
void explodeCommand();
void breakCommand();
void trimCommand();
void filletCommand();
void peditCommand();
void draworderCommand();
void selectCommand();
void changeCommand();
void chpropCommand();
void propertiesCommand();
void dashPropertiesCommand();
void listCommand();
void offsetCommand();
void extendCommand();
void stretchCommand();
void lengthenCommand();
void arrayCommand();

}  // namespace hostcmd
