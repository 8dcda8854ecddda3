/*
 * Checks the parsing of "r,g,b" text into a number with 0xC2 in the top byte and then red, green
 * and blue, so 255,128,0 gives C2 FF 80 00; refused text must leave the output as it was.
 */
#include <gtest/gtest.h>

#include "plandb/helpers/layers.h"

namespace {

TEST(ColourText, ThreeNumbersMakeATrueColour) {
  struct Case {
    const wchar_t* text;
    int result;
    unsigned long colour;
  };
  const unsigned long untouched = 12345;
  for (const Case& c : std::initializer_list<Case>{
           {L"255,128,0", 1, 0xC2FF8000ul},
           {L"255,128,", 0, untouched},
           {L"7", 0, untouched},
           {L"1,2", 0, untouched},
           {L"300,0,0", 1, 0xC22C0000ul},  // low 8 bits of 300
           {L",,5", 1, 0xC2000005ul},      // parts without digits are 0
           {L"a,b,c", 1, 0xC2000000ul},
           {L" 10, 20, 30", 1, 0xC20A141Eul},
       }) {
    unsigned long colour = untouched;
    EXPECT_EQ(M_GetColorbyText(c.text, colour), c.result) << c.text;
    EXPECT_EQ(colour, c.colour) << c.text;
  }
}

}  // namespace
