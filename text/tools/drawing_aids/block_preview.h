// Every block of the drawing inserted for a look, and the named dictionaries listed.
#pragma once

namespace text {

// One reference of each block record that is no layout block, at y = 100, 200, ... in table order.
void insertEveryBlock();
// "\nKEY:[" with the keys of a dictionary entry's own entries, then "]", for each entry of the
// named-object dictionary.
void printNamedDictionaries();

}  // namespace text
