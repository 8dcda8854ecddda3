// The construction note of ZuoFaDim: a leader from P1 to P2, then a stack of text lines at P2,
// each on a tick, with a vertical line through the ticks. World X and Y; P3 gives the side.
#pragma once

#include <functional>
#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point3d.h"

namespace text {

// The two area forms the note dialog inserts: M with a lowered and with a raised 2.
inline constexpr const wchar_t* kAreaLowered = L"M{\\H0.6x;\\S^2;}";
inline constexpr const wchar_t* kAreaRaised = L"M{\\H0.6x;\\S2^;}";

// The note's lines split at every carriage return or line feed, empty pieces dropped.
std::vector<CString> noteLines(const CString& note);
// The line as it is measured: each area form replaced by the letters "M2".
CString measuredForm(const CString& line);

struct NoteSegment {
  AcGePoint3d from;
  AcGePoint3d to;
};
struct NoteLevel {
  CString contents;    // multiline-text contents: "\A1;" and the line
  AcGePoint3d corner;  // top left insertion point
  double width = 0;    // reference width
  NoteSegment tick;
};
struct NoteLayout {
  std::vector<NoteLevel> levels;  // level k at P2.y + (n - 1 - k) 2h dy
  NoteSegment leader;
  NoteSegment vertical;
};

// The width of a line of text at the note's height (measuring the measured form).
using NoteMeasure = std::function<double(const CString& measured)>;

// The note of the lines (none empty) at text height h.
NoteLayout layoutNote(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                      const std::vector<CString>& lines, double h, const NoteMeasure& measure);

}  // namespace text
