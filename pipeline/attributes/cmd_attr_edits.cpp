// The descriptive attribute commands: each a menu of attributes (or one attribute) of a kind.
#include <span>

#include "pipeline/attributes/attributes_commands.h"
#include "pipeline/attributes/attributes_memory.h"
#include "pipeline/attributes/pipe_attrs.h"
#include "plandb/helpers/command_input.h"

namespace pipeline {
namespace {

struct AttrEntry {
  const wchar_t* prompt;  // empty: the kind's name prompt
  int number;
  AttrInput input;
};

struct AttrCommand {
  const wchar_t* choicePrompt;  // null: the one entry without a choice
  std::span<const AttrEntry> entries;
  AttrMenu menu;  // where the choice is remembered
};

constexpr AttrEntry kNameEntries[] = {{L"", 0, kTextInput},
                                      {L"输入管线编号", 1, kTextInput},
                                      {L"输入管线备注", 2, kTextInput},
                                      {L"输入标注字串", 3, kTextInput}};
constexpr AttrEntry kStakeEntry[] = {{L"输入起始桩号里程", 4, kRealInput}};
constexpr AttrEntry kLineWidthEntries[] = {{L"输入线条宽度", 6, kRealInput},
                                           {L"输入线型比例", 7, kRealInput},
                                           {L"输入文字高度", 8, kRealInput}};
constexpr AttrEntry kCostEntry[] = {{L"输入每米造价(元)", 9, kRealInput}};
constexpr AttrEntry kShapeEntry[] = {{L"输入管线类型[圆管(0)/方管(1)]", 10, kIntegerInput}};
constexpr AttrEntry kViewEntries[] = {{L"修改是否为现状[否(0)/是(1)]", 14, kIntegerInput},
                                      {L"修改是否显示井号[否(0)/是(1)]", 15, kIntegerInput},
                                      {L"修改是否显示标注[否(0)/是(1)]", 16, kIntegerInput}};
constexpr AttrEntry kSupplyViewEntries[] = {{L"修改是否为现状[否(0)/是(1)]", 14, kIntegerInput},
                                            {L"修改是否显示节点号[否(0)/是(1)]", 15, kIntegerInput},
                                            {L"修改是否显示标注[否(0)/是(1)]", 16, kIntegerInput}};

constexpr AttrCommand kName{L"选择修改[管线名称(0)/管线编号(1)/管线备注(2)/标注字串(3)]",
                            kNameEntries, AttrMenu::kName};
constexpr AttrCommand kStake{nullptr, kStakeEntry, AttrMenu::kName};
constexpr AttrCommand kLineWidth{L"选择修改[线宽(0)/线型比例(1)/文字高度(2)]", kLineWidthEntries,
                                 AttrMenu::kLineWidth};
constexpr AttrCommand kCost{nullptr, kCostEntry, AttrMenu::kName};
constexpr AttrCommand kShape{nullptr, kShapeEntry, AttrMenu::kName};
constexpr AttrCommand kView{L"选择修改[现状(0)/显示井号(1)/显示标注(2)]", kViewEntries,
                            AttrMenu::kView};
constexpr AttrCommand kSupplyView{L"选择修改[现状(0)/显示节点号(1)/显示标注(2)]",
                                  kSupplyViewEntries, AttrMenu::kView};

// The choice is remembered as entered, before its range is checked.
void editAttr(Network kind, const AttrCommand& command) {
  int choice = 0;
  if (command.choicePrompt) {
    int& remembered = attributesMemory().choice[int(kind)][int(command.menu)];
    choice = remembered;
    if (!M_GetInt(command.choicePrompt, choice, choice, 0)) return;
    remembered = choice;
    if (choice < 0 || choice >= int(command.entries.size())) return;
  }
  const AttrEntry& entry = command.entries[size_t(choice)];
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
