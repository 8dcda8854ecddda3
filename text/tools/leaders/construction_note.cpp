/*
 * Splits a note's text into lines and computes where each line, its tick, the leader and the
 * vertical line go, without touching a drawing. The layout asks the caller for a width only when
 * the stack lies left of P2. Area codes are shortened for that measurement alone; the contents
 * keep them.
 */
#include "text/tools/leaders/construction_note.h"

namespace text {

std::vector<CString> noteLines(const CString& note) {
  std::vector<CString> lines;
  CString piece;
  for (int i = 0; i < note.GetLength(); ++i) {
    const wchar_t c = note[i];
    if (c != L'\r' && c != L'\n') {
      piece += c;
      continue;
    }
    if (!piece.IsEmpty()) lines.push_back(piece);
    piece.Empty();
  }
  if (!piece.IsEmpty()) lines.push_back(piece);
  return lines;
}

CString measuredForm(const CString& line) {
  CString measured = line;
  measured.Replace(kAreaLowered, L"M2");
  measured.Replace(kAreaRaised, L"M2");
  return measured;
}

NoteLayout layoutNote(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                      const std::vector<CString>& lines, double h, const NoteMeasure& measure) {
  const int n = static_cast<int>(lines.size());
  const double dx = p2.x > p3.x ? -1 : 1;
  const double dy = p1.y > p2.y ? -1 : 1;
  NoteLayout note;
  for (int k = 0; k < n; ++k) {
    // With n = 3, h = 2, P2.y = 100 and dy = 1 the levels lie at 108, 104 and 100: the last level
    // is on P2.
    const double y = p2.y + (n - 1 - k) * 2 * h * dy;
    // Downwards level 0 is the lowest, so the lines are taken from the end to keep the first line
    // on top.
    const CString& line = lines[dy > 0 ? k : n - 1 - k];
    const double w = dx > 0 ? 0 : measure(measuredForm(line));
    NoteLevel level;
    level.contents = L"\\A1;" + line;
    level.corner = AcGePoint3d(p2.x + 3.5 * h * dx - w, y + 0.6 * h, 0);
    level.width = level.contents.GetLength() * h * 0.8;
    level.tick = {AcGePoint3d(p2.x, y, 0), AcGePoint3d(p2.x + 3 * h * dx, y, 0)};
    note.levels.push_back(level);
  }
  note.leader = {p1, p2};
  note.vertical = {p2, AcGePoint3d(p2.x, p2.y + (n - 1) * 2 * h * dy, 0)};
  return note;
}

}  // namespace text
