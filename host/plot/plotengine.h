// The plot engine: plots layouts page by page, in documents, to the host's file devices (PDF
// writes all pages of a document into one file, PNG, SVG and EPS one file a page, EPS as one image
// at the device's resolution); a preview engine
// draws the pages without writing them, as the host has no screen to show them on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/plot/picture.h"
#include "host/plot/plotinfo.h"
#include "host/plot/plotprogress.h"

class AcPlDrawingPicture;

class AcPlPlotEngine {
 public:
  virtual ~AcPlPlotEngine();

  // Calls come in this order, each answering eInvalidContext when out of it: beginPlot,
  // then per document beginDocument, per page beginPage, beginGenerateGraphics,
  // endGenerateGraphics, endPage, then endDocument, and endPlot. Once the progress answers that
  // the plot or its sheet is cancelled, beginPage and endDocument answer eUserBreak and the
  // document's file is not written (a page being written stops between its entities).
  Acad::ErrorStatus beginPlot(AcPlPlotProgress* progress, void* unused = nullptr);
  Acad::ErrorStatus endPlot(void* unused = nullptr);
  // The file name is used when plotting to file; otherwise the document's name with the
  // device's extension is written. The info must be validated.
  Acad::ErrorStatus beginDocument(AcPlPlotInfo& info, const wchar_t* documentName,
                                  void* unused = nullptr, int copies = 1, bool plotToFile = false,
                                  const wchar_t* fileName = nullptr);
  Acad::ErrorStatus endDocument(void* unused = nullptr);
  Acad::ErrorStatus beginPage(AcPlPlotPageInfo& pageInfo, AcPlPlotInfo& info, bool lastPage,
                              void* unused = nullptr);
  Acad::ErrorStatus endPage(void* unused = nullptr);
  Acad::ErrorStatus beginGenerateGraphics(void* unused = nullptr);
  Acad::ErrorStatus endGenerateGraphics(void* unused = nullptr);
  // Deletes the engine.
  void destroy() { delete this; }
  bool isPreview() const { return preview_; }
  // The files the engine wrote, in order.
  const std::vector<std::string>& writtenFiles() const { return written_; }

 private:
  friend class AcPlPlotFactory;
  explicit AcPlPlotEngine(bool preview);

  enum class State { kIdle, kPlot, kDocument, kPage, kGraphics, kGraphicsDone };
  struct Page;
  Acad::ErrorStatus step(State from, State to);
  bool cancelled() const;

  bool preview_;
  State state_ = State::kIdle;
  AcPlPlotProgress* progress_ = nullptr;
  std::string path_;
  std::wstring extension_;
  std::vector<std::unique_ptr<Page>> pages_;
  std::unique_ptr<Page> current_;
  std::vector<std::string> written_;
};

class AcPlPlotFactory {
 public:
  enum PreviewEngineFlags { kShowPlot = 1, kShowNextSheet = 2, kShowPreviousSheet = 4 };
  // Only one engine at a time: eAlreadyActive while another lives.
  static Acad::ErrorStatus createPublishEngine(AcPlPlotEngine*& engine);
  static Acad::ErrorStatus createPreviewEngine(AcPlPlotEngine*& engine, long flags = kShowPlot);
};

// How a validated page of a layout lies on its paper: the picture view of the paper at the
// device's resolution and the options to write it with.
bool acplPageView(const AcDbPlotSettings* settings, const AcPlDrawingPicture& picture,
                  AcPlPictureView& view, AcPlPictureOptions& options);
