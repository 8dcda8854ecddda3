#include "property/sets/park_set.h"

#include <array>
#include <vector>

namespace property {
namespace {

using Park = AcdbPxaxgPark;
using ParkRows = Rows<Park, ParkSet::Lists>;

constexpr int kEndStyleIndex = 3;
// The least width and length the parking lot's setters keep as they are.
constexpr double kLeastParkSide = 0.001;

constexpr std::array<const wchar_t*, 3> kParkCategories{L"车位属性", L"车位材质", L"车位显示"};

const std::array<ProDesc, 7> kParkDescriptors{{
    {0, L"车位宽度", L"修改车位的宽度", VT_R8, kPlain},       // 0
    {0, L"车位长度", L"修改车位的长度", VT_R8, kPlain},       // 1
    {0, L"车位标高", L"修改车位的标高", VT_R8, kPlain},       // 2
    {0, L"显示方式", L"修改显示方式", VT_I4, kEnumerated},    // 3
    {1, L"车位材质", L"修改车位的材质", VT_I4, kEnumerated},  // 4
    {1, L"白线材质", L"修改白线的材质", VT_I4, kEnumerated},  // 5
    {2, L"显示填充", L"修改是否显示填充", VT_BOOL, kPlain},   // 6
}};

// Width and length are measured between the corners each time; the end style is its number,
// which is also its position among the end styles.
const std::vector<ParkSet::Row> kParkRows{
    ParkRows::real(&Park::width, &Park::setWidth, kLeastParkSide),    // 0
    ParkRows::real(&Park::length, &Park::setLength, kLeastParkSide),  // 1
    ParkRows::real(&Park::elev, &Park::setElev),                      // 2
    ParkRows::u16(&Park::viewtype, &Park::setViewtype),               // 3
    ParkSet::material(&Park::materialId, &Park::setMaterialId),       // 4
    ParkSet::material(&Park::lineMatId, &Park::setLineMatId),         // 5
    ParkRows::flag(&Park::viewhatchflg, &Park::setViewhatchflg),      // 6
};

}  // namespace

const NameList& parkEndStyles() {
  static const NameList styles{L"正常", L"封口", L"开口"};
  return styles;
}

std::span<const wchar_t* const> ParkSet::categories() { return kParkCategories; }

std::span<const ProDesc> ParkSet::descriptors() { return kParkDescriptors; }

const ParkSet::Row& ParkSet::row(int index) { return kParkRows.at(index); }

const NameList* ParkSet::choiceList(int index, Lists& lists) {
  if (index == kEndStyleIndex) return &parkEndStyles();
  return MaterialChoiceSet::choiceList(index, lists);
}

void ParkSet::buildChoices(int index, Lists& lists) {
  if (index != kEndStyleIndex) MaterialChoiceSet::buildChoices(index, lists);
}

PXA_PROPERTY_SET_ROUTINES(xgPark, ParkSet)

}  // namespace property
