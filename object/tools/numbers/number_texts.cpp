/*
 * Reads numbers out of texts and writes results back as new texts. M_ReadTextNumber gives the
 * value and look of one entity, combineNumbers folds a list of values into one, and
 * M_PlaceResultText formats the result through resultText, appends it and has it dragged into
 * place. M_RatioNumbers links reading and placing directly, once per picked number.
 */
#include "object/tools/numbers/number_texts.h"

#include <memory>

#include "host/db/attribute.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/entsel.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "object/road/heights/elev_marks.h"
#include "object/tools/numbers/numbers_commands.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"

namespace object {
namespace {

// A picked number text; false when nothing readable was picked.
bool pickNumber(const wchar_t* prompt, TextNumber& number) {
  ads_name picked;
  ads_point at;
  if (acedEntSel(prompt, picked, at) != RTNORM) return false;
  AcDbObjectId id;
  return acdbGetObjectId(id, picked) == Acad::eOk && M_ReadTextNumber(id, number);
}

}  // namespace

int M_ReadTextNumber(AcDbObjectId entity, TextNumber& number) {
  Opened<AcDbEntity> opened(entity, AcDb::kForRead);
  if (!opened) return 0;
  // An attribute definition is also an AcDbText, so it must be tested first; the text branch would
  // otherwise take it and read its string instead of its tag.
  if (auto* definition = AcDbAttributeDefinition::cast(opened.get())) {
    number = {leadingNumber(M_GetEntAttdefStr(definition)), definition->height(),
              definition->widthFactor(), definition->textStyle()};
    return 1;
  }
  if (auto* text = AcDbText::cast(opened.get())) {
    number = {leadingNumber(M_GetEntTextStr(text)), text->height(), text->widthFactor(),
              text->textStyle()};
    return 1;
  }
  if (auto* mtext = AcDbMText::cast(opened.get())) {
    number = {leadingNumber(M_GetEntMTextStr(mtext)), mtext->actualHeight(), 1,
              mtext->textStyle()};
    return 1;
  }
  return 0;
}

// Works from left to right: 10, 3, 2 under kSubtract run through 10 and 7 to 5.
double combineNumbers(int option, const std::vector<std::optional<double>>& numbers) {
  double result = 0;
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (!numbers[i]) continue;
    const double v = *numbers[i];
    // The test is on the position, not on the first readable number. With an empty first slot the
    // result starts at 0, so {empty, 4, 1} added gives 5.
    if (i == 0) {
      result = v;
    } else if (option == kAdd) {
      result += v;
    } else if (option == kSubtract) {
      result -= v;
    } else if (option == kMultiply) {
      result *= v;
    } else if (v != 0) {
      // Division and percentage share this step: 1 and 8 give 0.125, and the factor of 100 is left
      // to resultText.
      result /= v;
    }
  }
  return result;
}

CString resultText(double value, int decimals, int option) {
  CString format, text;
  if (option == kPercent) {
    // Formatted twice, so percent signs are doubled per pass: with 2 decimals this yields
    // "%.2f%%", which writes 0.125 as "12.50%".
    format.Format(L"%%.%df%%%%", decimals);
    text.Format(format, value * 100);
  } else {
    format.Format(L"%%.%df", decimals);
    text.Format(format, value);
  }
  return text;
}

void M_PlaceResultText(double value, double height, double widthFactor, AcDbObjectId style,
                       int option) {
  int decimals = 4;
  M_GetSysVar(L"LUPREC", decimals);
  const CString string = resultText(value, decimals, option);
  auto text = std::make_unique<AcDbText>(AcGePoint3d(0, 0, 0), string.GetString());
  // Comes before the other setters, since it would reset properties such as the layer to the
  // drawing's current ones.
  text->setDatabaseDefaults();
  text->setHeight(height);
  text->setWidthFactor(widthFactor);
  if (!style.isNull()) text->setTextStyle(style);
  text->setLayer(M_GetLayerText(L"TX-TXT", 1).GetString());
  ads_name name;
  if (!M_Append(text.get(), name)) return;
  // Once appended, the text belongs to the database, so the pointer gives it up and it is closed;
  // on the failed path above it is still deleted here.
  text.release()->close();
  SelectionSetGuard dragged;
  acedSSAdd(name, nullptr, dragged.name());
  // The drag starts at the text's own insertion point, so the text lands on the point picked.
  const ads_point origin = {0, 0, 0};
  ads_point to;
  if (M_Drag(origin, dragged.name(), to, 1) == RTNORM) acutPrintf(L"\n结果是:%s", string.GetString());
}

void M_RatioNumbers() {
  TextNumber total;
  if (!pickNumber(kPickTotal, total)) return;
  acutPrintf(L"  %.4f", total.value);
  // The total is the divisor below, so zero ends the command after it has been printed.
  if (total.value == 0) return;
  TextNumber part;
  for (;;) {
    ads_name picked;
    ads_point at;
    if (acedEntSel(kSelectNumbers, picked, at) != RTNORM) return;
    AcDbObjectId id;
    // An entity without a number leads back to the prompt, whereas a missed pick or Enter ends the
    // loop.
    if (acdbGetObjectId(id, picked) != Acad::eOk || !M_ReadTextNumber(id, part)) continue;
    // The value is already a percentage; kAdd keeps resultText from multiplying by 100 again and
    // from adding a sign. A part of 50 in a total of 200 gives 25.
    M_PlaceResultText(part.value * 100 / total.value, part.height, part.widthFactor, part.style,
                      kAdd);
  }
}

}  // namespace object
