// The handlers of the text arrangement commands; their names and flags stand in
// text/commands.cpp.
#pragma once

namespace text {

void txtexp();
void txtlnk();
void txtbyln();
void txtlef();
void txtcen();
void txtrig();
void txtline();
void txteqd();

}  // namespace text
