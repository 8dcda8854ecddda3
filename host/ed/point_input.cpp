/*
 * Turns the text of a point answer into a point, asking further questions when the text is an
 * override. pxaReadPointText sorts the answer: overrides go to readOverride, picks are tried
 * against the running snaps, and typed coordinates are parsed as they stand. FROM calls back into
 * pxaReadPointText for its base point and offset, so each of these may be an override or a pick in
 * turn. LASTPOINT is the shared state: relative input and snaps without a base point depend on it.
 */
#include "host/ed/point_input.h"

#include <cwctype>

#include "host/db/custom_osnap.h"
#include "host/db/hostappservices.h"
#include "host/ed/cmdline.h"
#include "host/ed/osnap.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace {

std::wstring trimmed(const std::wstring& text) {
  size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

// "pick x,y": the text after the word, or empty when the answer is no pick.
std::wstring pickedText(const std::wstring& text) {
  // Six characters are the least that holds "pick", a blank and some text; "pick 3,4" gives "3,4".
  if (text.size() < 6 || !rxEqualNoCase(std::wstring_view(text).substr(0, 4), L"pick") ||
      !std::iswspace(text[4]))
    return {};
  return trimmed(text.substr(5));
}

AcGePoint3d toPoint(const ads_point p) { return {p[0], p[1], p[2]}; }

void fromPoint(const AcGePoint3d& p, ads_point out) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

// Falls back from the prompt's base point to LASTPOINT, then to a default point if the variable
// cannot be read.
AcGePoint3d lastPointOr(const ads_point base) {
  if (base) return toPoint(base);
  resbuf rb{};
  if (acedGetVar(L"LASTPOINT", &rb) == RTNORM) return toPoint(rb.resval.rpoint);
  return {};
}

bool managerModeActive() {
  const AcDbCustomOsnapManager* manager = acdbCustomOsnapManager();
  for (const AcDbCustomOsnapMode* mode : manager->modes())
    if (manager->modeIsActive(mode->localModeString())) return true;
  return false;
}

// Leaves managed false, so overrides do not bring in the custom snap manager; pxaRunningSnap sets
// it afterwards.
PxaSnapRequest snapRequest(const AcGePoint3d& at, int bits,
                           const std::vector<const PxaCustomSnapMode*>& custom,
                           const ads_point base) {
  PxaSnapRequest request;
  request.cursor = at;
  request.aperture = pxaSnapAperture();
  request.modes = bits;
  request.custom = custom;
  request.last = lastPointOr(base);
  return request;
}

bool snapAt(const PxaSnapRequest& request, ads_point out) {
  PxaSnapResult found;
  if (!pxaFindSnap(acdbHostApplicationServices()->workingDatabase(), request, found)) return false;
  fromPoint(found.point, out);
  return true;
}

// The point an override applies to, typed or picked.
bool readPointOrPick(const std::wstring& text, ads_point out) {
  std::wstring picked = pickedText(text);
  return pxaParsePointAnswer(picked.empty() ? text.c_str() : picked.c_str(), out);
}

std::wstring notFound(int bits, const std::vector<const PxaCustomSnapMode*>& custom) {
  // Null unless bits is exactly one built-in mode, so a list such as "END,MID" gets the general
  // message.
  const PxaSnapModeInfo* only = pxaSnapModeOfBit(bits);
  if (only && custom.empty()) {
    std::wstring name = only->name;
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towlower(c));
    return L"\nNo " + name + L" found for specified point.";
  }
  return L"\nNo object snap point found for specified point.";
}

PxaPointRead readFrom(const ads_point base, ads_point out) {
  std::wstring answer;
  ads_point from;
  PxaPointRead read = PxaPointRead::kNotPoint;
  // Asks again until there is a point. A refused override has already printed its message, so only
  // kNotPoint prints one here.
  while (read != PxaPointRead::kPoint) {
    if (pxaReadAnswer(L" Base point: ", answer) != RTNORM) return PxaPointRead::kCancel;
    read = pxaReadPointText(trimmed(answer), base, from);
    if (read == PxaPointRead::kCancel) return read;
    if (read == PxaPointRead::kNotPoint) acutPrintf(L"\nInvalid point.");
  }
  // The offset is relative to the base point ("@10,0").
  resbuf saved{};
  // LASTPOINT becomes the base point so that "@10,0" after a base of 5,5 gives 15,5. The saved
  // value is put back on cancel or refusal, but not when a point is returned.
  acedGetVar(L"LASTPOINT", &saved);
  resbuf at{};
  at.restype = RT3DPOINT;
  for (int i = 0; i < 3; ++i) at.resval.rpoint[i] = from[i];
  pxaSetSysVarInternal(L"LASTPOINT", &at);
  for (;;) {
    if (pxaReadAnswer(L" <Offset>: ", answer) != RTNORM) {
      pxaSetSysVarInternal(L"LASTPOINT", &saved);
      return PxaPointRead::kCancel;
    }
    std::wstring offset = trimmed(answer);
    // Enter without an offset takes the base point itself.
    if (offset.empty()) {
      for (int i = 0; i < 3; ++i) out[i] = from[i];
      return PxaPointRead::kPoint;
    }
    read = pxaReadPointText(offset, base, out);
    if (read != PxaPointRead::kNotPoint) {
      if (read != PxaPointRead::kPoint) pxaSetSysVarInternal(L"LASTPOINT", &saved);
      return read;
    }
    acutPrintf(L"\nInvalid point.");
  }
}

