// Writes the sample sheet of the styled-line picker, "pxaline.gif", into each data folder:
// write_styled_line_sheet <installation folder>. The 69 sample styles are drawn as styled lines
// in a grid of 10 columns by 7 rows of equal cells, sample k in column k / 7 and row k % 7 from
// the top.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "building/drafting/styled_line_style.h"
#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/polyline.h"
#include "host/gi/capture.h"
#include "host/gi/picture_file.h"
#include "host/plot/picture.h"
#include "plandb/entities/drafting/styled_line.h"
#include "plandb/helpers/tests/registered_classes.h"

namespace {

constexpr int kColumns = 10, kRows = 7;
constexpr double kCellWidth = 100, kCellHeight = 40, kBandWidth = 6;
constexpr int kPixelsPerCell = 120;
constexpr const wchar_t* kDataFolders[] = {L"Code2011", L"Code1990", L"Village"};

// Sample k as a styled line across its cell, bent a little so that its arrows and bands show.
std::unique_ptr<AcdbPxaLine> sampleLine(int k) {
  const double left = building::sampleColumn(k) * kCellWidth;
  const double middle = (kRows - building::sampleRow(k) - 0.5) * kCellHeight;
  AcDbPolyline path;
  path.addVertexAt(0, AcGePoint2d(left + 12, middle - 4));
  path.addVertexAt(1, AcGePoint2d(left + 50, middle + 4));
  path.addVertexAt(2, AcGePoint2d(left + 88, middle - 4));
  auto line = std::make_unique<AcdbPxaLine>();
  line->setPline(&path);
  building::sampleStyle(k, kBandWidth).applyTo(*line);
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_styled_line_sheet <installation folder>\n");
    return 2;
  }
  plandb::registerClassesOnce();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  AcGiDisplayList list;
  {
    AcGiCapture capture(list);
    capture.setDatabase(&db);
    for (int k = 0; k < building::kSampleCount; ++k) capture.draw(sampleLine(k).get());
  }
  const AcPlPictureView view = AcPlPictureView::fromWindow(
      AcGePoint2d(0, 0), AcGePoint2d(kColumns * kCellWidth, kRows * kCellHeight),
      kColumns * kPixelsPerCell, kRows * kPixelsPerCell * int(kCellHeight) / int(kCellWidth));
  AcGiPicture sheet;
  sheet.width = std::uint32_t(view.widthPixels);
  sheet.height = std::uint32_t(view.heightPixels);
  if (acplRenderPixels({&list}, view, sheet.pixels) != Acad::eOk) {
    std::fprintf(stderr, "write_styled_line_sheet: the samples could not be drawn\n");
    return 1;
  }
  AcGiPictureEncoding gif;
  gif.format = AcGiPictureFormat::kGif;
  const CString installation = utf8ToWideLenient(argv[1]).c_str();
  for (const wchar_t* folder : kDataFolders) {
    const CString dataFolder = joinPath(joinPath(installation, L"data"), folder);
    makeFolders(dataFolder);
    const CString path = joinPath(dataFolder, L"pxaline.gif");
    std::wstring why;
    if (!acgiWritePicture(path.GetString(), sheet, gif, &why)) {
      std::fprintf(stderr, "write_styled_line_sheet: %s: %s\n", wideToUtf8(path.GetString()).c_str(),
                   wideToUtf8(why).c_str());
      return 1;
    }
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return 0;
}
