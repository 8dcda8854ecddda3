// The facility at one end of gravity runs: 0 inspection well, 1 none, 2 outlet, 3 rain inlet.
#include "host/db/opened.h"
#include "pipeline/attributes/attributes_commands.h"
#include "pipeline/attributes/attributes_memory.h"
#include "pipeline/attributes/pipe_attrs.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/command_input.h"

namespace pipeline {
namespace {

// What differs between the kinds. lastCode is the highest facility accepted and has to agree with
// the last digit in facilityPrompt.
struct EndBlockKind {
  Network kind;
  const wchar_t* facilityPrompt;
  int lastCode;
};

constexpr EndBlockKind kDrainBlocks{Network::kDrain, kGravityFacility, 3};
constexpr EndBlockKind kRainBlocks{Network::kRain, kGravityFacility, 3};
constexpr EndBlockKind kSewageBlocks{Network::kSewage, kSewageFacility, 1};

// Both answers are remembered as entered, before their ranges are checked.
void changeEndBlocks(const EndBlockKind& k) {
  AttributesMemory& memory = attributesMemory();
  int& position = memory.blockPosition[int(k.kind)];
  int& code = memory.blockCode[int(k.kind)];
  // Each prompt works on a copy, so a failed one keeps the old value. The end is stored before the
  // facility is asked for and stays remembered even if that second prompt fails.
  int answer = position;
  if (!M_GetInt(kEndPosition, answer, answer, 0)) return;
  position = answer;
  answer = code;
  if (!M_GetInt(k.facilityPrompt, answer, answer, 0)) return;
  code = answer;
  // Sewage with facility 2, for example, stops here because its lastCode is 1, although the 2 is
  // already remembered.
  if (code < 0 || code > k.lastCode || (position != 0 && position != 1)) return;
  AcDbObjectIdArray ids;
  if (!selectPipesOfKind(k.kind, 1, ids)) return;
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    // The cast down to GravityRun is not checked at run time. It relies on each EndBlockKind
    // naming a gravity kind; asPipeOfKind confirms the kind alone and gives null for other
    // entities.
    auto* run = static_cast<plandb::GravityRun*>(asPipeOfKind(entity.get(), k.kind));
    if (!run) continue;
    const auto value = static_cast<Adesk::UInt16>(code);
    position == 0 ? run->setLeftblock(value) : run->setRighblock(value);
  }
}

}  // namespace

void ChgDrainBlk() { changeEndBlocks(kDrainBlocks); }
void ChgRainBlk() { changeEndBlocks(kRainBlocks); }
void ChgSewgBlk() { changeEndBlocks(kSewageBlocks); }

}  // namespace pipeline
