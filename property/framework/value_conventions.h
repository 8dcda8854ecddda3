// How values cross between an entity and the palette: texts, numbers, angles, 16-bit values,
// flags and colours.
#pragma once

#include <cstdint>

#include "host/base/cstring.h"
#include "host/win/dynamic_property.h"

namespace property {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 0.017453292519943295;

// The out value cleared, then set.
void putText(VARIANT& out, const CString& text);
void putReal(VARIANT& out, double value);
void putInteger(VARIANT& out, std::int32_t value);

// An incoming value as a number, read by its type tag (a text gives 0).
double realOf(const VARIANT& in);
// An incoming value as a 32-bit integer, read by its type tag: a real is cut to its whole part
// and a VT_BOOL true is -1.
std::int32_t integerOf(const VARIANT& in);
// Its low 16 bits, unsigned.
std::uint16_t low16Of(const VARIANT& in);
// Its low byte, zero-extended: a VT_BOOL true gives 255.
int lowByteOf(const VARIANT& in);
// The text of a VT_BSTR value; empty for a null string.
CString textOf(const VARIANT& in);

// "R,G,B" of a packed 0x00BBGGRR colour.
CString colourText(std::uint32_t packed);
// The packed value in upper-case hexadecimal: "0X1E140A", "0X0".
CString hexColourText(std::uint32_t packed);
// Red, green and blue into a packed colour.
std::uint32_t packedColour(int red, int green, int blue);

}  // namespace property
