// Video files read back by ffprobe and ffmpeg, an independent reader, for the tests.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

// What a command prints on its standard output.
inline std::string outputOf(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
      out.append(buffer.data(), n);
    ::pclose(pipe);
  }
  return out;
}

// The entries of the first video stream ("stream=width,height"), one "key=value" line each.
inline std::string probeVideo(const std::string& file, const char* entries) {
  return outputOf("ffprobe -v error -select_streams v:0 -show_entries " + std::string(entries) +
                  " -of default=noprint_wrappers=1 '" + file + "'");
}

// The pts times of the packets that hold a frame (the writer fills gaps in the positions with
// empty packets).
inline std::vector<std::string> probeFrameTimes(const std::string& file) {
  const std::string csv = outputOf(
      "ffprobe -v error -select_streams v:0 -show_entries "
      "packet=pts_time,size -of csv=p=0 '" +
      file + "'");
  std::vector<std::string> times;
  std::size_t at = 0;
  while (at < csv.size()) {
    std::size_t end = csv.find('\n', at);
    if (end == std::string::npos) end = csv.size();
    const std::string line = csv.substr(at, end - at);
    at = end + 1;
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos || comma == 0) continue;
    const std::string size = line.substr(comma + 1, line.find(',', comma + 1) - comma - 1);
    if (size != "0") times.push_back(line.substr(0, comma));
  }
  return times;
}

// The first decoded frame as RGB bytes, rows from the top.
inline std::string firstFrameRgb(const std::string& file) {
  return outputOf("ffmpeg -v error -i '" + file + "' -frames:v 1 -f rawvideo -pix_fmt rgb24 -");
}
