// PLOT: a plot of the drawing to a PNG, SVG, PDF or EPS file, asked on the command line as scripts
// answer it: file name, output kind, plot area, paper size, plot scale and monochrome.
#include <cmath>
#include <cwchar>
#include <string>
#include <utility>

#include "host/base/paths.h"
#include "host/commands/files/file_prompt.h"
#include "host/commands/view/output_file.h"
#include "host/commands/view/view_commands.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/layout.h"
#include "host/db/opened.h"
#include "host/ed/cmdline.h"
#include "host/ed/prompts.h"
#include "host/ed/replace_question.h"
#include "host/ed/usrbrk.h"
#include "host/plot/drawingpicture.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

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
    {L"EPS", L".eps", AcPlPictureFormat::kEps, true},
};
constexpr const OutputKind& kDefaultKind = kKinds[2];

// Paper sizes by name, portrait; "A3" alone is landscape, as the default 420,297 is.
struct PaperSize {
  const wchar_t* name;
  double shortSide, longSide;
};
constexpr PaperSize kPapers[] = {
    {L"A0", 841, 1189}, {L"A1", 594, 841}, {L"A2", 420, 594}, {L"A3", 297, 420}, {L"A4", 210, 297},
};

// Extents are plotted with this part of their size free at each side, so that wide lines and
// hatches at the edge come out whole.
constexpr double kExtentsMargin = 0.03;

// Paper is drawn at 10 dots per millimetre, so that a page of whole millimetres is whole dots.
constexpr double kPaperDotsPerInch = 254;
constexpr double kPaperDotsPerMillimetre = kPaperDotsPerInch / 25.4;

struct PlotArea {
  AcGePoint2d lo, hi;
};

// The sheet of the current paper layout: its paper in millimetres, and the window its plot
// settings plot when they name one; none in model space.
struct Sheet {
  bool paper = false;
  double width = 0, height = 0;
  bool window = false;
  PlotArea windowArea;
};

Sheet currentSheet(AcDbDatabase* database) {
  Sheet sheet;
  if (database->tilemode()) return sheet;
  Opened<AcDbLayout> layout(acdbLayoutOfBlock(database, database->paperSpaceId()), AcDb::kForRead);
  if (!layout || layout->getPlotPaperSize(sheet.width, sheet.height) != Acad::eOk) return sheet;
  if (layout->plotRotation() == AcDbPlotSettings::k90degrees ||
      layout->plotRotation() == AcDbPlotSettings::k270degrees)
    std::swap(sheet.width, sheet.height);
  sheet.paper = sheet.width > 0 && sheet.height > 0;
  PlotArea& w = sheet.windowArea;
  sheet.window = layout->plotType() == AcDbPlotSettings::kWindow &&
                 layout->getPlotWindowArea(w.lo.x, w.lo.y, w.hi.x, w.hi.y) == Acad::eOk &&
                 w.hi.x > w.lo.x && w.hi.y > w.lo.y;
  return sheet;
}

struct PlotScale {
  bool fit = true;
  double paperUnits = 1, drawingUnits = 1;  // paperUnits of the page show drawingUnits
};

const OutputKind* kindOfName(const std::wstring& name) {
  const CString extension = extensionOf(name.c_str());
  for (const OutputKind& kind : kKinds)
    if (rxEqualNoCase(extension.GetString(), kind.extension + 1))
      return &kind;  // the kind's without its stop
  return nullptr;
}

const OutputKind* askKind() {
  acedInitGet(0, L"PNG SVG PDF EPS");
  wchar_t answer[16];
  const int rc = acedGetKword(L"\nEnter output kind [PNG/SVG/PDF/EPS] <PDF>: ", answer);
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
  if (!kind) {
    kind = askKind();
    if (!kind) return false;
    name += kind->extension;
  }
  return pxaMayReplaceFile(name);
}

