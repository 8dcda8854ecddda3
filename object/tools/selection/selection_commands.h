// The handlers of the selection, visibility, view and extended data commands; their names and
// flags stand in object/commands.cpp.
#pragma once

namespace object {

void seltxt();
void selpln();
void selhtch();
void SelEnt();
void EaseEnt();
void SelEntbyPln();
void hideent();
void showent();
void showall();
void hideall();
void undelall();
void dwOrder();
void zoomx();
void zoomd();
void zoomz();
void zoome();
void zoomp();
void mylist();
void delxdata();
void addxdata();

}  // namespace object
