// The parcel attribute commands: each calls its worker with its number.
#include "rgix/parcels/attributes/attributes_commands.h"
#include "rgix/parcels/attributes/land_attributes.h"

namespace rgix {

// The number is all that tells the worker which attribute to change, so it must stay in step with
// the worker's own numbering. Swapping two of them would still compile and would change the wrong
// attribute.
void ChgLandBlkSc() { ChgLandAttr(0); }
void ChgLandLineWid() { ChgLandAttr(1); }
void ChgLandzScale() { ChgLandAttr(2); }
void ChgLandDim() { ChgLandAttr(3); }
void ChgLandUnName() { ChgLandAttr(4); }
void ChgLandUnType() { ChgLandAttr(5); }
void ChgLandUnSize() { ChgLandAttr(6); }
void ChgLandCtInfo() { ChgLandAttr(7); }
void ChgLandTxt() { ChgLandAttr(8); }
void ChgLandMinHgt() { ChgLandAttr(9); }
void ChgLandScale() { ChgLandAttr(10); }
void ChgLandYdType() { ChgLandAttr(11); }
void ChgLandRegType() { ChgLandAttr(12); }
void ChgLandClass() { ChgLandAttr(13); }
void ChgLandSerRad() { ChgLandAttr(14); }
void ChgLandPrice() { ChgLandAttr(15); }
void ChgLandElev() { ChgLandAttr(16); }
void ChgLandRdArea() { ChgLandAttr(17); }
void ChgLandGnArea() { ChgLandAttr(18); }
void ChgLandPCode() { ChgLandAttr(19); }
void ChgLandGasfire() { ChgLandAttr(20); }
void ChgLandTraffic() { ChgLandAttr(21); }

// The facility commands count from 0 again for another worker: 0 means the school here, but the
// block scale in ChgLandAttr.
void ChgLandSchool() { ChgLandShare(0); }
void ChgLandHospital() { ChgLandShare(1); }
void ChgLandWaste() { ChgLandShare(2); }
void ChgLandFirePro() { ChgLandShare(3); }
void ChgLandStopPlc() { ChgLandShare(4); }
void ChgLandGasSta() { ChgLandShare(5); }

// A third numbering, for ChgLandLoad. Its first three run water, power, telephone, the same order
// as UtilityKind.
void ChgLandWater() { ChgLandLoad(0); }
void ChgLandPower() { ChgLandLoad(1); }
void ChgLandTelec() { ChgLandLoad(2); }
void ChgLandParkSpc() { ChgLandLoad(3); }
void ChgLandPerHome() { ChgLandLoad(4); }
void ChgLandPerpeo() { ChgLandLoad(5); }

}  // namespace rgix
