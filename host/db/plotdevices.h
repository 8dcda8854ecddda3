// The plot devices the host offers: its own file devices ("None", PDF, PNG, SVG) and those that
// the plotter files of the profile describe, read through a source that a higher layer installs.
#pragma once

#include <string>
#include <vector>

struct AcDbPlotMedia {
  std::wstring canonical, locale;
  double width = 0, height = 0;  // millimetres
  double margin = 0;             // millimetres on every side
  bool operator==(const AcDbPlotMedia&) const = default;
};

struct AcDbPlotDevice {
  std::wstring name;       // as listed
  std::wstring stored;     // as plot settings and DXF keep it
  std::wstring format;     // what is written: ".pdf", ".png", ".svg" or ".eps"; empty plots nothing
  std::wstring extension;  // the default file extension, with its dot
  // Plotting to file: 0 cannot, 1 may, 2 must (the plot configuration's capability).
  int plotToFile = 2;
  std::wstring folder;  // where plotting to the device writes; empty: beside the drawing
  std::vector<AcDbPlotMedia> media;
  int dotsPerInch = 0;  // the resolution of its pictures; 0: the format's own
  bool operator==(const AcDbPlotDevice&) const = default;
};

// Gives the devices of the profile's plotter files, read anew at each call.
using AcDbPlotDeviceSource = std::vector<AcDbPlotDevice> (*)();
void acdbSetPlotDeviceSource(AcDbPlotDeviceSource source);

// Every device, the host's own first, the source read again; the records stay valid while the
// host runs.
std::vector<const AcDbPlotDevice*> acdbPlotDevices();
// The device of that name, listed or stored, case ignored (the source read again for a name
// that is not the host's own); null when none has it.
const AcDbPlotDevice* acdbFindPlotDevice(const wchar_t* name);
// The device's paper of that canonical name, case ignored; null when it has none.
const AcDbPlotMedia* acdbFindPlotMedia(const AcDbPlotDevice* device, const wchar_t* canonical);
// "ISO_A3_(420.00_x_297.00_MM)" as a person reads it: "ISO A3 (420.00 x 297.00 mm)".
std::wstring acdbLocaleMediaName(const std::wstring& canonical);
