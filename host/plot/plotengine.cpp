/*
 * Collects the pages of a document and writes them to files when the document ends. A state value
 * advances with each call and refuses calls out of order. Beginning a document settles the target
 * path, beginning a page fixes its picture, view and options, and ending the page queues it;
 * nothing is drawn to a file before endDocument. The progress object is asked for cancellation at
 * page start, at document end and during writing. The factory lets one engine live at a time
 * through a flag shared with the destructor.
 */
#include "host/plot/plotengine.h"

#include <algorithm>
#include <cmath>

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/layout.h"
#include "host/db/opened.h"
#include "host/db/plotdevices.h"
#include "host/db/plotsettingsvalidator.h"
#include "host/gi/utf8.h"
#include "host/plot/drawingpicture.h"

namespace {
// Set by the factory and cleared by the destructor, so an engine must be destroyed before the next
// can be created.
bool gEngineAlive = false;
constexpr double kMillimetresPerInch = 25.4;
}  // namespace

// The picture is kept with its view because it is drawn only in endDocument, long after beginPage
// has returned.
struct AcPlPlotEngine::Page {
  std::unique_ptr<AcPlDrawingPicture> picture;
  AcPlPictureView view;
  AcPlPictureOptions options;
};

AcPlPlotEngine::AcPlPlotEngine(bool preview) : preview_(preview) {}

AcPlPlotEngine::~AcPlPlotEngine() { gEngineAlive = false; }

// A refused call leaves the state as it was, so the caller can still go on with the right one.
Acad::ErrorStatus AcPlPlotEngine::step(State from, State to) {
  if (state_ != from) return Acad::eInvalidContext;
  state_ = to;
  return Acad::eOk;
}

Acad::ErrorStatus AcPlPlotEngine::beginPlot(AcPlPlotProgress* progress, void*) {
  if (Acad::ErrorStatus es = step(State::kIdle, State::kPlot); es != Acad::eOk) return es;
  // The pointer is borrowed until endPlot, so the progress object must live that long; null means
  // the plot cannot be cancelled.
  progress_ = progress;
  // The list is cleared here and not in endPlot, so it can still be read after the plot ends.
  written_.clear();
  return Acad::eOk;
}

Acad::ErrorStatus AcPlPlotEngine::endPlot(void*) {
  if (Acad::ErrorStatus es = step(State::kPlot, State::kIdle); es != Acad::eOk) return es;
  progress_ = nullptr;
  return Acad::eOk;
}

Acad::ErrorStatus AcPlPlotEngine::beginDocument(AcPlPlotInfo& info, const wchar_t* documentName,
                                                void*, int, bool plotToFile,
                                                const wchar_t* fileName) {
  // The state is only tested here and set at the end, so a refused document leaves the engine
  // ready for another beginDocument.
  if (state_ != State::kPlot) return Acad::eInvalidContext;
  if (!info.isValidated()) return Acad::eInvalidPlotSettings;
  const AcDbPlotDevice* device =
      acdbFindPlotDevice(info.validatedSettings()->plotCfgName().c_str());
  // An unknown device gives an empty extension, which is refused below unless this is a preview.
  extension_ = device ? device->format : L"";
  std::wstring target =
      plotToFile && fileName && *fileName ? fileName : (documentName ? documentName : L"");
  if (!plotToFile || !fileName || !*fileName) {
    // Only a dot after the last slash starts an extension: for PDF, "plans/floor.dwg" becomes
    // "plans/floor.pdf", while "v1.2/floor" keeps its dot and becomes "v1.2/floor.pdf".
    const std::size_t dot = target.rfind(L'.'), slash = target.find_last_of(L"/\\");
    if (dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash))
      target.erase(dot);
    target += extension_;
    // A device with a folder of its own takes what is plotted to it there.
    if (!plotToFile && device && !device->folder.empty() && !preview_) {
      // Only the file name is kept: "plans/floor.pdf" with the folder "/out" goes to
      // "/out/floor.pdf".
      makeFolders(device->folder.c_str());
      target = joinPath(device->folder.c_str(), fileNameOf(target.c_str())).str();
    }
  }
  // A target equal to the extension means there was no name to put before it.
  if (!preview_ && (extension_.empty() || target == extension_)) return Acad::eInvalidPlotSettings;
  path_ = acgiToUtf8(target);
  pages_.clear();
  state_ = State::kDocument;
  return Acad::eOk;
}

