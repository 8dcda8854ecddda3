/*
 * Checks the slide writer by passing its bytes to the host's own reader, so both must agree on the
 * format. A list of vectors becomes bytes, the reader checks the header and then hands each record
 * to a sink that notes it as text, and the lines are compared in order.
 */
#include "vexo/furniture/slides/slide_writer.h"

#include <gtest/gtest.h>
#include <vector>

#include "host/gi/slide_records.h"

namespace {

// What the host's reader hands over, one line a record.
class Recorded : public AcGiSlideRecordSink {
 public:
  // Kinds the writer is not expected to use are noted by a bare word, so one that turned up would
  // break the comparison.
  std::vector<std::string> lines;
  void vector(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2) override {
    lines.push_back("v " + std::to_string(x1) + "," + std::to_string(y1) + " " +
                    std::to_string(x2) + "," + std::to_string(y2));
  }
  void offsetVector(int, int, int, int) override { lines.push_back("offset"); }
  void commonEndpoint(int, int) override { lines.push_back("common"); }
  void solidFill(std::uint16_t, std::uint16_t) override { lines.push_back("fill"); }
  void colour(int index) override { lines.push_back("c " + std::to_string(index)); }
};

TEST(SlideWriter, TheWrittenSlideReadsBackRecordForRecord) {
  // Each row is a colour followed by the two end points.
  const vexo::SlideVector vectors[] = {
      {0, 0, 0, 100, 100},     // colour 0: no colour record
      {3, 5, 6, 7, 8},         // a colour record first
      {3, 1, 2, 3, 4},         // the same colour: none again
      {1, 40000, 0, 10, 10},   // past the vector range: held at its end
  };
  const std::string slide = vexo::SlideFileBytes(300, 200, vectors);
  // The span only looks into the string, which must outlive it.
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(slide.data()), slide.size());
  AcGiSlideDots dots;
  ASSERT_EQ(acgiSlideHeader(bytes, &dots), AcGiSlideRead::kRead);
  EXPECT_EQ(dots.x, 300);
  EXPECT_EQ(dots.y, 200);
  Recorded recorded;
  ASSERT_EQ(acgiReadSlideRecords(bytes, recorded), AcGiSlideRead::kRead);
  EXPECT_EQ(recorded.lines, (std::vector<std::string>{"v 0,0 100,100", "c 3", "v 5,6 7,8",
                                                       "v 1,2 3,4", "c 1", "v 32767,0 10,10"}));
  // 31 + 32 + 4 + 2 = 69 bytes; the unchanged colour saves a record.
  EXPECT_EQ(slide.size(), 31 + 4 * 8 + 2 * 2 + 2u);  // header, vectors, colours, end
}

TEST(SlideWriter, NoVectorsGiveTheHeaderAndTheEndRecord) {
  const std::string slide = vexo::SlideFileBytes(10, 10, {});
  EXPECT_EQ(slide.size(), 33u);
  // The length is given because the first byte is zero.
  EXPECT_EQ(slide.substr(31), std::string("\0\xFC", 2));
}

}  // namespace
