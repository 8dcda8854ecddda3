// The attribute commands of the four pipe kinds.
#pragma once

#include "pipeline/attributes/pipe_attrs.h"
#include "pipeline/selection/pipe_selection.h"

namespace pipeline {

// The material of the first selected run, through CChgPipeMatDlg.
void ChgDrainMat();
void ChgRainMat();
void ChgSewgMat();
void ChgSupwtMat();

// The facility at one end of selected runs.
void ChgDrainBlk();
void ChgRainBlk();
void ChgSewgBlk();

// One descriptive attribute of the first picked run.
void ChgDrainName();
// The Stake, Cost and Type commands go straight to the selection; the Name, LnWid and View
// commands first ask which attribute is meant.
void ChgDrainStake();
void ChgDrainLnWid();
void ChgDrainCost();
void ChgRainName();
void ChgRainStake();
void ChgRainLnWid();
void ChgRainCost();
// Edits attribute 10, which is written through setType and not through one of the attribute
// tables.
void ChgRainType();
void ChgRainView();
void ChgSewgName();
void ChgSewgStake();
void ChgSewgLnWid();
void ChgSewgCost();
void ChgSewgView();
void ChgSupwtName();
void ChgSupwtStake();
void ChgSupwtLnWid();
void ChgSupwtCost();
// Edits the same attributes 14 to 16 as the rain and sewage views, but asks about node numbers
// where those ask about well numbers.
void ChgSupwtView();

// The prompts: a choice of attribute where a command offers several, the run, then the value.
inline constexpr const wchar_t* kNameChoice =
    L"选择修改[管线名称(0)/管线编号(1)/管线备注(2)/标注字串(3)]";
// Follows answer 1 to kNameChoice. The digits in that menu are positions in kNameEntries, so the
// menu text and the table must change together.
inline constexpr const wchar_t* kPipeCode = L"输入管线编号";
inline constexpr const wchar_t* kPipeRemark = L"输入管线备注";
inline constexpr const wchar_t* kPipeLabelText = L"输入标注字串";
inline constexpr const wchar_t* kStartStake = L"输入起始桩号里程";
// The digits are positions in kLineWidthEntries, not attribute numbers: 0, 1 and 2 lead to
// attributes 6, 7 and 8.
inline constexpr const wchar_t* kLineWidthChoice = L"选择修改[线宽(0)/线型比例(1)/文字高度(2)]";
inline constexpr const wchar_t* kPipeLineWidth = L"输入线条宽度";
inline constexpr const wchar_t* kPipeLinetypeScale = L"输入线型比例";
inline constexpr const wchar_t* kPipeTextHeight = L"输入文字高度";
inline constexpr const wchar_t* kCostPerMetre = L"输入每米造价(元)";
// The answer is stored as entered, cut to 16 bits, so these digits have to be the very codes that
// the run keeps.
inline constexpr const wchar_t* kPipeShape = L"输入管线类型[圆管(0)/方管(1)]";
// The digits lead to attributes 14, 15 and 16 through kViewEntries. The supply menu below goes
// through kSupplyViewEntries and has to keep the same order.
inline constexpr const wchar_t* kViewChoice = L"选择修改[现状(0)/显示井号(1)/显示标注(2)]";
inline constexpr const wchar_t* kSupplyViewChoice = L"选择修改[现状(0)/显示节点号(1)/显示标注(2)]";
// For this and the other yes or no prompts the answer becomes the flag itself. The value handed to
// the prompt is the opposite of the stored flag, so a run that is not marked as existing is asked
// about with 1.
inline constexpr const wchar_t* kSetExisting = L"修改是否为现状[否(0)/是(1)]";
inline constexpr const wchar_t* kShowWellNumbers = L"修改是否显示井号[否(0)/是(1)]";
inline constexpr const wchar_t* kShowNodeNumbers = L"修改是否显示节点号[否(0)/是(1)]";
inline constexpr const wchar_t* kShowRunLabels = L"修改是否显示标注[否(0)/是(1)]";
// The end facility: which end, then what stands there.
inline constexpr const wchar_t* kEndPosition = L"选择修改位置[管线起始端(0)/管线终止端(1)]";
inline constexpr const wchar_t* kGravityFacility =
    L"选择修改设施为[管井(0)/无(1)/水体出口(2)/雨水口(3)]";
// Ends at 1 because kSewageBlocks refuses higher codes; a longer menu here also needs a higher
// lastCode there.
inline constexpr const wchar_t* kSewageFacility = L"选择修改设施为[管井(0)/无(1)]";

// Each of these arrays follows the order in which its command asks: the choice, the selection,
// then the value prompts, of which a single use shows one. kDrainName is listed first among them
// because namePrompt supplies it for entry 0 of kNameEntries.
inline constexpr const wchar_t* kChgDrainNamePrompts[] = {
    kNameChoice, kSelectDrains, kDrainName, kPipeCode, kPipeRemark, kPipeLabelText};
// There is no choice to make, as kStake has a null choicePrompt, so the selection comes first.
inline constexpr const wchar_t* kChgDrainStakePrompts[] = {kSelectDrains, kStartStake};
inline constexpr const wchar_t* kChgDrainLnWidPrompts[] = {
    kLineWidthChoice, kSelectDrains, kPipeLineWidth, kPipeLinetypeScale, kPipeTextHeight};
inline constexpr const wchar_t* kChgDrainCostPrompts[] = {kSelectDrains, kCostPerMetre};
inline constexpr const wchar_t* kChgRainNamePrompts[] = {kNameChoice, kSelectRains, kRainName,
                                                         kPipeCode,   kPipeRemark,  kPipeLabelText};
inline constexpr const wchar_t* kChgRainStakePrompts[] = {kSelectRains, kStartStake};
inline constexpr const wchar_t* kChgRainLnWidPrompts[] = {
    kLineWidthChoice, kSelectRains, kPipeLineWidth, kPipeLinetypeScale, kPipeTextHeight};
inline constexpr const wchar_t* kChgRainCostPrompts[] = {kSelectRains, kCostPerMetre};
inline constexpr const wchar_t* kChgSewgNamePrompts[] = {
    kNameChoice, kSelectSewages, kSewageName, kPipeCode, kPipeRemark, kPipeLabelText};
inline constexpr const wchar_t* kChgSewgStakePrompts[] = {kSelectSewages, kStartStake};
inline constexpr const wchar_t* kChgSewgLnWidPrompts[] = {
    kLineWidthChoice, kSelectSewages, kPipeLineWidth, kPipeLinetypeScale, kPipeTextHeight};
inline constexpr const wchar_t* kChgSewgCostPrompts[] = {kSelectSewages, kCostPerMetre};
inline constexpr const wchar_t* kChgSupwtNamePrompts[] = {
    kNameChoice, kSelectSupwts, kSupplyName, kPipeCode, kPipeRemark, kPipeLabelText};
inline constexpr const wchar_t* kChgSupwtStakePrompts[] = {kSelectSupwts, kStartStake};
inline constexpr const wchar_t* kChgSupwtLnWidPrompts[] = {
    kLineWidthChoice, kSelectSupwts, kPipeLineWidth, kPipeLinetypeScale, kPipeTextHeight};
inline constexpr const wchar_t* kChgSupwtCostPrompts[] = {kSelectSupwts, kCostPerMetre};
inline constexpr const wchar_t* kChgRainTypePrompts[] = {kSelectRains, kPipeShape};
// Answer 1 to the menu, for example, leads from the selection to kShowWellNumbers and skips the
// other two value prompts.
inline constexpr const wchar_t* kChgRainViewPrompts[] = {kViewChoice, kSelectRains, kSetExisting,
                                                         kShowWellNumbers, kShowRunLabels};
inline constexpr const wchar_t* kChgSewgViewPrompts[] = {kViewChoice, kSelectSewages, kSetExisting,
                                                         kShowWellNumbers, kShowRunLabels};
inline constexpr const wchar_t* kChgSupwtViewPrompts[] = {
    kSupplyViewChoice, kSelectSupwts, kSetExisting, kShowNodeNumbers, kShowRunLabels};
// The selection stands last here, unlike in the attribute commands: changeEndBlocks asks for the
// end and the facility first, and an answer out of range ends it before a run is picked.
inline constexpr const wchar_t* kChgDrainBlkPrompts[] = {kEndPosition, kGravityFacility,
                                                         kSelectDrains};
inline constexpr const wchar_t* kChgRainBlkPrompts[] = {kEndPosition, kGravityFacility,
                                                        kSelectRains};
inline constexpr const wchar_t* kChgSewgBlkPrompts[] = {kEndPosition, kSewageFacility,
                                                        kSelectSewages};

}  // namespace pipeline
