/*
 * Converts between plain values and the VARIANTs of the palette. The put functions clear the
 * target and then set its type tag and value together. The readers go by the type tag: low16Of and
 * lowByteOf cut down what integerOf returns, so they share its handling of reals and flags, and an
 * unknown type reads as 0. Colours are packed with red in the lowest byte.
 */
#include "property/framework/value_conventions.h"

#include <cmath>

namespace property {

void putText(VARIANT& out, const CString& text) {
  // Frees a string the value may still own before it is overwritten, so the VARIANT passed in must
  // already be initialised.
  VariantClear(&out);
  out.vt = VT_BSTR;
  out.bstrVal = SysAllocString(static_cast<const wchar_t*>(text));
}

void putReal(VARIANT& out, double value) {
  VariantClear(&out);
  out.vt = VT_R8;
  out.dblVal = value;
}

void putInteger(VARIANT& out, std::int32_t value) {
  VariantClear(&out);
  out.vt = VT_I4;
  out.lVal = value;
}

double realOf(const VARIANT& in) {
  switch (in.vt) {
    case VT_R8: return in.dblVal;
    case VT_I4: return in.lVal;
    // A VT_BOOL true is stored as -1, so it reads as -1 and not as 1.
    case VT_BOOL: return in.boolVal;
    default: return 0;
  }
}

std::int32_t integerOf(const VARIANT& in) {
  switch (in.vt) {
    case VT_I4: return in.lVal;
    case VT_BOOL: return in.boolVal;
    case VT_R8: {
      // NaN and the infinities have no whole part to convert, so they give 0.
      if (!std::isfinite(in.dblVal)) return 0;
      // The remainder keeps the value within what a 64-bit integer holds, as casting a larger real
      // is undefined. The casts then wrap to 32 bits: 3000000000.0 becomes -1294967296, and
      // 70000.9 becomes 70000.
      const double whole = std::trunc(std::fmod(in.dblVal, 4294967296.0));
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(whole)));
    }
    default: return 0;
  }
}

std::uint16_t low16Of(const VARIANT& in) { return static_cast<std::uint16_t>(integerOf(in)); }

int lowByteOf(const VARIANT& in) { return integerOf(in) & 0xFF; }

CString textOf(const VARIANT& in) {
  return in.vt == VT_BSTR && in.bstrVal ? CString(in.bstrVal) : CString();
}

CString colourText(std::uint32_t packed) {
  CString text;
  text.Format(L"%d,%d,%d", int(packed & 0xFF), int((packed >> 8) & 0xFF),
              int((packed >> 16) & 0xFF));
  return text;
}

CString hexColourText(std::uint32_t packed) {
  CString text;
  text.Format(L"0X%X", packed);
  return text;
}

std::uint32_t packedColour(int red, int green, int blue) {
  // Each part is masked to its byte, so that 256 becomes 0 and does not spill into the next
  // colour.
  return std::uint32_t(red & 0xFF) | std::uint32_t(green & 0xFF) << 8 |
         std::uint32_t(blue & 0xFF) << 16;
}

}  // namespace property
