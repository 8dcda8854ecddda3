/*
 * Turns the profile's plotter files into the host's list of plot devices. A function registered
 * during static initialisation reads the two folder names from the profile and hands them to the
 * folder reader, which parses each device file and then the media file it names. Both parsers get
 * their keys and values from one line splitter, so comments, blanks and line ends are treated
 * alike. A file that fails any step is skipped without a message, and the others still load.
 */
#include "host/plot/plotdevicefiles.h"

#include <cstdlib>
#include <string>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/rx/nocase.h"
#include "host/win/profile.h"

namespace {

// Carriage return counts as blank, so files with CRLF line ends read like those with LF.
std::wstring trimmed(std::wstring text) {
  const std::size_t first = text.find_first_not_of(L" \t\r");
  if (first == std::wstring::npos) return L"";
  return text.substr(first, text.find_last_not_of(L" \t\r") - first + 1);
}

// Each "key=value" line of the text, comments and blank lines passed over.
template <class Visit>
void eachValue(std::string_view text, Visit visit) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The last line may lack its newline.
    if (end == std::string_view::npos) end = text.size();
    const std::wstring line = trimmed(utf8ToWideLenient(text.substr(start, end - start)));
    start = end + 1;
    const std::size_t equals = line.find(L'=');
    // Only a leading ";" makes a comment; a later one belongs to the value. The split is at the
    // first "=", so a value may itself contain "=".
    if (line.empty() || line[0] == L';' || equals == std::wstring::npos) continue;
    visit(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
  }
}

struct Format {
  const wchar_t* name;
  const wchar_t* extension;
};
// A device's format is kept as this dotted extension, which the plot engine compares with ".pdf",
// ".png" and ".eps".
constexpr Format kFormats[] = {
    {L"PDF", L".pdf"}, {L"PNG", L".png"}, {L"SVG", L".svg"}, {L"EPS", L".eps"}};
constexpr int kFinestResolution = 2400;

struct Capability {
  const wchar_t* word;
  int value;
};
// The numbers must stay those of AcPlPlotConfig::PlotToFileCapability, because setCurrentConfig
// casts them to it.
constexpr Capability kCapabilities[] = {{L"never", 0}, {L"may", 1}, {L"must", 2}};

// The whole text must be a number: "12" passes, "12mm" and an empty text do not. Zero passes too,
// which a margin needs; callers that need more check it themselves.
bool positiveNumber(const std::wstring& text, double& value) {
  wchar_t* end = nullptr;
  value = std::wcstod(text.c_str(), &end);
  return end != text.c_str() && trimmed(end).empty() && value >= 0;
}

std::vector<AcDbPlotDevice> devicesOfProfile() {
  CString config, media;
  if (!pxaProfileValue(L"PrinterConfigDir", config) || !pxaProfileValue(L"PrinterDescDir", media))
    return {};
  return acplReadDeviceFiles(config, media);
}

// The comma expression registers the source as a side effect of initialising this constant.
const bool profileDevicesInstalled = (acdbSetPlotDeviceSource(&devicesOfProfile), true);

}  // namespace

