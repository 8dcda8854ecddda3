#include "vexo/furniture/frames/dialogs/tuqian.h"

#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"

namespace vexo::dialogs {
namespace {

enum : int {
  kProject = 1023, kDrawingName = 1024, kClient = 1025, kDrawingClass = 1027, kDesignNumber = 1028,
  kSheets = 1030, kSequence = 1031, kDate = 1032, kDesigner = 1037, kExaminer = 1047,
  kChecker = 1051, kLeader = 1053, kScale = 1056, kDraughtsman = 1057, kRemarks = 1074,
};

// "水初" stands twice, as the office's list has it.
const std::vector<CString> kDrawingClasses = {
    L"总规", L"分规", L"控规", L"详规", L"建施", L"结施",   L"水施",   L"空施",   L"风施",
    L"暖施", L"动施", L"路施", L"桥施", L"电施", L"绿施",   L"管线施", L"市政施", L"可研",
    L"方案", L"建初", L"结初", L"水初", L"空初", L"风初",   L"暖初",   L"动初",   L"路初",
    L"桥初", L"水初", L"电初", L"绿初", L"管线初", L"市政初"};
const std::vector<CString> kScales = {L"1:100",   L"1:200",   L"1:500",   L"1:1000", L"1:2000",
                                      L"1:3000",  L"1:4000",  L"1:5000",  L"1:6000", L"1:8000",
                                      L"1:10000", L"1:20000", L"1:50000", L"1:100000",
                                      L"1:200000"};
const std::vector<CString> kDrawingNames = {
    L"土地利用规划图", L"现状图",         L"道路系统规划图", L"景观系统分析图", L"控制指标规划图",
    L"区位分析图",     L"用地评价图",     L"绿地系统规划图", L"地块划分图",     L"交通分析图",
    L"结构分析图",     L"工程管线规划图", L"给水排水规划图", L"电力电讯规划图", L"燃气系统规划图",
    L"总平面图",       L"效果图"};

std::vector<ControlTemplate> titleControls() {
  auto edit = [](const wchar_t* label, int id, LayoutHint::Place place) {
    return std::vector<ControlTemplate>{
        {IDC_STATIC, ControlKind::Static, label, 0, {}, {place}},
        {id, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow}}};
  };
  auto combo = [](const wchar_t* label, int id, const std::vector<CString>& items,
                  LayoutHint::Place place) {
    return std::vector<ControlTemplate>{
        {IDC_STATIC, ControlKind::Static, label, 0, {}, {place}},
        {id, ControlKind::ComboBox, L"", CBS_DROPDOWN, items, {LayoutHint::kSameRow}}};
  };
  std::vector<ControlTemplate> all;
  auto add = [&all](std::vector<ControlTemplate> more) {
    all.insert(all.end(), more.begin(), more.end());
  };
  add(edit(L"工程名称:", kProject, LayoutHint::kNewRow));
  add(edit(L"建设单位:", kClient, LayoutHint::kNewRow));
  add(edit(L"设计号: ", kDesignNumber, LayoutHint::kNewRow));
  add(edit(L"顺序号: ", kSequence, LayoutHint::kSameRow));
  add(combo(L"图别图号:", kDrawingClass, kDrawingClasses, LayoutHint::kNewRow));
  add(combo(L"图纸比例:", kScale, kScales, LayoutHint::kSameRow));
  add(edit(L"总张数: ", kSheets, LayoutHint::kNewRow));
  add(combo(L"项目名称:", kDrawingName, kDrawingNames, LayoutHint::kSameRow));
  add(edit(L"完成日期:", kDate, LayoutHint::kNewRow));
  all.push_back({IDC_STATIC, ControlKind::Static, L"文字说明:", 0, {}, {LayoutHint::kNewRow}});
  all.push_back({kRemarks, ControlKind::Edit, L"", ES_MULTILINE, {},
                 {LayoutHint::kSameRow, 40, 3}});
  add(edit(L"审核人:", kExaminer, LayoutHint::kNewRow));
  add(edit(L"校核人:", kChecker, LayoutHint::kSameRow));
  add(edit(L"项目负责:", kLeader, LayoutHint::kNewRow));
  add(edit(L"CAD制图:", kDraughtsman, LayoutHint::kSameRow));
  add(edit(L"设计人: ", kDesigner, LayoutHint::kNewRow));
  all.push_back({IDOK, ControlKind::Button, L"确认(&O)", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}});
  all.push_back({IDCANCEL, ControlKind::Button, L"取消(&C)", 0, {}, {LayoutHint::kSameRow}});
  return all;
}

}  // namespace

const DialogTemplate tuqian::kTemplate{104, L"图签编辑", titleControls()};

const int tuqian::kFieldControls[kTitleFieldCount] = {
    kClient, kProject, kDrawingName, kScale, kDesignNumber, kDrawingClass, kSheets, kSequence,
    kDate, kLeader, kExaminer, kChecker, kDesigner, kDraughtsman, kRemarks};

BOOL tuqian::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  m_fields = ReadTitleFields(m_block);
  return CAcUiDialog::OnInitDialog();
}

void tuqian::DoDataExchange(CDataExchange* pDX) {
  for (int i = 0; i < kTitleFieldCount; ++i) DDX_Text(pDX, kFieldControls[i], m_fields[i]);
}

void tuqian::OnOK() {
  if (!UpdateData(TRUE)) return;
  WriteTitleFields(m_block, m_fields);
  EndDialog(IDOK);
}

}  // namespace vexo::dialogs
