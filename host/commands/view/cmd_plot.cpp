// PLOT: a plot of the drawing to a PNG, SVG or PDF file, asked on the command line as scripts
// answer it: file name, output kind, plot area, paper size and plot scale.
#include "host/db/database.h"
#include "host/commands/files/file_prompt.h"
#include "host/db/hostappservices.h"
#include "host/ed/cmdline.h"
#include "host/commands/view/view_commands.h"
#include "host/ed/prompts.h"
#include "host/gi/utf8.h"
#include "host/plot/drawingpicture.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"
#include "host/base/paths.h"

#include <cmath>
#include <cwchar>
#include <string>

namespace {

// The kinds of output, by keyword and file extension. Paper kinds are sized in millimetres,
// pictures in pixels.
struct OutputKind {
  const wchar_t* keyword;
  const wchar_t* extension;
  AcPlPictureFormat format;
  bool paper;
};

constexpr OutputKind kKinds[] = {
    {L"PNG", L".png", AcPlPictureFormat::kPng, false},
    {L"SVG", L".svg", AcPlPictureFormat::kSvg, true},
    {L"PDF", L".pdf", AcPlPictureFormat::kPdf, true},
};
constexpr const OutputKind& kDefaultKind = kKinds[2];

// Paper is drawn at 10 dots per millimetre, so that a page of whole millimetres is whole dots.
constexpr double kPaperDotsPerInch = 254;
constexpr double kPaperDotsPerMillimetre = kPaperDotsPerInch / 25.4;

struct PlotArea {
  AcGePoint2d lo, hi;
};

struct PlotScale {
  bool fit = true;
  double paperUnits = 1, drawingUnits = 1;  // paperUnits of the page show drawingUnits
};

const OutputKind* kindOfName(const std::wstring& name) {
  const CString extension = extensionOf(name.c_str());
  for (const OutputKind& kind : kKinds)
    if (rxEqualNoCase(extension.GetString(), kind.extension + 1)) return &kind;  // the kind's without its stop
  return nullptr;
}

const OutputKind* askKind() {
  acedInitGet(0, L"PNG SVG PDF");
  wchar_t answer[16];
  const int rc = acedGetKword(L"\nEnter output kind [PNG/SVG/PDF] <PDF>: ", answer);
  if (rc == RTNONE) return &kDefaultKind;
  if (rc != RTNORM) return nullptr;
  for (const OutputKind& kind : kKinds)
    if (rxEqualNoCase(answer, kind.keyword)) return &kind;
  return nullptr;
}

// The file name (always on the command line: the host has no file chooser of its own yet, so
// FILEDIA 1 asks as 0 does) and the kind its extension names, else the kind asked for, whose
// extension is then added.
bool askFile(std::wstring& name, const OutputKind*& kind) {
  if (!pxaAskFileName(L"\nEnter file name to plot to: ", name) || name.empty()) return false;
  kind = kindOfName(name);
  if (kind) return true;
  kind = askKind();
  if (!kind) return false;
  name += kind->extension;
  return true;
}

// The current view, the extents of what the drawing draws, or a window of two corners.
bool askArea(const AcPlDrawingPicture& picture, PlotArea& area) {
  acedInitGet(0, L"Display Extents Window");
  wchar_t answer[16] = L"Display";
  const int rc = acedGetKword(L"\nEnter plot area [Display/Extents/Window] <Display>: ", answer);
  if (rc != RTNORM && rc != RTNONE) return false;
  if (rc == RTNONE || rxEqualNoCase(answer, L"Display")) {
    const AcPlPictureView view = acplCurrentViewPicture();
    const double halfHeight = view.height / 2, halfWidth = halfHeight * view.widthPixels / view.heightPixels;
    area = {{view.center.x - halfWidth, view.center.y - halfHeight}, {view.center.x + halfWidth, view.center.y + halfHeight}};
    return true;
  }
  if (rxEqualNoCase(answer, L"Extents")) {
    if (picture.extents(area.lo, area.hi)) return true;
    acutPrintf(L"\nThe drawing draws nothing: it has no extents to plot.");
    return false;
  }
  ads_point a, b;
  if (acedGetPoint(nullptr, L"\nEnter lower left corner of window: ", a) != RTNORM ||
      acedGetCorner(a, L"\nEnter upper right corner of window: ", b) != RTNORM)
    return false;
  area = {{std::fmin(a[0], b[0]), std::fmin(a[1], b[1])}, {std::fmax(a[0], b[0]), std::fmax(a[1], b[1])}};
  if (area.hi.x - area.lo.x > 0 && area.hi.y - area.lo.y > 0) return true;
  acutPrintf(L"\nThe window has no area.");
  return false;
}

// Two positive numbers "a<separator>b" (blanks allowed around them).
bool parsePair(const std::wstring& text, wchar_t separator, double& a, double& b) {
  const std::size_t at = text.find(separator);
  if (at == std::wstring::npos) return false;
  wchar_t* end = nullptr;
  const std::wstring first = text.substr(0, at), second = text.substr(at + 1);
  a = std::wcstod(first.c_str(), &end);
  if (end == first.c_str() || first.find_first_not_of(L" \t", end - first.c_str()) != std::wstring::npos) return false;
  b = std::wcstod(second.c_str(), &end);
  if (end == second.c_str() || second.find_first_not_of(L" \t", end - second.c_str()) != std::wstring::npos)
    return false;
  return std::isfinite(a) && std::isfinite(b) && a > 0 && b > 0;
}

// The page as width,height: millimetres for paper, pixels for a picture. Asked again until it
// is two positive numbers that make a page the picture writer can take.
bool askPaper(const OutputKind& kind, int& widthDots, int& heightDots) {
  const wchar_t* prompt = kind.paper ? L"\nEnter paper size in millimetres (width,height) <420,297>: "
                                     : L"\nEnter picture size in pixels (width,height) <2000,1500>: ";
  const double dotsPerUnit = kind.paper ? kPaperDotsPerMillimetre : 1;
  for (;;) {
    wchar_t answer[128];
    const int rc = acedGetString(0, prompt, answer);
    if (rc != RTNORM) return false;
    std::wstring text = answer;
    double width = kind.paper ? 420 : 2000, height = kind.paper ? 297 : 1500;
    if (!text.empty() && !parsePair(text, L',', width, height)) {
      acutPrintf(L"\nRequires two positive numbers: width,height.");
      continue;
    }
    widthDots = static_cast<int>(std::lround(width * dotsPerUnit));
    heightDots = static_cast<int>(std::lround(height * dotsPerUnit));
    if (widthDots >= 1 && heightDots >= 1 && widthDots <= 32767 && heightDots <= 32767) return true;
    acutPrintf(kind.paper ? L"\nThe paper must be 0.1 to 3276 millimetres a side."
                          : L"\nThe picture must be 1 to 32767 pixels a side.");
  }
}

// Fit, or a ratio "paper=drawing" or "paper:drawing" ("1:500").
bool askScale(const OutputKind& kind, PlotScale& scale) {
  const wchar_t* prompt = kind.paper ? L"\nEnter plot scale (Plotted Millimeters=Drawing Units) or [Fit] <Fit>: "
                                     : L"\nEnter plot scale (Plotted Pixels=Drawing Units) or [Fit] <Fit>: ";
  for (;;) {
    acedInitGet(RSG_OTHER, L"Fit");
    wchar_t answer[128];
    const int rc = acedGetKword(prompt, answer);
    if (rc == RTNONE || (rc == RTNORM && rxEqualNoCase(answer, L"Fit"))) {
      scale.fit = true;
      return true;
    }
    if (rc != RTNORM) return false;
    const std::wstring text = answer;
    if (parsePair(text, L'=', scale.paperUnits, scale.drawingUnits) ||
        parsePair(text, L':', scale.paperUnits, scale.drawingUnits)) {
      scale.fit = false;
      return true;
    }
    acutPrintf(L"\nRequires Fit or a scale such as 1:500.");
  }
}

// The area fitted to the page, or centred on it at the scale.
AcPlPictureView viewOf(const PlotArea& area, const PlotScale& scale, const OutputKind& kind, int widthDots,
                       int heightDots) {
  if (scale.fit) return AcPlPictureView::fromWindow(area.lo, area.hi, widthDots, heightDots);
  AcPlPictureView view;
  view.center.set((area.lo.x + area.hi.x) / 2, (area.lo.y + area.hi.y) / 2);
  view.widthPixels = widthDots;
  view.heightPixels = heightDots;
  const double pageHeight = kind.paper ? heightDots / kPaperDotsPerMillimetre : heightDots;
  view.height = pageHeight * scale.drawingUnits / scale.paperUnits;
  return view;
}

}  // namespace

namespace hostcmd {

void plotCommand() {
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  if (!database) {
    acutPrintf(L"\nNo drawing is open.");
    pxaFailCommand();
    return;
  }
  std::wstring name;
  const OutputKind* kind = nullptr;
  if (!askFile(name, kind)) return;
  const AcPlDrawingPicture picture(database);
  PlotArea area;
  int widthDots = 0, heightDots = 0;
  PlotScale scale;
  if (!askArea(picture, area) || !askPaper(*kind, widthDots, heightDots) || !askScale(*kind, scale)) return;
  AcPlPictureOptions options;
  options.format = kind->format;
  if (kind->paper) options.dotsPerInch = kPaperDotsPerInch;
  if (picture.write(viewOf(area, scale, *kind, widthDots, heightDots), acgiToUtf8(name), options) != Acad::eOk) {
    acutPrintf(L"\nCannot write %s.", name.c_str());
    pxaFailCommand();
    return;
  }
  acutPrintf(L"\nPlot written to %s.", name.c_str());
}

}  // namespace hostcmd
