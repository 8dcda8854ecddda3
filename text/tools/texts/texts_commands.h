// The handlers of the text attribute and text writing commands; their names and flags stand in
// text/commands.cpp.
#pragma once

namespace text {

void txthgt();
void txtwid();
void txtsiz();
void txtang();
void txtstr();
void textob();
void txtsty();
void Setsty();
void mctext();
void cctext();

}  // namespace text
