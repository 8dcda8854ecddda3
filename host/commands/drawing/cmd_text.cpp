// The TEXT command run by name: one line of text by its start point or a justification, in the
// current text style and height.
#include <cmath>
#include <cwchar>
#include <string>

#include "host/commands/drawing/drawing_commands.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/ed/textbox.h"
#include "host/rx/print.h"

namespace {

// One row per way of placing the text: the keyword that chooses it, the two modes stored in the
// entity and the question for its point.
struct Justification {
  const wchar_t* keyword;
  AcDb::TextHorzMode horizontal;
  AcDb::TextVertMode vertical;
  const wchar_t* prompt;  // for the point the text is placed by
};

// Left must stay the first row, because askPlacement takes row 0 when a start point is given
// without a keyword.
constexpr Justification kJustifications[] = {
    {L"Left", AcDb::kTextLeft, AcDb::kTextBase, L"\nSpecify start point of text: "},
    {L"Center", AcDb::kTextCenter, AcDb::kTextBase, L"\nSpecify center point of text: "},
    {L"Right", AcDb::kTextRight, AcDb::kTextBase, L"\nSpecify right endpoint of text baseline: "},
    {L"Align", AcDb::kTextAlign, AcDb::kTextBase, L"\nSpecify first endpoint of text baseline: "},
    {L"Middle", AcDb::kTextMid, AcDb::kTextBase, L"\nSpecify middle point of text: "},
    {L"Fit", AcDb::kTextFit, AcDb::kTextBase, L"\nSpecify first endpoint of text baseline: "},
    {L"TL", AcDb::kTextLeft, AcDb::kTextTop, L"\nSpecify top-left point of text: "},
    {L"TC", AcDb::kTextCenter, AcDb::kTextTop, L"\nSpecify top-center point of text: "},
    {L"TR", AcDb::kTextRight, AcDb::kTextTop, L"\nSpecify top-right point of text: "},
    {L"ML", AcDb::kTextLeft, AcDb::kTextVertMid, L"\nSpecify middle-left point of text: "},
    {L"MC", AcDb::kTextCenter, AcDb::kTextVertMid, L"\nSpecify middle point of text: "},
    {L"MR", AcDb::kTextRight, AcDb::kTextVertMid, L"\nSpecify middle-right point of text: "},
    {L"BL", AcDb::kTextLeft, AcDb::kTextBottom, L"\nSpecify bottom-left point of text: "},
    {L"BC", AcDb::kTextCenter, AcDb::kTextBottom, L"\nSpecify bottom-center point of text: "},
    {L"BR", AcDb::kTextRight, AcDb::kTextBottom, L"\nSpecify bottom-right point of text: "},
};
// Must name the same keywords as the table: one without a row would be accepted at the prompt and
// then end the command, as justificationNamed finds nothing.
constexpr const wchar_t* kJustifyKeywords =
    L"Left Center Right Align Middle Fit TL TC TR ML MC MR BL BC BR";

// The comparison is exact, so the table has to spell a keyword as the prompt's list does. The
// pointer returned stays valid, since the table lives as long as the program.
const Justification* justificationNamed(const std::wstring& keyword) {
  for (const Justification& j : kJustifications)
    if (keyword == j.keyword) return &j;
  return nullptr;
}

// In radians, and kept between runs of the command. Align and Fit take their rotation from two
// points and leave this as it is.
double lastRotation = 0;  // the rotation of the last text, offered as the next default

// A copy of what the command needs from the style record, so that the record need not stay open
// during the prompts. A fixedHeight of 0 means that the style leaves the height to be asked.
struct CurrentStyle {
  AcDbObjectId id;
  std::wstring name;
  double fixedHeight = 0, widthFactor = 1, oblique = 0;
};

// The text style that TEXTSTYLE names (the drawing's current one).
bool currentStyle(CurrentStyle& style) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return false;
  resbuf rb{};
  std::wstring name = L"Standard";
  // The string in the buffer belongs to the caller, so it is copied into name first and then
  // freed.
  if (acedGetVar(L"TEXTSTYLE", &rb) == RTNORM && rb.restype == RTSTR) {
    name = rb.resval.rstring;
    delete[] rb.resval.rstring;
  }
  Opened<AcDbTextStyleTable> table(db->textStyleTableId(), AcDb::kForRead);
  // A name missing from the table falls back to the style the database holds as current; the name
  // shown to the user is then read from that record.
  if (!table || table->getAt(name.c_str(), style.id) != Acad::eOk) style.id = db->textstyle();
  Opened<AcDbTextStyleTableRecord> record(style.id, AcDb::kForRead);
  if (!record) return false;
  const wchar_t* recordName = nullptr;
  record->getName(recordName);
  style.name = recordName ? recordName : name;
  style.fixedHeight = record->textSize();
  style.widthFactor = record->xScale();
  style.oblique = record->obliquingAngle();
  return true;
}

