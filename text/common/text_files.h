// Plain text files as the module reads and writes them: read as UTF-16LE after the mark FF FE,
// else as GBK, lines split at LF with CR dropped; written as GBK with CR LF and no mark.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/base/cstring.h"

namespace text {

// The filter of the text-file choosers.
inline constexpr const wchar_t* kTextFileFilter = L"文本文件(*.txt)|*.txt|所有文件(*.*)|*.*||";

// The text in the system code page; a character it cannot hold becomes "?".
std::string toSystemBytes(const CString& text);
// Bytes of the system code page as text; a byte or pair that does not convert becomes U+FFFD.
std::wstring fromSystemBytes(std::string_view bytes);

// The lines of a file's bytes: UTF-16LE after FF FE, else GBK (a byte that does not convert
// becomes U+FFFD); split at LF, CR dropped; no last empty line for a closing LF.
std::vector<CString> linesOfBytes(const std::string& bytes);

// Reads a file's bytes whole; false with the reason when it cannot be opened or read.
bool readFileBytes(const CString& path, std::string& bytes, CString& why);
// Reads a file's lines; false with the reason when it cannot be opened or read.
bool readTextLines(const CString& path, std::vector<CString>& lines, CString& why);
// Writes the lines, each ended by CR LF; false with the reason when the file cannot be written
// (then nothing is written).
bool writeTextLines(const CString& path, const std::vector<CString>& lines, CString& why);

}  // namespace text
