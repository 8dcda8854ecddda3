/*
 * Turns a colour into text: the special kinds are tested first, then a true colour's three
 * components, and whatever is left is a colour index, with its name where the table has one.
 */
#include "host/db/color_text.h"

const wchar_t* pxaColorName(int index) {
  static const wchar_t* const kNames[] = {L"red",  L"yellow",  L"green", L"cyan",
                                          L"blue", L"magenta", L"white"};
  // The table starts at index 1, so index 3 reads kNames[2], green.
  return index >= 1 && index <= 7 ? kNames[index - 1] : nullptr;
}

std::wstring pxaColorText(const AcCmEntityColor& color) {
  if (color.isByLayer()) return L"BYLAYER";
  if (color.isByBlock()) return L"BYBLOCK";
  if (color.isNone()) return L"NONE";
  if (color.isByColor())
    return std::to_wstring(color.red()) + L"," + std::to_wstring(color.green()) + L"," +
           std::to_wstring(color.blue());
  const int index = color.colorIndex();
  const wchar_t* name = pxaColorName(index);
  return name ? std::to_wstring(index) + L" (" + name + L")" : std::to_wstring(index);
}