double currentTextSize() {
  resbuf rb{};
  // 2.5 stands in when the variable cannot be read.
  return acedGetVar(L"TEXTSIZE", &rb) == RTNORM ? rb.resval.rreal : 2.5;
}

// The Style option: another existing style becomes current.
void chooseStyle(const CurrentStyle& style) {
  wchar_t prompt[160], name[256];
  std::swprintf(prompt, 160, L"\nEnter style name or [?] <%ls>: ", style.name.c_str());
  // Enter or Escape keeps the current style; neither ends the command.
  if (acedGetString(1, prompt, name) != RTNORM || !name[0]) return;
  resbuf rb{};
  rb.restype = RTSTR;
  rb.resval.rstring = name;
  // The variable is the only thing changed here. The caller's style is not updated, so it has to
  // be read again afterwards.
  if (acedSetVar(L"TEXTSTYLE", &rb) != RTNORM)
    acutPrintf(L"\nCannot find text style \"%ls\".", name);
}

// Where the text goes: its justification and point(s). false when cancelled.
bool askPlacement(const Justification*& justify, ads_point at, ads_point second) {
  // The style is read again on each turn, so that after the Style option the line printed shows
  // the new one. The second point is written only for Align and Fit; callers must not read it
  // otherwise.
  for (;;) {
    CurrentStyle style;
    if (!currentStyle(style)) return false;
    acutPrintf(L"\nCurrent text style:  \"%ls\"  Text height:  %.4f", style.name.c_str(),
               style.fixedHeight > 0 ? style.fixedHeight : currentTextSize());
    // The justifications are accepted here directly as well as after Justify, though the prompt
    // names only the two options.
    acedInitGet(0, (std::wstring(L"Justify Style ") + kJustifyKeywords).c_str());
    int rc = acedGetPoint(nullptr, L"\nSpecify start point of text or [Justify/Style]: ", at);
    if (rc == RTNORM) {
      justify = &kJustifications[0];
      return true;
    }
    if (rc != RTKWORD) return false;
    wchar_t kw[16];
    acedGetInput(kw);
    std::wstring option = kw;
    if (option == L"Style") {
      chooseStyle(style);
      continue;
    }
    if (option == L"Justify") {
      acedInitGet(0, kJustifyKeywords);
      if (acedGetKword(L"\nEnter an option "
                       L"[Left/Center/Right/Align/Middle/Fit/TL/TC/TR/ML/MC/MR/BL/BC/BR]: ",
                       kw) != RTNORM)
        return false;
      option = kw;
    }
    justify = justificationNamed(option);
    // Also false for a keyword without a row in the table; the test comes first because the prompt
    // is read through the pointer.
    if (!justify || acedGetPoint(nullptr, justify->prompt, at) != RTNORM) return false;
    if (justify->horizontal == AcDb::kTextAlign || justify->horizontal == AcDb::kTextFit)
      return acedGetPoint(at, L"\nSpecify second endpoint of text baseline: ", second) == RTNORM;
    return true;
  }
}

