/*
 * Holds the table of check items and turns a row of it into a selection filter. A number is looked
 * up with findCheckItem, itemFilterPairs lays the row out as code and text pairs, and
 * keyFilterList turns those into the resbuf list. Layers stay standard keys through the first two
 * steps and become layer names only in the last, so pairs taken before it cannot serve as a filter
 * directly. The tables are constant and no state is kept between calls.
 */
#include "pxa/checks/data_check/check_items.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "host/ed/ssfilter.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace pxa {
namespace {

// Group codes as in DXF: -4 carries the grouping operators such as "<AND" and "OR>", 0 the entity
// type, 2 the block name and 8 the layer.
constexpr int kGrouping = -4;
constexpr int kType = 0;
constexpr int kBlock = 2;
constexpr int kLayer = 8;

// Shared by items 3, 4 and 18, so a type added here widens all three.
constexpr const wchar_t* kCurves = L"LINE,CIRCLE,ARC,LWPOLYLINE,POLYLINE";
constexpr const wchar_t* kWaterLines =
    L"GX-YSX,GX-WSX,GX-PSX,GX-YSXZ,GX-WSXZ,GX-PSXZ";
constexpr ItemLayout kAnd = ItemLayout::kAnd;

// clang-format off
constexpr CheckItem kItems[] = {
    {1, L"HX-DWJ,HX-YDJ,HX-XZJ", L"LWPOLYLINE", L"", L"LTB", kAnd, L"单位界线或行政界线"},
    {3, L"DL-ZX", kCurves, L"", L"LTB", kAnd, nullptr},
    {4, L"DL-HX,DL-BX,DL-LX,DL-QIAO", kCurves, L"", L"LTB", kAnd, L"道路红线、侧石线、立交桥等"},
    {6, L"DM-ZB", L"INSERT,LWPOLYLINE,PXA_ZB", L"", L"LTB", kAnd, nullptr},
    {7, L"DM-BG", L"INSERT", L"室外标高", L"LTB", kAnd, L"道路标高"},
    {8, L"DM-ARC", L"DIMENSION", L"", L"LTB", kAnd, L"道路弯道半径"},
    {9, L"DM-DIM", L"DIMENSION", L"", L"LTB", kAnd, L"道路宽度"},
    {10, L"DM-POD", L"TEXT", L"", L"LTB", kAnd, nullptr},
    {11, L"DM-POD", L"INSERT", L"箭头", L"LTB", kAnd, L"坡度箭头"},
    {12, L"TX-DL", L"TEXT,MTEXT", L"", L"LTB", kAnd, L"道路名称"},
    {13, L"", L"hatch", L"", L"T", ItemLayout::kBare, nullptr},
    {14, L"TX-DM,TX-TXT", L"TEXT,MTEXT", L"", L"LTB", kAnd, L"地名、单位名"},
    {15, L"KZ-ZBF", L"INSERT", L"", L"LTB", kAnd, L"公共服务设施符号"},
    {16, L"HX-GHX", L"LWPOLYLINE", L"", L"LTB", kAnd, L"规划界线"},
    {17, L"KZ-KZB", L"INSERT", L"控制指标", L"LTB", kAnd, nullptr},
    {18, L"HX-DKX", kCurves, L"", L"LTB", kAnd, L"地块线"},
    {20, L"GX-GSX,GX-GSXZ", L"LWPOLYLINE", L"", L"LTB", kAnd, L"给水管线"},
    {21, kWaterLines, L"LWPOLYLINE", L"", L"LTB", kAnd, L"排水管线"},
    {22, L"GX-PSJQ,GX-PSJX", L"LWPOLYLINE", L"", L"LTB", kAnd, L"排水渠、排水界线"},
    {23, L"GX-JCJ,GX-GSX,GX-GSXZ,GX-YSX,GX-WSX,GX-PSX,GX-YSXZ,GX-WSXZ,GX-PSXZ", L"CIRCLE", L"",
     L"LTB", kAnd, L"检查井"},
    {25, L"GX-PSDM,GX-GSX,GX-YSX,GX-WSX,GX-PSX,GX-GSXZ,GX-YSXZ,GX-WSXZ,GX-PSXZ,GX-PSJQ,GX-PSJX",
     L"TEXT,MTEXT", L"", L"LTB", kAnd, L"给排水标注"},
    {26, L"GX-DLX,GX-DLXZ,GX-DLLD", L"LWPOLYLINE", L"", L"LTB", kAnd, L"电力线"},
    {27, L"GX-DLZL", L"LWPOLYLINE", L"", L"LTB", kAnd, L"高压走廊"},
    {29, L"GX-DXX,GX-DXXZ", L"LWPOLYLINE", L"", L"LTB", kAnd, L"电信线"},
    {30, L"GX-DXTD", L"LWPOLYLINE", L"", L"LTB", kAnd, L"微波通道"},
    {31, L"GX-DXQY", L"LWPOLYLINE", L"", L"LTB", kAnd, L"收发信区"},
    {33, L"GX-DLDM,GX-DXDM,GX-DLX,GX-DLXZ,GX-DLLD,GX-DXX,GX-DXXZ,GX-RQX,GX-RQXZ,GX-RLX,GX-RLXZ,"
         L"GX-DXTD,GX-DLZL", L"TEXT,MTEXT", L"", L"LTB", kAnd, L"电力电讯标注"},
    {34, L"GX-RQX,GX-RQXZ", L"LWPOLYLINE", L"", L"LTB", kAnd, L"燃气线"},
    {35, L"GX-RLX,GX-RLXZ", L"LWPOLYLINE", L"", L"LTB", kAnd, L"热力线"},
    {48, L"YD-CODE", L"TEXT", L"", L"LTB", kAnd, nullptr},
    {49, L"YD-CODE", L"LWPOLYLINE", L"", L"LTB", kAnd, nullptr},
    {50, L"DL-TLX", L"LINE,ARC,POLYLINE,LWPOLYLINE", L"", L"LTB", kAnd, L"铁路、地铁、轻轨线"},
    {56, L"TX-TUL", L"TEXT", L"", L"LTB", kAnd, L"图例"},
    {57, L"TX-DMF", L"LWPOLYLINE,TEXT", L"", L"TL", kAnd, L"道路横断面符号"},
    {58, L"DL-HDM", L"LWPOLYLINE,TEXT,INSERT,DIMENSION", L"", L"LTB", kAnd, L"道路横断面图"},
    {59, L"DL-FZX", L"LWPOLYLINE", L"", L"LTB", kAnd, L"道路信息线"},
    {60, L"TX-TUK", L"INSERT", L"风玫瑰", L"LBT", kAnd, L"风玫瑰"},
    {61, L"TX-ZBW", L"LINE,TEXT", L"", L"LTB", kAnd, L"坐标网"},
    {62, L"TX-TUK", L"", L"", L"", ItemLayout::kWritten, nullptr},
};
// clang-format on

struct WrittenPair {
  // Like FilterPair but with a plain pointer, so that the frame table can be constexpr;
  // itemFilterPairs copies the text into strings.
  int code;
  const wchar_t* text;
};

// A title block of either name, or any light polyline, on the frame layer.
constexpr WrittenPair kFramePairs[] = {
    {kGrouping, L"<OR"},
    {kGrouping, L"<AND"}, {kBlock, L"会签"}, {kType, L"INSERT"}, {kLayer, L"TX-TUK"},
    {kGrouping, L"AND>"},
    {kGrouping, L"<AND"}, {kBlock, L"图签"}, {kType, L"INSERT"}, {kLayer, L"TX-TUK"},
    {kGrouping, L"AND>"},
    {kGrouping, L"<AND"}, {kType, L"LWPOLYLINE"}, {kLayer, L"TX-TUK"}, {kGrouping, L"AND>"},
    {kGrouping, L"OR>"},
};

// Cuts a list at its commas. The views point into the caller's text and are valid only as long as
// it is. An empty list gives no values, "A," gives just "A", and "A,,B" gives an empty value in
// the middle.
std::vector<std::wstring_view> split(const wchar_t* list) {
  std::vector<std::wstring_view> values;
  std::wstring_view rest(list);
  while (!rest.empty()) {
    const size_t comma = rest.find(L',');
    values.push_back(rest.substr(0, comma));
    rest = comma == std::wstring_view::npos ? std::wstring_view() : rest.substr(comma + 1);
  }
  return values;
}

}  // namespace

