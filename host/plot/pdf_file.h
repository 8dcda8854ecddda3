// A PDF file written front to back: numbered objects, deflated streams (also streams of unknown
// length, written as they come), and the cross-reference table at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <zlib.h>

class AcPlPdfFile {
 public:
  // Takes the bytes of the file in order; false stops the writing.
  using Sink = std::function<bool(const void* data, std::size_t size)>;
  explicit AcPlPdfFile(Sink sink);
  ~AcPlPdfFile();
  AcPlPdfFile(const AcPlPdfFile&) = delete;
  AcPlPdfFile& operator=(const AcPlPdfFile&) = delete;

  // A number for an object written later.
  int reserve();
  // Writes an object of this number whole: its body between "obj" and "endobj".
  void object(int number, std::string_view body);
  // Writes a stream object: the entries of its dictionary (without "<<" and ">>") and its data,
  // deflated.
  void stream(int number, std::string_view entries, std::string_view data);

  // A deflated stream written as its data comes, its length an object of its own; no other
  // object may be written until it ends.
  void beginStream(int number, std::string_view entries);
  void streamData(std::string_view data);
  void endStream();

  // Writes the cross-reference table and the trailer with the catalog; false when any byte
  // could not be written or an object reserved was not.
  bool finish(int catalog);
  bool ok() const { return ok_; }

 private:
  void write(std::string_view bytes);
  void beginObject(int number);
  // Deflates what is given, finishing the stream when asked.
  void deflateData(std::string_view data, bool last);

  Sink sink_;
  bool ok_ = true;
  std::uint64_t offset_ = 0;
  std::vector<std::uint64_t> offsets_;  // of the objects by number - 1; 0: not yet written
  z_stream deflater_{};
  bool deflaterReady_ = false;
  std::uint64_t streamStart_ = 0;
  int streamLength_ = 0;  // the object holding the open stream's length; 0: none open
  std::vector<unsigned char> deflated_;
};
