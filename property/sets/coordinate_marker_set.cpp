/*
 * Gives the palette its view of a coordinate marker: a descriptor table for what is shown and a
 * row table for how each value is read and written, matched by index. Most rows go straight to one
 * getter and setter; the coordinates edit one axis of a shared point, and the separator translates
 * between a list position and a stored character.
 */
#include "property/sets/coordinate_marker_set.h"

#include <array>
#include <vector>

namespace property {
namespace {

using Zb = AcdbPxaZb;
using MarkerRows = Rows<Zb, CoordinateMarkerSet::Lists>;
using MarkerRow = CoordinateMarkerSet::Row;

constexpr std::array<const wchar_t*, 2> kMarkerCategories{L"坐标属性", L"坐标显示"};

// The position is the property index and has to agree with kMarkerRows; the first field picks the
// category, 0 for rows 0 to 7 and 1 for the switches 8 to 12.
const std::array<ProDesc, 13> kMarkerDescriptors{{
    {0, L"X坐标值", L"修改X坐标值", VT_R8, kPlain},              // 0
    {0, L"Y坐标值", L"修改Y坐标值", VT_R8, kPlain},              // 1
    {0, L"标高值", L"修改标高值", VT_R8, kPlain},                // 2
    {0, L"字体高度", L"修改坐标字体高度", VT_R8, kPlain},        // 3
    {0, L"坐标精度", L"修改坐标小数点后位数", VT_I4, kPlain},    // 4
    {0, L"标高精度", L"修改标高小数点后位数", VT_I4, kPlain},    // 5
    {0, L"旋转角度", L"修改旋转角度", VT_R8, kPlain},            // 6
    {0, L"等号类型", L"修改等于符号类型", VT_I4, kEnumerated},   // 7
    {1, L"毫米单位", L"修改是否使用毫米单位", VT_BOOL, kPlain},  // 8
    {1, L"测量坐标", L"修改是否为测量坐标", VT_BOOL, kPlain},    // 9
    {1, L"自动更新", L"修改是否自动更新", VT_BOOL, kPlain},      // 10
    {1, L"显示十字", L"修改是否显示十字标记", VT_BOOL, kPlain},  // 11
    {1, L"显示标高", L"修改是否显示标高", VT_BOOL, kPlain},      // 12
}};

// The choices of 7, with the characters they store.
const NameList kSeparatorNames{L"无", L"空格", L"等于号", L"冒号"};
// Runs parallel to kSeparatorNames, so a change to one list needs the same change in the other,
// and in separatorCharacter, which names the positions it accepts.
constexpr std::array<unsigned char, 4> kSeparatorCharacters{0, ' ', '=', ':'};

// One coordinate of the marked point: 0 x, 1 y, 2 z. The other two stay as they are.
MarkerRow markerCoordinate(int axis) {
  // The lambdas capture the axis by value, since they are called long after this function has
  // returned.
  return {Accepts::kNumber,
          [axis](const Zb& marker, CoordinateMarkerSet::Lists&, VARIANT& out) {
            AcGePoint3d point;
            marker.pt0(point);
            putReal(out, point[axis]);
          },
          [axis](Zb& marker, CoordinateMarkerSet::Lists&, const VARIANT& in) {
            AcGePoint3d point;
            // The setter takes a whole point, so the current one is read first. Writing 50 to axis
            // 1 of (10, 20, 5) stores (10, 50, 5).
            marker.pt0(point);
            point[axis] = realOf(in);
            marker.setPt0(point);
          }};
}

MarkerRow markerSeparator() {
  return {Accepts::kNumber,
          [](const Zb& marker, CoordinateMarkerSet::Lists&, VARIANT& out) {
            unsigned char character = 0;
            marker.eq(character);
            putInteger(out, separatorPosition(character));
          },
          [](Zb& marker, CoordinateMarkerSet::Lists&, const VARIANT& in) {
            marker.setEq(separatorCharacter(integerOf(in)));
          }};
}

// "X坐标值" is the survey x, the drawing's y; "Y坐标值" the drawing's x.
const std::vector<MarkerRow> kMarkerRows{
    markerCoordinate(1),                                    // 0
    markerCoordinate(0),                                    // 1
    markerCoordinate(2),                                    // 2
    MarkerRows::real(&Zb::hgt, &Zb::setHgt),                // 3
    MarkerRows::u16(&Zb::unit, &Zb::setUnit),               // 4
    MarkerRows::u16(&Zb::bgunit, &Zb::setBgunit),           // 5
    MarkerRows::degrees(&Zb::ang, &Zb::setAng),             // 6
    markerSeparator(),                                      // 7
    MarkerRows::flag(&Zb::mmflg, &Zb::setMmflg),            // 8
    MarkerRows::flag(&Zb::xyflg, &Zb::setXyflg),            // 9
    MarkerRows::flag(&Zb::updflg, &Zb::setUpdflg),          // 10
    MarkerRows::flag(&Zb::crossflg, &Zb::setCrossflg),      // 11
    MarkerRows::flag(&Zb::viewhgtflg, &Zb::setViewhgtflg),  // 12
};

}  // namespace

int separatorPosition(unsigned char character) {
  // Starts at 1 because position 0 is also the answer when nothing matches. ':' matches at 3 and
  // returns 3; both 0 and 'x' run through the loop and return 0.
  for (std::size_t i = 1; i < kSeparatorCharacters.size(); ++i)
    if (kSeparatorCharacters[i] == character) return int(i);
  return 0;
}

unsigned char separatorCharacter(int position) {
  // Position 2 is left to the last line, which gives the same '='. The test also keeps the index
  // within the four entries, so -1 or 4 never reaches the array.
  if (position == 0 || position == 1 || position == 3) return kSeparatorCharacters[position];
  return '=';
}

std::span<const wchar_t* const> CoordinateMarkerSet::categories() { return kMarkerCategories; }

std::span<const ProDesc> CoordinateMarkerSet::descriptors() { return kMarkerDescriptors; }

const CoordinateMarkerSet::Row& CoordinateMarkerSet::row(int index) {
  // The table is shared by all markers, as the marker itself is passed to each read or write. An
  // index outside 0 to 12 throws std::out_of_range.
  return kMarkerRows.at(index);
}

const NameList* CoordinateMarkerSet::choiceList(int index, Lists&) {
  // Only row 7 is marked kEnumerated. Its list is fixed, so the Lists argument goes unused.
  return index == 7 ? &kSeparatorNames : nullptr;
}

PXA_PROPERTY_SET_ROUTINES(Zb, CoordinateMarkerSet)

}  // namespace property
