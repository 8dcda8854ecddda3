/*
 * Turns a result-buffer item into one line of text and prints whole chains of them. The type code
 * alone decides which member of the item's value is read and what form the line takes.
 * PrintResbufList walks the links and asks resbufLine for each item's text.
 */
#include "pxa/core/small_handlers/resbuf_printing.h"

#include "host/rx/print.h"

namespace pxa {
namespace {

bool within(int code, int low, int high) { return code >= low && code <= high; }

// Only the first of the name's two numbers is printed, in hex padded with blanks to eight places:
// 0x12 gives six blanks and 12.
CString entityNameLine(int code, const resbuf& item) {
  CString line;
  line.Format(L"(%d . <Entity name: %8lx>)\n", code, item.resval.rlname[0]);
  return line;
}

}  // namespace

// The ranges are tried in this order; the long forms print their "l" as text.
CString resbufLine(const resbuf& item) {
  const int code = item.restype;
  CString line;
  if (within(code, 0, 9) || within(code, 100, 105) || within(code, 290, 329))
    line.Format(L"(%d . \"%s\")\n", code, item.resval.rstring ? item.resval.rstring : L"");
  else if (within(code, 10, 37) || within(code, 370, 998))
    line.Format(L"(%d %0.3f %0.3f %0.3f)\n", code, item.resval.rpoint[0], item.resval.rpoint[1],
                item.resval.rpoint[2]);
  else if (within(code, 38, 59) || within(code, 106, 147))
    line.Format(L"(%d . %0.3f)\n", code, item.resval.rreal);
  else if (within(code, 60, 79) || within(code, 148, 289))
    line.Format(L"(%d . %d)\n", code, int(item.resval.rint));
  else if (within(code, 80, 99))
    line.Format(L"RTLONG : %dl\n", int(item.resval.rlong));
  else if (within(code, 330, 369) || code == -1 || code == RTENAME)
    line = entityNameLine(code, item);
  else if (code == -3)
    line = L"(-3)\n";
  else if (code == RTREAL)
    line.Format(L"RTREAL : %0.3f\n", item.resval.rreal);
  else if (code == RTSHORT)
    line.Format(L"RTSHORT : %d\n", int(item.resval.rint));
  else if (code == RTSTR)
    line.Format(L"RTSTR : %s\n", item.resval.rstring ? item.resval.rstring : L"");
  else if (code == RT3DPOINT)
    line.Format(L"RT3DPOINT : %0.3f, %0.3f, %0.3f\n", item.resval.rpoint[0],
                item.resval.rpoint[1], item.resval.rpoint[2]);
  else if (code == RTLONG)
    line.Format(L"RTLONG : %dl\n", int(item.resval.rlong));
  // Still empty when no branch took the code, as with 1000 or -4.
  return line;
}

// A null list prints nothing; the chain stays the caller's to release.
void PrintResbufList(const resbuf* first) {
  for (const resbuf* rb = first; rb; rb = rb->rbnext) {
    const CString line = resbufLine(*rb);
    // Passed as an argument so that a percent sign in a drawing's text is not read as a format.
    if (!line.IsEmpty()) acutPrintf(L"%s", line.GetString());
  }
}

}  // namespace pxa
