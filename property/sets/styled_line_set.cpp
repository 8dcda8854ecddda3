/*
 * Exposes an analysis line's dimensions, colours, arrow codes and switches as properties 0 to 13,
 * with descriptor and row sharing the index. Its choices are fixed lists of digits, so nothing has
 * to be built before they are read. The two colours are also served by dialogs, which use the same
 * colour types as the rows.
 */
#include "property/sets/styled_line_set.h"

#include <array>
#include <vector>

#include "property/framework/colour_forms.h"
#include "property/framework/dialog_procedures.h"

namespace property {
namespace {

using SLine = AcdbPxaLine;
using LineRows = Rows<SLine, StyledLineSet::Lists>;
using LineRow = StyledLineSet::Row;

// Properties 0 to 9 come under the first caption and 10 to 13 under the second.
constexpr std::array<const wchar_t*, 2> kStyledLineCategories{L"分析线属性", L"分析线显示"};

// The kEnumerated entries 0, 7 and 13 need a list in choiceList, and the kDialog entries 8 and 9 a
// case in dialogProc; a change of kind or position here has to be repeated there.
const std::array<ProDesc, 14> kStyledLineDescriptors{{
    {0, L"分析线类型", L"修改分析线类型", VT_I4, kEnumerated},  // 0
    {0, L"长段参数", L"修改分析线长段参数", VT_R8, kPlain},     // 1
    {0, L"间隔参数", L"修改分析线间隔参数", VT_R8, kPlain},     // 2
    {0, L"短段参数", L"修改分析线短段参数", VT_R8, kPlain},     // 3
    {0, L"分析线宽度", L"修改分析线宽度", VT_R8, kPlain},       // 4
    {0, L"边框线宽", L"修改线宽参数", VT_R8, kPlain},           // 5
    {0, L"阴影长度", L"修改阴影参数", VT_R8, kPlain},           // 6
    {0, L"箭头式样", L"修改箭头式样", VT_I4, kEnumerated},      // 7
    {0, L"填充颜色", L"修改填充颜色", VT_I4, kDialog},          // 8
    {0, L"阴影颜色", L"修改阴影颜色", VT_I4, kDialog},          // 9
    {1, L"显示阴影", L"修改是否显示阴影", VT_BOOL, kPlain},     // 10
    {1, L"显示边线", L"修改是否显示边线", VT_BOOL, kPlain},     // 11
    {1, L"显示实心", L"修改是否显示实心", VT_BOOL, kPlain},     // 12
    {1, L"箭头显示", L"修改箭头显示方式", VT_I4, kEnumerated},  // 13
}};

using LineFillColour = EntityColourWord<&SLine::fillcolr, &SLine::setFillcolr>;
using LineShadowColour = EntityColourWord<&SLine::shdwcolor, &SLine::setShdwcolor>;

// "0" to "9": the choices of 0, of which 7 offers the first seven and 13 the first four.
const NameList kLineDigits{L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"};
// The end is exclusive, so begin + 7 stops after "6". kLineDigits must stay defined above, since
// constants in one file are initialised in order and this one reads it.
const NameList kArrowDigits(kLineDigits.begin(), kLineDigits.begin() + 7);
// Keeps "0" to "3".
const NameList kPlacementDigits(kLineDigits.begin(), kLineDigits.begin() + 4);

// A switch that reads 1 only for a stored 1 and stores 1 for any value whose low byte is set.
LineRow lineSwitch(LineRows::U8Get get, LineRows::U8Set set) {
  // The two directions are not mirror images. A stored 2 reads as 0 and stays 2 until something is
  // written. On writing, -1 has the low byte 255 and stores 1, while 256 has the low byte 0 and
  // stores 0. The getter and setter are captured by value, so the row remains usable after this
  // function returns.
  return {Accepts::kNumber,
          [get](const SLine& line, StyledLineSet::Lists&, VARIANT& out) {
            // Makes the switch read as off if the getter leaves its argument alone.
            Adesk::UInt8 value = 0;
            (line.*get)(value);
            putInteger(out, value == 1 ? 1 : 0);
          },
          [set](SLine& line, StyledLineSet::Lists&, const VARIANT& in) {
            (line.*set)(lowByteOf(in) != 0 ? 1 : 0);
          }};
}

// The position has to equal the descriptor's. Rows 10 to 12 go through lineSwitch because they
// hold only on or off; 13 is a plain byte, as it has four choices.
const std::vector<LineRow> kStyledLineRows{
    LineRows::u8(&SLine::type, &SLine::setType),                     // 0
    LineRows::real(&SLine::d1, &SLine::setD1),                       // 1
    LineRows::real(&SLine::d2, &SLine::setD2),                       // 2
    LineRows::real(&SLine::d3, &SLine::setD3),                       // 3
    LineRows::real(&SLine::width, &SLine::setWidth),                 // 4
    LineRows::real(&SLine::lnwid, &SLine::setLnwid),                 // 5
    LineRows::real(&SLine::sdwlen, &SLine::setSdwlen),               // 6
    LineRows::u8(&SLine::arwflg, &SLine::setArwflg),                 // 7
    colourTextRow<LineFillColour, SLine, StyledLineSet::Lists>(),    // 8
    colourTextRow<LineShadowColour, SLine, StyledLineSet::Lists>(),  // 9
    lineSwitch(&SLine::sdwflg, &SLine::setSdwflg),                   // 10
    lineSwitch(&SLine::lnflg, &SLine::setLnflg),                     // 11
    lineSwitch(&SLine::fillflg, &SLine::setFillflg),                 // 12
    LineRows::u8(&SLine::arwtwoflg, &SLine::setArwtwoflg),           // 13
};

}  // namespace

std::span<const wchar_t* const> StyledLineSet::categories() { return kStyledLineCategories; }

std::span<const ProDesc> StyledLineSet::descriptors() { return kStyledLineDescriptors; }

// An index beyond 13, or a negative one, throws std::out_of_range.
const StyledLineSet::Row& StyledLineSet::row(int index) { return kStyledLineRows.at(index); }

// Each colour type here must be the one used by the row of the same index, or the dialog would
// change a different colour from the one shown.
OPMDIALOGPROC StyledLineSet::dialogProc(int index) {
  switch (index) {
    case 8: return &colourFormDialogProc<SLine, LineFillColour>;
    case 9: return &colourFormDialogProc<SLine, LineShadowColour>;
    default: return nullptr;
  }
}

// The lists parameter goes unnamed because no choice depends on the drawing or the object. Each
// list starts at "0", so a name's position and its digit are the same number: the choice "3" is
// position 3.
const NameList* StyledLineSet::choiceList(int index, Lists&) {
  switch (index) {
    case 0: return &kLineDigits;
    case 7: return &kArrowDigits;
    case 13: return &kPlacementDigits;
    default: return nullptr;
  }
}

// Has to agree in name and set type with the declaration in the set's header.
PXA_PROPERTY_SET_ROUTINES(Line, StyledLineSet)

}  // namespace property