// The numbers have gaps (2, 5 and 19 are not defined), so the table is searched by number and not
// indexed. The result points into the constant table and must not be freed.
const CheckItem* findCheckItem(int number) {
  const auto* found = std::find_if(std::begin(kItems), std::end(kItems),
                                   [number](const CheckItem& item) { return item.number == number; });
  return found == std::end(kItems) ? nullptr : found;
}

std::vector<FilterPair> itemFilterPairs(const CheckItem& item) {
  std::vector<FilterPair> pairs;
  // Every item of this layout gets the frame pairs, whatever its other fields say; a second
  // written item would need a table of its own and a choice here. The layers in these pairs are
  // keys too, resolved later like the rest.
  if (item.layout == ItemLayout::kWritten) {
    for (const WrittenPair& pair : kFramePairs) pairs.push_back({pair.code, pair.text});
    return pairs;
  }
  // The types text goes in whole, without splitting or an "<AND" around it: item 13 gives the
  // single pair (0, "hatch"). A comma-separated list would stay one pair here.
  if (item.layout == ItemLayout::kBare) return {{kType, item.types}};
  return andFilterPairs(item.layers, item.types, item.blocks, item.order);
}

// Item 1 has three layers, one type and no block, in the order "LTB". That gives "<AND", "<OR",
// three layer pairs, "OR>", the type pair and "AND>": eight pairs, with nothing for B.
std::vector<FilterPair> andFilterPairs(const wchar_t* layers, const wchar_t* types,
                                       const wchar_t* blocks, const wchar_t* order) {
  std::vector<FilterPair> pairs;
  // A single value stands without an "<OR" around it, and an empty list adds nothing, so an order
  // may name B for an item that has no blocks.
  auto addGroup = [&pairs](int code, const wchar_t* list) {
    const std::vector<std::wstring_view> values = split(list);
    if (values.size() > 1) pairs.push_back({kGrouping, L"<OR"});
    for (std::wstring_view value : values) pairs.push_back({code, std::wstring(value)});
    if (values.size() > 1) pairs.push_back({kGrouping, L"OR>"});
  };
  pairs.push_back({kGrouping, L"<AND"});
  // The order decides which groups appear as well as their sequence: a list whose letter is
  // missing is left out, a repeated letter adds its group again, and other letters are skipped.
  for (const wchar_t* group = order; *group; ++group) {
    if (*group == L'L') addGroup(kLayer, layers);
    if (*group == L'T') addGroup(kType, types);
    if (*group == L'B') addGroup(kBlock, blocks);
  }
  pairs.push_back({kGrouping, L"AND>"});
  return pairs;
}

// Codes and texts are parallel arrays, so each call appends exactly one element to both. Filter
// texts are wildcard patterns, so a layer name holding a character such as "#" is escaped to match
// literally. Types, block names and grouping operators pass unchanged, and wildcards in them keep
// their meaning.
void addKeyFilterPair(int code, const CString& text, AcGeIntArray& codes, CStringArray& texts) {
  codes.append(code);
  texts.Add(code == kLayer
                ? CString(pxaEscapeWildcards(M_GetLayerText(text, 0).GetString()).c_str())
                : text);
}

// Pairs keep their order, which the nesting of "<AND" and "<OR" depends on. The list built is
// handed to the caller; nothing here keeps or releases it.
resbuf* keyFilterList(const std::vector<FilterPair>& pairs) {
  AcGeIntArray codes;
  CStringArray texts;
  for (const FilterPair& pair : pairs) addKeyFilterPair(pair.code, pair.text.c_str(), codes, texts);
  return M_BuildList(codes, texts);
}

}  // namespace pxa
