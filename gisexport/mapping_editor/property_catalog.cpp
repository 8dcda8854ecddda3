/*
 * Turns a fixed table of property rows into one catalog in display order, built at the first
 * request and shared by later callers. displayOrder copies the table, finds the first row named
 * with the extended prefix and sorts from there to the end with foldedLess, leaving the rows
 * before it as written. GetCadPropertyCatalog walks that same catalog and flattens it to texts, so
 * both forms agree in order. Rows of type 文本 carry a size above zero and the others carry 0.
 */
#include "gisexport/mapping_editor/property_catalog.h"

#include <algorithm>

namespace gisexport {
namespace {

// In the order they were written; the extended-data names are sorted once when first asked.
constexpr CadPropertyEntry kCatalogRows[] = {
    {L"基本.类名", L"CLASSNAME", L"类名", L"文本", 50},
    {L"基本.颜色", L"COLOR", L"颜色", L"长整型", 0},
    {L"基本.图层", L"LAYERNAME", L"图层名", L"文本", 50},
    {L"基本.线型", L"LINETYPE", L"线型", L"文本", 50},
    {L"基本.线型比例", L"LINESCALE", L"线型比例", L"单精度型", 0},
    {L"基本.线宽", L"LINEWIDTH", L"线宽", L"单精度型", 0},
    {L"基本.当前时间", L"CURTIME", L"入库时间", L"日期时间", 0},
    {L"图块.名称", L"BLKNAME", L"图块名", L"文本", 50},
    {L"图块.角度", L"BLKANG", L"图块角度", L"单精度型", 0},
    {L"图块.比例因子", L"BLKSCALE", L"图块比例", L"单精度型", 0},
    {L"文字.内容", L"TXTCONTENT", L"文字内容", L"文本", 255},
    {L"文字.样式", L"TXTSTYLE", L"文字式样", L"文本", 50},
    {L"文字.高度", L"TXTHEIGHT", L"文字高度", L"单精度型", 0},
    {L"文字.旋转", L"TXTANG", L"文字角度", L"单精度型", 0},
    {L"文字.宽度因子", L"TXTSCALE", L"文字宽度", L"单精度型", 0},
    {L"文字.倾斜", L"TXTOBLIQUE", L"文字倾角", L"单精度型", 0},
    {L"填充.图案名", L"HATCHNAME", L"填充图案", L"文本", 50},
    {L"填充.角度", L"HATCHANG", L"填充角度", L"单精度型", 0},
    {L"填充.比例", L"HATCHSCALE", L"填充比例", L"单精度型", 0},
    {L"圆.半径", L"CIRRADIUS", L"圆半径", L"双精度型", 0},
    {L"圆弧.半径", L"ARCRADIUS", L"圆弧半径", L"双精度型", 0},
    {L"扩展.RD-NAM", L"ROADNAM", L"道路名", L"文本", 50},
    {L"扩展.RD-PRM", L"ROADPRM", L"断面参数", L"文本", 250},
    {L"扩展.RD-HXK", L"ROADHXK", L"红线宽度", L"单精度型", 0},
    {L"扩展.RD-TXT", L"ROADTXT", L"备注", L"文本", 250},
    {L"扩展.RD-GNK", L"ROADGNK", L"绿线宽度", L"单精度型", 0},
    {L"扩展.RD-DIR", L"ROADDIR", L"道路走向", L"文本", 50},
    {L"扩展.RD-END", L"ROADEND", L"起讫位置", L"文本", 80},
    {L"扩展.RD-TYP", L"ROADTYP", L"道路类型", L"文本", 50},
    {L"扩展.RD-OUT", L"ROADOUT", L"外围道路", L"双精度型", 0},
    {L"扩展.RD-CDK", L"ROADCDK", L"车道宽度", L"单精度型", 0},
    {L"扩展.RD-COD", L"ROADCOD", L"道路标识", L"文本", 50},
    {L"扩展.RD-ID1", L"ROADID1", L"道路标识", L"文本", 50},
    {L"扩展.RD-ID2", L"ROADID2", L"道路标识", L"文本", 50},
    {L"扩展.控规编号", L"GHCODE", L"控规编号", L"文本", 50},
    {L"扩展.地块编号", L"RPPLOTID", L"地块编号", L"文本", 50},
    {L"扩展.用地代码", L"LANDCODE", L"用地代码", L"文本", 50},
    {L"扩展.用地名称", L"LANDNAME", L"用地名称", L"文本", 80},
    {L"扩展.容积率", L"CAPABLE", L"容积率", L"单精度型", 0},
    {L"扩展.建筑密度", L"BUDDENST", L"建筑密度", L"单精度型", 0},
    {L"扩展.绿地率", L"GREENRAT", L"绿地率", L"单精度型", 0},
    {L"扩展.建筑限高", L"BUDLMTHHT", L"建筑限高", L"单精度型", 0},
    {L"扩展.总面积", L"TULANDARA", L"总用地面积", L"双精度型", 0},
    {L"扩展.用地面积", L"NULANDARA", L"用地面积", L"双精度型", 0},
    {L"扩展.道路面积", L"ROADAREA", L"道路面积", L"双精度型", 0},
    {L"扩展.绿地面积", L"GRENAREA", L"绿地面积", L"双精度型", 0},
    {L"扩展.建筑面积", L"TBUDAREA", L"总建筑面积", L"双精度型", 0},
    {L"扩展.主出入口", L"MAINPASS", L"主出入口", L"文本", 50},
    {L"扩展.总户数", L"TOTDOOR", L"总户数", L"长整型", 0},
    {L"扩展.总人数", L"TOTPEOPLE", L"总人数", L"长整型", 0},
    {L"扩展.东面退后", L"EASTBACK", L"东向退后", L"单精度型", 0},
    {L"扩展.南面退后", L"SOUTHBCK", L"南向退后", L"单精度型", 0},
    {L"扩展.西面退后", L"WESTBACK", L"西向退后", L"单精度型", 0},
    {L"扩展.北面退后", L"NORTHBACK", L"北向退后", L"单精度型", 0},
    {L"扩展.自行车位", L"BIKEPLACE", L"自行车位", L"长整型", 0},
    {L"扩展.机动车位", L"MOTORPLAC", L"机动车位", L"长整型", 0},
    {L"扩展.一类兼容", L"COMPATBL1", L"一类兼容", L"文本", 50},
    {L"扩展.二类兼容", L"COMPATBL2", L"二类兼容", L"文本", 50},
    {L"扩展.配套公建", L"COMESTABL", L"公共设施", L"文本", 80},
    {L"扩展.自行车位指标", L"BIKEPARM", L"自行车位参数", L"双精度型", 0},
    {L"扩展.机动车位指标", L"MOTORPARM", L"机动车位参数", L"双精度型", 0},
    {L"扩展.户均面积", L"DOORPARM", L"户数参数", L"双精度型", 0},
    {L"扩展.户均人数", L"PEODENSE", L"人数参数", L"单精度型", 0},
    {L"扩展.单位名称", L"RPNAME", L"单位名称", L"文本", 80},
    {L"扩展.单位类别", L"RPTYPE", L"项目类型", L"文本", 50},
    {L"扩展.单位规模", L"RPSCALE", L"项目规模", L"文本", 50},
    {L"扩展.备注", L"REMARK", L"备注", L"文本", 250},
    {L"扩展.控制信息", L"OTHER", L"控制信息", L"文本", 250},
    {L"扩展.地块标高", L"ELEV", L"标高", L"单精度型", 0},
    {L"扩展.用地类型", L"LANDTYPE", L"用地类型", L"长整型", 0},
    {L"扩展.混合比例", L"LANDSCALE", L"混合比例", L"单精度型", 0},
    {L"扩展.建筑限低", L"MINHEIGHT", L"建筑限低", L"长整型", 0},
    {L"扩展.范围参数", L"SERVERRAD", L"范围参数", L"双精度型", 0},
    {L"扩展.等级参数", L"CLASSVALUE", L"等级参数", L"长整型", 0},
    {L"扩展.地区类型", L"REGIONTYPE", L"地区类型", L"长整型", 0},
    {L"扩展.用电容量", L"TOTALPOWER", L"用电容量", L"双精度型", 0},
    {L"扩展.开闭所号", L"POWERCODE", L"开闭所号", L"文本", 50},
    {L"扩展.电信容量", L"TOTALTELEC", L"电信容量", L"长整型", 0},
    {L"扩展.用水容量", L"TOTALWATER", L"用水容量", L"双精度型", 0},
    {L"扩展.人口密度", L"PEOPLERATE", L"人口密度", L"双精度型", 0},
    {L"扩展.地价参数", L"PRICE", L"地价参数", L"双精度型", 0},
    {L"扩展.用水指标", L"WATERPARM", L"用水指标", L"双精度型", 0},
    {L"扩展.用电指标", L"POWERPARM", L"用电指标", L"双精度型", 0},
    {L"扩展.用电系数", L"POWERSCALE", L"用电系数", L"双精度型", 0},
    {L"扩展.电信指标", L"TELECPARM", L"电信指标", L"双精度型", 0},
    {L"扩展.现状用地", L"OLDFLG", L"现状用地", L"长整型", 0},
    {L"扩展.用气指标", L"GASFIREPARM", L"用气指标", L"双精度型", 0},
    {L"扩展.用气容量", L"TOTALGASFIRE", L"用气容量", L"双精度型", 0},
    {L"扩展.交通指标", L"TRAFFICPARM", L"交通指标", L"双精度型", 0},
    {L"扩展.交通流量", L"TOTALTRAFFIC", L"交通流量", L"双精度型", 0},
    {L"扩展.总地价", L"TOTALPRICE", L"总地价", L"双精度型", 0},
    {L"扩展.混合代码", L"SECONDCODE", L"混合代码", L"文本", 20},
    {L"扩展.FLOORS", L"FLOORS", L"层数", L"长整型", 0},
    {L"扩展.BUDTYPE", L"BUDTYPE", L"建筑类型", L"文本", 50},
    {L"扩展.BUDNAME", L"BUDNAME", L"建筑名称", L"文本", 80},
    {L"扩展.BUDHEIGHT", L"BUDHEIGHT", L"建筑高度", L"单精度型", 0},
    {L"扩展.PARKHGT", L"PARKHGT", L"底层高度", L"单精度型", 0},
    {L"扩展.PLANAREA", L"PLANAREA", L"基地面积", L"双精度型", 0},
    {L"扩展.ROOFAREA", L"ROOFAREA", L"屋顶面积", L"双精度型", 0},
    {L"扩展.SLOPEAREA", L"SLOPEAREA", L"坡顶面积", L"双精度型", 0},
    {L"扩展.BALAREA", L"BALAREA", L"阳台面积", L"双精度型", 0},
    {L"扩展.BUILDAREA", L"BUILDAREA", L"建筑面积", L"双精度型", 0},
    {L"扩展.TOTALHOMES", L"TOTALHOMES", L"总户数", L"双精度型", 0},
    {L"扩展.UNDERFLOORS", L"UNDERFLOORS", L"地下层数", L"长整型", 0},
    {L"扩展.BLANKFLOORS", L"BLANKFLOORS", L"架空层数", L"长整型", 0},
    {L"扩展.TOTALPARKS", L"TOTALPARKS", L"总车位数", L"双精度型", 0},
    {L"扩展.OLDBUILD", L"OLDBUILD", L"是否现状", L"文本", 50},
    {L"扩展.COST", L"COST", L"造价", L"双精度型", 0},
    {L"扩展.INNER", L"INNER", L"内部", L"文本", 50},
    {L"扩展.NAME", L"NAME", L"名称", L"文本", 80},
    {L"扩展.CODE", L"CODE", L"代号", L"文本", 50},
    {L"扩展.DIA", L"DIA", L"管径", L"长整型", 0},
    {L"扩展.ELEV1", L"ELEV1", L"起始标高", L"单精度型", 0},
    {L"扩展.ELEV2", L"ELEV2", L"终点标高", L"单精度型", 0},
    {L"扩展.TYPE", L"TYPE", L"类型", L"文本", 50},
    {L"扩展.PIPEMAT", L"PIPEMAT", L"管材", L"文本", 80},
    {L"扩展.ROUGHNESS", L"ROUGHNESS", L"粗糙系数", L"单精度型", 0},
    {L"扩展.LINEWITH", L"LINEWITH", L"线宽", L"单精度型", 0},
    {L"扩展.STAKENUM", L"STAKENUM", L"桩号", L"文本", 50},
    {L"扩展.OLDPIPE", L"OLDPIPE", L"是否现状", L"文本", 50},
    {L"扩展.DIMTXT", L"DIMTXT", L"标注文字", L"文本", 80},
    {L"扩展.VOLRAT", L"VOLRAT", L"电压", L"长整型", 0},
    {L"扩展.WAYWIDTH", L"WAYWIDTH", L"走廊宽度", L"单精度型", 0},
    {L"扩展.LOOPNUM", L"LOOPNUM", L"回路数", L"长整型", 0},
    {L"扩展.UNDERFLG", L"UNDERFLG", L"是否电缆", L"文本", 50},
    {L"扩展.HOLENUM", L"HOLENUM", L"孔数", L"长整型", 0},
};

// Three code units long, the dot included; displayOrder cuts names to that length before
// comparing, so a prefix of another length needs its Left(3) changed too.
constexpr const wchar_t* kExtendedPrefix = L"扩展.";

// Folds only the 26 letters A to Z, so L'B' becomes L'b' while digits, "-" and Chinese characters
// pass unchanged. This keeps the order independent of the machine's locale.
wchar_t foldedUnit(wchar_t c) { return c >= L'A' && c <= L'Z' ? wchar_t(c - L'A' + L'a') : c; }

// Strict ordering for the sort: the first differing folded unit decides, and with none the shorter
// name comes first. Names equal but for case give false both ways, as std::stable_sort requires of
// equivalent items.
bool foldedLess(const CadPropertyEntry& a, const CadPropertyEntry& b) {
  const CString left(a.name), right(b.name);
  const int n = std::min(left.GetLength(), right.GetLength());
  for (int i = 0; i < n; ++i) {
    // 扩展.BALAREA and 扩展.BLANKFLOORS agree up to index 3 (b), then a < l at index 4 puts BALAREA
    // first. Latin letters have smaller code units than Chinese characters, so the Latin names
    // precede names such as 扩展.配套公建.
    const wchar_t l = foldedUnit(left[i]), r = foldedUnit(right[i]);
    if (l != r) return l < r;
  }
  // Reached when the names are equal or one is the start of the other: 扩展.自行车位 (7 units) precedes
  // 扩展.自行车位指标 (9 units).
  return left.GetLength() < right.GetLength();
}

std::vector<CadPropertyEntry> displayOrder() {
  std::vector<CadPropertyEntry> entries(std::begin(kCatalogRows), std::end(kCatalogRows));
  // The table keeps its extended rows in one block at the end; a row without the prefix placed
  // after the first extended one would be sorted in among them. With no extended row this is
  // entries.end() and the sort has nothing to do.
  const auto firstExtended = std::find_if(entries.begin(), entries.end(), [](const auto& e) {
    return CString(e.name).Left(3).CompareNoCase(kExtendedPrefix) == 0;
  });
  // Only the tail moves, so indexes 0 to 20 keep the table's order and the sorted names start at
  // 21. Stability keeps names that differ only in case in their written order.
  std::stable_sort(firstExtended, entries.end(), foldedLess);
  return entries;
}

}  // namespace

const std::vector<CadPropertyEntry>& CadPropertyCatalog() {
  // Sorted on the first call and kept; C++ runs this initialisation once even when threads arrive
  // together. The entries hold pointers to string literals, so copying a row copies no text.
  static const std::vector<CadPropertyEntry> entries = displayOrder();
  return entries;
}

// Appends without emptying the array first. Starting from an empty one, text t (0 to 4) of entry e
// lands at 5 * e + t, so the 126 entries give 630 texts.
void GetCadPropertyCatalog(CStringArray& texts) {
  for (const CadPropertyEntry& entry : CadPropertyCatalog()) {
    CString size;
    size.Format(L"%d", entry.size);
    // The size follows these four as the fifth text; one text more or less here would shift the
    // position of every later entry.
    for (const wchar_t* text : {entry.name, entry.gisName, entry.alias, entry.type})
      texts.Add(text);
    texts.Add(size);
  }
}

}  // namespace gisexport
