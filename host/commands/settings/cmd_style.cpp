// The STYLE command run by name (the command-line form: name, font, height, width factor,
// obliquing, backwards, upside-down, vertical), and TEXTSTYLE and TEXTSIZE kept by the drawing.
#include <cmath>
#include <cwchar>
#include <string>

#include "host/base/paths.h"
#include "host/commands/settings/settings_commands.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/cmdline.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/gi/fonts.h"
#include "host/gi/shx_text.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace {

// Standard stands in when the record cannot be opened or gives no name. The text is copied into
// the returned string before the record goes out of scope.
std::wstring styleName(AcDbObjectId id) {
  Opened<AcDbTextStyleTableRecord> style(id, AcDb::kForRead);
  const wchar_t* name = nullptr;
  if (style && style->getName(name) == Acad::eOk && name) return name;
  return L"Standard";
}

// The id stays null when there is no drawing or no table; the TEXTSTYLE setter takes a null id as
// a refusal.
AcDbObjectId styleNamed(const wchar_t* name) {
  AcDbObjectId id;
  if (!pxaWorkingDatabase()) return id;
  Opened<AcDbTextStyleTable> table(pxaWorkingDatabase()->textStyleTableId(), AcDb::kForRead);
  if (table) table->getAt(name, id);
  return id;
}

// Each binding is a getter and a setter that go straight to the working drawing, so no value is
// held here. With no drawing the getters return false, while the setters return true and store
// nothing.
void bindTextVariables() {
  pxaBindSysVar(L"TEXTSTYLE",
                {[](resbuf& v) {
                   if (!pxaWorkingDatabase()) return false;
                   std::wstring name = styleName(pxaWorkingDatabase()->textstyle());
                   // One more than the length leaves room for the terminator, which the copy below
                   // takes along: Standard needs 9 characters.
                   v.resval.rstring = new wchar_t[name.size() + 1];
                   std::wmemcpy(v.resval.rstring, name.c_str(), name.size() + 1);
                   return true;
                 },
                 [](const resbuf& v) {
                   if (!pxaWorkingDatabase()) return true;
                   AcDbObjectId id = styleNamed(v.resval.rstring);
                   return !id.isNull() && pxaWorkingDatabase()->setTextstyle(id) == Acad::eOk;
                 }},
                true);
  pxaBindSysVar(L"TEXTSIZE",
                {[](resbuf& v) {
                   if (!pxaWorkingDatabase()) return false;
                   v.resval.rreal = pxaWorkingDatabase()->textsize();
                   return true;
                 },
                 [](const resbuf& v) {
                   return !pxaWorkingDatabase() || pxaWorkingDatabase()->setTextsize(v.resval.rreal) == Acad::eOk;
                 }},
                true);
}

// The comma expression runs the binding while this variable is initialized, so no other code has
// to call bindTextVariables.
const bool textVariablesBound = (bindTextVariables(), true);

// A font answer: a shape font file ("txt", "gbenor.shx"), a TrueType file ("simhei.ttf") or a
// TrueType face ("黑体"). True for a shape font.
bool setFontOf(AcDbTextStyleTableRecord* style, const std::wstring& font) {
  // An empty result means the answer is no shape font. The extension then decides: simhei.ttf has
  // one and is kept as a file name, 黑体 has none and is kept as a typeface.
  const std::wstring shapeFile = acgiShapeFontFileName(font);
  const bool shape = !shapeFile.empty();
  if (!shape && extensionOf(font.c_str()).IsEmpty()) {
    style->setFont(font.c_str(), false, false, 134, 0);
    // Typeface and file name exclude each other, so each branch clears the one it does not set.
    // fontOf looks at the typeface first, and one left over would hide the file.
    style->setFileName(L"");
  } else {
    style->setFont(L"", false, false, 0, 0);
    style->setFileName(shape ? shapeFile.c_str() : font.c_str());
  }
  style->setIsShapeFile(shape);
  return shape;
}

// Gives the default for the font prompt in a form that setFontOf can take back: the typeface if
// there is one, else the file, else txt.
std::wstring fontOf(AcDbTextStyleTableRecord* style) {
  std::wstring typeface;
  bool bold, italic;
  int charset, pitch;
  style->font(typeface, bold, italic, charset, pitch);
  if (!typeface.empty()) return typeface;
  std::wstring file = style->fileName();
  // The four characters cut are the dot and shx, so gbenor.shx becomes gbenor. Other files keep
  // their extension, as setFontOf would take simhei without it for a typeface.
  if (rxEqualNoCase(extensionOf(file.c_str()).GetString(), L"shx")) file.resize(file.size() - 4);
  return file.empty() ? L"txt" : file;
}

// A Yes/No question with No as the default; false when cancelled.
bool askYesNo(const wchar_t* prompt, bool& yes) {
  wchar_t kw[8];
  acedInitGet(0, L"Yes No");
  int rc = acedGetKword(prompt, kw);
  if (rc == RTCAN) return false;
  // Enter does not give RTNORM and so counts as No, whatever the style had before.
  yes = rc == RTNORM && kw[0] == L'Y';
  return true;
}

