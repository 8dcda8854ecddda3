/*
 * Lets a land parcel's data be read and edited as 79 numbered properties. The index ties together
 * a descriptor, a row with the reading and writing functions, the read-only state and, for some, a
 * choice list or a dialog. A read goes through the row to a parcel getter, and a write takes the
 * VARIANT the other way to a setter. Choice properties exchange a list position instead of a name.
 * For the land codes buildChoices must have filled the caller's list first, or a read gives
 * position 0 and a write finds no code.
 */
#include "property/sets/land_set.h"

#include <array>
#include <vector>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/layoutmanager.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "property/framework/dialog_procedures.h"

namespace property {
namespace {

using L = AcdbPxaLand;
using LandRows = Rows<L, LandSet::Lists>;
using LandRow = LandSet::Row;

// The first number of a descriptor is a position in this array, so moving a name here moves a
// whole group of properties.
constexpr std::array<const wchar_t*, 5> kLandCategories{L"地块指标", L"地块参数", L"地块属性",
                                                        L"地块显示", L"数据查询"};

// The position in this array is the property index that kLandRows and the functions below also
// use. Inserting an entry shifts the later ones, so all of those have to move with it. The size is
// fixed at 79: a surplus entry fails to compile, but a missing one leaves an empty descriptor at
// the end without an error.
const std::array<ProDesc, 79> kLandDescriptors{{
    {0, L"地块编号", L"修改地块编号", VT_BSTR, kPlain},                // 0
    {0, L"用地代码", L"修改用地性质代码", VT_I4, kEnumerated},         // 1
    {0, L"混合代码", L"修改用地混合代码", VT_I4, kEnumerated},         // 2
    {0, L"混合比例", L"修改混合比例", VT_R8, kPlain},                  // 3
    {0, L"用地名称", L"修改用地性质名称", VT_BSTR, kPlain},            // 4
    {0, L"用地类型", L"修改用地类型", VT_BSTR, kPlain},                // 5
    {0, L"容 积 率", L"修改容积率", VT_R8, kPlain},                    // 6
    {0, L"建筑密度", L"修改建筑密度(%)", VT_R8, kPlain},               // 7
    {0, L"绿 地 率", L"修改绿地率(%)", VT_R8, kPlain},                 // 8
    {0, L"建筑限高", L"修改建筑限高(m)", VT_I4, kPlain},               // 9
    {0, L"建筑限低", L"修改建筑限低(m)", VT_I4, kPlain},               // 10
    {0, L"东向退后", L"修改东向退后道路红线距离(m)", VT_R8, kPlain},   // 11
    {0, L"南向退后", L"修改南向退后道路红线距离(m)", VT_R8, kPlain},   // 12
    {0, L"西向退后", L"修改西向退后道路红线距离(m)", VT_R8, kPlain},   // 13
    {0, L"北向退后", L"修改北向退后道路红线距离(m)", VT_R8, kPlain},   // 14
    {0, L"范围参数", L"修改范围参数", VT_R8, kPlain},                  // 15
    {0, L"地区类型", L"修改地区类型", VT_I4, kEnumerated},             // 16
    {0, L"等级参数", L"修改等级参数", VT_I4, kPlain},                  // 17
    {0, L"地块标高", L"修改地块标高(m)", VT_R8, kPlain},               // 18
    {0, L"是否现状", L"修改是否为现状用地", VT_BOOL, kPlain},          // 19
    {0, L"出入口东", L"修改东向是否为主要出入口", VT_BOOL, kPlain},    // 20
    {0, L"出入口南", L"修改南向是否为主要出入口", VT_BOOL, kPlain},    // 21
    {0, L"出入口西", L"修改西向是否为主要出入口", VT_BOOL, kPlain},    // 22
    {0, L"出入口北", L"修改北向是否为主要出入口", VT_BOOL, kPlain},    // 23
    {0, L"一类兼容", L"修改一类兼容用地性质", VT_BSTR, kPlain},        // 24
    {0, L"二类兼容", L"修改二类兼容用地性质", VT_BSTR, kPlain},        // 25
    {0, L"道路面积", L"修改道路面积(m²)", VT_R8, kPlain},              // 26
    {0, L"绿地面积", L"修改绿地面积(m²)", VT_R8, kPlain},              // 27
    {0, L"单位名称", L"修改单位名称", VT_BSTR, kPlain},                // 28
    {0, L"单位类型", L"修改单位类型", VT_BSTR, kPlain},                // 29
    {0, L"单位规模", L"修改单位规模", VT_BSTR, kPlain},                // 30
    {0, L"公共设施", L"修改包含的公共设施名称", VT_BSTR, kPlain},      // 31
    {0, L"控制信息", L"修改地块控制信息", VT_BSTR, kPlain},            // 32
    {0, L"开闭所号", L"修改地块所在开闭所编号", VT_BSTR, kPlain},      // 33
    {0, L"备注信息", L"修改备注信息", VT_BSTR, kPlain},                // 34
    {1, L"用水指标", L"修改用水指标(万m³/km².d)", VT_R8, kPlain},      // 35
    {1, L"用电指标", L"修改用电指标(W/m²)", VT_R8, kPlain},            // 36
    {1, L"用电系数", L"修改用电系数", VT_R8, kPlain},                  // 37
    {1, L"电信指标", L"修改电信指标(m²/线)", VT_R8, kPlain},           // 38
    {1, L"用气指标", L"修改用气指标(万m³/km².a)", VT_R8, kPlain},      // 39
    {1, L"交通流量", L"修改交通流量指标(pcu/h.万m²)", VT_R8, kPlain},  // 40
    {1, L"自行车位", L"修改自行车位指标(个/100m²)", VT_R8, kPlain},    // 41
    {1, L"机动车位", L"修改机动车位指标(个/100m²)", VT_R8, kPlain},    // 42
    {1, L"户均面积", L"修改户均面积(m²/户)", VT_R8, kPlain},           // 43
    {1, L"户均人数", L"修改户均人数(人/户)", VT_R8, kPlain},           // 44
    {1, L"地价参数", L"修改地价参数(元/m²)", VT_R8, kPlain},           // 45
    {2, L"图案名称", L"修改用地图案名称", VT_BSTR, kDialog},           // 46
    {2, L"图案比例", L"修改用地图案比例", VT_R8, kPlain},              // 47
    {2, L"图案角度", L"修改用地图案角度", VT_R8, kPlain},              // 48
    {2, L"字体高度", L"修改字体高度", VT_R8, kPlain},                  // 49
    {2, L"指标块比", L"修改指标块的缩放比例", VT_R8, kPlain},          // 50
    {2, L"纵向比例", L"修改三维纵向显示比例", VT_R8, kPlain},          // 51
    {2, L"线条宽度", L"修改地块线的线条宽度", VT_R8, kPlain},          // 52
    {2, L"字体式样", L"修改字体式样", VT_I4, kEnumerated},             // 53
    {2, L"指标块名", L"修改指标块名", VT_I4, kEnumerated},             // 54
    {3, L"图纸显示", L"修改图纸显示显示", VT_I4, kEnumerated},         // 55
    {3, L"地块界线", L"修改是否显示地块界线", VT_BOOL, kPlain},        // 56
    {3, L"色块填充", L"修改是否显示颜色填充", VT_BOOL, kPlain},        // 57
    {3, L"图案填充", L"修改是否显示地块图案", VT_BOOL, kPlain},        // 58
    {3, L"指标图块", L"修改是否显示指标块", VT_BOOL, kPlain},          // 59
    {3, L"用地代码", L"修改是否显示用地代码", VT_BOOL, kPlain},        // 60
    {3, L"代码圆圈", L"修改是否显示用地代码圆圈", VT_BOOL, kPlain},    // 61
    {3, L"圆圈挖空", L"修改用地代码是否挖空", VT_BOOL, kPlain},        // 62
    {3, L"单位名称", L"修改是否显示单位名称", VT_BOOL, kPlain},        // 63
    {3, L"公共设施", L"修改是否显示公共服务设施", VT_BOOL, kPlain},    // 64
    {3, L"指标连线", L"修改是否显示指标快的连线", VT_BOOL, kPlain},    // 65
    {4, L"总 面 积", L"总面积(m²)", VT_R8, kPlain},                    // 66
    {4, L"用地面积", L"用地面积(m²)", VT_R8, kPlain},                  // 67
    {4, L"建筑面积", L"建筑面积(m²)", VT_R8, kPlain},                  // 68
    {4, L"自行车位", L"自行车位个数(个)", VT_BSTR, kDialog},           // 69
    {4, L"机动车位", L"机动车位个数(个)", VT_R8, kPlain},              // 70
    {4, L"总 户 数", L"总户数(户)", VT_R8, kPlain},                    // 71
    {4, L"总 人 数", L"总人数(人)", VT_R8, kPlain},                    // 72
    {4, L"用 水 量", L"用水容量(m³/d)", VT_R8, kPlain},                // 73
    {4, L"用 电 量", L"用电容量(kW)", VT_R8, kPlain},                  // 74
    {4, L"电信容量", L"电信容量(线)", VT_R8, kPlain},                  // 75
    {4, L"用 气 量", L"用气容量万(m³/a)", VT_R8, kPlain},              // 76
    {4, L"交通流量", L"交通流量(pcu/h)", VT_R8, kPlain},               // 77
    {4, L"总 地 价", L"总地价(万元)", VT_R8, kPlain},                  // 78
}};

// The choices of 16, by the stored region type.
const NameList kRegionTypes{L"一般地区", L"重点地区", L"发展预留区"};

// The choices of 55, by the stored theme.
NameList themeNames() {
  // M_GetLayoutTxts is called on a temporary parcel, and the names are copied out of the MFC array
  // because choice lists are NameList.
  CStringArray names;
  AcdbPxaLand().M_GetLayoutTxts(names);
  return NameList(names.begin(), names.end());
}

// Filled on the first call and kept until the program ends, which lets choiceList return its
// address. Theme names that change later do not show up here.
const NameList& landThemeNames() {
  static const NameList names = themeNames();
  return names;
}

using ThemeGet = Acad::ErrorStatus (L::*)(int, int&) const;
using ThemeSet = Acad::ErrorStatus (L::*)(int, int);

// A switch kept once per display theme, in the current theme.
LandRow themed(ThemeGet get, ThemeSet set) {
  // The theme is looked up at each read and write, not when the row is made, so one row follows
  // the active layout. If the layout matches theme 2, a write passes 2 to the setter; back in
  // model space the same row passes 0.
  return {Accepts::kNumber,
          [get](const L& land, LandSet::Lists&, VARIANT& out) {
            // Starts at 0 so that a getter that leaves it untouched still yields a defined value.
            int value = 0;
            (land.*get)(currentLandTheme(land.database()), value);
            putInteger(out, value);
          },
          [set](L& land, LandSet::Lists&, const VARIANT& in) {
            (land.*set)(currentLandTheme(land.database()), lowByteOf(in));
          }};
}

// The main code (1) or the mixed code (2), chosen from the land-code list.
LandRow code(bool mixed) {
  // Both directions work on positions in lists.codes, whose entry 0 is the empty string. With the
  // list "", R1, R2, a stored r2 reads as 2, and writing 1 passes R1 to the setter. The list must
  // be the one the choice was made from, since a position carries no code of its own.
  return {Accepts::kNumber,
          [mixed](const L& land, LandSet::Lists& lists, VARIANT& out) {
            CString value;
            mixed ? land.secondCode(value) : land.landCode(value);
            // Stays 0 when the code is not in the list, so an unlisted code is shown as the empty
            // entry while the parcel keeps its own value.
            int position = 0;
            // The first match wins. Case is ignored, so two codes that differ only in case both
            // read as the earlier one.
            for (std::size_t i = 0; i < lists.codes.size(); ++i)
              if (lists.codes[i].CompareNoCase(value) == 0) {
                position = int(i);
                break;
              }
            putInteger(out, position);
          },
          [mixed](L& land, LandSet::Lists& lists, const VARIANT& in) {
            const int position = integerOf(in);
            // Keeps the lookup inside the list: with three codes, -1 and 3 both give the empty
            // string, the same as choosing entry 0.
            const bool listed = position >= 0 && position < int(lists.codes.size());
            const CString value = listed ? lists.codes[position] : CString();
            // The two codes treat the empty string differently. The mixed code accepts it, but for
            // the main code it is ignored, so position 0 or one outside the list leaves the
            // current main code in place.
            if (mixed)
              land.setSecondCode(value);
            else if (!value.IsEmpty())
              land.setLandCode(value);
          }};
}

// The text style (53) or the index block (54), chosen from the cached record list.
LandRow record(int kind) {
  // The return type is spelled out as a reference; without it the lambda would deduce NameList and
  // hand the helpers a copy of the object's list.
  auto listOf = [kind](LandSet::Lists& lists) -> NameList& {
    return kind == kTextStyles ? lists.styles : lists.blocks;
  };
  // The parcel holds an object id while the property shows a position. A read turns the id into a
  // position, and a write turns the position back into an id in the parcel's own database, so both
  // must use the same kind and list. Any kind other than kTextStyles is treated as the index
  // block.
  return {Accepts::kNumber,
          [kind, listOf](const L& land, LandSet::Lists& lists, VARIANT& out) {
            const AcDbObjectId id = kind == kTextStyles ? land.textStyId() : land.rgixBlockId();
            putInteger(out, cachedRecordPosition(id, kind, listOf(lists)));
          },
          [kind, listOf](L& land, LandSet::Lists& lists, const VARIANT& in) {
            const AcDbObjectId id = recordIdAt(land.database(), kind, listOf(lists), integerOf(in));
            kind == kTextStyles ? land.setTextStyId(id) : land.setRgixBlockId(id);
          }};
}

// The numbers with a bound take only those the parcel's setter keeps as they are.
std::vector<LandRow> landRows() {
  // Entry n serves property n, since row() indexes this list directly. The trailing numbers are
  // limits: the mixing ratio at 3 has 0 and 1, so it is a fraction, while 7 and 8 have 0 and 100
  // and are percentages. Entries given just a getter, such as 46 and the totals from 66 on, have
  // no parcel setter to write with. Switches made with themed() depend on the current theme; those
  // made with flag() do not.
  return {
      LandRows::text(&L::landIndex, &L::setLandIndex),          // 0
      code(false),                                              // 1
      code(true),                                               // 2
      LandRows::real(&L::landScale, &L::setLandScale, 0, 1),    // 3
      LandRows::text(&L::landName, &L::setLandName),            // 4
      LandRows::text(&L::landType, &L::setLandType),            // 5
      LandRows::real(&L::caseRate, &L::setCaseRate, 0),         // 6
      LandRows::real(&L::buldRate, &L::setBuldRate, 0, 100),    // 7
      LandRows::real(&L::greenRate, &L::setGreenRate, 0, 100),  // 8
      LandRows::u16(&L::maxHeight, &L::setMaxHeight),           // 9
      LandRows::u16(&L::minHeight, &L::setMinHeight),           // 10
      LandRows::real(&L::backDistE, &L::setBackDistE, 0),       // 11
      LandRows::real(&L::backDistS, &L::setBackDistS, 0),       // 12
      LandRows::real(&L::backDistW, &L::setBackDistW, 0),       // 13
      LandRows::real(&L::backDistN, &L::setBackDistN, 0),       // 14
      LandRows::real(&L::serverRad, &L::setServerRad),          // 15
      LandRows::u16(&L::regionType, &L::setRegionType),         // 16
      LandRows::u16(&L::classValue, &L::setClassValue),         // 17
      LandRows::real(&L::landElev, &L::setLandElev),            // 18
      LandRows::flag(&L::oldflg, &L::setOldflg),                // 19
      LandRows::flag(&L::mainWayE, &L::setMainWayE),            // 20
      LandRows::flag(&L::mainWayN, &L::setMainWayN),            // 21
      LandRows::flag(&L::mainWayS, &L::setMainWayS),            // 22
      LandRows::flag(&L::mainWayW, &L::setMainWayW),            // 23
      LandRows::text(&L::plex1, &L::setPlex1),                  // 24
      LandRows::text(&L::plex2, &L::setPlex2),                  // 25
      LandRows::real(&L::roadArea),   // 26 and 27: a write succeeds, the parcel keeps its areas
      LandRows::real(&L::greenArea),  // 27
      LandRows::text(&L::unitName, &L::setUnitName),            // 28
      LandRows::text(&L::unitType, &L::setUnitType),            // 29
      LandRows::text(&L::unitSize, &L::setUnitSize),            // 30
      LandRows::text(&L::getShareStr),                          // 31
      LandRows::text(&L::contrlTxt, &L::setContrlTxt),          // 32
      LandRows::text(&L::powerCode, &L::setPowerCode),          // 33
      LandRows::text(&L::remark, &L::setRemark),                // 34
      LandRows::real(&L::waterParm, &L::setWaterParm, 0),       // 35
      LandRows::real(&L::powerParm, &L::setPowerParm, 0),       // 36
      LandRows::real(&L::powerScale, &L::setPowerScale, 0),     // 37
      LandRows::real(&L::telecParm, &L::setTelecParm, 0),       // 38
      LandRows::real(&L::gasfireParm, &L::setGasfireParm),      // 39
      LandRows::real(&L::trafficParm, &L::setTrafficParm),      // 40
      LandRows::real(&L::perBike, &L::setPerBike, 0),           // 41
      LandRows::real(&L::perCar, &L::setPerCar, 0),             // 42
      LandRows::real(&L::perHome, &L::setPerHome, 0),           // 43
      LandRows::real(&L::perPeop, &L::setPerPeop, 0),           // 44
      LandRows::real(&L::price, &L::setPrice, 0),               // 45
      LandRows::text(&L::htchPatnm),                            // 46
      LandRows::real(&L::patScale, &L::setPatScale, 0),         // 47
      LandRows::real(&L::patAngle, &L::setPatAngle),            // 48
      LandRows::real(&L::textHeight, &L::setTextHeight, 0.01),  // 49
      LandRows::real(&L::blockScale, &L::setBlockScale, 0),     // 50
      LandRows::real(&L::zaxesScale, &L::setZaxesScale, 0),     // 51
      LandRows::real(&L::lineWidth, &L::setLineWidth),          // 52
      record(kTextStyles),                                      // 53
      record(kBlocks),                                          // 54
      LandRows::u16(&L::viewType, &L::setViewType),             // 55
      themed(&L::viewoutlineflg, &L::setViewoutlineflg),        // 56
      themed(&L::viewsolidflg, &L::setViewsolidflg),            // 57
      LandRows::flag(&L::viewpatflg, &L::setViewpatflg),        // 58
      themed(&L::viewrgixflg, &L::setViewrgixflg),              // 59
      themed(&L::viewcodflg, &L::setViewcodflg),                // 60
      LandRows::flag(&L::viewcirflg, &L::setViewcirflg),        // 61
      LandRows::flag(&L::viewholeflg, &L::setViewholeflg),      // 62
      themed(&L::viewnamtxtflg, &L::setViewnamtxtflg),          // 63
      themed(&L::viewshareflg, &L::setViewshareflg),            // 64
      LandRows::flag(&L::viewlinklnflg, &L::setViewlinklnflg),  // 65
      LandRows::real(&L::totalArea),                            // 66
      LandRows::real(&L::landArea),                             // 67
      LandRows::real(&L::budArea),                              // 68
      LandRows::integer(&L::totalBike),                         // 69
      LandRows::integer(&L::totalCar),                          // 70
      LandRows::integer(&L::totalHome),                         // 71
      LandRows::integer(&L::totalPeople),                       // 72
      LandRows::real(&L::totalWater),                           // 73
      LandRows::real(&L::totalPower),                           // 74
      LandRows::real(&L::totalTelec),                           // 75
      LandRows::real(&L::totalGasFire),                         // 76
      LandRows::real(&L::totalTraffic),                         // 77
      LandRows::real(&L::totalPrice),                           // 78
  };
}

// Built once during static initialisation and shared by all parcels, as the rows hold member
// pointers and small captured values but no parcel. Static initialisers in other files must not
// ask for a row, because this vector may not exist yet.
const std::vector<LandRow> kLandRows = landRows();

}  // namespace

std::span<const wchar_t* const> LandSet::categories() { return kLandCategories; }

std::span<const ProDesc> LandSet::descriptors() { return kLandDescriptors; }

// at() throws std::out_of_range for an index outside 0 to 78, where operator[] would read past the
// end.
const LandSet::Row& LandSet::row(int index) { return kLandRows.at(index); }

bool LandSet::readOnly(int index) {
  // A setter in the row does not by itself make a property editable: 4 and 55 have one and are
  // still reported read-only. The range at the end covers the 13 results of the query category. 46
  // is not listed, since its dialog changes it.
  return index == 4 || index == 31 || index == 55 || (index >= 66 && index <= 78);
}

OPMDIALOGPROC LandSet::dialogProc(int index) {
  // Row 46 has a getter and no setter, so the pattern name is changed through this procedure,
  // which is given both.
  if (index == 46) return &patternDialogProc<L, &L::htchPatnm, &L::setHtchPatnm>;
  return nullptr;
}

// Returns the address of a list and fills nothing. The code, style and block lists live in the
// caller's Lists, so those pointers last as long as that object; the region types and theme names
// are shared and stay fixed.
const NameList* LandSet::choiceList(int index, Lists& lists) {
  switch (index) {
    case 1:
    case 2: return &lists.codes;
    case 16: return &kRegionTypes;
    case 53: return &lists.styles;
    case 54: return &lists.blocks;
    case 55: return &landThemeNames();
    default: return nullptr;
  }
}

// Refreshes just the list the index chooses from. 16 and 55 fall to the default because their
// lists are constant.
void LandSet::buildChoices(int index, Lists& lists) {
  switch (index) {
    // One code list serves both properties, so rebuilding it for 1 also replaces what 2 reads.
    case 1:
    case 2: lists.codes = landCodeChoices(); break;
    case 53: fillCachedRecordNames(kTextStyles, lists.styles); break;
    case 54: fillCachedRecordNames(kBlocks, lists.blocks); break;
    default: break;
  }
}

int currentLandTheme(AcDbDatabase* database) {
  // The null test has to come first: a parcel outside any database gets theme 0, the same as model
  // space, which is current while tilemode() is true.
  if (!database || database->tilemode()) return 0;
  AcDbLayoutManager* layouts = acdbHostApplicationServices()->layoutManager();
  if (!layouts) return 0;
  // The theme is found by the layout's name, so renaming a layout can change which theme the
  // switches use.
  return AcdbPxaLand::M_GetLayoutTheme(layouts->getActiveLayoutName(false, database).c_str());
}

NameList landCodeChoices() {
  // The empty entry has to stay at position 0: code() shows an unlisted code there, and choosing
  // it empties the mixed code.
  NameList codes{CString()};
  plandb::LandCodeTable table;
  table.read();
  // Table order fixes the positions, with row 0 landing at position 1. A table without rows leaves
  // just the empty entry.
  for (int row = 0; row < table.rows(); ++row)
    codes.push_back(table.text(row, plandb::kCodeColumn));
  return codes;
}

PXA_PROPERTY_SET_ROUTINES(Land, LandSet)

}  // namespace property