bool AcPlPlotEngine::cancelled() const {
  return progress_ && (progress_->isPlotCancelled() || progress_->isSheetCancelled());
}

Acad::ErrorStatus AcPlPlotEngine::beginPage(AcPlPlotPageInfo&, AcPlPlotInfo& info, bool, void*) {
  if (state_ != State::kDocument) return Acad::eInvalidContext;
  // A cancelled plot takes no more pages, and its document writes nothing.
  if (cancelled()) {
    // The state stays kDocument, so endDocument can still close the document.
    pages_.clear();
    return Acad::eUserBreak;
  }
  const AcDbPlotSettings* settings = info.validatedSettings();
  if (!settings) return Acad::eInvalidPlotSettings;
  Opened<AcDbLayout> layout(info.layout(), AcDb::kForRead);
  if (!layout) return layout.status();
  auto page = std::make_unique<Page>();
  page->picture =
      std::make_unique<AcPlDrawingPicture>(layout->database(), layout->getBlockTableRecordId());
  // On failure the page is dropped and the state is unchanged, so another page may be begun.
  if (!acplPageView(settings, *page->picture, page->view, page->options))
    return Acad::eInvalidPlotSettings;
  current_ = std::move(page);
  state_ = State::kPage;
  return Acad::eOk;
}

// This and endGenerateGraphics only advance the state; the drawing is done in endDocument.
Acad::ErrorStatus AcPlPlotEngine::beginGenerateGraphics(void*) {
  return step(State::kPage, State::kGraphics);
}
Acad::ErrorStatus AcPlPlotEngine::endGenerateGraphics(void*) {
  return step(State::kGraphics, State::kGraphicsDone);
}

Acad::ErrorStatus AcPlPlotEngine::endPage(void*) {
  if (Acad::ErrorStatus es = step(State::kGraphicsDone, State::kDocument); es != Acad::eOk)
    return es;
  pages_.push_back(std::move(current_));
  return Acad::eOk;
}

