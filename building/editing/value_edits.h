// The values the edit commands change, as tables: each edit's prompt, the value the first
// building offers as default, the answers it accepts and how a building takes the answer.
#pragma once

#include "host/base/cstring.h"
#include "host/db/adesk.h"
#include "host/db/objectid.h"

class AcDbPxaBuild;

namespace building {

struct IntegerEdit {
  const wchar_t* prompt;
  int (*current)(const AcDbPxaBuild&);
  bool (*accepts)(int);
  void (*apply)(AcDbPxaBuild&, int);
};

struct RealEdit {
  const wchar_t* prompt;
  double (*current)(const AcDbPxaBuild&);
  bool (*accepts)(double);
  void (*apply)(AcDbPxaBuild&, double);
  bool degrees;  // shown in degrees, stored in radians
};

// A display switch of ChgBugViewFlg: its label, the switch, and whether setting it also turns
// the detail lines off.
struct SwitchEdit {
  const wchar_t* label;
  int (*current)(const AcDbPxaBuild&);
  void (*apply)(AcDbPxaBuild&, int);
  bool clearsDetail;
};

// The colours packed red + 256 green + 65536 blue: start and end of the gradient, shadow.
struct ColourEdit {
  Adesk::UInt32 (*current)(const AcDbPxaBuild&);
  void (*apply)(AcDbPxaBuild&, Adesk::UInt32);
};

extern const IntegerEdit kTypeEdit, kFloorEdit, kPodiumEdit, kUndergroundEdit, kGradientKindEdit;
extern const RealEdit kElevationEdit, kTextHeightEdit, kOffsetEdit, kLineWidthEdit,
    kGradientAngleEdit, kShadowAngleEdit, kShadowLengthEdit;
extern const ColourEdit kStartColourEdit, kEndColourEdit, kShadowColourEdit;
// The five switches by their choice number.
extern const SwitchEdit kSwitchEdits[5];

// What an edit offers: the first building's value, 0 when it does not open.
int currentOf(const IntegerEdit& edit, AcDbObjectId first);
double currentOf(const RealEdit& edit, AcDbObjectId first);
Adesk::UInt32 currentOf(const ColourEdit& edit, AcDbObjectId first);
int currentOf(const SwitchEdit& edit, AcDbObjectId first);
// Each building that opens for writing takes the value (degrees turned into radians); the
// number that took it.
int applyTo(const IntegerEdit& edit, const AcDbObjectIdArray& ids, int value);
int applyTo(const RealEdit& edit, const AcDbObjectIdArray& ids, double value);
int applyTo(const ColourEdit& edit, const AcDbObjectIdArray& ids, Adesk::UInt32 value);
int applyTo(const SwitchEdit& edit, const AcDbObjectIdArray& ids, int value);

// The commands' steps: select buildings, ask with the first one's value as default, and give
// every building the answer when the edit accepts it (nothing, and no message, otherwise).
void editInteger(const IntegerEdit& edit);
void editReal(const RealEdit& edit);

}  // namespace building
