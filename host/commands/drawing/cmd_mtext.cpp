// MTEXT on the command line: a box of two corners (with height, rotation, style and width
// answers), then its lines until an empty one.
#include <cmath>
#include <string>

#include "host/commands/drawing/drawing_commands.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"
#include "host/ed/units.h"
#include "host/rx/print.h"

namespace {

// What the prompts collect for the text. The height and style here are placeholders, which
// mtextCommand replaces with the drawing's current ones before it asks anything; the rotation is
// in radians.
struct Box {
  AcGePoint3d corner;
  double height = 2.5;
  double rotation = 0;
  double width = 0;
  AcDbObjectId style;
};

// The style of a name, said when there is none.
bool styleNamed(AcDbDatabase* db, const wchar_t* name, AcDbObjectId& id) {
  // Looks the name up and reports a miss, but does not end the command: the caller goes on to ask
  // for the corner again.
  Opened<AcDbTextStyleTable> styles(db->textStyleTableId(), AcDb::kForRead);
  if (styles && styles->getAt(name, id) == Acad::eOk) return true;
  acutPrintf(L"\nCannot find text style \"%ls\".", name);
  return false;
}

// The opposite corner, or an option and then the corner again; false when cancelled.
bool askOppositeCorner(AcDbDatabase* db, Box& box) {
  // Height, Rotation and Style change the box and ask for the corner again; a corner or a typed
  // Width ends the loop. The first corner is the base point of all these prompts.
  ads_point first;
  pxaFromPoint(box.corner, first);
  for (;;) {
    acedInitGet(0, L"Height Rotation Style Width");
    ads_point other;
    const int rc = acedGetCorner(
        first, L"\nSpecify opposite corner or [Height/Rotation/Style/Width]: ", other);
    if (rc == RTNORM) {
      const AcGeVector3d along(std::cos(box.rotation), std::sin(box.rotation), 0);
      // The width is the diagonal measured along the text direction. For a first corner (0, 0) and
      // a second (3, -8) it is 3 at rotation 0, but 8 at 90 degrees. So a rotation counts only
      // when given before the corner; the box's height is not used.
      box.width = std::fabs((pxaToPoint(other) - box.corner).dotProduct(along));
      return true;
    }
    if (rc != RTKWORD) return false;
    wchar_t kw[16];
    acedGetInput(kw);
    const std::wstring option = kw;
    if (option == L"Height") {
      acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
      const std::wstring prompt = L"\nSpecify height <" + pxaLengthText(box.height) + L">: ";
      // Only Escape cancels; Enter keeps the height shown and goes back to the corner prompt.
      if (acedGetDist(first, prompt.c_str(), &box.height) == RTCAN) return false;
    } else if (option == L"Rotation") {
      if (acedGetAngle(first, L"\nSpecify rotation angle <0>: ", &box.rotation) == RTCAN)
        return false;
    } else if (option == L"Style") {
      wchar_t name[256];
      if (acedGetString(1, L"\nEnter style name: ", name) == RTCAN) return false;
      // An empty name keeps the style as it is.
      if (name[0]) styleNamed(db, name, box.style);
    } else {
      // Typing a width replaces the corner altogether. Zero is allowed, which for MTEXT means that
      // lines are not wrapped; Enter without a number cancels the command.
      acedInitGet(RSG_NONEG, nullptr);
      if (acedGetDist(first, L"\nSpecify width: ", &box.width) != RTNORM) return false;
      return true;
    }
  }
}

}  // namespace

namespace hostcmd {

void mtextCommand() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  Box box;
  // The drawing's current text height and style are the defaults that the options may change.
  box.height = db->textsize();
  box.style = db->textstyle();
  ads_point first;
  if (acedGetPoint(nullptr, L"\nSpecify first corner: ", first) != RTNORM) return;
  box.corner = pxaToPoint(first);
  if (!askOppositeCorner(db, box)) return;
  std::wstring contents;
  for (;;) {
    wchar_t line[2048];
    // The 1 lets a line contain spaces. Escape drops the lines already typed; nothing has been
    // created yet that would need freeing.
    if (acedGetString(1, L"\nMText: ", line) != RTNORM) return;
    if (!line[0]) break;
    // \P is the paragraph break inside MTEXT contents, put between lines only: "A" then "B" gives
    // "A\PB".
    if (!contents.empty()) contents += L"\\P";
    contents += line;
  }
  if (contents.empty()) return;
  // Created only after the last prompt, so that none of the returns above has an entity to free.
  auto* mtext = new AcDbMText;
  mtext->setLocation(box.corner);
  // The first corner is the top left of the text wherever the second one was picked, so the text
  // runs down from it.
  mtext->setAttachment(AcDbMText::kTopLeft);
  mtext->setTextStyle(box.style);
  mtext->setTextHeight(box.height);
  mtext->setWidth(box.width);
  mtext->setRotation(box.rotation);
  mtext->setContents(contents.c_str());
  pxaAppendToCurrentSpace(mtext);
}

}  // namespace hostcmd
