// Numbers as PDF content writes them: fixed decimals, trailing zeros dropped, no exponent.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

// Appends the value with at most `decimals` decimals ("12.5", "-3", "0.25"), then a space.
inline void acplAppendNumber(std::string& out, double value, int decimals) {
  char text[64];
  // Far beyond any page (and not a number): 0, so that the content stays readable.
  if (!(std::fabs(value) < 1e12)) value = 0;
  auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed,
                                    decimals);
  if (error != std::errc()) end = text;
  char* last = end;
  if (std::find(text, end, '.') != end) {
    while (last[-1] == '0') --last;
    if (last[-1] == '.') --last;
  }
  // "-0" after rounding is 0.
  if (last - text == 2 && text[0] == '-' && text[1] == '0')
    out += '0';
  else
    out.append(text, last);
  out += ' ';
}
