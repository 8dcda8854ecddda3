/*
 * Turns display lists into picture files or into pixels in memory. The entry points check the
 * view, and for a single file settle the format, before any file is opened; lists given directly
 * are wrapped as a source, so both forms share one path. PNG, SVG and EPS are painted by paintOn
 * on a cairo surface, while PDF pages go to the document writer. Files are written through
 * writeWhole, which replaces the target only after the drawing succeeded.
 */
#include "host/plot/picture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include <cairo-ps.h>
#include <cairo-svg.h>

#include "host/base/codepage.h"
#include "host/base/file_writer.h"
#include "host/plot/pdf_document.h"
#include "host/plot/png_file.h"
#include "host/plot/tiled_painter.h"

namespace {

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Later code divides by the pixel sizes and the height, so zero and negative values stop here, as
// do NaN and infinity. The upper limit is the largest side cairo's image surfaces accept; it holds
// for the vector formats too.
bool validView(const AcPlPictureView& view) {
  return view.widthPixels > 0 && view.heightPixels > 0 && view.widthPixels <= 32767 &&
         view.heightPixels <= 32767 && std::isfinite(view.height) && view.height > 0 &&
         std::isfinite(view.center.x) && std::isfinite(view.center.y);
}

}  // namespace

// Case does not matter: plan.PDF is a PDF. Without a known extension the answer stays
// kByExtension, which acplWritePicture turns into eNotApplicable. An EPS of pixels has no
// extension of its own and has to be asked for.
AcPlPictureFormat acplPictureFormatOf(const std::string& path, AcPlPictureFormat asked) {
  if (asked != AcPlPictureFormat::kByExtension) return asked;
  const std::size_t dot = path.rfind('.');
  std::string extension = dot == std::string::npos ? "" : path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  if (extension == "png") return AcPlPictureFormat::kPng;
  if (extension == "svg") return AcPlPictureFormat::kSvg;
  if (extension == "pdf") return AcPlPictureFormat::kPdf;
  if (extension == "eps") return AcPlPictureFormat::kEps;
  return AcPlPictureFormat::kByExtension;
}

