/*
 * Asks the command line for points, distances, angles, numbers, strings and keywords. acedInitGet
 * parks flags and keywords in file-level state, and the next prompt moves them out with
 * takeSettings before it asks. Points, distances, angles and numbers then run through ask, which
 * deals with cancel, Enter and keywords and hands other text to a parser lambda; the lambda leaves
 * its value in the caller's locals, copied out only on RTNORM. A keyword answer leaves its text in
 * gLastInput for acedGetInput. An accepted point becomes LASTPOINT, from which "@" input is
 * measured.
 */
#include "host/ed/prompts.h"

#include <cmath>
#include <cwchar>
#include <functional>
#include <optional>
#include <string>

#include "host/ed/answer_blanks.h"
#include "host/ed/cmdline.h"
#include "host/ed/keywords.h"
#include "host/ed/point_input.h"
#include "host/ed/prompt_state.h"
#include "host/ed/sysvars.h"
#include "host/ge/pi.h"
#include "host/rx/print.h"

namespace {

// acedInitGet's settings, waiting for the next prompt.
int gInitFlags = 0;
PxaKeywords gInitKeywords;
// Not cleared when a later prompt answers with a value, so acedGetInput may be called repeatedly
// and keeps giving the last stored text.
std::wstring gLastInput;

struct Settings {
  int flags;
  PxaKeywords keywords;
};

// Empties the pending settings as it takes them, so a nested prompt, such as the second point of a
// distance, starts without flags or keywords while the outer prompt keeps its own copy.
Settings takeSettings() {
  Settings s{gInitFlags, std::move(gInitKeywords)};
  gInitFlags = 0;
  // Moving from an object does not promise to leave it empty, so the keywords are reset
  // explicitly.
  gInitKeywords = {};
  return s;
}

std::wstring trim(const std::wstring& text) {
  size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return {};
  size_t last = text.find_last_not_of(L" \t");
  return text.substr(first, last - first + 1);
}

// Takes the text only when wcstod consumes all of it: "12.5" gives 12.5, while "12.5x" stops at
// the x and fails. The isfinite test refuses "inf", "nan" and overflow such as "1e999", which
// wcstod reads without complaint. out is untouched on failure.
bool parseNumber(const std::wstring& text, double& out) {
  std::wstring t = trim(text);
  if (t.empty()) return false;
  wchar_t* end = nullptr;
  double v = std::wcstod(t.c_str(), &end);
  if (*end || !std::isfinite(v)) return false;
  out = v;
  return true;
}

void lastPoint(ads_point pt) {
  resbuf rb{};
  if (acedGetVar(L"LASTPOINT", &rb) == RTNORM)
    for (int i = 0; i < 3; ++i) pt[i] = rb.resval.rpoint[i];
  else
    pt[0] = pt[1] = pt[2] = 0;
}

void setLastPoint(const ads_point pt) {
  resbuf rb{};
  rb.restype = RT3DPOINT;
  for (int i = 0; i < 3; ++i) rb.resval.rpoint[i] = pt[i];
  pxaSetSysVarInternal(L"LASTPOINT", &rb);
}

// "x,y", "x,y,z", "@dx,dy[,dz]", "@", "d<a", "@d<a" (angles in degrees).
bool parsePoint(const std::wstring& text, ads_point out) {
  std::wstring t = trim(text);
  ads_point from = {0, 0, 0};
  // Without "@" from stays at the origin, so the sums below serve absolute and relative input
  // alike.
  if (!t.empty() && t[0] == L'@') {
    lastPoint(from);
    t = trim(t.substr(1));
    if (t.empty()) {
      for (int i = 0; i < 3; ++i) out[i] = from[i];
      return true;
    }
  }
  // Polar form: with the last point at (1,2,0), "@10<90" gives (1,12,0). Z is carried over from
  // the starting point. A second "<" ends up in the angle text and makes parseNumber fail.
  size_t lt = t.find(L'<');
  if (lt != std::wstring::npos) {
    double dist, angle;
    if (!parseNumber(t.substr(0, lt), dist) || !parseNumber(t.substr(lt + 1), angle)) return false;
    out[0] = from[0] + dist * std::cos(angle * kPi / 180);
    out[1] = from[1] + dist * std::sin(angle * kPi / 180);
    out[2] = from[2];
    return true;
  }
  double v[3] = {0, 0, 0};
  int n = 0;
  size_t start = 0;
  for (;;) {
    size_t comma = t.find(L',', start);
    std::wstring part =
        t.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start);
    // The count is tested first, so a fourth part is refused before v is indexed past its end. An
    // empty part, as in "1,,2" or "1,2,", fails in parseNumber.
    if (n == 3 || !parseNumber(part, v[n])) return false;
    ++n;
    if (comma == std::wstring::npos) break;
    start = comma + 1;
  }
  // A lone number is not a point; a missing Z stays 0, which for "@" input keeps the Z of the last
  // point.
  if (n < 2) return false;
  for (int i = 0; i < 3; ++i) out[i] = from[i] + v[i];
  return true;
}