// PDF takes every page into its file; the others write a file a page, the second and later
// named with "-2", "-3" before the extension.
Acad::ErrorStatus AcPlPlotEngine::endDocument(void*) {
  // The state returns to kPlot before anything is written, so after a failed or cancelled write
  // the engine can still begin another document or end the plot.
  if (Acad::ErrorStatus es = step(State::kDocument, State::kPlot); es != Acad::eOk) return es;
  // Moved into a local, so the pictures are freed on every way out.
  std::vector<std::unique_ptr<Page>> pages = std::move(pages_);
  if (cancelled()) return Acad::eUserBreak;
  if (preview_ || pages.empty()) return Acad::eOk;
  // Between entities too, a cancelled plot stops and leaves the file it was writing unwritten.
  for (const auto& page : pages) page->options.cancelled = [this] { return cancelled(); };
  if (extension_ == L".pdf") {
    std::vector<AcPlPicturePage> out;
    for (const auto& page : pages) {
      AcPlPictureOptions options = page->options;
      // The resolver belongs to the page's picture, so `pages` must outlive the call to
      // acplWritePdfPages.
      options.resolver = &page->picture->resolver();
      out.push_back({page->picture->source(page->view, options), page->view, options});
    }
    if (Acad::ErrorStatus es = acplWritePdfPages(out, path_); es != Acad::eOk) return es;
    written_.push_back(path_);
    return Acad::eOk;
  }
  // Pages after the first are NAME-2.EXT, NAME-3.EXT, ...; a name without an extension ends
  // with the number.
  std::size_t dot = path_.rfind('.');
  // A dot in a folder name is no extension: "out.d/plan" splits at its end and gives
  // "out.d/plan-2", while "out/plan.png" gives "out/plan-2.png".
  const std::size_t slash = path_.find_last_of("/\\");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = path_.size();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string name =
        i == 0 ? path_ : path_.substr(0, dot) + "-" + std::to_string(i + 1) + path_.substr(dot);
    // The first failure ends the loop; pages written before it stay on disk and in the list.
    if (Acad::ErrorStatus es = pages[i]->picture->write(pages[i]->view, name, pages[i]->options);
        es != Acad::eOk)
      return es;
    written_.push_back(name);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcPlPlotFactory::createPublishEngine(AcPlPlotEngine*& engine) {
  engine = nullptr;
  if (gEngineAlive) return Acad::eAlreadyActive;
  engine = new AcPlPlotEngine(false);
  // Set after the allocation, so a throwing `new` does not leave the flag raised with no engine to
  // clear it.
  gEngineAlive = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcPlPlotFactory::createPreviewEngine(AcPlPlotEngine*& engine, long) {
  engine = nullptr;
  if (gEngineAlive) return Acad::eAlreadyActive;
  engine = new AcPlPlotEngine(true);
  gEngineAlive = true;
  return Acad::eOk;
}

// The plot area's lower left corner lands on the printable area's lower left corner (a layout's
// on the paper's) moved by the plot origin, at the plot scale (paper millimetres per drawing
// unit).
bool acplPageView(const AcDbPlotSettings* settings, const AcPlDrawingPicture& picture,
                  AcPlPictureView& view, AcPlPictureOptions& options) {
  double paperWidth = 0, paperHeight = 0, left = 0, bottom = 0, right = 0, top = 0, numerator = 1,
         denominator = 1;
  settings->getPlotPaperSize(paperWidth, paperHeight);
  settings->getPlotPaperMargins(left, bottom, right, top);
  settings->getCustomPrintScale(numerator, denominator);
  const AcDbPlotSettings::PlotRotation rotation = settings->plotRotation();
  // A quarter turn swaps the paper's sides: 210 by 297 becomes 297 by 210.
  if (rotation == AcDbPlotSettings::k90degrees || rotation == AcDbPlotSettings::k270degrees)
    std::swap(paperWidth, paperHeight);
  AcGePoint2d lo, hi;
  // When the settings give no area of their own, the extents of the drawing are plotted; with
  // neither there is no view.
  if (!AcDbPlotSettingsValidator::plotArea(settings, lo, hi) && !picture.extents(lo, hi))
    return false;
  // Paper units per drawing unit: 1:50 in millimetres gives 0.02. In inches 1:50 is multiplied by
  // 25.4 and gives 0.508.
  double scale = numerator / denominator;
  if (settings->plotPaperUnits() == AcDbPlotSettings::kInches) scale *= kMillimetresPerInch;
  // Written as negated comparisons so that a NaN, such as 0/0 from the scale, is refused as well.
  if (!(scale > 0) || !(paperWidth > 0) || !(paperHeight > 0)) return false;
  double originX = 0, originY = 0;
  settings->getPlotOrigin(originX, originY);
  const std::wstring extension = acdbPlotDeviceExtension(settings->plotCfgName().c_str());
  const AcDbPlotDevice* device = acdbFindPlotDevice(settings->plotCfgName().c_str());
  options = AcPlPictureOptions{};
  // 254 dots per inch is exactly 10 per millimetre. A resolution in the device file overrides
  // either default.
  options.dotsPerInch = extension == L".png" || extension == L".eps" ? 150 : 254;
  if (device && device->dotsPerInch > 0) options.dotsPerInch = device->dotsPerInch;
  options.plotGeneration = true;
  options.postScript = extension == L".eps";
  // EPS devices draw the page as one image at their resolution.
  if (extension == L".eps") options.format = AcPlPictureFormat::kEpsImage;
  const double dotsPerMillimetre = options.dotsPerInch / kMillimetresPerInch;
  // At 254 dots per inch, paper of 210 by 297 gives 2100 by 2970 pixels; at least one pixel is
  // kept for tiny paper.
  view.widthPixels = std::max(1, static_cast<int>(std::lround(paperWidth * dotsPerMillimetre)));
  view.heightPixels = std::max(1, static_cast<int>(std::lround(paperHeight * dotsPerMillimetre)));
  // The paper's height in drawing units: 297 at scale 0.02 is 14850.
  view.height = paperHeight / scale;
  // The paper's centre in drawing coordinates; a layout's paper lies where its paper space has it.
  const bool layout = settings->plotType() == AcDbPlotSettings::kLayout;
  const double cornerX = (layout ? 0 : left) + originX, cornerY = (layout ? 0 : bottom) + originY;
  // With paper 210 wide, left margin 5, no origin and scale 0.02, the centre lies (105 - 5) / 0.02
  // = 5000 units right of the area's left edge.
  view.center.set(lo.x + (paperWidth / 2 - cornerX) / scale,
                  lo.y + (paperHeight / 2 - cornerY) / scale);
  return true;
}
