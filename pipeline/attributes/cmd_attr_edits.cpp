// The descriptive attribute commands: each a menu of attributes (or one attribute) of a kind.
#include <span>

#include "pipeline/attributes/attributes_commands.h"
#include "pipeline/attributes/attributes_memory.h"
#include "pipeline/attributes/pipe_attrs.h"
#include "plandb/helpers/command_input.h"

namespace pipeline {
namespace {

// One editable attribute. The number is the one M_GetPipeAttr and M_SetPipeAttr look up, and input
// must suit the value type of that number: a text attribute asked for as a real would be written
// back unchanged.
struct AttrEntry {
  const wchar_t* prompt;  // empty: the kind's name prompt
  int number;
  AttrInput input;
};

// One command, whatever the kind of pipe. The position of an entry in the span is the digit the
// user types, so reordering entries changes the meaning of the menu and of remembered choices.
struct AttrCommand {
  const wchar_t* choicePrompt;  // null: the one entry without a choice
  std::span<const AttrEntry> entries;
  AttrMenu menu;  // where the choice is remembered
};

constexpr AttrEntry kNameEntries[] = {{L"", 0, kTextInput},
                                      {kPipeCode, 1, kTextInput},
                                      {kPipeRemark, 2, kTextInput},
                                      {kPipeLabelText, 3, kTextInput}};
constexpr AttrEntry kStakeEntry[] = {{kStartStake, 4, kRealInput}};
// Positions and attribute numbers differ here: answer 1 picks the linetype scale, which is
// attribute 7.
constexpr AttrEntry kLineWidthEntries[] = {{kPipeLineWidth, 6, kRealInput},
                                           {kPipeLinetypeScale, 7, kRealInput},
                                           {kPipeTextHeight, 8, kRealInput}};
constexpr AttrEntry kCostEntry[] = {{kCostPerMetre, 9, kRealInput}};
constexpr AttrEntry kShapeEntry[] = {{kPipeShape, 10, kIntegerInput}};
constexpr AttrEntry kViewEntries[] = {{kSetExisting, 14, kIntegerInput},
                                      {kShowWellNumbers, 15, kIntegerInput},
                                      {kShowRunLabels, 16, kIntegerInput}};
// Differs from kViewEntries in the prompt for attribute 15 only.
constexpr AttrEntry kSupplyViewEntries[] = {{kSetExisting, 14, kIntegerInput},
                                            {kShowNodeNumbers, 15, kIntegerInput},
                                            {kShowRunLabels, 16, kIntegerInput}};

constexpr AttrCommand kName{kNameChoice, kNameEntries, AttrMenu::kName};
// With a null choicePrompt the menu value is not read, so kName is just a filler here and does not
// touch the choice remembered for the name menu.
constexpr AttrCommand kStake{nullptr, kStakeEntry, AttrMenu::kName};
constexpr AttrCommand kLineWidth{kLineWidthChoice, kLineWidthEntries, AttrMenu::kLineWidth};
constexpr AttrCommand kCost{nullptr, kCostEntry, AttrMenu::kName};
constexpr AttrCommand kShape{nullptr, kShapeEntry, AttrMenu::kName};
constexpr AttrCommand kView{kViewChoice, kViewEntries, AttrMenu::kView};
constexpr AttrCommand kSupplyView{kSupplyViewChoice, kSupplyViewEntries, AttrMenu::kView};

// The choice is remembered as entered, before its range is checked.
void editAttr(Network kind, const AttrCommand& command) {
  // Stays 0 for a command without a choice, which selects its one entry.
  int choice = 0;
  if (command.choicePrompt) {
    // The kind and the menu index a 4 by 3 array directly, so a new Network or AttrMenu value
    // needs a larger array in AttributesMemory.
    int& remembered = attributesMemory().choice[int(kind)][int(command.menu)];
    choice = remembered;
    // The prompt works on a copy, so when it fails the remembered choice is left as it was.
    if (!M_GetInt(command.choicePrompt, choice, choice, 0)) return;
    remembered = choice;
    // An answer of 5 to a menu of three ends the command here, before any selection, yet 5 is what
    // the next use is offered.
    if (choice < 0 || choice >= int(command.entries.size())) return;
  }
  const AttrEntry& entry = command.entries[size_t(choice)];
  // Selecting the run, asking for the value and writing it all happen in this call. ChgRainLnWid
  // with choice 1, for example, passes number 7, kRealInput and the linetype scale prompt.
  M_ChgPipeAttr(kind, entry.number, entry.input, entry.prompt);
}

}  // namespace

void ChgDrainName() { editAttr(Network::kDrain, kName); }
void ChgDrainStake() { editAttr(Network::kDrain, kStake); }
void ChgDrainLnWid() { editAttr(Network::kDrain, kLineWidth); }
void ChgDrainCost() { editAttr(Network::kDrain, kCost); }
void ChgRainName() { editAttr(Network::kRain, kName); }
void ChgRainStake() { editAttr(Network::kRain, kStake); }
void ChgRainLnWid() { editAttr(Network::kRain, kLineWidth); }
void ChgRainCost() { editAttr(Network::kRain, kCost); }
void ChgRainType() { editAttr(Network::kRain, kShape); }
void ChgRainView() { editAttr(Network::kRain, kView); }
void ChgSewgName() { editAttr(Network::kSewage, kName); }
void ChgSewgStake() { editAttr(Network::kSewage, kStake); }
void ChgSewgLnWid() { editAttr(Network::kSewage, kLineWidth); }
void ChgSewgCost() { editAttr(Network::kSewage, kCost); }
void ChgSewgView() { editAttr(Network::kSewage, kView); }
void ChgSupwtName() { editAttr(Network::kSupply, kName); }
void ChgSupwtStake() { editAttr(Network::kSupply, kStake); }
void ChgSupwtLnWid() { editAttr(Network::kSupply, kLineWidth); }
void ChgSupwtCost() { editAttr(Network::kSupply, kCost); }
void ChgSupwtView() { editAttr(Network::kSupply, kSupplyView); }

}  // namespace pipeline
