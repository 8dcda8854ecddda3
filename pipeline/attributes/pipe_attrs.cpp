/*
 * Reads, asks for and writes single attributes of pipe runs, each known by a number. Three tables
 * tie the numbers to getter and setter pairs of PipeRun for texts, reals and flags, and the shape
 * is handled apart. M_ChgPipeAttr is the interactive path: it selects a run, reads the old value
 * through M_GetPipeAttr, prompts with it and writes the answer through M_SetPipeAttr. The
 * functions at the end fix the kind and pass everything else on.
 */
#include "pipeline/attributes/pipe_attrs.h"

#include <algorithm>
#include <iterator>

#include "host/db/opened.h"
#include "pipeline/selection/pipe_selection.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/command_input.h"

namespace pipeline {
namespace {

using plandb::PipeRun;

// The three structs differ in value type alone. Numbers must be unique across all three tables,
// because the getter and setter look in each of them and act on every match.
struct TextAttr {
  int number;
  Acad::ErrorStatus (PipeRun::*get)(CString&) const;
  Acad::ErrorStatus (PipeRun::*set)(CString);
};
struct RealAttr {
  int number;
  Acad::ErrorStatus (PipeRun::*get)(double&) const;
  Acad::ErrorStatus (PipeRun::*set)(double);
};
struct FlagAttr {
  int number;
  Acad::ErrorStatus (PipeRun::*get)(int&) const;
  Acad::ErrorStatus (PipeRun::*set)(int);
};

constexpr TextAttr kTextAttrs[] = {
    {0, &PipeRun::name, &PipeRun::setName},
    {1, &PipeRun::code, &PipeRun::setCode},
    {2, &PipeRun::remark, &PipeRun::setRemark},
    {3, &PipeRun::dimtxt, &PipeRun::setDimtxt},
};
// Number 5 is in no table. Reading it still returns 1 for a run of the right kind but leaves the
// outputs as they were, and writing it changes nothing.
constexpr RealAttr kRealAttrs[] = {
    {4, &PipeRun::stakenum, &PipeRun::setStakenum}, {6, &PipeRun::linewith, &PipeRun::setLinewith},
    {7, &PipeRun::lnscale, &PipeRun::setLnscale},   {8, &PipeRun::texthgt, &PipeRun::setTexthgt},
    {9, &PipeRun::cost, &PipeRun::setCost},
};
constexpr FlagAttr kFlagAttrs[] = {
    {14, &PipeRun::isoldflg, &PipeRun::setIsoldflg},
    {15, &PipeRun::viewcodeflg, &PipeRun::setViewcodeflg},
    {16, &PipeRun::viewtextflg, &PipeRun::setViewtextflg},
};
// Kept out of the tables because its accessors take a 16 bit unsigned value, which none of the
// three structs fits.
constexpr int kShapeNumber = 10;
constexpr int kLastAttrNumber = 17;

// Takes the table by reference to learn its size and returns a pointer into it, or null when the
// number is not there, so callers can test and use it in one condition.
template <class Attr, size_t N>
const Attr* find(const Attr (&table)[N], int number) {
  const auto it = std::find_if(std::begin(table), std::end(table),
                               [number](const Attr& a) { return a.number == number; });
  return it == std::end(table) ? nullptr : it;
}

AcRxClass* classOf(Network kind) {
  switch (kind) {
    case Network::kDrain: return AcdbPxaxgDrain::desc();
    case Network::kRain: return AcdbPxaxgRain::desc();
    case Network::kSewage: return AcdbPxaxgSewage::desc();
    case Network::kSupply: return AcdbPxaxgSupwt::desc();
  }
  return nullptr;
}

const wchar_t* namePrompt(Network kind) {
  switch (kind) {
    case Network::kDrain: return kDrainName;
    case Network::kRain: return kRainName;
    case Network::kSewage: return kSewageName;
    case Network::kSupply: return kSupplyName;
  }
  return L"";
}

}  // namespace

// The run-time class check comes first and makes the static_cast valid. A null entity or one of
// another kind gives null, which callers treat as nothing to do.
PipeRun* asPipeOfKind(AcDbEntity* entity, Network kind) {
  return entity && entity->isKindOf(classOf(kind)) ? static_cast<PipeRun*>(entity) : nullptr;
}

int selectPipesOfKind(Network kind, int single, AcDbObjectIdArray& ids) {
  switch (kind) {
    case Network::kDrain: return M_SelectDrains(single, ids);
    case Network::kRain: return M_SelectRains(single, ids);
    case Network::kSewage: return M_SelectSewages(single, ids);
    case Network::kSupply: return M_SelectSupwts(single, ids);
  }
  return 0;
}

// Fills only the output that belongs to the number and leaves the other two alone, so callers
// should initialise all three. Returns 0 for a number above 17 or an entity of another kind.
int M_GetPipeAttr(Network kind, AcDbObjectId id, int number, CString& text, int& integer,
                  double& real) {
  if (number > kLastAttrNumber) return 0;
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  const PipeRun* pipe = asPipeOfKind(entity.get(), kind);
  if (!pipe) return 0;
  if (const TextAttr* a = find(kTextAttrs, number)) (pipe->*a->get)(text);
  if (const RealAttr* a = find(kRealAttrs, number)) (pipe->*a->get)(real);
  if (const FlagAttr* a = find(kFlagAttrs, number)) {
    int flag = 0;
    (pipe->*a->get)(flag);
    // The flag comes back inverted, 0 as 1 and anything else as 0, whereas M_SetPipeAttr stores
    // what it is given. Writing back a value read here therefore switches the flag.
    integer = flag == 0 ? 1 : 0;
  }
  if (number == kShapeNumber) {
    Adesk::UInt16 shape = 0;
    pipe->type(shape);
    integer = shape;
  }
  return 1;
}

// Uses only the argument that matches the number; the others may hold anything. The result tells
// that the run was of the right kind, not that an attribute changed.
int M_SetPipeAttr(Network kind, AcDbObjectId id, int number, const CString& text, int integer,
                  double real) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  PipeRun* pipe = asPipeOfKind(entity.get(), kind);
  if (!pipe) return 0;
  if (const TextAttr* a = find(kTextAttrs, number)) (pipe->*a->set)(text);
  if (const RealAttr* a = find(kRealAttrs, number)) (pipe->*a->set)(real);
  // Only the low byte is kept, so 1 stays 1 but 256 becomes 0.
  if (const FlagAttr* a = find(kFlagAttrs, number)) (pipe->*a->set)(integer & 0xFF);
  if (number == kShapeNumber) pipe->setType(static_cast<Adesk::UInt16>(integer));
  return 1;
}