// Expects trimmed text that pxaIsSnapOverride has accepted: it is then not empty, and the result
// of pxaParseSnapModes needs no check.
PxaPointRead readOverride(const std::wstring& text, const ads_point base, ads_point out) {
  std::wstring word = text[0] == L'_' ? text.substr(1) : text;
  if (rxEqualNoCase(word, L"FROM") || rxEqualNoCase(word, L"FRO")) return readFrom(base, out);
  int bits = 0;
  std::vector<const PxaCustomSnapMode*> custom;
  pxaParseSnapModes(word, bits, &custom);
  std::wstring answer;
  if (pxaReadAnswer(L"\nof ", answer) != RTNORM) return PxaPointRead::kCancel;
  ads_point at;
  // Reads the coordinates of a pick without the running snaps, so only the override's own modes
  // move the point.
  if (!readPointOrPick(trimmed(answer), at)) return PxaPointRead::kNotPoint;
  if (bits == 0 && custom.empty()) {  // NONe: this pick is not snapped
    for (int i = 0; i < 3; ++i) out[i] = at[i];
    return PxaPointRead::kPoint;
  }
  if (snapAt(snapRequest(toPoint(at), bits, custom, base), out)) return PxaPointRead::kPoint;
  acutPrintf(L"%ls", notFound(bits, custom).c_str());
  return PxaPointRead::kRefused;
}

}  // namespace

bool pxaIsSnapOverride(const std::wstring& text) {
  std::wstring word = trimmed(text);
  if (!word.empty() && word[0] == L'_') word.erase(0, 1);
  // These characters mark coordinates or a pick with coordinates, so "10,20" and "pick 3,4" are
  // ruled out before the mode names are tried.
  if (word.empty() || word.find_first_of(L"0123456789@<.-+") != std::wstring::npos) return false;
  if (rxEqualNoCase(word, L"FROM") || rxEqualNoCase(word, L"FRO")) return true;
  int bits = 0;
  return pxaParseSnapModes(word, bits, nullptr);
}

PxaPointRead pxaReadPointText(const std::wstring& text, const ads_point base, ads_point out) {
  if (pxaIsSnapOverride(text)) return readOverride(trimmed(text), base, out);
  std::wstring picked = pickedText(text);
  if (picked.empty())
    return pxaParsePointAnswer(text.c_str(), out) ? PxaPointRead::kPoint : PxaPointRead::kNotPoint;
  ads_point at;
  if (!pxaParsePointAnswer(picked.c_str(), at)) return PxaPointRead::kNotPoint;
  PxaSnapResult found;
  // A pick that finds no snap is still a valid answer and keeps its raw coordinates.
  if (pxaRunningSnap(toPoint(at), base, found))
    fromPoint(found.point, out);
  else
    for (int i = 0; i < 3; ++i) out[i] = at[i];
  return PxaPointRead::kPoint;
}

bool pxaRunningSnap(const AcGePoint3d& pick, const ads_point base, PxaSnapResult& found) {
  // Suspended running snaps (OSMODE's 16384 bit) suspend the modules' modes too.
  if (pxaShortVar(L"OSMODE", 0) & kSnapOff) return false;
  PxaSnapRequest request =
      snapRequest(pick, pxaRunningSnapModes(), pxaRunningCustomSnapModes(), base);
  request.managed = managerModeActive();
  // Saves the search through the drawing when no mode of any source is active.
  if (request.modes == 0 && request.custom.empty() && !request.managed) return false;
  return pxaFindSnap(acdbHostApplicationServices()->workingDatabase(), request, found);
}