// The current view, the extents of what the drawing draws, a paper layout's whole sheet, or a
// window of two corners. A paper layout offers what its plot settings plot: its window, else its
// sheet.
bool askArea(const AcPlDrawingPicture& picture, const Sheet& sheet, PlotArea& area) {
  acedInitGet(0, sheet.paper ? L"Display Extents Layout Window" : L"Display Extents Window");
  wchar_t answer[16] = L"Display";
  const wchar_t* prompt =
      !sheet.paper  ? L"\nEnter plot area [Display/Extents/Window] <Display>: "
      : sheet.window ? L"\nEnter plot area [Display/Extents/Layout/Window] <Window>: "
                     : L"\nEnter plot area [Display/Extents/Layout/Window] <Layout>: ";
  const int rc = acedGetKword(prompt, answer);
  if (rc != RTNORM && rc != RTNONE) return false;
  if (sheet.window && rc == RTNONE) {
    area = sheet.windowArea;
    return true;
  }
  if (sheet.paper && (rc == RTNONE || rxEqualNoCase(answer, L"Layout"))) {
    area = {{0, 0}, {sheet.width, sheet.height}};
    return true;
  }
  if (rc == RTNONE || rxEqualNoCase(answer, L"Display")) {
    const AcPlPictureView view = acplCurrentViewPicture();
    const double halfHeight = view.height / 2,
                 halfWidth = halfHeight * view.widthPixels / view.heightPixels;
    area = {{view.center.x - halfWidth, view.center.y - halfHeight},
            {view.center.x + halfWidth, view.center.y + halfHeight}};
    return true;
  }
  if (rxEqualNoCase(answer, L"Extents")) {
    if (!picture.extents(area.lo, area.hi) ||
        (area.hi.x - area.lo.x <= 0 && area.hi.y - area.lo.y <= 0)) {
      acutPrintf(L"\nNothing to plot: the drawing's extents are empty.");
      return false;
    }
    const double margin = kExtentsMargin * std::fmax(area.hi.x - area.lo.x, area.hi.y - area.lo.y);
    area.lo.set(area.lo.x - margin, area.lo.y - margin);
    area.hi.set(area.hi.x + margin, area.hi.y + margin);
    return true;
  }
  ads_point a, b;
  if (acedGetPoint(nullptr, L"\nEnter lower left corner of window: ", a) != RTNORM ||
      acedGetCorner(a, L"\nEnter upper right corner of window: ", b) != RTNORM)
    return false;
  area = {{std::fmin(a[0], b[0]), std::fmin(a[1], b[1])},
          {std::fmax(a[0], b[0]), std::fmax(a[1], b[1])}};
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
  if (end == first.c_str() ||
      first.find_first_not_of(L" \t", end - first.c_str()) != std::wstring::npos)
    return false;
  b = std::wcstod(second.c_str(), &end);
  if (end == second.c_str() ||
      second.find_first_not_of(L" \t", end - second.c_str()) != std::wstring::npos)
    return false;
  return std::isfinite(a) && std::isfinite(b) && a > 0 && b > 0;
}

// A paper size by name: "A3", "A3 portrait", "A3P", "A4 landscape", "A4L".
bool namedPaper(std::wstring text, double& width, double& height) {
  std::erase(text, L' ');
  for (const PaperSize& paper : kPapers) {
    const std::size_t n = std::wcslen(paper.name);
    if (text.size() < n || !rxEqualNoCase(text.substr(0, n), paper.name)) continue;
    const std::wstring rest = text.substr(n);
    const bool portrait =
        !rest.empty() && (rxEqualNoCase(rest, L"P") || rxEqualNoCase(rest, L"portrait"));
    if (!rest.empty() && !portrait && !rxEqualNoCase(rest, L"L") &&
        !rxEqualNoCase(rest, L"landscape"))
      return false;
    width = portrait ? paper.shortSide : paper.longSide;
    height = portrait ? paper.longSide : paper.shortSide;
    return true;
  }
  return false;
}

// The page as width,height (or a paper's name): millimetres for paper, pixels for a picture.
// Asked again until it is two positive numbers that make a page the picture writer can take.
// A paper layout offers its own paper as the default.
bool askPaper(const OutputKind& kind, const Sheet& sheet, int& widthDots, int& heightDots) {
  const double paperWidth = sheet.paper ? sheet.width : 420,
               paperHeight = sheet.paper ? sheet.height : 297;
  wchar_t paperPrompt[128];
  std::swprintf(paperPrompt, 128,
                L"\nEnter paper size in millimetres (width,height) or A0-A4 [portrait/landscape] "
                L"<%g,%g>: ",
                paperWidth, paperHeight);
  const wchar_t* prompt =
      kind.paper ? paperPrompt : L"\nEnter picture size in pixels (width,height) <2000,1500>: ";
  const double dotsPerUnit = kind.paper ? kPaperDotsPerMillimetre : 1;
  for (;;) {
    wchar_t answer[128];
    const int rc = acedGetString(1, prompt, answer);  // "A4 portrait" holds a blank
    if (rc != RTNORM) return false;
    std::wstring text = answer;
    double width = kind.paper ? paperWidth : 2000, height = kind.paper ? paperHeight : 1500;
    if (!text.empty() && !parsePair(text, L',', width, height) &&
        !(kind.paper && namedPaper(text, width, height))) {
      acutPrintf(kind.paper ? L"\nRequires two positive numbers: width,height, or a paper A0 to A4."
                            : L"\nRequires two positive numbers: width,height.");
      continue;
    }
    widthDots = static_cast<int>(std::lround(width * dotsPerUnit));
    heightDots = static_cast<int>(std::lround(height * dotsPerUnit));
    if (widthDots >= 1 && heightDots >= 1 && widthDots <= 32767 && heightDots <= 32767) return true;
    acutPrintf(kind.paper ? L"\nThe paper must be 0.1 to 3276 millimetres a side."
                          : L"\nThe picture must be 1 to 32767 pixels a side.");
  }
}

constexpr int kMillimetres = 4;  // INSUNITS