// The width factor that stretches or squeezes the text to fill the baseline between the two
// points, as the style's font measures it; the style's own when it cannot be measured.
double fittingWidthFactor(const wchar_t* text, const CurrentStyle& style, double height,
                          const ads_point first, const ads_point second) {
  // The codes are those of DXF: 1 the text, 7 the style, 40 the height, 41 the width factor; the 0
  // ends the list. The text is measured at factor 1, so the ratio below is the factor itself.
  ResbufChain description(acutBuildList(1, text, 7, style.name.c_str(), 40, height, 41, 1.0, 0));
  ads_point lower, upper;
  const double length = std::hypot(second[0] - first[0], second[1] - first[1]);
  // Both lengths must be above zero, which keeps the division valid and the factor positive. The
  // negated form also turns away a length that is not a number.
  if (!description || acedTextBox(description.get(), lower, upper) != RTNORM ||
      !(upper[0] - lower[0] > 0) || !(length > 0))
    return style.widthFactor;
  // A text that measures 8 on a baseline of 12 gets the factor 1.5.
  return length / (upper[0] - lower[0]);
}

}  // namespace

namespace hostcmd {

void textCommand() {
  const Justification* justify = nullptr;
  ads_point at, second;
  if (!askPlacement(justify, at, second)) return;
  // Read only after askPlacement, which may have changed the current style.
  CurrentStyle style;
  if (!currentStyle(style)) return;
  const bool byTwoPoints =
      justify->horizontal == AcDb::kTextAlign || justify->horizontal == AcDb::kTextFit;
  double height = style.fixedHeight > 0 ? style.fixedHeight : currentTextSize();
  wchar_t prompt[96];
  // The height is not asked when the style fixes it, nor for Align; the value above is then used
  // as it stands.
  if (style.fixedHeight <= 0 && justify->horizontal != AcDb::kTextAlign) {
    std::swprintf(prompt, 96, L"\nSpecify height <%.4f>: ", height);
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    int rc = acedGetDist(at, prompt, &height);
    // Enter goes on with the height shown; only Escape ends the command.
    if (rc == RTCAN) return;
    // Storing the height makes it the default of the next text; a style's fixed height never gets
    // here.
    resbuf size{};
    size.restype = RTREAL;
    size.resval.rreal = height;
    acedSetVar(L"TEXTSIZE", &size);
  }
  double rotation = lastRotation;
  if (byTwoPoints) {
    // The baseline sets the rotation: from (0, 0) to (3, 3) it is 45 degrees, from right to left
    // 180.
    rotation = std::atan2(second[1] - at[1], second[0] - at[0]);
  } else {
    // Shown in degrees, but asked and kept in radians.
    std::swprintf(prompt, 96, L"\nSpecify rotation angle of text <%g>: ", rotation * 180 / M_PI);
    if (acedGetAngle(at, prompt, &rotation) == RTCAN) return;
    // Kept before the text is asked, so it is the next default even if no text is entered.
    lastRotation = rotation;
  }
  wchar_t text[1024];
  if (acedGetString(1, L"\nEnter text: ", text) != RTNORM || !text[0]) return;

  auto* entity = new AcDbText(pxaToPoint(at), text, style.id, height, rotation);
  // Only Fit changes the width factor to fill the baseline; Align keeps the style's, as the other
  // justifications do.
  entity->setWidthFactor(justify->horizontal == AcDb::kTextFit
                             ? fittingWidthFactor(text, style, height, at, second)
                             : style.widthFactor);
  entity->setOblique(style.oblique);
  entity->setHorizontalMode(justify->horizontal);
  entity->setVerticalMode(justify->vertical);
  // For Align and Fit this is the far end of the baseline, the near one being the position given
  // above; for the rest both are the same point, which the modes then relate to the text.
  entity->setAlignmentPoint(byTwoPoints ? pxaToPoint(second) : pxaToPoint(at));
  pxaAppendToCurrentSpace(entity);
}

}  // namespace hostcmd
