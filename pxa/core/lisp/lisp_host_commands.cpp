// The LISP functions that run a host command with fixed answers, between the drawing modes saved
// and cleared (M_SetMode) and restored, and &&all, which saves and restores the modes itself.
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/symboltable.h"
#include "host/ed/command.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/text_styles.h"
#include "pxa/core/lisp/lisp_arguments.h"
#include "pxa/core/lisp/lisp_functions.h"
#include "pxa/core/lisp/lisp_memory.h"

namespace pxa {
namespace {

constexpr const wchar_t* kEnter = L"";

// A point as a command answer: X and Y with Z 0.
struct Answer3d {
  explicit Answer3d(const AcGePoint3d& p) : value{p.x, p.y, 0} {}
  ads_point value;
};

bool hasLayer(const CString& name) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db && !acdbSymbolLookup(db->layerTableId(), name.GetString()).isNull();
}

}  // namespace

// &&ST w: the current text style's width factor w, height 0, obliquing 0.
void lispStyleWidth() {
  LispArgs args;
  double width = 0;
  if (!args.real(width)) return returnNil();
  plandb::SavedModes modes;
  acedCommand(RTSTR, L"_.STYLE", RTSTR, kEnter, RTSTR, kEnter, RTREAL, 0.0, RTREAL, width,
              RTREAL, 0.0, RTSTR, kEnter, RTSTR, kEnter, RTSTR, kEnter, RTNONE);
  returnNil();
}

// &&CH layer e: e moved to the layer.
void lispChangeLayer() {
  LispArgs args;
  CString layer;
  ads_name entity;
  if (!args.string(layer) || !args.entity(entity)) return returnNil();
  plandb::SavedModes modes;
  acedCommand(RTSTR, L"_.CHANGE", RTENAME, entity, RTSTR, kEnter, RTSTR, L"P", RTSTR, L"LA",
              RTSTR, layer.GetString(), RTSTR, kEnter, RTNONE);
  returnNil();
}

// &&DT1 p h s t: a text centred at p in the style DIMST, height h, rotation 0; t is not used.
void lispCentredText() {
  LispArgs args;
  AcGePoint3d p;
  double height = 0;
  CString text, unused;
  if (!args.point(p) || !args.real(height) || !args.string(text) || !args.string(unused))
    return returnNil();
  M_MakePxaStyle(0);
  plandb::SavedModes modes;
  const Answer3d at(p);
  acedCommand(RTSTR, L"_.TEXT", RTSTR, L"S", RTSTR, L"DIMST", RTSTR, L"C", RT3DPOINT, at.value,
              RTREAL, height, RTREAL, 0.0, RTSTR, text.GetString(), RTNONE);
  returnNil();
}

// &&ST1 font style w f: the style made or defined again with the font, height 0 and width w;
// f 1 answers one more prompt with its default.
void lispStyleFont() {
  LispArgs args;
  CString font, style;
  double width = 0;
  int oneMore = 0;
  if (!args.string(font) || !args.string(style) || !args.real(width) || !args.integer(oneMore))
    return returnNil();
  ResbufChain answers(acutBuildList(RTSTR, L"_.STYLE", RTSTR, style.GetString(), RTSTR,
                                    font.GetString(), RTREAL, 0.0, RTREAL, width, RTSTR, kEnter,
                                    RTSTR, kEnter, RTSTR, kEnter, 0));
  if (answers && oneMore == 1) {
    resbuf* last = answers.get();
    while (last->rbnext) last = last->rbnext;
    last->rbnext = acutBuildList(RTSTR, kEnter, 0);
  }
  plandb::SavedModes modes;
  acedCmd(answers.get());
  returnNil();
}

// &&LA layer colour: an existing layer thawed, unlocked and turned on; a new one made with the
// colour while the current layer stays.
void lispLayer() {
  LispArgs args;
  CString layer;
  int colour = 0;
  if (!args.string(layer) || !args.integer(colour)) return returnNil();
  plandb::SavedModes modes;
  const wchar_t* name = layer.GetString();
  if (hasLayer(layer)) {
    acedCommand(RTSTR, L"_.LAYER", RTSTR, L"T", RTSTR, name, RTSTR, L"U", RTSTR, name, RTSTR,
                L"ON", RTSTR, name, RTSTR, kEnter, RTNONE);
    return returnNil();
  }
  CString current;
  M_GetSysVar(L"CLAYER", current);
  acedCommand(RTSTR, L"_.LAYER", RTSTR, L"M", RTSTR, name, RTSTR, L"C", RTSHORT, colour, RTSTR,
              name, RTSTR, kEnter, RTNONE);
  M_SetSysVar(L"CLAYER", current);
  returnNil();
}

// &&B a b e: e broken between a and b.
void lispBreak() {
  LispArgs args;
  AcGePoint3d a, b;
  ads_name entity;
  if (!args.point(a) || !args.point(b) || !args.entity(entity)) return returnNil();
  plandb::SavedModes modes;
  const Answer3d first(a), second(b);
  acedCommand(RTSTR, L"_.BREAK", RTENAME, entity, RTSTR, L"F", RT3DPOINT, first.value, RT3DPOINT,
              second.value, RTNONE);
  returnNil();
}

// &&F e1 e2: a fillet of the two entities.
void lispFillet() {
  LispArgs args;
  ads_name first, second;
  if (!args.entity(first) || !args.entity(second)) return returnNil();
  plandb::SavedModes modes;
  acedCommand(RTSTR, L"_.FILLET", RTENAME, first, RTENAME, second, RTNONE);
  returnNil();
}

// &&HA e pattern scale angle: e hatched with the pattern.
void lispHatch() {
  LispArgs args;
  ads_name entity;
  CString pattern;
  double scale = 0, angle = 0;
  if (!args.entity(entity) || !args.string(pattern) || !args.real(scale) || !args.real(angle))
    return returnNil();
  plandb::SavedModes modes;
  acedCommand(RTSTR, L"_.HATCH", RTSTR, pattern.GetString(), RTREAL, scale, RTREAL, angle,
              RTENAME, entity, RTSTR, kEnter, RTNONE);
  returnNil();
}

// m_text p angle s: a middle-justified text at p in the style DIMST, default height.
void lispMiddleText() {
  LispArgs args;
  AcGePoint3d p;
  double angle = 0;
  CString text;
  if (!args.point(p) || !args.realOrInteger(angle) || !args.string(text)) return returnNil();
  M_MakePxaStyle(0);
  plandb::SavedModes modes;
  const Answer3d at(p);
  acedCommand(RTSTR, L"_.text", RTSTR, L"S", RTSTR, L"DIMST", RTSTR, L"j", RTSTR, L"m", RT3DPOINT,
              at.value, RTSTR, kEnter, RTREAL, angle, RTSTR, text.GetString(), RTNONE);
  returnNil();
}

// &&all f: 0 saves the four modes and clears them; anything else restores them.
void lispModes() {
  LispArgs args;
  int flag = 0;
  if (!args.integer(flag)) return returnNil();
  M_SetMode(lispMemory().savedModes, flag == 0 ? 0 : 1);
  returnNil();
}

}  // namespace pxa