// Millimetres in one drawing unit of INSUNITS (a drawing without units counts in millimetres).
double millimetresPerUnit(int insunits) {
  switch (insunits) {
    case 1: return 25.4;     // inches
    case 2: return 304.8;    // feet
    case 5: return 10;       // centimetres
    case 6: return 1000;     // metres
    case 7: return 1000000;  // kilometres
    case 14: return 100;     // decimetres
    default: return 1;
  }
}

// Fit, a plotted length "paper=drawing" in millimetres and drawing units, or a true scale
// "paper:drawing" ("1:500"), which follows the drawing units: a metre drawing at 1:1000 puts one
// metre on one millimetre.
bool askScale(const OutputKind& kind, int insunits, PlotScale& scale) {
  const wchar_t* prompt =
      kind.paper ? L"\nEnter plot scale (Plotted Millimeters=Drawing Units) or [Fit] <Fit>: "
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
    if (parsePair(text, L'=', scale.paperUnits, scale.drawingUnits)) {
      scale.fit = false;
      return true;
    }
    if (parsePair(text, L':', scale.paperUnits, scale.drawingUnits)) {
      if (kind.paper) scale.drawingUnits /= millimetresPerUnit(insunits);
      scale.fit = false;
      return true;
    }
    acutPrintf(L"\nRequires Fit or a scale such as 1:500.");
  }
}

// The area fitted to the page, or centred on it at the scale.
AcPlPictureView viewOf(const PlotArea& area, const PlotScale& scale, const OutputKind& kind,
                       int widthDots, int heightDots) {
  if (scale.fit) return AcPlPictureView::fromWindow(area.lo, area.hi, widthDots, heightDots);
  AcPlPictureView view;
  view.center.set((area.lo.x + area.hi.x) / 2, (area.lo.y + area.hi.y) / 2);
  view.widthPixels = widthDots;
  view.heightPixels = heightDots;
  const double pageHeight = kind.paper ? heightDots / kPaperDotsPerMillimetre : heightDots;
  view.height = pageHeight * scale.drawingUnits / scale.paperUnits;
  return view;
}

// Whether the area at the scale fits the page; when it does not (the plot would cut it) it tells
// so, naming the sizes and the file left unwritten.
bool fitsThePage(const PlotArea& area, const PlotScale& scale, const OutputKind& kind,
                 int widthDots, int heightDots, const std::wstring& name) {
  if (scale.fit) return true;
  const double unitsPerDot =
      (kind.paper ? 1 / kPaperDotsPerMillimetre : 1) * scale.drawingUnits / scale.paperUnits;
  const double needWidth = (area.hi.x - area.lo.x) / unitsPerDot,
               needHeight = (area.hi.y - area.lo.y) / unitsPerDot;
  if (needWidth <= widthDots * 1.0001 && needHeight <= heightDots * 1.0001) return true;
  const double perUnit = kind.paper ? kPaperDotsPerMillimetre : 1;
  acutPrintf(
      L"\nThe plot area does not fit the %s at this scale: it needs %.0f x %.0f %s, the %s is %.0f "
      L"x %.0f; %s was not written.",
      kind.paper ? L"paper" : L"picture", needWidth / perUnit, needHeight / perUnit,
      kind.paper ? L"mm" : L"pixels", kind.paper ? L"paper" : L"picture", widthDots / perUnit,
      heightDots / perUnit, name.c_str());
  return false;
}

bool askMonochrome(bool& monochrome) {
  acedInitGet(0, L"Yes No");
  wchar_t answer[8] = L"";
  const int rc = acedGetKword(L"\nPlot in monochrome? [Yes/No] <No>: ", answer);
  if (rc != RTNORM && rc != RTNONE) return false;
  monochrome = rc == RTNORM && answer[0] == L'Y';
  return true;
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
  const Sheet sheet = currentSheet(database);
  // A paper layout's sheet is drawn in millimetres, whatever units the model has.
  const int insunits = sheet.paper ? kMillimetres : database->insunits();
  PlotArea area;
  int widthDots = 0, heightDots = 0;
  PlotScale scale;
  AcPlPictureOptions options;
  if (!askArea(picture, sheet, area) || !askPaper(*kind, sheet, widthDots, heightDots) ||
      !askScale(*kind, insunits, scale) || !askMonochrome(options.monochrome))
    return;
  if (!fitsThePage(area, scale, *kind, widthDots, heightDots, name)) {
    pxaFailCommand();
    return;
  }
  options.format = kind->format;
  options.plotGeneration = true;
  options.postScript = kind->format == AcPlPictureFormat::kEps;
  if (kind->paper) options.dotsPerInch = kPaperDotsPerInch;
  // Escape (or Ctrl-C) stops the plot between entities.
  bool stopped = false;
  options.cancelled = [&stopped] { return stopped || (stopped = acedUsrBrk() != 0); };
  if (!pxaWritePictureFile(picture, viewOf(area, scale, *kind, widthDots, heightDots), name,
                           options))
    return;
  acutPrintf(L"\nPlot written to %s.", name.c_str());
}

}  // namespace hostcmd
