/*
 * Splits, joins, lines up and spaces existing texts given by object id. Splitting and joining read
 * a TextRecord from the source, let MakeTexts build the replacement from it and erase the sources
 * only after that has succeeded, so a failure leaves the drawing's texts as they were. Lining up
 * and spacing change the texts in place by moving the point that governs where they stand.
 */
#include "text/tools/arrangement/arrange_texts.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ge/pi.h"
#include "plandb/helpers/layers.h"
#include "text/common/text_selection.h"
#include "text/tools/texts/make_texts.h"

namespace text {
namespace {

// Callers hand in the result of an open without testing it, and count on false for a null object.
bool isText(const AcDbObject* object) { return isClassNamed(object, L"AcDbText"); }

void eraseAll(const AcDbObjectIdArray& ids) {
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (entity) entity->erase();
  }
}

// A text of a join: its string and the x of its insertion point.
struct JoinEntry {
  CString string;
  double x;
};

// Each entry in turn exchanged with the first of the smallest x strictly below its own after it.
void sortByX(std::vector<JoinEntry>& entries) {
  // Texts with the same x can change places: a at 5, b at 5 and c at 3 become c, b, a, because a
  // is exchanged with c across b.
  for (size_t i = 0; i < entries.size(); ++i) {
    size_t smallest = i;
    for (size_t j = i + 1; j < entries.size(); ++j)
      if (entries[j].x < entries[smallest].x) smallest = j;
    if (smallest != i) std::swap(entries[i], entries[smallest]);
  }
}

}  // namespace

bool explodeText(AcDbObjectId id) {
  TextRecord record;
  CString layer;
  {
    // Read in a block of its own, so the text is closed before it is opened again for erasing.
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!isText(entity.get())) return false;
    record = recordOfText(*static_cast<const AcDbText*>(entity.get()));
    layer = M_GetEntLayer(entity.get());
  }
  SelectionSetGuard made;
  // The 1 asks for a text per character, where joinTexts passes 0 for a single text. An empty
  // string makes nothing, and the source then stays.
  if (!MakeTexts(layer, record, 1, made)) return false;
  Opened<AcDbEntity> picked(id, AcDb::kForWrite);
  if (picked) picked->erase();
  return true;
}

bool joinTexts(const AcDbObjectIdArray& texts) {
  std::vector<JoinEntry> entries;
  AcDbObjectIdArray joined;
  TextRecord record;
  CString layer;
  // The limit counts the ids looked at, so an id that is no text uses up a place too.
  for (int i = 0; i < texts.length() && i < kJoinLimit; ++i) {
    Opened<AcDbEntity> entity(texts[i], AcDb::kForRead);
    if (!isText(entity.get())) continue;
    const auto* text = static_cast<const AcDbText*>(entity.get());
    if (entries.empty()) record = recordOfText(*text);
    entries.push_back({text->textStringCopy(), text->position().x});
    layer = M_GetEntLayer(text);
    // Only ids whose string was taken are listed, so eraseAll cannot reach a text that was passed
    // over.
    joined.append(texts[i]);
  }
  if (entries.empty()) return false;
  sortByX(entries);
  record.string.Empty();
  for (const JoinEntry& entry : entries) record.string += entry.string;
  // The record still has the first text's justification. Left and baseline make position the
  // governing point, and only its x is replaced: a first text at (10, 7) joined with one at (0, 0)
  // gives a text at (0, 7).
  record.horizontalMode = 0;
  record.verticalMode = 0;
  record.alignmentPoint = AcGePoint3d::kOrigin;
  record.advance = 0;
  record.position.x = entries.front().x;
  SelectionSetGuard made;
  if (!MakeTexts(layer, record, 0, made)) return false;
  eraseAll(joined);
  return true;
}

void alignTexts(const AcDbObjectIdArray& texts, int mode, double value) {
  for (AcDbObjectId id : texts) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (!isText(entity.get()) && !isClassNamed(entity.get(), L"AcDbAttributeDefinition")) continue;
    auto* text = static_cast<AcDbText*>(entity.get());
    const double w = TextBoxWidth(text->textStringCopy(), text->textStyle(), text->height(),
                                  text->widthFactor(), text->oblique());
    // Has to be read before the modes below change, while the text still stands by its old
    // justification.
    AcGePoint3d p = textStart(*text);
    text->setHorizontalMode(AcDb::kTextCenter);
    text->setVerticalMode(AcDb::kTextBase);
    // The point set is the middle of the baseline. For a width of 8 and a value of 50, left gives
    // x 54, centre 50 and right 46; a row keeps a start at x 10 by using 14 and takes 50 as y.
    switch (mode) {
      case kAlignLeft: p.x = value + w / 2; break;
      case kAlignCentre: p.x = value; break;
      case kAlignRight: p.x = value - w / 2; break;
      case kAlignRow:
        p.x += w / 2;
        p.y = value;
        break;
      default: break;
    }
    text->setAlignmentPoint(p);
  }
}

double TextRowY(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!isText(entity.get())) return 0;
  return textStart(*static_cast<const AcDbText*>(entity.get())).y;
}

void spaceTextsEvenly(const AcDbObjectIdArray& texts) {
  if (texts.length() < 3) return;
  std::vector<std::pair<double, AcDbObjectId>> rows;
  for (AcDbObjectId id : texts) rows.emplace_back(TextRowY(id), id);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  // Heights 100, 95 and 40 give (100 - 40) / 2 = 30, so the texts go to 100, 70 and 40. The length
  // test above keeps the divisor at 2 or more.
  const double step = (rows.front().first - rows.back().first) / double(rows.size() - 1);
  double top = 0;
  for (size_t k = 0; k < rows.size(); ++k) {
    Opened<AcDbEntity> entity(rows[k].second, AcDb::kForWrite);
    if (!isText(entity.get())) continue;
    auto* text = static_cast<AcDbText*>(entity.get());
    // A text of default justification is placed by its position and any other by its alignment
    // point, so the one that governs is read and written back.
    const bool byPosition = text->isDefaultAlignment();
    AcGePoint3d p = byPosition ? text->position() : text->alignmentPoint();
    if (k == 0) top = p.y;
    p.y = top - double(k) * step;
    if (byPosition)
      text->setPosition(p);
    else
      text->setAlignmentPoint(p);
  }
}

double readableAngle(double lineAngle) {
  // 100 degrees becomes -80 and 270 becomes 90, while 90 itself stays.
  return lineAngle > kPi / 2 && lineAngle <= 3 * kPi / 2 ? lineAngle - kPi : lineAngle;
}

}  // namespace text