namespace {

// The caller's lists stay as they are: each is handed on as a copy.
AcPlListSource sourceOf(const std::vector<const AcGiDisplayList*>& lists) {
  // Holds the vector by reference, so the source may be used only while the caller's lists exist;
  // the functions here use it within one call. Null lists are skipped, and the answer is true
  // because there is nothing to produce that could fail.
  return [&lists](const AcPlListPaint& paint) {
    for (const AcGiDisplayList* list : lists) {
      if (!list) continue;
      AcGiDisplayList copy = *list;
      paint(copy);
    }
    return true;
  };
}

// One colour byte as cairo's 0 to 1: shift 16 takes red, 8 green and 0 blue, so 0xFF8000 gives 1,
// 0.502 and 0.
double channel(std::uint32_t rgb, int shift) { return ((rgb >> shift) & 0xFF) / 255.0; }

// The background colour, or the sky from the zenith at the top to the horizon at the bottom.
void paintBackground(cairo_t* cr, const AcPlPictureView& view, const AcPlPictureOptions& options) {
  // Either way the whole surface gets an opaque colour; acplRenderPixels relies on this when it
  // takes the pixels as they are.
  if (!options.sky.on) {
    const std::uint32_t bg = options.background;
    cairo_set_source_rgb(cr, channel(bg, 16), channel(bg, 8), channel(bg, 0));
    cairo_paint(cr);
    return;
  }
  // The gradient's length is in picture pixels, which fits because paintOn has already scaled the
  // context.
  std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> sky(
      cairo_pattern_create_linear(0, 0, 0, view.heightPixels), &cairo_pattern_destroy);
  const std::uint32_t top = options.sky.zenith, bottom = options.sky.horizon;
  cairo_pattern_add_color_stop_rgb(sky.get(), 0, channel(top, 16), channel(top, 8),
                                   channel(top, 0));
  cairo_pattern_add_color_stop_rgb(sky.get(), 1, channel(bottom, 16), channel(bottom, 8),
                                   channel(bottom, 0));
  // The context keeps its own reference to the pattern, so ours may be released at the end of the
  // function.
  cairo_set_source(cr, sky.get());
  cairo_paint(cr);
}

// Paints the lists on an image surface of the picture's size, in bands on several threads.
Acad::ErrorStatus paintTiled(cairo_surface_t* surface, const AcPlListSource& source,
                             const AcPlPictureView& view, const AcPlPictureOptions& options,
                             int& skipped) {
  AcPlTiledPainter painter(surface, {0, 0, view.widthPixels, view.heightPixels}, view, options);
  if (!painter.ok()) return Acad::eOutOfMemory;
  // Each list is given up to the painter, which may take its content; that is why sourceOf hands
  // on copies.
  const bool painted = source([&painter](AcGiDisplayList& list) { painter.take(list); });
  // Called even when the source failed or was cancelled, and before the count of skipped
  // primitives is read and the surface is used again.
  painter.finish();
  skipped = painter.skipped();
  // Cairo has to be told that pixels may have changed outside its own drawing on this surface.
  cairo_surface_mark_dirty(surface);
  // A source answers false both when stopped and when it failed; asking cancelled again tells the
  // two apart. This is why cancelled must stay true once it was.
  if (!painted && options.cancelled && options.cancelled()) return Acad::eUserBreak;
  return painted ? Acad::eOk : Acad::eOutOfMemory;
}

// Paints the background and the lists on a surface whose user units are the picture's pixels;
// `skipped` counts the primitives that could not be drawn.
Acad::ErrorStatus paintOn(cairo_surface_t* surface, double unitsPerPixel,
                          const AcPlListSource& source, const AcPlPictureView& view,
                          const AcPlPictureOptions& options, int& skipped) {
  Context cr(cairo_create(surface), &cairo_destroy);
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return Acad::eOutOfMemory;
  // From here on one unit is one picture pixel on every kind of surface. A page at 96 dots per
  // inch passes 0.75, so 800 pixels span 600 points.
  cairo_scale(cr.get(), unitsPerPixel, unitsPerPixel);
  paintBackground(cr.get(), view, options);
  // Pixels can be painted in bands, but a vector surface records its drawing in order and goes
  // through a single painter below. The flush completes the background in memory before the bands
  // are painted over it.
  if (cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE) {
    cairo_surface_flush(surface);
    return paintTiled(surface, source, view, options, skipped);
  }
  AcPlPainter painter(cr.get(), view, options);
  const bool painted = source([&painter](const AcGiDisplayList& list) { painter.paint(list); });
  // A cancelled picture returns before the painter finishes and leaves skipped as it was.
  if (!painted && options.cancelled && options.cancelled()) return Acad::eUserBreak;
  painter.finish();
  skipped = painter.skipped();
  if (!painted) return Acad::eOutOfMemory;
  return cairo_status(cr.get()) == CAIRO_STATUS_SUCCESS ? Acad::eOk : Acad::eOutOfMemory;
}

// Cairo's writer into the file being written.
cairo_status_t writeToFile(void* file, const unsigned char* data, unsigned int length) {
  // The pointer is the one given when the surface was created. A failed write puts the surface
  // into an error state, which finish finds later.
  return static_cast<FileReplacement*>(file)->write(data, length) ? CAIRO_STATUS_SUCCESS
                                                                  : CAIRO_STATUS_WRITE_ERROR;
}

bool writePng(cairo_surface_t* image, FileReplacement& file) {
  // Drawing still pending has to reach the memory before its bytes are read.
  cairo_surface_flush(image);
  return acplWritePng(
      cairo_image_surface_get_data(image), cairo_image_surface_get_width(image),
      cairo_image_surface_get_height(image), cairo_image_surface_get_stride(image),
      [&file](const unsigned char* data, std::size_t length) { return file.write(data, length); });
}

// Finishes a surface that writes into a file; eFileAccessErr when the writing failed.
Acad::ErrorStatus finish(cairo_surface_t* surface) {
  // Cairo may write the last part of the file only here, so the status counts only afterwards; it
  // also keeps an error from an earlier write.
  cairo_surface_finish(surface);
  return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS ? Acad::eOk : Acad::eFileAccessErr;
}

// Writes a file whole through a replacement of the target: `draw` paints into the replacement and
// the target is replaced when it succeeded. A failed write tells why in the report.
Acad::ErrorStatus writeWhole(const std::string& path, AcPlPictureReport& report,
                             const std::function<Acad::ErrorStatus(FileReplacement&)>& draw) {
  // Declared here so that it outlives the surfaces that draw creates, as these write into it until
  // they are finished.
  FileReplacement file(utf8ToWideLenient(path).c_str());
  Acad::ErrorStatus es = file.ok() ? draw(file) : Acad::eFileAccessErr;
  // The commit comes last and only after a successful drawing; any other result leaves the target
  // unreplaced. A failing commit counts as a file error.
  if (es == Acad::eOk && !file.commit()) es = Acad::eFileAccessErr;
  // Other results, such as eUserBreak or eOutOfMemory, leave the reason empty.
  if (es == Acad::eFileAccessErr)
    report.why = file.error().empty() ? L"the picture could not be made" : file.error();
  return es;
}

}  // namespace