// From (0,0,0) to (3,4,12) the result is 13, or 5 when flat drops the Z difference.
double distanceBetween(const ads_point a, const ads_point b, bool flat) {
  double dx = b[0] - a[0], dy = b[1] - a[1], dz = flat ? 0 : b[2] - a[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// atan2 answers between -pi and pi; negative angles are moved up a full turn, so a point straight
// below a gives 3*pi/2 rather than -pi/2. Z is ignored.
double angleBetween(const ads_point a, const ads_point b) {
  double angle = std::atan2(b[1] - a[1], b[0] - a[0]);
  return angle < 0 ? angle + 2 * kPi : angle;
}

// What a parser made of an answer.
enum class Parsed { kValue, kBad, kRefused, kCancel };

// The loop every prompt shares: Enter, keywords, cancel, and asking again after a bad answer.
// Messages for an answer of the wrong kind, without and with keywords offered.
struct BadAnswer {
  const wchar_t* plain;
  const wchar_t* withKeywords;
};
constexpr BadAnswer kBadPoint{L"\nInvalid point.", L"\nPoint or option keyword required."};
constexpr BadAnswer kBadDist{L"\nRequires numeric distance or two points.",
                             L"\nRequires numeric distance, two points, or option keyword."};
constexpr BadAnswer kBadAngle{L"\nRequires valid numeric angle or second point.",
                              L"\nRequires valid numeric angle, second point, or option keyword."};
constexpr BadAnswer kBadReal{L"\nRequires a numeric value.",
                             L"\nRequires a numeric value or option keyword."};
constexpr BadAnswer kBadInt{L"\nRequires an integer value.",
                            L"\nRequires an integer value or option keyword."};

// What a front end learns of a prompt: its kind, the base point of its rubber band, keywords.
PxaPromptState promptState(PxaPromptKind kind, const ads_point base, const Settings& s) {
  PxaPromptState state;
  state.kind = kind;
  state.hasBase = base != nullptr;
  if (base)
    for (int i = 0; i < 3; ++i) state.base[i] = base[i];
  state.keywords = s.keywords.local;
  return state;
}

// Keywords are matched before parse runs, so a keyword that also reads as a number or a point wins
// over the value. The code returned tells only how the prompt ended; the value travels through the
// variables that parse captures.
int ask(const wchar_t* prompt, const Settings& s, const BadAnswer& bad,
        const std::function<Parsed(const std::wstring&)>& parse,
        PxaPromptKind kind = PxaPromptKind::kOther, const ads_point base = nullptr) {
  // Lives until ask returns, so it spans every repeat of the question and any second-point prompt
  // nested inside parse.
  PxaPromptScope waiting(promptState(kind, base, s));
  for (;;) {
    std::wstring line;
    if (pxaReadAnswer(prompt, line) != RTNORM) return RTCAN;
    std::wstring text = trim(line);
    if (text.empty()) {
      if (!(s.flags & RSG_NONULL)) return RTNONE;
      acutPrintf(L"\nA value is required.");
      continue;
    }
    std::wstring keyword = pxaMatchKeyword(s.keywords, text);
    if (!keyword.empty()) {
      gLastInput = keyword;
      return RTKWORD;
    }
    switch (parse(text)) {
      case Parsed::kValue: return RTNORM;
      case Parsed::kCancel: return RTCAN;
      case Parsed::kRefused: continue;  // the parser said why
      case Parsed::kBad:
        // Only text of the wrong kind gets here. A number refused by acceptable is kRefused, so
        // zero under RSG_NOZERO is asked again even when RSG_OTHER is set.
        if (s.flags & RSG_OTHER) {
          gLastInput = text;
          return RTKWORD;
        }
        acutPrintf(L"%s", s.keywords.empty() ? bad.plain : bad.withKeywords);
        continue;
    }
  }
}

// A point answer with its snaps (overrides, picks).
Parsed readPoint(const std::wstring& text, const ads_point base, ads_point out) {
  switch (pxaReadPointText(text, base, out)) {
    case PxaPointRead::kPoint: return Parsed::kValue;
    case PxaPointRead::kRefused: return Parsed::kRefused;
    case PxaPointRead::kCancel: return Parsed::kCancel;
    // Becomes kBad, which leaves it to ask to return the text under RSG_OTHER or print the
    // caller's message.
    case PxaPointRead::kNotPoint: break;
  }
  return Parsed::kBad;
}

// Checks a number against RSG_NOZERO and RSG_NONEG, saying why it is refused.
bool acceptable(double v, int flags) {
  if ((flags & RSG_NOZERO) && v == 0) {
    acutPrintf((flags & RSG_NONEG) ? L"\nValue must be positive and nonzero."
                                   : L"\nValue must be nonzero.");
    return false;
  }
  // With RSG_NONEG alone, zero passes.
  if ((flags & RSG_NONEG) && v < 0) {
    acutPrintf((flags & RSG_NOZERO) ? L"\nValue must be positive and nonzero."
                                    : L"\nValue must be positive.");
    return false;
  }
  return true;
}

// Reads into a local, so result keeps its contents unless a point is accepted, and may be the same
// array as base.
int getPoint(const ads_point base, const wchar_t* prompt, ads_point result) {
  Settings s = takeSettings();
  ads_point pt;
  int rc = ask(
      prompt, s, kBadPoint, [&](const std::wstring& text) { return readPoint(text, base, pt); },
      PxaPromptKind::kPoint, base);
  if (rc == RTNORM) {
    for (int i = 0; i < 3; ++i) result[i] = pt[i];
    setLastPoint(pt);
  }
  return rc;
}

// A second point for a distance or an angle typed as two points.
Parsed secondPoint(const ads_point first, ads_point second) {
  // Makes "@" in the second answer relative to the first point: after (1,1), "@3,4" gives (4,5).
  // It must come before getPoint, which reads the answer.
  setLastPoint(first);
  int rc = getPoint(first, L"\nSecond point: ", second);
  if (rc == RTNORM) return Parsed::kValue;
  // Enter at the second point counts as refused, so the outer prompt starts over with its first
  // question.
  return rc == RTCAN ? Parsed::kCancel : Parsed::kRefused;
}

int getAngle(const ads_point base, const wchar_t* prompt, ads_real* result) {
  Settings s = takeSettings();
  double angle = 0;
  int rc = ask(
      prompt, s, kBadAngle,
      [&](const std::wstring& text) {
        double degrees;
        if (parseNumber(text, degrees)) {
          // fmod keeps the sign of its first argument, hence the correction below: 450 degrees
          // becomes pi/2, and -90 becomes -pi/2 and then 3*pi/2.
          angle = std::fmod(degrees * kPi / 180, 2 * kPi);
          if (angle < 0) angle += 2 * kPi;
          return Parsed::kValue;
        }
        ads_point p, q;
        if (Parsed read = readPoint(text, base, p); read != Parsed::kValue) return read;
        // With a base one point settles the angle; without one the point just read is the vertex
        // and a second is asked for.
        if (base) {
          angle = angleBetween(base, p);
          return Parsed::kValue;
        }
        Parsed second = secondPoint(p, q);
        if (second == Parsed::kValue) angle = angleBetween(p, q);
        return second;
      },
      PxaPromptKind::kPoint, base);
  // A null result is allowed: the prompt still runs and only its code is returned.
  if (rc == RTNORM && result) *result = angle;
  return rc;
}

// Never truncates: a buffer of 4 takes three characters and the terminator, and a text of four
// gives RTERROR with the buffer unchanged.
int copyOut(const std::wstring& text, wchar_t* out, size_t bufLen) {
  if (!out || bufLen == 0) return RTERROR;
  if (text.size() >= bufLen) return RTERROR;
  std::wmemcpy(out, text.c_str(), text.size() + 1);
  return RTNORM;
}

}  // namespace

// The null tests come first because parsePoint takes a std::wstring, which must not be built from
// a null pointer.
bool pxaParsePointAnswer(const wchar_t* text, ads_point out) {
  return text && out && parsePoint(text, out);
}

int acedInitGet(int val, const wchar_t* kwl) {
  gInitFlags = val;
  gInitKeywords = pxaParseKeywords(kwl);
  return RTNORM;
}

int acedGetPoint(const ads_point pt, const wchar_t* prompt, ads_point result) {
  // Returns before takeSettings runs, so the pending flags and keywords still wait for the next
  // prompt.
  if (!result) return RTERROR;
  return getPoint(pt, prompt, result);
}

int acedGetCorner(const ads_point pt, const wchar_t* prompt, ads_point result) {
  if (!result) return RTERROR;
  return getPoint(pt, prompt, result);
}

int acedGetDist(const ads_point pt, const wchar_t* prompt, ads_real* result) {
  Settings s = takeSettings();
  const bool flat = s.flags & RSG_2D;
  double dist = 0;
  int rc = ask(
      prompt, s, kBadDist,
      [&](const std::wstring& text) {
        ads_point p, q;
        if (parseNumber(text, dist))
          return acceptable(dist, s.flags) ? Parsed::kValue : Parsed::kRefused;
        if (Parsed read = readPoint(text, pt, p); read != Parsed::kValue) return read;
        if (pt) {
          dist = distanceBetween(pt, p, flat);
        } else {
          Parsed second = secondPoint(p, q);
          if (second != Parsed::kValue) return second;
          dist = distanceBetween(p, q, flat);
        }
        // A measured distance cannot be negative, so only the RSG_NOZERO bit is passed on; two
        // equal points are then refused with the nonzero message.
        return acceptable(dist, s.flags & RSG_NOZERO) ? Parsed::kValue : Parsed::kRefused;
      },
      PxaPromptKind::kPoint, pt);
  if (rc == RTNORM && result) *result = dist;
  return rc;
}

int acedGetAngle(const ads_point pt, const wchar_t* prompt, ads_real* result) {
  return getAngle(pt, prompt, result);
}

// Shares getAngle with acedGetAngle, so the same answer gives the same radians from both.
int acedGetOrient(const ads_point pt, const wchar_t* prompt, ads_real* result) {
  return getAngle(pt, prompt, result);
}

int acedGetReal(const wchar_t* prompt, ads_real* result) {
  Settings s = takeSettings();
  double value = 0;
  int rc = ask(prompt, s, kBadReal, [&](const std::wstring& text) {
    if (!parseNumber(text, value)) return Parsed::kBad;
    return acceptable(value, s.flags) ? Parsed::kValue : Parsed::kRefused;
  });
  if (rc == RTNORM && result) *result = value;
  return rc;
}

int acedGetInt(const wchar_t* prompt, int* result) {
  Settings s = takeSettings();
  long value = 0;
  int rc = ask(prompt, s, kBadInt, [&](const std::wstring& text) {
    wchar_t* end = nullptr;
    value = std::wcstol(text.c_str(), &end, 10);
    // wcstol stops at the first character that is not a digit, so "3.5" and "7a" are bad answers,
    // not 3 and 7.
    if (*end) return Parsed::kBad;
    // Tested while value is still a long. wcstol clamps numbers too large for a long to its
    // limits, so those are caught here too.
    if (value < -32768 || value > 32767) {
      acutPrintf(L"\nRequires an integer between -32768 and 32767.");
      return Parsed::kRefused;
    }
    return acceptable(static_cast<double>(value), s.flags) ? Parsed::kValue : Parsed::kRefused;
  });
  if (rc == RTNORM && result) *result = static_cast<int>(value);
  return rc;
}

int acedGetString(int cronly, const wchar_t* prompt, wchar_t* result, size_t bufLen) {
  takeSettings();  // keywords do not apply to strings
  if (!result || bufLen == 0) return RTERROR;
  std::optional<PxaBlanksAllowed> blanks;
  // Built only when blanks are to be kept, and held until the function returns, so it covers
  // repeated questions as well.
  if (cronly) blanks.emplace();
  PxaPromptScope waiting(pxaPromptOfKind(PxaPromptKind::kOther));
  for (;;) {
    std::wstring line;
    if (pxaReadAnswer(prompt, line) != RTNORM) return RTCAN;
    if (!cronly) {
      // Without spaces a blank ends the answer, as Enter does; what follows is the next line.
      size_t first = line.find_first_not_of(L" \t");
      line = first == std::wstring::npos ? std::wstring() : line.substr(first);
      size_t blank = line.find_first_of(L" \t");
      if (blank != std::wstring::npos) {
        size_t rest = line.find_first_not_of(L" \t", blank);
        // "10 20 30" answers "10" and puts "20 30" back for the next read; trailing blanks alone
        // put nothing back.
        if (rest != std::wstring::npos) pxaUnreadLine(line.substr(rest));
        line.erase(blank);
      }
    }
    // Enter gives an empty string with RTNORM, so callers must look at the text to notice it.
    if (copyOut(line, result, bufLen) == RTNORM) return RTNORM;
    acutPrintf(L"\nString too long.");
  }
}

int acedGetKword(const wchar_t* prompt, wchar_t* result, size_t bufLen) {
  Settings s = takeSettings();
  if (!result || bufLen == 0) return RTERROR;
  PxaPromptScope waiting(promptState(PxaPromptKind::kOther, nullptr, s));
  for (;;) {
    std::wstring line;
    if (pxaReadAnswer(prompt, line) != RTNORM) return RTCAN;
    std::wstring text = trim(line);
    if (text.empty()) {
      if (!(s.flags & RSG_NONULL)) {
        result[0] = 0;
        return RTNONE;
      }
      acutPrintf(L"\nA value is required.");
      continue;
    }
    std::wstring keyword = pxaMatchKeyword(s.keywords, text);
    // Unmatched text is returned trimmed and with RTNORM, where ask would answer RTKWORD.
    if (keyword.empty() && (s.flags & RSG_OTHER)) keyword = text;
    if (!keyword.empty()) {
      gLastInput = keyword;
      if (copyOut(keyword, result, bufLen) == RTNORM) return RTNORM;
      acutPrintf(L"\nString too long.");
      continue;
    }
    acutPrintf(L"\nInvalid option keyword.");
  }
}

int acedGetInput(wchar_t* str, size_t bufLen) { return copyOut(gLastInput, str, bufLen); }

void pxaSetInputText(const std::wstring& text) { gLastInput = text; }
