// UTF-8 to and from the wide strings of the drawing contexts.
#pragma once

#include <string>

std::string acgiToUtf8(const std::wstring& text);
// Malformed bytes become U+FFFD.
std::wstring acgiFromUtf8(const std::string& text);
