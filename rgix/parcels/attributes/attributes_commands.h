// The handlers of the parcel attribute commands; their names and flags stand in rgix/commands.cpp.
#pragma once

namespace rgix {

void ChgLandBlkSc();
void ChgLandLineWid();
void ChgLandzScale();
void ChgLandDim();
void ChgLandUnName();
void ChgLandUnType();
void ChgLandUnSize();
void ChgLandCtInfo();
void ChgLandTxt();
void ChgLandMinHgt();
void ChgLandScale();
void ChgLandYdType();
void ChgLandRegType();
void ChgLandClass();
void ChgLandSerRad();
void ChgLandPrice();
void ChgLandElev();
void ChgLandRdArea();
void ChgLandGnArea();
void ChgLandPCode();
void ChgLandGasfire();
void ChgLandTraffic();
void ChgLandSchool();
void ChgLandHospital();
void ChgLandWaste();
void ChgLandFirePro();
void ChgLandStopPlc();
void ChgLandGasSta();
void ChgLandWater();
void ChgLandPower();
void ChgLandTelec();
void ChgLandParkSpc();
void ChgLandPerHome();
void ChgLandPerpeo();

}  // namespace rgix
