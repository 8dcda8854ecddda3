/*
 * Turns a TextRecord into single-line texts in the drawing and measures strings through the host's
 * text box. MakeTexts hands the whole record to makeText, or walks the string and measures the
 * growing prefix with TextBoxWidth to place each character. alignedFraction accounts for the
 * justification, both there and in textStart. recordOfText goes the other way and reads an
 * existing text into a record that MakeTexts accepts. A call to MakeTexts also replaces the
 * content of the caller's selection set and changes the TEXTSIZE system variable.
 */
#include "text/tools/texts/make_texts.h"

#include <cmath>
#include <memory>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/ed/textbox.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"

namespace text {
namespace {

// One text of the record with its own string at its own place, appended and added to the set;
// false when it could not be appended (it is then deleted).
bool makeText(const CString& layer, const TextRecord& record, const CString& string,
              const AcGePoint3d& position, const AcGePoint3d& alignmentPoint,
              SelectionSetGuard& made) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // A null style becomes the drawing's current one; without a working database it stays null.
  const AcDbObjectId style = record.style.isNull() && db ? db->textstyle() : record.style;
  auto made_text = std::make_unique<AcDbText>(position, string.GetString(), style, record.height,
                                              record.rotation);
  made_text->setWidthFactor(record.widthFactor);
  made_text->setOblique(record.oblique);
  made_text->mirrorInX(record.mirroredInX != 0);
  made_text->mirrorInY(record.mirroredInY != 0);
  // The justification modes go before the alignment point, which ObjectARX uses only for a text
  // that is not left-baseline.
  made_text->setHorizontalMode(AcDb::TextHorzMode(record.horizontalMode));
  made_text->setVerticalMode(AcDb::TextVertMode(record.verticalMode));
  made_text->setAlignmentPoint(alignmentPoint);
  // This sets the layer, among other properties, to the database's current one, so setLayer has to
  // come after it.
  made_text->setDatabaseDefaults();
  made_text->setLayer(layer.GetString());
  ads_name name;
  if (!M_Append(made_text.get(), name)) return false;
  // Once appended, the text belongs to the database: the pointer gives up ownership and the text
  // is closed, not deleted.
  made_text.release()->close();
  acedSSAdd(name, made.name(), made.name());
  return true;
}

}  // namespace

double alignedFraction(int horizontalMode) {
  // left, centre, right, aligned, middle, fit
  constexpr double kFractions[] = {0, 0.5, 1, 0, 0.5, 0};
  // A mode outside 0 to 5 counts as left, which also keeps the index inside the table.
  return horizontalMode >= 0 && horizontalMode < 6 ? kFractions[horizontalMode] : 0;
}

AcGePoint3d textStart(const AcDbText& text) {
  // For a left-baseline text the position is already the start. For the others it is worked out
  // from the alignment point: a centred text 10 wide, aligned at x 50, starts at x 45.
  if (text.isDefaultAlignment()) return text.position();
  const double fraction = alignedFraction(text.horizontalMode());
  const double w = TextBoxWidth(text.textStringCopy(), text.textStyle(), text.height(),
                                text.widthFactor(), text.oblique());
  // along the world x axis, as the alignment commands measure a text
  return text.alignmentPoint() - AcGeVector3d(fraction * w, 0, 0);
}

int MakeTexts(const CString& layer, const TextRecord& record, int perCharacter,
              SelectionSetGuard& made) {
  made.release();
  // Creates an empty set. It has to exist before makeText adds to it, and it stays empty when
  // nothing can be appended.
  acedSSAdd(nullptr, nullptr, made.name());
  M_SetSysVar(L"TEXTSIZE", record.height);
  if (!perCharacter)
    return makeText(layer, record, record.string, record.position, record.alignmentPoint, made)
               ? 1
               : 0;
  // The advance is separate from the rotation, so upright characters can run down the page with an
  // advance of 3*pi/2.
  const AcGeVector3d along(std::cos(record.advance), std::sin(record.advance), 0);
  AcGePoint3d next = record.position;
  auto width = [&record](const CString& string) {
    return TextBoxWidth(string, record.style, record.height, record.widthFactor, record.oblique);
  };
  const double fraction = alignedFraction(record.horizontalMode);
  // Left, aligned and fit texts need no shift, so the measuring of the whole string and of each
  // single character is saved for them.
  const double whole = fraction == 0 ? 0 : width(record.string);
  CString prefix;
  double before = 0;  // the width of the characters made so far
  bool appended = false;
  for (int i = 0; i < record.string.GetLength(); ++i) {
    const wchar_t character = record.string[i];
    // A skipped character does not enter the prefix either, so it leaves no gap between its
    // neighbours.
    if (unsigned(character) < 32) continue;
    // A justified character keeps the justification, its alignment point moved to where the
    // character stands within the whole string.
    const double own = fraction == 0 ? 0 : width(CString(character));
    // For a centred string 10 wide, a first character 2 wide is shifted by 0 + 0.5 * (2 - 10) =
    // -4, which puts its centre 1 from the string's start. A character 2 wide after a prefix of 4
    // is shifted by 4 - 4 = 0, the middle of the string.
    const AcGePoint3d alignment =
        record.alignmentPoint + along * (before + fraction * (own - whole));
    // makeText stands on the left of the || so that it still runs after an earlier character has
    // succeeded.
    appended = makeText(layer, record, CString(character), next, alignment, made) || appended;
    prefix += character;
    // The prefix is measured as a whole instead of adding up single widths, so the spacing the
    // host puts between characters is counted. It grows even when a character could not be
    // appended, and the later ones keep their places.
    before = width(prefix);
    next = record.position + along * before;
  }
  return appended ? 1 : 0;
}

TextRecord recordOfText(const AcDbText& text) {
  TextRecord record;
  record.height = text.height();
  record.widthFactor = text.widthFactor();
  record.rotation = text.rotation();
  record.advance = text.rotation();
  record.oblique = text.oblique();
  record.mirroredInX = text.isMirroredInX() ? 1 : 0;
  record.mirroredInY = text.isMirroredInY() ? 1 : 0;
  record.string = text.textStringCopy();
  record.style = text.textStyle();
  record.horizontalMode = text.horizontalMode();
  record.verticalMode = text.verticalMode();
  record.position = text.position();
  record.alignmentPoint = text.alignmentPoint();
  return record;
}

// Describes the text to the host as a list of DXF groups: 1 the string, 40 the height, 41 the
// width factor, 51 the oblique angle, 7 the style name. No rotation is given, so the box's extent
// in x is the width along the baseline.
double TextBoxWidth(const CString& string, AcDbObjectId style, double height, double widthFactor,
                    double oblique) {
  Opened<AcDbTextStyleTableRecord> record(style, AcDb::kForRead);
  // The name stays empty when the style is null or cannot be opened; group 7 is then left out and
  // the host measures in the current style.
  const CString styleName = record ? M_GetTableName(record.get()) : CString();
  ResbufChain description(acutBuildList(1, string.GetString(), 40, height, 41, widthFactor, 51,
                                        oblique, 0));
  if (!styleName.IsEmpty()) {
    resbuf* last = description.get();
    while (last->rbnext) last = last->rbnext;
    last->rbnext = acutBuildList(7, styleName.GetString(), 0);
  }
  ads_point lower, upper;
  if (acedTextBox(description.get(), lower, upper) != RTNORM) return 0;
  // The difference is taken because the box need not begin at x 0.
  return upper[0] - lower[0];
}

}  // namespace text
