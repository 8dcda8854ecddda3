// Memory for database objects: objects of each size (in steps of 8 bytes) come from slabs of
// their own, with no allocator header each, and a freed place serves the next object of that
// size. Larger objects, and every object under the address sanitizer, use the heap.
#pragma once

#include <cstddef>

void* acdbAllocateObject(std::size_t size);
// Frees memory of acdbAllocateObject; `size` is the one it was allocated with.
void acdbFreeObject(void* memory, std::size_t size);
