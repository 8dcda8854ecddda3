/*
 * Turns the text of a linetype file into named dash patterns and looks them up by name.
 * acgiParseLinetypes goes line by line: a header line adds a linetype, and the next line that is
 * neither blank nor a comment must give its pattern. parsePattern cuts that line into fields and
 * leaves bracketed ones to parseComplex. A linetype that fails is taken out again and a line
 * number is noted, so one bad entry does not stop the rest from loading.
 */
#include "host/gi/linetype.h"

#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <fstream>
#include <sstream>

#include "host/gi/utf8.h"

namespace {

std::wstring trim(const std::wstring& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && std::iswspace(text[begin])) ++begin;
  while (end > begin && std::iswspace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

bool sameWithoutCase(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::towupper(a[i]) != std::towupper(b[i])) return false;
  }
  return true;
}

// Splits at commas that are outside brackets and quotes.
std::vector<std::wstring> splitFields(const std::wstring& text) {
  // Starts with one field, so empty text gives one empty field; two commas in a row also leave an
  // empty field, which parsePattern refuses.
  std::vector<std::wstring> fields(1);
  int depth = 0;
  bool quoted = false;
  for (wchar_t c : text) {
    if (c == L'"') quoted = !quoted;
    if (!quoted && c == L'[') ++depth;
    if (!quoted && c == L']') --depth;
    if (c == L',' && depth == 0 && !quoted) {
      fields.emplace_back();
      continue;
    }
    fields.back() += c;
  }
  for (auto& field : fields) field = trim(field);
  return fields;
}

bool parseNumber(const std::wstring& text, double& value) {
  // Without this test empty text would pass as 0, since wcstod reads nothing and stops at the
  // terminator.
  if (text.empty()) return false;
  wchar_t* end = nullptr;
  value = std::wcstod(text.c_str(), &end);
  // The number must fill the whole text: "0.5" passes, "0.5x" does not, and neither do infinities
  // and NaN.
  return end && *end == L'\0' && std::isfinite(value);
}

// A bracketed element: ["text",style,transforms...] or [shape,file,transforms...].
bool parseComplex(const std::wstring& body, AcGiLinetypeElement& element) {
  std::vector<std::wstring> fields = splitFields(body);
  if (fields.size() < 2 || fields[0].empty()) return false;
  if (fields[0].front() == L'"') {
    // The length test refuses a lone quote, which is its own first and last character.
    if (fields[0].size() < 2 || fields[0].back() != L'"') return false;
    element.kind = AcGiLinetypeElement::kText;
    element.text = fields[0].substr(1, fields[0].size() - 2);
  } else {
    element.kind = AcGiLinetypeElement::kShape;
    element.text = fields[0];
  }
  element.styleOrFile = fields[1];
  for (std::size_t i = 2; i < fields.size(); ++i) {
    const std::wstring& field = fields[i];
    // The shortest transform is three characters, such as "S=1"; spaces before the equals sign are
    // refused.
    if (field.size() < 3 || field[1] != L'=') return false;
    double value = 0;
    if (!parseNumber(field.substr(2), value)) return false;
    // R, A and U share one rotation value, so the last of them in the element wins.
    switch (std::towupper(field[0])) {
      case L'S': element.scale = value; break;
      case L'R':
        element.rotation = value;
        element.rotationKind = AcGiLinetypeElement::kRelative;
        break;
      case L'A':
        element.rotation = value;
        element.rotationKind = AcGiLinetypeElement::kAbsolute;
        break;
      case L'U':
        element.rotation = value;
        element.rotationKind = AcGiLinetypeElement::kUpright;
        break;
      case L'X': element.xOffset = value; break;
      case L'Y': element.yOffset = value; break;
      default: return false;
    }
  }
  return true;
}

