// Slide libraries: a 32-byte header, a directory of 36-byte entries (name in the system code
// page, offset) ended by a zero entry, then each slide's bytes unchanged. Slides are read in place
// from their source files each time they are needed; nothing of them is kept in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/base/cstring.h"
#include "vexo/furniture/slides/slide_directory.h"

namespace vexo {

// Copies the slide's bytes into `destination` (length bytes): 1 when the source holds them,
// else 0 and the destination untouched.
int ReadSlideBytes(std::span<char> destination, const CString& source, std::int32_t offset,
                   std::int32_t length);

// Appends a record per directory entry of the library, names cut to `nameLimit` characters. A
// library that cannot be read or is not whole (ReadSlideDirectory) adds none: false, with the
// reason ("FILE: why") in `why`.
bool LoadSlideLibrary(const CString& path, std::vector<SlideEntry>& entries, CString& why,
                      int nameLimit = kSlideNameLimit);

// Why the slide file is not a whole slide ("FILE: why", with the message it is refused with in
// `message`); empty when it is one.
CString SlideFileProblem(const CString& path, CString& message);

// The name's code-page form as its directory field holds it: cut at a character boundary to at
// most 31 bytes.
std::string SlideNameBytes(const CString& name);

// Writes the slides, in the order given, as a library replacing the target once complete; a slide
// whose source can no longer be read keeps its entry and a block of zero bytes. False, with the
// reason in `why`, when the library could not be written (the target is then as it was).
bool SaveSlideLibrary(const CString& target, const std::vector<const SlideEntry*>& slides,
                      std::wstring* why = nullptr);

// The file name a slide is exported under: the name with path separators and ".." replaced, so
// that it stays inside the folder, and ".sld".
CString ExportedSlideName(const CString& name);

// Writes the slide as a slide file in the folder (which ends in a separator): 1 when written,
// 0 when its source cannot be read or is too short, or the file cannot be written.
int ExportSlide(const CString& folder, const CString& name, const CString& source,
                std::int32_t offset, std::int32_t length);

}  // namespace vexo
