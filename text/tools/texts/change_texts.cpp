/*
 * Applies one change to every text in a selection the user makes, one entity at a time.
 * ChangeTexts collects the ids, and changeEntity then opens each for writing and hands it to the
 * single-line or the multiline branch by its class name. The mode decides whether value or style
 * is read, so a caller passes 0 or a null id for the one it does not use. The string mode reads
 * neither and prompts for each entity in turn.
 */
#include "text/tools/texts/change_texts.h"

#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/grread.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/text_styles.h"
#include "text/common/text_selection.h"
#include "text/tools/texts/texts_commands.h"

namespace text {
namespace {

constexpr int kHighlight = 3;
constexpr int kUnhighlight = 4;

void changeText(AcDbText* text, int mode, double value, AcDbObjectId style) {
  switch (mode) {
    case kChangeHeight: text->setHeight(value); break;
    case kChangeWidthFactor: text->setWidthFactor(value); break;
    case kChangeRotation: text->setRotation(value); break;
    case kChangeStyle: text->setTextStyle(style); break;
    // Relative to each text's own height, so a mixed selection keeps its proportions: with 2,
    // heights 3.5 and 5 become 7 and 10.
    case kChangeScale: text->setHeight(value * text->height()); break;
    case kChangeString: {
      CString answer;
      // A cancelled prompt leaves this text as it was, and the loop in ChangeTexts goes on to the
      // next one.
      if (M_GetStr(kNewText, M_GetEntTextStr(text), answer, 0))
        text->setTextString(answer.GetString());
      break;
    }
    case kChangeOblique: text->setOblique(value); break;
    default: break;
  }
}

void changeMText(AcDbMText* mtext, int mode, double value, AcDbObjectId style) {
  switch (mode) {
    case kChangeHeight: mtext->setTextHeight(value); break;
    case kChangeRotation: mtext->setRotation(value); break;
    case kChangeStyle: mtext->setTextStyle(style); break;
    case kChangeScale: mtext->setTextHeight(value * mtext->textHeight()); break;
    case kChangeString: {
      const CString plain = M_GetEntMTextStr(mtext);
      CString answer;
      // The prompt offers the text without its formatting codes. Writing an unchanged answer back
      // would strip the formatting, so only a different string replaces the contents.
      if (M_GetStr(kNewText, plain, answer, 0) && answer != plain)
        mtext->setContents(answer.GetString());
      break;
    }
    // The width factor and oblique modes land here and leave a multiline text unchanged.
    default: break;
  }
}

void changeEntity(AcDbObjectId id, int mode, double value, AcDbObjectId style) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (!entity) return;
  if (isClassNamed(entity.get(), L"AcDbText"))
    changeText(static_cast<AcDbText*>(entity.get()), mode, value, style);
  else if (isClassNamed(entity.get(), L"AcDbMText"))
    changeMText(static_cast<AcDbMText*>(entity.get()), mode, value, style);
}

}  // namespace

void ChangeTexts(int mode, double value, AcDbObjectId style) {
  AcDbObjectIdArray ids;
  if (selectTexts(kSelectTextsToChange, TextKinds::kTextsAndMTexts, ids) != RTNORM) return;
  for (AcDbObjectId id : ids) {
    ads_name name{};
    // Only the string mode stops at each entity, so only there does the user need to see which one
    // is being asked about. If the name lookup fails, the text is still changed, just without the
    // highlight.
    const bool highlight = mode == kChangeString && acdbGetAdsName(name, id) == Acad::eOk;
    if (highlight) acedRedraw(name, kHighlight);
    changeEntity(id, mode, value, style);
    if (highlight) acedRedraw(name, kUnhighlight);
  }
}

}  // namespace text
