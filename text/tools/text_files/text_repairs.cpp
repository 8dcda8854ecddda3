/*
 * Decodes, finds and reshapes text entities given by object id. Each function opens an entity
 * itself, checks its class by name before casting, and passes over anything else. Decoding and
 * searching go through a list of ids and treat single-line and multiline texts apart. Converting
 * and underlining take one single-line text and both build on TextBoxOutline, whose corner order
 * they index directly, so that order must not change.
 */
#include "text/tools/text_files/text_repairs.h"

#include <cmath>
#include <memory>

#include "host/base/codepage.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/ed/textbox.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/text_styles.h"
#include "text/common/text_selection.h"

namespace text {
namespace {

constexpr int kCodeLength = 7;  // \U+XXXX

// "A" gives 65 - 55 = 10, and "a" gives 42, whose low four bits are 10 too, so both cases work.
// Nothing is rejected: "G" gives 16 and so 0.
int hexDigit(wchar_t c) { return (c <= L'9' ? int(c) - 48 : int(c) - 55) & 0xF; }

// The length is tested first, which keeps the indexes up to i + 6 here and in decodeCode inside
// the string. The four digits themselves are not examined.
bool startsCode(const CString& string, int i) {
  return i + kCodeLength <= string.GetLength() && string[i] == L'\\' && string[i + 1] == L'U' &&
         string[i + 2] == L'+';
}

// The character of the code's two bytes in the system code page, or none.
bool decodeCode(const CString& string, int i, std::wstring& character) {
  // "\U+C2B7" gives the bytes C2 and B7, which are 路 in GBK.
  const char bytes[2] = {char(hexDigit(string[i + 3]) * 16 + hexDigit(string[i + 4])),
                         char(hexDigit(string[i + 5]) * 16 + hexDigit(string[i + 6]))};
  // The cast matters where char is signed, since C2 would then compare as negative. Codes such as
  // "\U+0041", with a first byte of 00, fail here and stay as written.
  return (unsigned char)bytes[0] >= 0x81 &&
         codePageToWide(CodePage::kGbk, std::string_view(bytes, 2), character) &&
         character.size() == 1;
}

// Turns about the origin first and moves afterwards; the other order would swing the position
// itself around the origin.
AcGePoint2d turnedAndMoved(double x, double y, double rotation, const AcGePoint3d& by) {
  return AcGePoint2d(x * std::cos(rotation) - y * std::sin(rotation) + by.x,
                     x * std::sin(rotation) + y * std::cos(rotation) + by.y);
}

AcGePoint3d on3d(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0); }

}  // namespace

// A decoded code advances seven characters, everything else one. When a code cannot be decoded
// only its backslash is copied, and the scan goes on at the "U". Decoded characters are not
// scanned again.
CString DecodeUPlusCodes(const CString& string) {
  CString out;
  for (int i = 0; i < string.GetLength();) {
    std::wstring character;
    if (startsCode(string, i) && decodeCode(string, i, character)) {
      out += character.c_str();
      i += kCodeLength;
    } else {
      out += string[i];
      ++i;
    }
  }
  return out;
}

int decodeTexts(const AcDbObjectIdArray& ids) {
  int rewritten = 0;
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (isClassNamed(entity.get(), L"AcDbText")) {
      const CString string = static_cast<const AcDbText*>(entity.get())->textStringCopy();
      const CString decoded = DecodeUPlusCodes(string);
      // The entity is raised to write access only when decoding changed something. If that is
      // refused, the text stays as it is and is not counted.
      if (decoded == string || entity->upgradeOpen() != Acad::eOk) continue;
      static_cast<AcDbText*>(entity.get())->setTextString(decoded.GetString());
      ++rewritten;
    } else if (isClassNamed(entity.get(), L"AcDbMText")) {
      const CString contents = static_cast<const AcDbMText*>(entity.get())->contentsConst();
      const CString decoded = DecodeUPlusCodes(contents);
      if (decoded == contents || entity->upgradeOpen() != Acad::eOk) continue;
      static_cast<AcDbMText*>(entity.get())->setContents(decoded.GetString());
      ++rewritten;
    }
  }
  return rewritten;
}