AcPlPictureView AcPlPictureView::fromWindow(const AcGePoint2d& corner1, const AcGePoint2d& corner2,
                                            int widthPixels, int heightPixels) {
  AcPlPictureView view;
  // The corners may come in any order: the centre is their midpoint, and the sizes below are
  // absolute.
  view.center.set((corner1.x + corner2.x) / 2, (corner1.y + corner2.y) / 2);
  view.widthPixels = widthPixels;
  view.heightPixels = heightPixels;
  const double width = std::fabs(corner2.x - corner1.x), height = std::fabs(corner2.y - corner1.y);
  // Without a usable pixel size the ratio is 1, which avoids a division by zero; validView rejects
  // such a view later.
  const double aspect =
      heightPixels > 0 && widthPixels > 0 ? double(heightPixels) / widthPixels : 1.0;
  // The larger need decides. A window 200 wide and 50 high in 800 by 600 pixels has the ratio
  // 0.75, so its width asks for a height of 150, and the picture spans 200 by 150. Two equal
  // corners give height 0, which validView rejects.
  view.height = std::max(height, width * aspect);
  return view;
}

Acad::ErrorStatus acplRenderPixels(const std::vector<const AcGiDisplayList*>& lists,
                                   const AcPlPictureView& view, std::vector<std::uint32_t>& pixels,
                                   const AcPlPictureOptions& options) {
  return acplRenderPixels(sourceOf(lists), view, pixels, options);
}

// Paints on an image in memory and copies it out. The caller's vector is changed only once the
// painting has succeeded; the number of skipped primitives is not passed on.
Acad::ErrorStatus acplRenderPixels(const AcPlListSource& source, const AcPlPictureView& view,
                                   std::vector<std::uint32_t>& pixels,
                                   const AcPlPictureOptions& options) {
  if (!validView(view)) return Acad::eInvalidInput;
  AcPlSurface surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, view.widthPixels, view.heightPixels),
      &cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return Acad::eOutOfMemory;
  int skipped = 0;
  const Acad::ErrorStatus es = paintOn(surface.get(), 1.0, source, view, options, skipped);
  if (es != Acad::eOk) return es;
  cairo_surface_flush(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  pixels.resize(std::size_t(view.widthPixels) * view.heightPixels);
  // The background is opaque, so the premultiplied pixels are the plain ones.
  for (int row = 0; row < view.heightPixels; ++row) {
    // Rows are found by cairo's stride, which need not be the width times four, whereas the result
    // is packed. Cairo stores a pixel as one native 32-bit number, so it reads as 0xAARRGGBB on
    // any byte order.
    const auto* in = reinterpret_cast<const std::uint32_t*>(data + std::size_t(row) * stride);
    std::copy(in, in + view.widthPixels, pixels.begin() + std::size_t(row) * view.widthPixels);
  }
  return Acad::eOk;
}

namespace {

// The picture's pixels painted on an EPS page of the picture's size at its resolution, as one
// image.
Acad::ErrorStatus writeEpsImage(FileReplacement& file, const AcPlListSource& source,
                                const AcPlPictureView& view, const AcPlPictureOptions& options,
                                int& skipped) {
  // No alpha channel is needed, as the background covers every pixel.
  AcPlSurface image(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, view.widthPixels, view.heightPixels),
      &cairo_surface_destroy);
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return Acad::eOutOfMemory;
  if (Acad::ErrorStatus es = paintOn(image.get(), 1.0, source, view, options, skipped);
      es != Acad::eOk)
    return es;
  cairo_surface_flush(image.get());
  // The page in whole points, so that its bounding box is the image's; the image fills it.
  const double pointsPerPixel = 72.0 / options.dotsPerInch;
  // 101 pixels at 96 dots per inch are 75.75 points and become 76. A single pixel at 300 would
  // round to 0, so a side is at least 1 point.
  const double width = std::max(1.0, std::round(view.widthPixels * pointsPerPixel));
  const double height = std::max(1.0, std::round(view.heightPixels * pointsPerPixel));
  AcPlSurface page(cairo_ps_surface_create_for_stream(&writeToFile, &file, width, height),
                   &cairo_surface_destroy);
  if (cairo_surface_status(page.get()) != CAIRO_STATUS_SUCCESS) return Acad::eOutOfMemory;
  // Has to be set before anything is drawn on the page.
  cairo_ps_surface_set_eps(page.get(), 1);
  Context cr(cairo_create(page.get()), &cairo_destroy);
  // The two factors can differ slightly, because each side was rounded on its own.
  cairo_scale(cr.get(), width / view.widthPixels, height / view.heightPixels);
  cairo_set_source_surface(cr.get(), image.get(), 0, 0);
  // Keeps the pixels as they are when scaled, without blending neighbours.
  cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_NEAREST);
  cairo_paint(cr.get());
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return Acad::eOutOfMemory;
  // The context lets go of the page before the page is finished.
  cr.reset();
  return finish(page.get());
}

