// Linetypes: dash patterns read from a linetype file, and the dashes they cut a path into.
#pragma once

#include <string>
#include <vector>

// One element of a dash pattern: a dash (length > 0), a gap (< 0) or a dot (0), optionally
// carrying a text or a shape drawn at its start.
struct AcGiLinetypeElement {
  enum Kind { kDash, kText, kShape };
  enum Rotation { kRelative, kAbsolute, kUpright };  // R=, A=, U=
  double length = 0;
  Kind kind = kDash;
  std::wstring text;         // the text, or the shape's name
  std::wstring styleOrFile;  // the text style, or the shape file
  double scale = 1;          // S=
  double rotation = 0;       // degrees
  Rotation rotationKind = kRelative;
  double xOffset = 0;  // X=
  double yOffset = 0;  // Y=
};

// A named linetype; an empty pattern is continuous.
struct AcGiLinetype {
  std::wstring name;
  std::wstring description;
  std::vector<AcGiLinetypeElement> pattern;
  double patternLength() const;  // sum of the absolute element lengths
  bool isContinuous() const { return pattern.empty(); }
};

// The linetypes of a linetype file (UTF-8; ";;" starts a comment; "*NAME,description" then
// "A,dash,gap,..." with [text] and [shape] elements). A linetype with a line that cannot be read
// is left out and the line's number kept.
struct AcGiLinetypeFile {
  std::vector<AcGiLinetype> linetypes;
  std::vector<int> badLines;
  const AcGiLinetype* find(const std::wstring& name) const;  // without regard to case
};

// Reads a linetype file from its text; false when some line could not be read.
bool acgiParseLinetypes(const std::string& utf8Text, AcGiLinetypeFile& file);
// Reads a linetype file from disk; false when it cannot be opened or read.
bool acgiLoadLinetypeFile(const std::string& path, AcGiLinetypeFile& file);