bool acplParseDeviceFile(std::string_view text, const CString& fileName, AcDbPlotDevice& device,
                         CString& mediaFile) {
  // Starts from a default device, so a missing key keeps the default. A repeated key overrides the
  // earlier one, except that an empty name or folder and an unknown format are passed over.
  device = AcDbPlotDevice{};
  device.name = fileName.str();
  bool capabilityKnown = true, resolutionKnown = true;
  std::wstring extension;
  eachValue(text, [&](const std::wstring& key, const std::wstring& value) {
    if (rxEqualNoCase(key.c_str(), L"name") && !value.empty()) device.name = value;
    if (rxEqualNoCase(key.c_str(), L"extension")) extension = value;
    if (rxEqualNoCase(key.c_str(), L"media")) mediaFile = value.c_str();
    if (rxEqualNoCase(key.c_str(), L"folder") && !value.empty())
      device.folder = joinPath(homeFolder(), value.c_str()).str();
    if (rxEqualNoCase(key.c_str(), L"format"))
      for (const Format& f : kFormats)
        if (rxEqualNoCase(value.c_str(), f.name)) device.format = f.extension;
    if (rxEqualNoCase(key.c_str(), L"resolution")) {
      double dots = 0;
      // The range is tested before the cast, so the cast to int cannot overflow. 600 passes; 150.5
      // fails the last comparison and makes the whole file refused.
      resolutionKnown = positiveNumber(value, dots) && dots >= 1 && dots <= kFinestResolution &&
                        dots == static_cast<int>(dots);
      device.dotsPerInch = resolutionKnown ? static_cast<int>(dots) : 0;
    }
    if (rxEqualNoCase(key.c_str(), L"plot-to-file")) {
      // Only a known word sets this back to true, so a misspelt capability refuses the file
      // instead of falling back to the default.
      capabilityKnown = false;
      for (const Capability& c : kCapabilities)
        if (rxEqualNoCase(value.c_str(), c.word)) {
          device.plotToFile = c.value;
          capabilityKnown = true;
        }
    }
  });
  // "plt" becomes ".plt", the dotted form the configuration hands out.
  if (!extension.empty() && extension[0] != L'.') extension.insert(0, 1, L'.');
  device.extension = extension.empty() ? device.format : extension;
  device.stored = device.name;
  return !device.format.empty() && capabilityKnown && resolutionKnown && !mediaFile.IsEmpty();
}

std::vector<AcDbPlotMedia> acplParseMediaFile(std::string_view text) {
  std::vector<AcDbPlotMedia> media;
  eachValue(text, [&media](const std::wstring& key, const std::wstring& value) {
    if (!rxEqualNoCase(key.c_str(), L"media")) return;
    std::vector<std::wstring> fields;
    std::size_t start = 0;
    // "A4,210,297,5" gives four fields. A trailing comma gives a fifth, empty one, and the line is
    // dropped.
    for (std::size_t comma; (comma = value.find(L',', start)) != std::wstring::npos;
         start = comma + 1)
      fields.push_back(trimmed(value.substr(start, comma - start)));
    fields.push_back(trimmed(value.substr(start)));
    AcDbPlotMedia paper;
    // The margins must leave some paper between them: 210 wide with margin 5 passes (210 > 10),
    // with margin 105 it fails (210 > 210). As margins are not negative, this also rules out a
    // zero width or height.
    if (fields.size() != 4 || fields[0].empty() || !positiveNumber(fields[1], paper.width) ||
        !positiveNumber(fields[2], paper.height) || !positiveNumber(fields[3], paper.margin) ||
        !(paper.width > 2 * paper.margin) || !(paper.height > 2 * paper.margin))
      return;
    paper.canonical = fields[0];
    paper.locale = acdbLocaleMediaName(paper.canonical);
    media.push_back(std::move(paper));
  });
  return media;
}

std::vector<AcDbPlotDevice> acplReadDeviceFiles(const CString& configFolder,
                                                const CString& mediaFolder) {
  std::vector<AcDbPlotDevice> devices;
  for (const FolderEntry& file : listFolder(configFolder, L"*.pc3")) {
    std::string text, mediaText;
    AcDbPlotDevice device;
    CString mediaFile;
    // The order matters: the parser fills the media name that the next test reads. A name with a
    // folder in it is refused, so the media file is looked for directly in the media folder.
    if (file.isFolder || !readWholeFile(file.path, text) ||
        !acplParseDeviceFile(text, file.name, device, mediaFile) ||
        fileNameOf(mediaFile) != mediaFile ||
        !readWholeFile(joinPath(mediaFolder, mediaFile), mediaText))
      continue;
    device.media = acplParseMediaFile(mediaText);
    if (!device.media.empty()) devices.push_back(std::move(device));
  }
  return devices;
}
