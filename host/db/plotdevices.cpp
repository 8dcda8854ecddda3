/*
 * Keeps two sets of plot device records, a fixed built-in list and one read through the installed
 * source, and looks up devices and papers in them by name. Listing all devices, or looking up a
 * name that is not built in, reads the source again first. Callers receive raw pointers, so each
 * reading reuses unchanged records and sets replaced ones aside instead of freeing them.
 */
#include "host/db/plotdevices.h"

#include <algorithm>
#include <memory>

#include "host/rx/nocase.h"

namespace {

// Each size gives two papers, portrait first: A3 yields ISO_A3_(297.00_x_420.00_MM), then
// ISO_A3_(420.00_x_297.00_MM). Saved settings find their paper by this spelling.
std::vector<AcDbPlotMedia> isoSheets() {
  struct Sheet {
    const wchar_t* name;
    int width, height;
  };
  constexpr Sheet kSheets[] = {{L"A0", 841, 1189},
                               {L"A1", 594, 841},
                               {L"A2", 420, 594},
                               {L"A3", 297, 420},
                               {L"A4", 210, 297}};
  std::vector<AcDbPlotMedia> media;
  for (const Sheet& s : kSheets) {
    for (bool portrait : {true, false}) {
      const int w = portrait ? s.width : s.height, h = portrait ? s.height : s.width;
      const std::wstring canonical = std::wstring(L"ISO_") + s.name + L"_(" + std::to_wstring(w) +
                                     L".00_x_" + std::to_wstring(h) + L".00_MM)";
      media.push_back({canonical, acdbLocaleMediaName(canonical), double(w), double(h), 0});
    }
  }
  return media;
}

// The format doubles as the default extension. An empty one means the device cannot plot to file
// (0); any other must (2).
AcDbPlotDevice builtIn(const wchar_t* name, const wchar_t* stored, const wchar_t* format,
                       double margin) {
  AcDbPlotDevice device{name, stored, format, format, *format ? 2 : 0, L"", isoSheets()};
  for (AcDbPlotMedia& m : device.media) m.margin = margin;
  return device;
}

const std::vector<AcDbPlotDevice>& builtIns() {
  static const std::vector<AcDbPlotDevice> devices = {
      builtIn(L"None", L"none_device", L"", 0),
      builtIn(L"PDF.pc3", L"PDF.pc3", L".pdf", 5),
      builtIn(L"PNG.pc3", L"PNG.pc3", L".png", 0),
      builtIn(L"SVG.pc3", L"SVG.pc3", L".svg", 5),
  };
  return devices;
}

AcDbPlotDeviceSource gSource = nullptr;
// The devices of the last reading; a record read again unchanged keeps its address, and records
// that were replaced stay alive, since callers may still hold their names.
std::vector<std::unique_ptr<AcDbPlotDevice>>& fromSource() {
  static std::vector<std::unique_ptr<AcDbPlotDevice>> devices;
  return devices;
}
std::vector<std::unique_ptr<AcDbPlotDevice>>& retired() {
  static std::vector<std::unique_ptr<AcDbPlotDevice>> devices;
  return devices;
}

// Without a source the last reading stays in place.
void readSource() {
  if (!gSource) return;
  std::vector<std::unique_ptr<AcDbPlotDevice>> next;
  for (AcDbPlotDevice& read : gSource()) {
    auto& current = fromSource();
    // Records are matched by their whole content. A match is moved out and leaves a null behind,
    // which the test of d skips for later devices.
    auto same = std::find_if(current.begin(), current.end(),
                             [&read](const auto& d) { return d && *d == read; });
    next.push_back(same != current.end() ? std::move(*same)
                                         : std::make_unique<AcDbPlotDevice>(std::move(read)));
  }
  // What is still here changed or disappeared; it is kept so that pointers already handed out stay
  // good.
  for (auto& left : fromSource())
    if (left) retired().push_back(std::move(left));
  fromSource() = std::move(next);
}

bool named(const AcDbPlotDevice& device, const wchar_t* name) {
  return rxEqualNoCase(name, device.name.c_str()) || rxEqualNoCase(name, device.stored.c_str());
}

}  // namespace

void acdbSetPlotDeviceSource(AcDbPlotDeviceSource source) { gSource = source; }

std::vector<const AcDbPlotDevice*> acdbPlotDevices() {
  readSource();
  std::vector<const AcDbPlotDevice*> devices;
  for (const AcDbPlotDevice& d : builtIns()) devices.push_back(&d);
  for (const auto& d : fromSource()) devices.push_back(d.get());
  return devices;
}

const AcDbPlotDevice* acdbFindPlotDevice(const wchar_t* name) {
  if (!name) return nullptr;
  // Built-in devices win over a source device of the same name, and finding one costs no reading.
  for (const AcDbPlotDevice& d : builtIns())
    if (named(d, name)) return &d;
  readSource();  // the files may have changed since
  for (const auto& d : fromSource())
    if (named(*d, name)) return d.get();
  return nullptr;
}

const AcDbPlotMedia* acdbFindPlotMedia(const AcDbPlotDevice* device, const wchar_t* canonical) {
  if (!device || !canonical) return nullptr;
  for (const AcDbPlotMedia& m : device->media)
    if (rxEqualNoCase(canonical, m.canonical.c_str())) return &m;
  return nullptr;
}

std::wstring acdbLocaleMediaName(const std::wstring& canonical) {
  std::wstring locale = canonical;
  for (wchar_t& c : locale)
    if (c == L'_') c = L' ';
  // The underscores are already spaces here, so the unit is searched for with a leading space.
  if (const std::size_t mm = locale.rfind(L" MM)"); mm != std::wstring::npos)
    locale.replace(mm, 4, L" mm)");
  return locale;
}
