// Plotter files of the profile: a device file (*.pc3) in the folder "PrinterConfigDir" and the
// media file it names in "PrinterDescDir". Both are UTF-8 text, one "key=value" a line, ";"
// starting a comment.
//
// Device file: name (as listed; the file's name when missing), format (PDF, PNG, SVG, or EPS: the
// page as one image),
// plot-to-file (must, may or never; must when missing), extension (the format's when missing),
// folder (where plotting to the device writes; a relative folder is below the home folder),
// media (the media file's name), resolution (dots per inch of its pictures, 1 to 2400; the
// format's own when missing).
// Media file: one "media=canonical name,width,height,margin" line a paper, in millimetres.
#pragma once

#include <string_view>
#include <vector>

#include "host/base/cstring.h"
#include "host/db/plotdevices.h"

// The device of a device file's text, its media file's name in `mediaFile`; false for a file
// without a known format or without a media file.
bool acplParseDeviceFile(std::string_view text, const CString& fileName, AcDbPlotDevice& device,
                         CString& mediaFile);
// The papers of a media file's text; lines that do not read are passed over.
std::vector<AcDbPlotMedia> acplParseMediaFile(std::string_view text);
// The devices of the device files of a folder, sorted by file name, each with the papers of its
// media file in the media folder; a device whose media file gives no paper is left out.
std::vector<AcDbPlotDevice> acplReadDeviceFiles(const CString& configFolder,
                                                const CString& mediaFolder);
