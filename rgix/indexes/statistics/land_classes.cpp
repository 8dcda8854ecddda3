#include "rgix/indexes/statistics/land_classes.h"

#include <algorithm>
#include <cwctype>
#include <numeric>

namespace rgix {
namespace {

struct LandClass {
  const wchar_t* code;
  const wchar_t* name;
};

// The built-in classes; their order keys are 1 to 132 in this order.
constexpr LandClass kLandClasses[] = {{L"ZZ", L"总用地"},
                                      {L"ZC", L"城市建设用地"},
                                      {L"R", L"居住用地"},
                                      {L"R1", L"一类居住用地"},
                                      {L"R11", L"住宅用地"},
                                      {L"R12", L"中小学托幼"},
                                      {L"R13", L"道路用地"},
                                      {L"R14", L"绿地"},
                                      {L"R2", L"二类居住用地"},
                                      {L"R21", L"住宅用地"},
                                      {L"R22", L"中小学托幼"},
                                      {L"R23", L"道路用地"},
                                      {L"R24", L"绿地"},
                                      {L"R3", L"三类居住用地"},
                                      {L"R31", L"住宅用地"},
                                      {L"R32", L"中小学托幼"},
                                      {L"R33", L"道路用地"},
                                      {L"R34", L"绿地"},
                                      {L"R4", L"四类居住用地"},
                                      {L"R41", L"住宅用地"},
                                      {L"R42", L"中小学托幼"},
                                      {L"R43", L"道路用地"},
                                      {L"R44", L"绿地"},
                                      {L"C", L"公共设施用地"},
                                      {L"C1", L"行政办公用地"},
                                      {L"C11", L"市属办公用地"},
                                      {L"C12", L"非市属办公用地"},
                                      {L"C2", L"商业金融业用地"},
                                      {L"C21", L"商业用地"},
                                      {L"C22", L"金融保险业用地"},
                                      {L"C23", L"贸易咨询用地"},
                                      {L"C24", L"服务业用地"},
                                      {L"C25", L"旅馆业用地"},
                                      {L"C26", L"市场用地"},
                                      {L"C3", L"文化娱乐用地"},
                                      {L"C31", L"新闻出版用地"},
                                      {L"C32", L"文化艺术团体用地"},
                                      {L"C33", L"广播电视用地"},
                                      {L"C34", L"图书展览用地"},
                                      {L"C35", L"影剧院用地"},
                                      {L"C36", L"游乐用地"},
                                      {L"C4", L"体育用地"},
                                      {L"C41", L"体育场馆用地"},
                                      {L"C42", L"体育训练用地"},
                                      {L"C5", L"医疗卫生用地"},
                                      {L"C51", L"医院用地"},
                                      {L"C52", L"卫生防疫用地"},
                                      {L"C53", L"休疗养用地"},
                                      {L"C6", L"教育科研设计用地"},
                                      {L"C61", L"高等学校用地"},
                                      {L"C62", L"中等专业学校用地"},
                                      {L"C63", L"成人与业余学校用地"},
                                      {L"C64", L"特殊学校用地"},
                                      {L"C65", L"科研设计用地"},
                                      {L"C7", L"文物古迹用地"},
                                      {L"C9", L"其它公共设施用地"},
                                      {L"CR", L"综合商住用地"},
                                      {L"M", L"工业用地"},
                                      {L"M1", L"一类工业用地"},
                                      {L"M2", L"二类工业用地"},
                                      {L"M3", L"三类工业用地"},
                                      {L"W", L"仓储用地"},
                                      {L"W1", L"普通仓库用地"},
                                      {L"W2", L"危险品仓库用地"},
                                      {L"W3", L"堆场用地"},
                                      {L"T", L"对外交通用地"},
                                      {L"T1", L"铁路用地"},
                                      {L"T2", L"公路用地"},
                                      {L"T21", L"高速公路用地"},
                                      {L"T22", L"一二三级公路用地"},
                                      {L"T23", L"长途客运站用地"},
                                      {L"T3", L"管道运输用地"},
                                      {L"T4", L"港口用地"},
                                      {L"T41", L"海港用地"},
                                      {L"T42", L"河港用地"},
                                      {L"T5", L"机场用地"},
                                      {L"S", L"道路广场用地"},
                                      {L"S1", L"道路用地"},
                                      {L"S11", L"主干路用地"},
                                      {L"S12", L"次干路用地"},
                                      {L"S13", L"支路用地"},
                                      {L"S19", L"其它道路用地"},
                                      {L"S2", L"广场用地"},
                                      {L"S21", L"交通广场用地"},
                                      {L"S22", L"游憩集会广场用地"},
                                      {L"S3", L"社会停车场库用地"},
                                      {L"S31", L"机动车停车场库用地"},
                                      {L"S32", L"非机动车停车场库用地"},
                                      {L"U", L"市政公用设施用地"},
                                      {L"U1", L"供应设施用地"},
                                      {L"U11", L"供水用地"},
                                      {L"U12", L"供电用地"},
                                      {L"U13", L"供燃气用地"},
                                      {L"U14", L"供热用地"},
                                      {L"U2", L"交通设施用地"},
                                      {L"U21", L"公共交通用地"},
                                      {L"U22", L"货运交通用地"},
                                      {L"U29", L"其它交通设施用地"},
                                      {L"U3", L"邮电设施用地"},
                                      {L"U4", L"环境卫生设施用地"},
                                      {L"U41", L"雨水、污水处理用地"},
                                      {L"U42", L"粪便垃圾处理用地"},
                                      {L"U5", L"施工与维修设施用地"},
                                      {L"U6", L"殡葬设施用地"},
                                      {L"U9", L"其它市政公用设施用地"},
                                      {L"G", L"绿地"},
                                      {L"G1", L"公共绿地"},
                                      {L"G11", L"公园"},
                                      {L"G12", L"街头绿地"},
                                      {L"G2", L"生产防护绿地"},
                                      {L"G21", L"园林生产绿地"},
                                      {L"G22", L"防护绿地"},
                                      {L"D", L"特殊用地"},
                                      {L"D1", L"军事用地"},
                                      {L"D2", L"外事用地"},
                                      {L"D3", L"保安用地"},
                                      {L"E", L"水域和其它用地"},
                                      {L"E1", L"水域"},
                                      {L"E2", L"耕地"},
                                      {L"E21", L"菜地"},
                                      {L"E22", L"灌溉水田"},
                                      {L"E29", L"其它耕地"},
                                      {L"E3", L"园地"},
                                      {L"E4", L"林地"},
                                      {L"E5", L"牧草地"},
                                      {L"E6", L"村镇建设用地"},
                                      {L"E61", L"村镇居住用地"},
                                      {L"E62", L"村镇企业用地"},
                                      {L"E63", L"村镇公路用地"},
                                      {L"E69", L"村镇其它用地"},
                                      {L"E7", L"弃置地"},
                                      {L"E8", L"露天矿用地"}};

constexpr double kAddedKey = 1001;
// Added classes that sort after the total land go after all others.
constexpr double kAfterTotalsKey = 2001;

// Compares ignoring case, character by character.
bool before(const CString& a, const CString& b) {
  const wchar_t *x = a.GetString(), *y = b.GetString();
  for (; *x && std::towlower(*x) == std::towlower(*y); ++x, ++y) {}
  return std::towlower(*x) < std::towlower(*y);
}

// The rows of the three lists in the order given.
void reorder(std::vector<std::size_t> order, std::vector<CString>& codes,
             std::vector<CString>& names, std::vector<double>& keys) {
  std::vector<CString> c, n;
  std::vector<double> k;
  for (std::size_t i : order) {
    c.push_back(codes[i]);
    n.push_back(names[i]);
    k.push_back(keys[i]);
  }
  codes.swap(c);
  names.swap(n);
  keys.swap(k);
}

std::vector<std::size_t> indexes(std::size_t n) {
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t(0));
  return order;
}

CString twoDecimalText(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text;
}

}  // namespace