// The style's settings from its font on, asked in order; false when cancelled.
bool askStyle(AcDbTextStyleTableRecord* style) {
  wchar_t prompt[160], text[512];
  std::swprintf(prompt, 160, L"\nSpecify full font name or font filename (TTF or SHX) <%ls>: ",
                fontOf(style).c_str());
  if (acedGetString(1, prompt, text) != RTNORM) return false;
  // On Enter the default shown goes through setFontOf as well, since its result decides whether
  // the Vertical question is asked.
  std::wstring font = text[0] ? text : fontOf(style);
  bool shape = setFontOf(style, font);

  double height = style->textSize();
  std::swprintf(prompt, 160, L"\nSpecify height of text <%.4f>: ", height);
  acedInitGet(RSG_NONEG, nullptr);
  // The variable already holds the style's height, so Enter keeps it. RSG_NONEG bars negative
  // heights but lets 0 through.
  int rc = acedGetDist(nullptr, prompt, &height);
  if (rc == RTCAN) return false;
  style->setTextSize(height);

  double width = style->xScale();
  std::swprintf(prompt, 160, L"\nSpecify width factor <%.4f>: ", width);
  // Unlike the height, the width factor may not be 0 either.
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  if (acedGetReal(prompt, &width) == RTCAN) return false;
  style->setXScale(width);

  for (;;) {
    // The style holds radians and the prompt shows degrees: 15 is stored as about 0.2618. Each
    // round starts from the stored angle, so after a refused 90 the old value is offered again.
    double degrees = style->obliquingAngle() * 180 / M_PI;
    std::swprintf(prompt, 160, L"\nSpecify obliquing angle <%g>: ", degrees);
    rc = acedGetReal(prompt, &degrees);
    if (rc == RTCAN) return false;
    if (std::fabs(degrees) <= 85) {
      style->setObliquingAngle(degrees * M_PI / 180);
      break;
    }
    acutPrintf(L"\nValue must be between -85 and 85.");
  }

  bool backwards = false, upsideDown = false, vertical = false;
  if (!askYesNo(L"\nDisplay text backwards? [Yes/No] <No>: ", backwards) ||
      !askYesNo(L"\nDisplay text upside-down? [Yes/No] <No>: ", upsideDown))
    return false;
  // For a font that is not a shape font the question is skipped and vertical stays false.
  if (shape && !askYesNo(L"\nVertical? [Yes/No] <No>: ", vertical)) return false;
  // Backwards is 2 and upside-down is 4, so both together give 6.
  style->setFlagBits(static_cast<Adesk::UInt8>((backwards ? 2 : 0) | (upsideDown ? 4 : 0)));
  style->setIsVertical(vertical);
  return true;
}

}  // namespace

namespace hostcmd {

// An existing style is changed in place; a new one is filled in before it enters the table. Both
// ways leave id set for the last two lines, which make the style current. A cancel returns before
// them, so the current style stays.
void styleCommand() {
  AcDbDatabase* db = pxaWorkingDatabase();
  if (!db) return;
  std::wstring current = styleName(db->textstyle());
  wchar_t prompt[160], name[256];
  std::swprintf(prompt, 160, L"\nEnter name of text style <%ls>: ", current.c_str());
  // The 1 lets the name contain blanks, which would otherwise end the input.
  if (acedGetString(1, prompt, name) != RTNORM) return;
  std::wstring chosen = name[0] ? name : current;

  Opened<AcDbTextStyleTable> table(db->textStyleTableId(), AcDb::kForWrite);
  if (!table) {
    pxaFailCommand();
    return;
  }
  AcDbObjectId id;
  if (table->getAt(chosen.c_str(), id) == Acad::eOk) {
    acutPrintf(L"\nExisting style.");
    Opened<AcDbTextStyleTableRecord> style(id, AcDb::kForWrite);
    if (!style || !askStyle(style.get())) return;
  } else {
    // Until add succeeds the record belongs to this function, so each way out before that deletes
    // it. Afterwards it belongs to the table and is closed instead, which lets styleName open it
    // below.
    auto* style = new AcDbTextStyleTableRecord;
    if (style->setName(chosen.c_str()) != Acad::eOk) {
      delete style;
      acutPrintf(L"\nInvalid text style name \"%ls\".", chosen.c_str());
      pxaFailCommand();
      return;
    }
    acutPrintf(L"\nNew style.");
    if (!askStyle(style)) {
      delete style;
      return;
    }
    if (table->add(id, style) != Acad::eOk) {
      delete style;
      pxaFailCommand();
      return;
    }
    style->close();
  }
  db->setTextstyle(id);
  acutPrintf(L"\n\"%ls\" is now the current text style.", styleName(id).c_str());
}

}  // namespace hostcmd
