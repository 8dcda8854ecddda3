// The compact coding of filer items in drawing files from format 3 on: no type tags, integers,
// handles and lengths as variable-length numbers, doubles in the fewest bytes that keep them
// exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/db/filer/dwgfiler.h"

// Unsigned numbers in 7-bit groups, low first, the high bit marking that more follow.
void acdbPutVarUInt(std::vector<unsigned char>& out, std::uint64_t value);
// False when the bytes end first or the number runs past 64 bits.
bool acdbGetVarUInt(const unsigned char* data, std::size_t size, std::size_t& pos,
                    std::uint64_t& value);

// An item of `size` bytes at data (as the filer hands it on) in its compact coding.
void acdbPutCompactItem(std::vector<unsigned char>& out, AcDbDwgItemType type, const void* data,
                        std::size_t size);
// Reads an item of the type back into `size` bytes at data; false when the bytes end first or
// the value does not fit its type.
bool acdbGetCompactItem(const unsigned char* bytes, std::size_t end, std::size_t& pos,
                        AcDbDwgItemType type, void* data, std::size_t size);
