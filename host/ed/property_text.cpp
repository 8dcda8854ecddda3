/*
 * Turns typed colours and lineweights into their values, and lineweights back into text.
 * pxaAskColor reads an answer with acedGetString and passes it to pxaParseColor, or after a
 * truecolor answer asks again and passes the components to parseRgb. The parsers try reserved
 * words before numbers and leave the output argument alone when they return false.
 */
#include "host/ed/property_text.h"

#include <cmath>
#include <cstdio>
#include <cwchar>

#include "host/ed/prompts.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace {

// Searched for the nearest weight by pxaParseLineWeight and for an exact one by pxaIsLineWeight.
constexpr AcDb::LineWeight kWeights[] = {
    AcDb::kLnWt000, AcDb::kLnWt005, AcDb::kLnWt009, AcDb::kLnWt013, AcDb::kLnWt015, AcDb::kLnWt018,
    AcDb::kLnWt020, AcDb::kLnWt025, AcDb::kLnWt030, AcDb::kLnWt035, AcDb::kLnWt040, AcDb::kLnWt050,
    AcDb::kLnWt053, AcDb::kLnWt060, AcDb::kLnWt070, AcDb::kLnWt080, AcDb::kLnWt090, AcDb::kLnWt100,
    AcDb::kLnWt106, AcDb::kLnWt120, AcDb::kLnWt140, AcDb::kLnWt158, AcDb::kLnWt200, AcDb::kLnWt211};

std::wstring trimmedValue(const std::wstring& text) {
  size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

bool parseRgb(const std::wstring& text, AcCmColor& color) {
  int r, g, b;
  wchar_t tail;
  // tail catches anything after the third number: "1,2,3" converts three items, "1,2,3x" four and
  // "1,2" two, so only the first passes.
  if (std::swscanf(text.c_str(), L"%d,%d,%d%lc", &r, &g, &b, &tail) != 3) return false;
  // Must precede the casts, which would wrap 256 to 0.
  if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) return false;
  color.setRGB(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
               static_cast<std::uint8_t>(b));
  return true;
}

}  // namespace

bool pxaParseColor(const std::wstring& answer, AcCmColor& color) {
  const std::wstring text = trimmedValue(answer);
  // The comma operator sets the colour and then yields true. 256 and 0 can be reached only by
  // these words, as the numeric branch takes 1 to 255.
  if (rxEqualNoCase(text, L"BYLAYER")) return color.setColorIndex(256), true;
  if (rxEqualNoCase(text, L"BYBLOCK")) return color.setColorIndex(0), true;
  // Ends at the first index for which pxaColorName gives null.
  for (std::int16_t index = 1; pxaColorName(index); ++index)
    if (rxEqualNoCase(text, pxaColorName(index))) return color.setColorIndex(index), true;
  if (text.find(L',') != std::wstring::npos) return parseRgb(text, color);
  wchar_t* end = nullptr;
  const long index = std::wcstol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end || index < 1 || index > 255) return false;
  color.setColorIndex(static_cast<std::int16_t>(index));
  return true;
}

int pxaAskColor(const wchar_t* prompt, AcCmColor& color) {
  wchar_t text[64];
  if (acedGetString(0, prompt, text) != RTNORM) return RTCAN;
  if (!text[0]) return RTNONE;
  std::wstring answer = text;
  if (rxEqualNoCase(answer, L"T") || rxEqualNoCase(answer, L"Truecolor")) {
    // Reuses the buffer, which is why the first answer was copied. A blank ends this answer, so
    // the components are typed as 10,20,30.
    if (acedGetString(0, L"\nRed, Green, Blue: ", text) != RTNORM) return RTCAN;
    if (parseRgb(text, color)) return RTNORM;
  } else if (pxaParseColor(answer, color)) {
    return RTNORM;
  }
  acutPrintf(L"\nInvalid color.");
  return RTERROR;
}

bool pxaParseLineWeight(const std::wstring& answer, AcDb::LineWeight& weight) {
  std::wstring text = trimmedValue(answer);
  if (rxEqualNoCase(text, L"BYLAYER")) return weight = AcDb::kLnWtByLayer, true;
  if (rxEqualNoCase(text, L"BYBLOCK")) return weight = AcDb::kLnWtByBlock, true;
  if (rxEqualNoCase(text, L"DEFAULT")) return weight = AcDb::kLnWtByLwDefault, true;
  // The size test leaves a bare "mm" whole, and wcstod then refuses it.
  if (text.size() > 2 && rxEqualNoCase(text.substr(text.size() - 2), L"mm"))
    text.resize(text.size() - 2);
  wchar_t* end = nullptr;
  const double mm = std::wcstod(text.c_str(), &end);
  // Written as !(mm >= 0) so that NaN, which fails every comparison, is refused along with
  // negative numbers.
  if (end == text.c_str() || *end || !(mm >= 0) || mm > 2.11 + 1e-9) return false;
  const double hundredths = mm * 100;
  // "0.27" is 27 hundredths, 2 away from 25 and 3 from 30, so kLnWt025 wins. Only a strictly
  // smaller difference replaces best, so a tie keeps the earlier entry.
  AcDb::LineWeight best = kWeights[0];
  for (AcDb::LineWeight w : kWeights)
    if (std::fabs(static_cast<int>(w) - hundredths) <
        std::fabs(static_cast<int>(best) - hundredths))
      best = w;
  weight = best;
  return true;
}

bool pxaIsLineWeight(int value) {
  if (value == AcDb::kLnWtByLayer || value == AcDb::kLnWtByBlock || value == AcDb::kLnWtByLwDefault)
    return true;
  for (AcDb::LineWeight w : kWeights)
    if (w == value) return true;
  return false;
}

std::wstring pxaLineWeightText(AcDb::LineWeight weight) {
  switch (weight) {
    case AcDb::kLnWtByLayer: return L"ByLayer";
    case AcDb::kLnWtByBlock: return L"ByBlock";
    case AcDb::kLnWtByLwDefault: return L"Default";
    default: break;
  }
  wchar_t buf[16];
  // A weight of 30 gives "0.30mm", a form pxaParseLineWeight reads back.
  std::swprintf(buf, 16, L"%.2fmm", static_cast<int>(weight) / 100.0);
  return buf;
}
