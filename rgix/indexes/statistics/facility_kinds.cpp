// The thirteen kinds of public-facility table: codes, template, title and columns.
#include "rgix/indexes/statistics/facility_tables.h"

namespace rgix {
namespace {

using V = FacilityValue;
// The columns shared by several kinds are defined once, so their captions and values stay the same
// in each of those tables.
constexpr FacilityColumn kSerial{L"序号", V::Serial};
constexpr FacilityColumn kArea{L"用地面积(公顷)", V::Area};
constexpr FacilityColumn kParcel{L"所在地块编号", V::Parcel};
constexpr FacilityColumn kRemark{L"备注", V::Remark};
constexpr FacilityColumn kName{L"名称", V::Name};

// Codes are matched whole, so a parent code does not bring in its children: G1 alone would not
// admit a G11 parcel, which is why lists such as kGreenCodes name both.
constexpr const wchar_t* kWaterCodes[] = {L"U11", L"U41"};
// The order matters beyond looks: a column's position plus 1 is its column number in the Word
// template. Here the area is fifth, so it is written to Word column 5. Reordering an array
// requires the same change in the kind's template.
constexpr FacilityColumn kWater[] = {
    {L"类别", V::Type}, kSerial, kName, {L"规模", V::Scale}, kArea, kParcel, kRemark};
constexpr const wchar_t* kSchoolCodes[] = {L"R12", L"R22", L"R32", L"R42"};
constexpr FacilityColumn kSchool[] = {
    kSerial, {L"类型", V::Type}, {L"学校名称", V::Name}, {L"规模(班)", V::Scale}, kArea, kParcel,
    kRemark};
constexpr const wchar_t* kGreenCodes[] = {L"G1", L"G11", L"G12"};
constexpr FacilityColumn kGreen[] = {kSerial, kName, {L"类别", V::Type}, kArea, kParcel, kRemark};
constexpr const wchar_t* kParkingCodes[] = {L"S3", L"S31", L"S32"};
// The captions differ by kind while the source stays the same: Scale is the block's unit scale,
// shown here as parking spaces, for hospitals as beds and for schools as classes.
constexpr FacilityColumn kParking[] = {kSerial, kName,  kArea, {L"车位数(个)", V::Scale},
                                       kParcel, kRemark};
constexpr const wchar_t* kHospitalCodes[] = {L"C5", L"C51", L"C52", L"C53"};
constexpr FacilityColumn kHospital[] = {kSerial, kName,   {L"床位数(个)", V::Scale},
                                        kArea,   kParcel, kRemark};
constexpr const wchar_t* kSportCodes[] = {L"C4", L"C41", L"C42"};
constexpr FacilityColumn kPlain[] = {kSerial, kName, kArea, kParcel, kRemark};
constexpr const wchar_t* kPowerCodes[] = {L"U12", L"U13", L"U14", L"U3"};
// The building-area column is marked false, so Word leaves it alone and Excel fills it with the
// unit scale. It still counts as column 5, which keeps the parcel at Word column 6 and the remark
// at 7.
constexpr FacilityColumn kPower[] = {{L"类别", V::Type},
                                     kSerial,
                                     kName,
                                     kArea,
                                     {L"建筑面积(平方米)", V::Scale, false},
                                     kParcel,
                                     kRemark};
constexpr const wchar_t* kSquareCodes[] = {L"S2", L"S21", L"S22"};
constexpr FacilityColumn kSquare[] = {kSerial, kName, kArea, {L"类型", V::Type}, kParcel, kRemark};
constexpr const wchar_t* kStationCodes[] = {L"T1", L"T23", L"T3", L"T4", L"T41", L"T42", L"T5"};
// The grade column has no source in the block: Word skips it and Excel gets an empty cell. It must
// stay in the array, because it holds column 4 and so keeps the scale at column 5.
constexpr FacilityColumn kStation[] = {kSerial,
                                       {L"类型", V::Type},
                                       kName,
                                       {L"等级", V::Nothing},
                                       {L"规模(人次/年)", V::Scale},
                                       kArea,
                                       kParcel,
                                       kRemark};
constexpr const wchar_t* kSanitationCodes[] = {L"U4", L"U42"};
constexpr FacilityColumn kSanitation[] = {
    {L"类别", V::Type}, kSerial, kName, kArea, kParcel, kRemark};
constexpr const wchar_t* kTransitCodes[] = {L"U2", L"U21", L"U22", L"U29"};
constexpr FacilityColumn kTransit[] = {kSerial, kName, {L"性质", V::Type}, kArea, kParcel, kRemark};
constexpr const wchar_t* kDisasterCodes[] = {L"U9"};
constexpr const wchar_t* kHeritageCodes[] = {L"C7"};
constexpr FacilityColumn kHeritage[] = {kSerial,
                                        kName,
                                        {L"绝对控制范围", V::Type},
                                        {L"控制用地面积(公顷)", V::Area},
                                        {L"保护控制要求", V::Remark}};

// The position in this array is the kind number: 0 is water supply and drainage, 6 power and
// telecoms, 12 heritage. Inserting or moving an entry therefore changes what callers get for a
// number. The entries hold spans over the arrays above rather than copies, so those arrays must
// keep static storage.
constexpr FacilityTableDef kKinds[kFacilityKinds] = {
    {L"给水排水", L"给水排水设施规划一览表", kWaterCodes, kWater},
    {L"中小学表", L"中小学规划一览表", kSchoolCodes, kSchool},
    {L"公共绿地", L"公共绿地规划一览表", kGreenCodes, kGreen},
    {L"停车场", L"公共停车场规划一览表", kParkingCodes, kParking},
    {L"医院规划", L"医院规划一览表", kHospitalCodes, kHospital},
    {L"体育设施", L"体育设施规划一览表", kSportCodes, kPlain},
    {L"电力电信", L"电力电信邮政燃气热力设施规划一览表", kPowerCodes, kPower},
    {L"广场规划", L"广场规划一览表", kSquareCodes, kSquare},
    {L"交通站场", L"对外交通站场规划控制一览表", kStationCodes, kStation},
    {L"环卫设施", L"城市环卫设施规划一览表", kSanitationCodes, kSanitation},
    {L"公交设施", L"公共交通设施规划一览表", kTransitCodes, kTransit},
    {L"防灾设施", L"城市防灾设施规划一览表", kDisasterCodes, kPlain},
    {L"保护单位", L"历史文化保护单位规划一览表", kHeritageCodes, kHeritage}};

}  // namespace

// The kind is used directly as the index, so callers must pass 0 to 12. The reference is to static
// data and stays valid.
const FacilityTableDef& M_FacilityTable(int kind) { return kKinds[kind]; }

// Scale counts as TEXT even under captions such as beds or parking spaces, since excelValue also
// writes it as text.
const wchar_t* M_FacilityColumnType(const FacilityColumn& column) {
  switch (column.value) {
    case FacilityValue::Serial: return L"INT";
    case FacilityValue::Area: return L"DOUBLE";
    default: return L"TEXT";
  }
}

}  // namespace rgix
