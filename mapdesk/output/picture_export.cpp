/*
 * Turns a file name's extension into one of three ways of writing the map and runs it.
 * ExportMapPicture looks the extension up in kExportFormats, and the entry found decides between
 * the map's own picture writer, a rendering into pixels that is then encoded, and the metafile
 * export. Each way gets the same factor and resolution and gives its reason through why when it
 * fails.
 */
#include "mapdesk/output/picture_export.h"

#include "host/base/codepage.h"
#include "host/gi/picture_file.h"
#include "mapdesk/map/map_control.h"
#include "mapdesk/output/emf_export.h"
#include "mapdesk/sources/path_parts.h"

// Pairs of description and pattern separated by bars, with a double bar at the end. Their order is
// independent of kExportFormats, which is searched by extension and not by filter index.
const wchar_t* const kPictureExportFilter =
    L"JPEG (*.JPG)|*.JPG|TIFF (*.TIF)|*.TIF|GIF (*.GIF)|*.GIF|BMP (*.BMP)|*.BMP|"
    L"Scalable Vector Graphics(*.SVG)|*.SVG|Portable Network Graphics(*.PNG)|*.PNG|"
    L"Portable Document Format(*.PDF)|*.PDF|Adobe Illustrator(*.AI)|*.AI|"
    L"Windows Enhanced Metafile(*.EMF)|*.EMF|PostScript(*.EPS)|*.EPS||";

namespace {

// Drawn by the host's picture writer (the vector formats) or into pixels by the same renderer,
// written through the host's image codecs, which name the resolution in the file.
enum class ExportWriter { kPicture, kPixels, kEmf };

// Each entry fills both formats, but only the one its writer uses is read: for JPG the picture
// format has no effect, and for EMF neither has.
struct ExportFormat {
  const wchar_t* extension;
  ExportWriter writer;
  AcPlPictureFormat pictureFormat;
  AcGiPictureFormat pixelFormat;
};

// In the order the extensions are tried. An Illustrator file is written as a PDF, which
// Illustrator opens as its own.
constexpr ExportFormat kExportFormats[] = {
    {L"JPG", ExportWriter::kPixels, AcPlPictureFormat::kPng, AcGiPictureFormat::kJpeg},
    {L"GIF", ExportWriter::kPixels, AcPlPictureFormat::kPng, AcGiPictureFormat::kGif},
    {L"TIF", ExportWriter::kPixels, AcPlPictureFormat::kPng, AcGiPictureFormat::kTiff},
    {L"EPS", ExportWriter::kPicture, AcPlPictureFormat::kEps, AcGiPictureFormat::kPng},
    {L"PDF", ExportWriter::kPicture, AcPlPictureFormat::kPdf, AcGiPictureFormat::kPng},
    {L"BMP", ExportWriter::kPixels, AcPlPictureFormat::kPng, AcGiPictureFormat::kBmp},
    {L"EMF", ExportWriter::kEmf, AcPlPictureFormat::kPng, AcGiPictureFormat::kPng},
    {L"AI", ExportWriter::kPicture, AcPlPictureFormat::kPdf, AcGiPictureFormat::kPng},
    {L"SVG", ExportWriter::kPicture, AcPlPictureFormat::kSvg, AcGiPictureFormat::kPng},
    {L"PNG", ExportWriter::kPixels, AcPlPictureFormat::kPng, AcGiPictureFormat::kPng},
};

// Gives a pointer into the constant table, or null. The whole extension must match, so "jpg" finds
// an entry while "jpeg" and an empty extension do not.
const ExportFormat* exportFormatOf(const CString& extension) {
  for (const ExportFormat& format : kExportFormats)
    if (extension.CompareNoCase(format.extension) == 0) return &format;
  return nullptr;
}

// The size is scaled by the same factor that renderPixels gets: a window of 800 × 600 becomes a
// picture of 3200 × 2400 pixels. Nothing is written when the rendering fails.
bool writeFromPixels(const MapControl& map, const CString& path, AcGiPictureFormat format,
                     CString& why) {
  AcGiPicture picture;
  picture.width = map.windowWidth() * kExportFactor;
  picture.height = map.windowHeight() * kExportFactor;
  if (map.renderPixels(kExportFactor, picture.pixels) != Acad::eOk) {
    why = L"the map could not be drawn";
    return false;
  }
  AcGiPictureEncoding encoding;
  encoding.format = format;
  encoding.dotsPerInch = kExportDotsPerInch;
  std::wstring reason;
  if (acgiWritePicture(path, picture, encoding, &reason)) return true;
  why = reason;
  return false;
}

// The map's writer takes the path as UTF-8. A failure without a reason in the report gets a
// general one, so that why is not left empty.
bool writePicture(const MapControl& map, const CString& path, AcPlPictureFormat format,
                  CString& why) {
  AcPlPictureReport report;
  const Acad::ErrorStatus status = map.writePicture(wideToUtf8(path.str()), format, kExportFactor,
                                                    kExportDotsPerInch, &report);
  if (status == Acad::eOk) return true;
  why = report.why.empty() ? CString(L"the picture could not be written") : CString(report.why);
  return false;
}

}  // namespace

// Uses the same lookup as ExportMapPicture, so both agree on which extensions count.
bool IsPictureExportExtension(const CString& extension) {
  return exportFormatOf(extension) != nullptr;
}

PictureExport ExportMapPicture(const MapControl& map, const CString& path, CString& why) {
  // FileNameOf gives nothing for a path without a separator, so "map.png" is then used whole.
  // Otherwise only the file name is searched, which keeps a dot in a folder from counting:
  // "out.d/map" has no extension.
  const ExportFormat* format = exportFormatOf(ExtensionOf(FileNameOf(path).IsEmpty() ? path
                                                                                     : FileNameOf(path)));
  // Left before any writer runs, with why unchanged.
  if (!format) return PictureExport::kNotAFormat;
  bool written = false;
  switch (format->writer) {
    case ExportWriter::kPicture:
      written = writePicture(map, path, format->pictureFormat, why);
      break;
    case ExportWriter::kPixels:
      written = writeFromPixels(map, path, format->pixelFormat, why);
      break;
    case ExportWriter::kEmf:
      written = ExportMapEmf(map, path, kExportFactor, kExportDotsPerInch, why);
      break;
  }
  return written ? PictureExport::kWritten : PictureExport::kFailed;
}