std::vector<TextHit> findTexts(const AcDbObjectIdArray& ids, const CString& search) {
  std::vector<TextHit> hits;
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (isClassNamed(entity.get(), L"AcDbText")) {
      const auto* text = static_cast<const AcDbText*>(entity.get());
      // Find gives the index of the match, so 0, a match at the very start, is a hit as well.
      if (M_GetEntTextStr(text).Find(search) >= 0)
        hits.push_back({text->position().x, text->position().y, text->height()});
    } else if (isClassNamed(entity.get(), L"AcDbMText")) {
      const auto* mtext = static_cast<const AcDbMText*>(entity.get());
      if (M_GetEntMTextStr(mtext).Find(search) >= 0)
        hits.push_back({mtext->location().x, mtext->location().y, mtext->actualHeight()});
    }
  }
  return hits;
}

bool TextBoxOutline(const AcDbText& text, std::vector<AcGePoint2d>& outline) {
  Opened<AcDbTextStyleTableRecord> style(text.textStyle(), AcDb::kForRead);
  const CString styleName = style ? M_GetTableName(style.get()) : CString();
  const ads_point origin = {0, 0, 0};
  // The list holds the origin as insertion point and no rotation, so the box comes back level and
  // relative to the text's own position; both are applied to the corners below.
  ResbufChain description(acutBuildList(1, text.textStringCopy().GetString(), 40, text.height(), 41,
                                        text.widthFactor(), 51, text.oblique(), 7,
                                        styleName.GetString(), 10, origin, 0));
  ads_point lower, upper;
  if (acedTextBox(description.get(), lower, upper) != RTNORM) return false;
  // The left side is put at x = 0, the insertion point, and not at lower[0]. A box from (0.1,
  // -0.5) to (10, 3) gives (0, -0.5), (10, -0.5), (10, 3), (0, 3).
  const double corners[4][2] = {{0, lower[1]}, {upper[0], lower[1]}, {upper[0], upper[1]},
                                {0, upper[1]}};
  const AcGePoint3d position = text.position();
  // Index 4 wraps to corner 0 and closes the outline. Points are appended without clearing, so
  // callers that index the corners must pass an empty vector.
  for (int i = 0; i <= 4; ++i)
    outline.push_back(
        turnedAndMoved(corners[i % 4][0], corners[i % 4][1], text.rotation(), position));
  return true;
}

void TextToMText(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (!isClassNamed(entity.get(), L"AcDbText")) return;
  auto* text = static_cast<AcDbText*>(entity.get());
  std::vector<AcGePoint2d> outline;
  if (!TextBoxOutline(*text, outline)) return;
  auto mtext = std::make_unique<AcDbMText>();
  mtext->setContents(text->textStringCopy());
  mtext->setLayer(M_GetEntLayer(text).GetString());
  mtext->setAttachment(AcDbMText::kTopLeft);
  mtext->setLocation(on3d(outline[3]));
  mtext->setRotation(text->rotation());
  mtext->setTextHeight(text->height());
  mtext->setTextStyle(text->textStyle());
  // A box 20 wide with text 3.5 high gives a width of 23.5, which leaves slack before the line
  // would wrap.
  mtext->setWidth(outline[0].distanceTo(outline[1]) + text->height());
  AcDbObjectId made;
  // On failure the unique_ptr still owns the new entity and frees it. After success the database
  // owns it, so it is released and closed, and only then is the old text erased.
  if (!M_Append(mtext.get(), made)) return;
  mtext.release()->close();
  text->erase();
}

void UnderlineText(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!isClassNamed(entity.get(), L"AcDbText")) return;
  const auto* text = static_cast<const AcDbText*>(entity.get());
  std::vector<AcGePoint2d> outline;
  if (!TextBoxOutline(*text, outline)) return;
  const CString layer = M_GetEntLayer(text);
  const AcCmColor colour = text->color();
  const double h = text->height();
  // The direction from the upper left to the lower left corner is "down" for the text itself, so
  // the lines follow a rotated text.
  const double down = M_Angle(outline[3], outline[0]);
  const AcGeVector2d step(std::cos(down), std::sin(down));
  struct Line {
    double below, width;  // in text heights
  };
  // With h = 3 the lines lie 0.6 and 1.2 below the box, the first 0.3 wide, and both run the
  // length of the box's lower side.
  for (const Line& line : {Line{0.2, 0.1}, Line{0.4, 0}}) {
    ads_name made;
    M_MakeArcPline(layer, colour, on3d(outline[0] + step * (line.below * h)),
                   on3d(outline[1] + step * (line.below * h)), 0, line.width * h, 0, made);
  }
}

}  // namespace text