bool isOtherLand(const CString& code) { return !code.IsEmpty() && std::towupper(code[0]) == L'E'; }

int M_AddLandClass(const CString& code, std::vector<CString>& codes, std::vector<CString>& names,
                   std::vector<double>& keys) {
  for (const CString& present : codes)
    if (present.CompareNoCase(code) == 0) return 0;
  codes.push_back(code);
  names.push_back(code + L"用地");
  keys.push_back(kAddedKey);
  return 1;
}

int M_BuildLandClassTable(const std::vector<CString>& inputCodes, std::vector<CString>& codes,
                          std::vector<CString>& names, std::vector<double>& sums) {
  if (inputCodes.empty()) return 0;
  std::vector<CString> c, n;
  std::vector<double> keys;
  for (const LandClass& row : kLandClasses) {
    c.push_back(row.code);
    n.push_back(row.name);
    keys.push_back(double(keys.size() + 1));
  }
  for (const CString& code : inputCodes)
    for (const CString& cut : {code, code.Left(1), code.Left(2)}) M_AddLandClass(cut, c, n, keys);
  std::vector<std::size_t> order = indexes(c.size());
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return before(c[a], c[b]); });
  reorder(order, c, n, keys);
  // An added class follows its alphabetical predecessor; one after the total land goes to the
  // end, so that ZZ and ZC stay the first two rows.
  for (std::size_t i = 1; i < c.size(); ++i)
    if (keys[i] > kAddedKey - 1)
      keys[i] = c[i - 1].CompareNoCase(L"ZZ") == 0 ? kAfterTotalsKey : keys[i - 1] + 0.01;
  order = indexes(c.size());
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  reorder(order, c, n, keys);
  codes.insert(codes.end(), c.begin(), c.end());
  names.insert(names.end(), n.begin(), n.end());
  sums.insert(sums.end(), c.size(), 0.0);
  return 1;
}

int M_SumLandByClass(const std::vector<CString>& inputCodes, const std::vector<double>& areas,
                     CStringArray& codes, CStringArray& names, CStringArray& areaTexts,
                     CStringArray& shareTexts) {
  if (inputCodes.empty() || inputCodes.size() != areas.size()) return 0;
  std::vector<CString> classCodes, classNames;
  std::vector<double> sums;
  if (!M_BuildLandClassTable(inputCodes, classCodes, classNames, sums) || classCodes.size() < 2)
    return 0;
  for (std::size_t i = 0; i < inputCodes.size(); ++i) {
    const CString& code = inputCodes[i];
    if (!isOtherLand(code.Left(1))) sums[1] += areas[i];
    sums[0] += areas[i];
    for (std::size_t j = 2; j < classCodes.size(); ++j)
      for (const CString& cut : {code, code.Left(1), code.Left(2), code.Left(3)})
        if (classCodes[j].CompareNoCase(cut) == 0) {
          sums[j] += areas[i];
          break;
        }
  }
  int made = 0;
  for (std::size_t j = 0; j < classCodes.size(); ++j) {
    if (sums[j] == 0) continue;
    const double whole = j == 0 || isOtherLand(classCodes[j]) ? sums[0] : sums[1];
    codes.Add(classCodes[j]);
    names.Add(classNames[j]);
    areaTexts.Add(twoDecimalText(sums[j] * 0.0001));
    shareTexts.Add(twoDecimalText(whole != 0 ? sums[j] * 100 / whole : 0));
    made = 1;
  }
  return made;
}

}  // namespace rgix