// "A,dash,gap,[...],..." into a pattern.
bool parsePattern(const std::wstring& line, std::vector<AcGiLinetypeElement>& pattern) {
  std::vector<std::wstring> fields = splitFields(line);
  if (fields.size() < 2 || !sameWithoutCase(fields[0], L"A")) return false;
  for (std::size_t i = 1; i < fields.size(); ++i) {
    const std::wstring& field = fields[i];
    AcGiLinetypeElement element;
    if (!field.empty() && field.front() == L'[') {
      // A lone "[" fails the test for the closing bracket, so the length passed to substr cannot
      // wrap below zero.
      if (field.back() != L']' || !parseComplex(field.substr(1, field.size() - 2), element))
        return false;
    } else if (!parseNumber(field, element.length)) {
      return false;
    }
    pattern.push_back(element);
  }
  return true;
}

}  // namespace

// A bracketed element keeps length 0 and adds nothing: A,.5,-.2,["GAS",STANDARD,S=.1],-.25 gives
// 0.5 + 0.2 + 0 + 0.25 = 0.95.
double AcGiLinetype::patternLength() const {
  double length = 0;
  for (const auto& element : pattern) length += std::fabs(element.length);
  return length;
}

// Of two linetypes with the same name the first is found. The pointer leads into the vector, so it
// holds until linetypes changes.
const AcGiLinetype* AcGiLinetypeFile::find(const std::wstring& name) const {
  for (const auto& linetype : linetypes) {
    if (sameWithoutCase(linetype.name, name)) return &linetype;
  }
  return nullptr;
}

// Adds to what the file object already holds, so bad lines from an earlier call also make the
// result false.
bool acgiParseLinetypes(const std::string& utf8Text, AcGiLinetypeFile& file) {
  std::istringstream in(utf8Text);
  std::string raw;
  int lineNumber = 0;
  // While this is not 0, the last entry of file.linetypes is the one that waits, so pop_back
  // removes the right one.
  int headerLine = 0;  // line of the header still waiting for its pattern, or 0
  // A header without a pattern line stands for a continuous linetype only when so named.
  auto closeHeader = [&] {
    if (headerLine && !sameWithoutCase(file.linetypes.back().name, L"CONTINUOUS")) {
      file.linetypes.pop_back();
      file.badLines.push_back(headerLine);
    }
    headerLine = 0;
  };
  while (std::getline(in, raw)) {
    ++lineNumber;
    std::wstring line = trim(acgiFromUtf8(raw));
    // The byte order mark is not white space to trim, so it is cut off first and the rest trimmed
    // again.
    if (lineNumber == 1 && !line.empty() && line.front() == L'\uFEFF') line = trim(line.substr(1));
    if (line.empty() || line.rfind(L";;", 0) == 0) continue;
    if (line.front() == L'*') {
      closeHeader();
      const std::size_t comma = line.find(L',');
      AcGiLinetype linetype;
      // In "*DASHED,__ __" the comma is at 7, so 6 characters from position 1 give the name.
      linetype.name =
          trim(line.substr(1, comma == std::wstring::npos ? std::wstring::npos : comma - 1));
      if (comma != std::wstring::npos) linetype.description = trim(line.substr(comma + 1));
      // No header is waiting after this, so a pattern line that follows is noted as bad too.
      if (linetype.name.empty()) {
        file.badLines.push_back(lineNumber);
        continue;
      }
      file.linetypes.push_back(linetype);
      headerLine = lineNumber;
      continue;
    }
    std::vector<AcGiLinetypeElement> pattern;
    // A second pattern line has no waiting header: it is noted as bad, but the linetype already
    // read stays. When a waiting header's pattern fails, the number kept is the pattern's line,
    // not the header's.
    if (!headerLine || !parsePattern(line, pattern)) {
      if (headerLine) file.linetypes.pop_back();
      headerLine = 0;
      file.badLines.push_back(lineNumber);
      continue;
    }
    file.linetypes.back().pattern = std::move(pattern);
    headerLine = 0;
  }
  // The last header may still be waiting when the text ends.
  closeHeader();
  return file.badLines.empty();
}

bool acgiLoadLinetypeFile(const std::string& path, AcGiLinetypeFile& file) {
  std::ifstream in(path, std::ios::binary);
  // A false result further down can also mean bad lines; the linetypes that could be read are in
  // the file object even then.
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  return acgiParseLinetypes(text.str(), file);
}
