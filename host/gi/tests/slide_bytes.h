// Slide files written record by record, for the tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/gi/slide_records.h"

namespace slidestest {

// Builds a slide in memory; each call appends one record and returns the object, so calls chain in
// file order. Nothing is checked, which lets tests write cut records or go on after end().
class SlideBytes {
 public:
  SlideBytes(int highX, int highY, int level = 2) {
    text_ = std::string(kAcGiSlideIdentification);
    // Padding to 17 bytes puts 0x56 at offset 17, the level at 18 and the two sizes at 19 and 21.
    text_.resize(17, '\0');
    text_ += '\x56';
    text_ += static_cast<char>(level);
    word(highX).word(highY);
    text_.resize(kAcGiSlideHeaderSize, '\0');
  }
  SlideBytes& byte(int b) {
    text_ += static_cast<char>(b);
    return *this;
  }
  // Low byte first, so a record's code, written as the second byte, is the high byte of its first
  // word.
  SlideBytes& word(int w) { return byte(w & 0xFF).byte((w >> 8) & 0xFF); }
  SlideBytes& vector(int x1, int y1, int x2, int y2) { return word(x1).word(y1).word(x2).word(y2); }
  SlideBytes& offsetVector(int dx1, int dy1, int dx2, int dy2) {
    return byte(dx1).byte(0xFB).byte(dy1).byte(dx2).byte(dy2);
  }
  SlideBytes& commonEndpoint(int dx, int dy) { return byte(dx).byte(0xFE).byte(dy); }
  SlideBytes& fill(int x, int y) { return byte(0).byte(0xFD).word(x).word(y); }
  SlideBytes& colour(int index) { return byte(index).byte(0xFF); }
  SlideBytes& end() { return byte(0).byte(0xFC); }
  const std::string& text() const { return text_; }
  std::vector<std::uint8_t> bytes() const { return {text_.begin(), text_.end()}; }

 private:
  std::string text_;
};

}  // namespace slidestest
