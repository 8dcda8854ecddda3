/*
 * Builds the document around the page streams: each page's content goes out while it is painted,
 * followed by its images and its page object, and the shared resources, page tree and catalog come
 * last. The pages refer to objects not yet written, which works because their numbers are reserved
 * first. The file, the resources and the skipped count are shared by all pages, and the first page
 * that fails ends the work.
 */
#include "host/plot/pdf_document.h"

#include "host/plot/painter.h"
#include "host/plot/pdf_canvas.h"
#include "host/plot/pdf_numbers.h"
#include "host/plot/pdf_resources.h"

namespace {

// For 0x336699, shift 16 picks 0x33 = 51 and gives 0.2; shifts 8 and 0 give 0.4 and 0.6.
double pdfChannel(std::uint32_t rgb, int shift) { return ((rgb >> shift) & 0xFF) / 255.0; }

// The background colour, or the sky from the zenith at the top to the horizon at the bottom.
void paintPdfBackground(AcPlPdfCanvas& canvas, AcPlPdfResources& resources,
                        const AcPlPictureView& view, const AcPlPictureOptions& options) {
  if (options.sky.on) {
    canvas.paintShading(
        resources.verticalShading(options.sky.zenith, options.sky.horizon, view.heightPixels));
    return;
  }
  const std::uint32_t bg = options.background;
  canvas.setColor(pdfChannel(bg, 16), pdfChannel(bg, 8), pdfChannel(bg, 0), 1.0);
  canvas.rectangle(0, 0, view.widthPixels, view.heightPixels);
  canvas.fill(false);
}

// Paints one page into the stream open in the file.
Acad::ErrorStatus paintPdfPage(AcPlPdfFile& file, AcPlPdfResources& resources,
                               const AcPlPicturePage& page, double pointsPerPixel,
                               double pageHeight, int& skipped) {
  AcPlPdfCanvas canvas(file, resources, pointsPerPixel, pageHeight);
  paintPdfBackground(canvas, resources, page.view, page.options);
  AcPlPainter painter(canvas, page.view, page.options);
  const bool painted =
      page.source([&painter](const AcGiDisplayList& list) { painter.paint(list); });
  // An unpainted page counts as cancelled only if the callback is set and says so; otherwise the
  // failure is reported as eOutOfMemory below.
  if (!painted && page.options.cancelled && page.options.cancelled()) return Acad::eUserBreak;
  painter.finish();
  skipped += painter.skipped();
  // Without this, content still below the canvas's spill size would never reach the stream.
  canvas.finish();
  return painted ? Acad::eOk : Acad::eOutOfMemory;
}

}  // namespace

Acad::ErrorStatus acplWritePdfDocument(const std::vector<AcPlPicturePage>& pages,
                                       const AcPlPdfFile::Sink& sink, int& skipped) {
  AcPlPdfFile file(sink);
  AcPlPdfResources resources(file);
  const int catalog = file.reserve(), tree = file.reserve(), shared = file.reserve();
  std::string kids;
  for (const AcPlPicturePage& page : pages) {
    // Pages of the picture's size at its resolution, in points.
    const double pointsPerPixel = 72.0 / page.options.dotsPerInch;
    // At 300 dots per inch a pixel is 0.24 points, so 3000 pixels make 720 points.
    const double width = page.view.widthPixels * pointsPerPixel,
                 height = page.view.heightPixels * pointsPerPixel;
    const int object = file.reserve(), content = file.reserve();
    file.beginStream(content, "");
    const Acad::ErrorStatus es =
        paintPdfPage(file, resources, page, pointsPerPixel, height, skipped);
    file.endStream();
    // Leaves the sink with an incomplete file, without cross-reference table or trailer.
    if (es != Acad::eOk) return es;
    // Has to wait for endStream, because no other object may be written inside an open stream.
    resources.writeImages();
    std::string box;
    for (double value : {0.0, 0.0, width, height}) acplAppendNumber(box, value, 6);
    file.object(object, "<< /Type /Page /Parent " + std::to_string(tree) + " 0 R /MediaBox [" +
                            box + "] /Resources " + std::to_string(shared) +
                            " 0 R /Contents " + std::to_string(content) + " 0 R >>");
    kids += std::to_string(object) + " 0 R ";
  }
  // Written after the last page, when everything the pages asked of the resources is known.
  resources.write(shared);
  file.object(tree, "<< /Type /Pages /Kids [" + kids + "] /Count " +
                        std::to_string(pages.size()) + " >>");
  file.object(catalog, "<< /Type /Catalog /Pages " + std::to_string(tree) + " 0 R >>");
  return file.finish(catalog) ? Acad::eOk : Acad::eFileAccessErr;
}