int M_ChgPipeAttr(Network kind, int number, AttrInput input, const CString& prompt) {
  AcDbObjectIdArray ids;
  // A result other than 0 is taken to mean that ids holds at least one run; only the first is
  // edited.
  if (!selectPipesOfKind(kind, 1, ids)) return 0;
  CString text;
  int integer = 0;
  double real = 0;
  // The run is read and written in two separate calls, so no entity variable is held here while
  // the user is being prompted.
  if (!M_GetPipeAttr(kind, ids[0], number, text, integer, real)) return 0;
  // A caller that passes an empty prompt gets the name question of the kind, which lets the four
  // kinds share one table of name entries.
  const CString question = prompt.IsEmpty() ? CString(namePrompt(kind)) : prompt;
  // Stays 0 for an input value that matches no case, so nothing is written then.
  int asked = 0;
  switch (input) {
    case kTextInput: asked = M_GetStr(question, text, text, 0); break;
    case kIntegerInput: asked = M_GetInt(question, integer, integer, 0); break;
    case kRealInput: asked = M_GetReal(question, real, real, 0); break;
  }
  // The setter runs only after an answered prompt. Two of the three values still hold what they
  // had before it, which does no harm because the number decides which one is used.
  return asked && M_SetPipeAttr(kind, ids[0], number, text, integer, real);
}

// clang-format off
int M_GetDrainAttr(AcDbObjectId id, int n, CString& t, int& i, double& r) { return M_GetPipeAttr(Network::kDrain, id, n, t, i, r); }
int M_GetRainAttr(AcDbObjectId id, int n, CString& t, int& i, double& r) { return M_GetPipeAttr(Network::kRain, id, n, t, i, r); }
int M_GetSewageAttr(AcDbObjectId id, int n, CString& t, int& i, double& r) { return M_GetPipeAttr(Network::kSewage, id, n, t, i, r); }
int M_GetSupwtAttr(AcDbObjectId id, int n, CString& t, int& i, double& r) { return M_GetPipeAttr(Network::kSupply, id, n, t, i, r); }
int M_SetDrainAttr(AcDbObjectId id, int n, const CString& t, int i, double r) { return M_SetPipeAttr(Network::kDrain, id, n, t, i, r); }
int M_SetRainAttr(AcDbObjectId id, int n, const CString& t, int i, double r) { return M_SetPipeAttr(Network::kRain, id, n, t, i, r); }
int M_SetSewageAttr(AcDbObjectId id, int n, const CString& t, int i, double r) { return M_SetPipeAttr(Network::kSewage, id, n, t, i, r); }
int M_SetSupwtAttr(AcDbObjectId id, int n, const CString& t, int i, double r) { return M_SetPipeAttr(Network::kSupply, id, n, t, i, r); }
// The plain int is cast to AttrInput unchecked; a value outside the enumerators selects and reads
// a run but asks and writes nothing.
int M_ChgDrainAttr(int n, int input, const CString& p) { return M_ChgPipeAttr(Network::kDrain, n, AttrInput(input), p); }
int M_ChgRainAttr(int n, int input, const CString& p) { return M_ChgPipeAttr(Network::kRain, n, AttrInput(input), p); }
int M_ChgSewageAttr(int n, int input, const CString& p) { return M_ChgPipeAttr(Network::kSewage, n, AttrInput(input), p); }
int M_ChgSupwtAttr(int n, int input, const CString& p) { return M_ChgPipeAttr(Network::kSupply, n, AttrInput(input), p); }
// clang-format on

}  // namespace pipeline