Acad::ErrorStatus writePdf(FileReplacement& file, const std::vector<AcPlPicturePage>& pages,
                           int& skipped) {
  return acplWritePdfDocument(
      pages, [&file](const void* data, std::size_t size) { return file.write(data, size); },
      skipped);
}

}  // namespace

Acad::ErrorStatus acplWritePicture(const std::vector<const AcGiDisplayList*>& lists,
                                   const AcPlPictureView& view, const std::string& path,
                                   const AcPlPictureOptions& options, AcPlPictureReport* report) {
  return acplWritePicture(sourceOf(lists), view, path, options, report);
}

Acad::ErrorStatus acplWritePicture(const AcPlListSource& source, const AcPlPictureView& view,
                                   const std::string& path, const AcPlPictureOptions& options,
                                   AcPlPictureReport* report) {
  // Stands in for a report the caller did not want, so the code below can write to one without
  // asking.
  AcPlPictureReport ignored;
  if (!report) report = &ignored;
  *report = AcPlPictureReport{};
  // Both checks come before writeWhole, so a bad view or an unknown extension does not touch the
  // file.
  if (!validView(view)) return Acad::eInvalidInput;
  const AcPlPictureFormat format = acplPictureFormatOf(path, options.format);
  if (format == AcPlPictureFormat::kByExtension) return Acad::eNotApplicable;
  if (format == AcPlPictureFormat::kEpsImage)
    return writeWhole(path, *report, [&](FileReplacement& file) {
      return writeEpsImage(file, source, view, options, report->skipped);
    });
  if (format == AcPlPictureFormat::kPdf)
    return writeWhole(path, *report, [&](FileReplacement& file) {
      // A document of one page, written the same way as acplWritePdfPages does.
      return writePdf(file, {{source, view, options}}, report->skipped);
    });
  return writeWhole(path, *report, [&](FileReplacement& file) {
    AcPlSurface surface(nullptr, &cairo_surface_destroy);
    // Pages of SVG, PDF and EPS have the picture's size at its resolution, in points.
    const double unitsPerPixel =
        format == AcPlPictureFormat::kPng ? 1.0 : 72.0 / options.dotsPerInch;
    const double width = view.widthPixels * unitsPerPixel,
                 height = view.heightPixels * unitsPerPixel;
    switch (format) {
      case AcPlPictureFormat::kPng:
        surface.reset(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, view.widthPixels, view.heightPixels));
        break;
      case AcPlPictureFormat::kSvg:
        surface.reset(cairo_svg_surface_create_for_stream(&writeToFile, &file, width, height));
        break;
      case AcPlPictureFormat::kEps:
        surface.reset(cairo_ps_surface_create_for_stream(&writeToFile, &file, width, height));
        cairo_ps_surface_set_eps(surface.get(), 1);
        break;
      // PDF and the EPS image have returned above, and an unresolved format was refused, so these
      // cases only complete the switch.
      case AcPlPictureFormat::kPdf:
      case AcPlPictureFormat::kEpsImage:
      case AcPlPictureFormat::kByExtension: break;
    }
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return Acad::eOutOfMemory;
    const Acad::ErrorStatus es =
        paintOn(surface.get(), unitsPerPixel, source, view, options, report->skipped);
    if (es != Acad::eOk) return es;
    // Only PNG needs this step, since the other surfaces write through writeToFile. It has to come
    // before finish, after which cairo no longer gives access to the image's memory.
    if (format == AcPlPictureFormat::kPng && !writePng(surface.get(), file))
      return Acad::eFileAccessErr;
    return finish(surface.get());
  });
}

Acad::ErrorStatus acplWritePdfPages(const std::vector<AcPlPicturePage>& pages,
                                    const std::string& path, AcPlPictureReport* report) {
  AcPlPictureReport ignored;
  if (!report) report = &ignored;
  *report = AcPlPictureReport{};
  if (pages.empty()) return Acad::eInvalidInput;
  // One bad view refuses the whole document before the file is opened. The format in a page's
  // options is not looked at here: the result is a PDF whatever the path's extension.
  for (const AcPlPicturePage& page : pages)
    if (!validView(page.view)) return Acad::eInvalidInput;
  return writeWhole(path, *report, [&](FileReplacement& file) {
    return writePdf(file, pages, report->skipped);
  });
}
