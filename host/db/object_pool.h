// Memory for database objects and the small blocks they keep: places of each size (in steps of
// 8 bytes) come from slabs of their own, with no allocator header each, and a freed place serves
// the next of that size. Larger places, and every place under the address sanitizer, use the
// heap.
#pragma once

#include <cstddef>

void* acdbAllocateObject(std::size_t size);
// Frees memory of acdbAllocateObject; `size` is the one it was allocated with.
void acdbFreeObject(void* memory, std::size_t size);
