/*
 * Runs GDAL's ogrinfo through the shell and turns its summary text into a count per layer, pairing
 * a feature count with the layer name printed before it.
 */
#include "ogr_counts.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

bool ogrinfoInstalled() { return std::system("ogrinfo --version >/dev/null 2>&1") == 0; }

std::optional<std::map<std::string, int>> ogrFeatureCounts(const std::string& path) {
  std::string quoted = "'";
  for (char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  std::string command =
      "ogrinfo -ro -al -so --config DXF_INLINE_BLOCKS FALSE " + quoted + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), &::pclose);
  if (!pipe) return std::nullopt;
  std::map<std::string, int> counts;
  std::string layer;
  char line[4096];
  while (std::fgets(line, sizeof line, pipe.get())) {
    std::string text(line);
    // The prefix is 12 characters long. For "Layer name: blocks" the last character kept is at 17,
    // so the length is 17 - 11 = 6.
    if (text.rfind("Layer name: ", 0) == 0)
      layer = text.substr(12, text.find_last_not_of("\r\n") - 11);
    if (text.rfind("Feature Count: ", 0) == 0) counts[layer] = std::atoi(text.c_str() + 15);
  }
  if (counts.empty()) return std::nullopt;
  return counts;
}
