// Texts written at picked points (mctext, cctext), on the standard layer "TX-TXT".
#include <cmath>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/ge/pi.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "text/tools/texts/make_texts.h"
#include "text/tools/texts/texts_commands.h"

namespace text {
namespace {

// Asks for height, width factor and angle once, then for a point and a string per text until
// either prompt is refused. Those two returns are the only way out of the loop, and texts already
// made stay in the drawing.
void WriteTexts(int perCharacter) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  double height = db->textsize(), widthFactor = 1, angle = 0;
  if (!M_GetDist(kWrittenHeight, db->textsize(), height, 0)) return;
  if (!M_GetReal(kWrittenWidthFactor, 1, widthFactor, 0)) return;
  if (!M_GetReal(kWrittenAngle, 0, angle, 0) || widthFactor <= 0) return;
  const CString layer = M_GetLayerText(L"TX-TXT", 1);
  const ads_point none = {0, 0, 0};
  for (;;) {
    ads_point start;
    CString string;
    if (!M_GetPt(kWrittenStart, none, start, 1)) return;
    if (!M_GetStr(kNewText, L"", string, 1)) return;
    AcGePoint3d position;
    M_ads_pt(start, position);
    // The angle is asked in degrees, so 90 becomes pi/2. It serves as both rotation and advance,
    // which keeps the separate characters of cctext on one baseline in the direction they are
    // turned.
    const double radians = angle * kPi / 180;
    SelectionSetGuard made;
    MakeTexts(layer, leftBaselineRecord(height, widthFactor, radians, radians, string, position),
              perCharacter, made);
  }
}

}  // namespace

void mctext() { WriteTexts(0); }
void cctext() { WriteTexts(1); }

}  // namespace text
