// The commands that change one attribute of the selected texts, and the style chooser's two.
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/ed/prompts.h"
#include "host/ge/pi.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/working_database.h"
#include "text/tools/styles/dialogs/get_style.h"
#include "text/tools/texts/change_texts.h"
#include "text/tools/texts/texts_commands.h"

namespace text {
namespace {

// A change asked as a real with its own prompt (Enter takes the default).
struct RealChange {
  const wchar_t* prompt;
  double defaultValue;
  int mode;
  bool degrees;  // passed on in radians
};

constexpr RealChange kWidthFactor{kNewWidthFactor, 1.0, kChangeWidthFactor, false};
constexpr RealChange kRotation{kNewRotation, 0.0, kChangeRotation, true};
constexpr RealChange kScale{kNewScale, 0.5, kChangeScale, false};
constexpr RealChange kOblique{kNewOblique, 0.0, kChangeOblique, true};

// Any answer but a number or Enter ends the command unchanged.
void changeByReal(const RealChange& change) {
  double value = 0;
  const int rc = acedGetReal(change.prompt, &value);
  if (rc == RTNONE)
    value = change.defaultValue;
  else if (rc != RTNORM)
    return;
  ChangeTexts(change.mode, change.degrees ? value * kPi / 180 : value, AcDbObjectId());
}

using plandb::workingDatabase;

void showStyleChooser() {
  cGetStyle chooser;
  chooser.DoModal();
}

}  // namespace

void txthgt() {
  AcDbDatabase* db = workingDatabase();
  if (!db) return;
  double height = db->textsize();
  if (!M_GetDist(kNewTextHeight, db->textsize(), height, 0)) return;
  ChangeTexts(kChangeHeight, height, AcDbObjectId());
}

void txtwid() { changeByReal(kWidthFactor); }
void txtang() { changeByReal(kRotation); }
void txtsiz() { changeByReal(kScale); }
void textob() { changeByReal(kOblique); }
void txtstr() { ChangeTexts(kChangeString, 0, AcDbObjectId()); }

// The chooser, then whatever closed it, the current style given to the texts selected.
void txtsty() {
  showStyleChooser();
  if (AcDbDatabase* db = workingDatabase()) ChangeTexts(kChangeStyle, 0, db->textstyle());
}

void Setsty() { showStyleChooser(); }

}  // namespace text
