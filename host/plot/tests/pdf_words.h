// Reads a PDF with Debian's poppler-utils (pdftotext), so that tests can check plots with a
// reader that is not ours: the first page's size and its words with their boxes, in points from
// the page's top left corner.
#pragma once

#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace plot_test {

struct PdfWord {
  std::string text;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct PdfPage {
  double width = 0, height = 0;
  std::vector<PdfWord> words;
};

// False when pdftotext could not read the file or found no page.
inline bool readPdfPage(const std::string& path, PdfPage& page) {
  std::string quoted = "'";
  for (char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  const std::string command = "pdftotext -f 1 -l 1 -bbox " + quoted + " - 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), &::pclose);
  if (!pipe) return false;
  std::string html;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
    html.append(buffer, n);
  if (::pclose(pipe.release()) != 0) return false;
  static const std::regex pageTag(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
  static const std::regex wordTag(
      R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
  std::smatch m;
  if (!std::regex_search(html, m, pageTag)) return false;
  page.width = std::stod(m[1]);
  page.height = std::stod(m[2]);
  page.words.clear();
  for (std::sregex_iterator it(html.begin(), html.end(), wordTag), end; it != end; ++it) {
    const std::smatch& w = *it;
    page.words.push_back({w[5], std::stod(w[1]), std::stod(w[2]), std::stod(w[3]), std::stod(w[4])});
  }
  return true;
}

}  // namespace plot_test
