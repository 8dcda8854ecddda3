// The handlers of the LISP functions, by what they do; lisp_table.cpp gives their LISP names.
#pragma once

namespace pxa {

// Drawing: lisp_drawing.cpp
void lispInstallationFolder();  // GetPxaDir
void lispLine();                // &&LI
void lispText();                // &&DT
void lispMarkedLine();          // mkline
void lispWidePolyline();        // &&lip
void lispLibraryBlock();        // insblk

// Host commands with fixed answers: lisp_host_commands.cpp
void lispStyleWidth();    // &&ST
void lispChangeLayer();   // &&CH
void lispCentredText();   // &&DT1
void lispStyleFont();     // &&ST1
void lispLayer();         // &&LA
void lispBreak();         // &&B
void lispFillet();        // &&F
void lispHatch();         // &&HA
void lispMiddleText();    // m_text
void lispModes();         // &&all

// Values and extended data: lisp_values.cpp
void lispEntityValue();   // &&XX
void lispModeLetters();   // ###@#
void lispMarkEntity();    // extmk
void lispMarkEntityAs();  // extmk1
void lispJoin();          // printt
void lispDigest();        // &&md5
void lispRandom();        // &&rand
void lispSleep();         // sleep

// Geometry: lisp_geometry.cpp
void lispSquareCorners();  // lst4pt
void lispSortPoints();     // &&sort
void lispMidpoint();       // m_pt
void lispFoot();           // ver_pt
void lispFootDistance();   // ver_dist

// Blocks and drags: lisp_blocks.cpp
void lispDrag();           // drag
void lispBlockFrom();      // mk_block
void lispBlockOf();        // toblock

// Prompts: lisp_prompts.cpp
void lispAsk();  // &&ZZ

}  // namespace pxa
