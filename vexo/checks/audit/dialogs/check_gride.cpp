/*
 * Builds a questionnaire of combo boxes from the kItems table and carries the answers between the
 * owner window's string lists, m_items and the controls. OnInitDialog copies the owner's
 * judgements in, DoDataExchange and loadItems move texts between m_items and the boxes, and OnOK
 * writes judgements and titles back. These arrays are all indexed by position in kItems, while the
 * row field sets the place on screen. The review buttons are bound through the same table, with
 * item 0 handled apart because its findings flow back into its text.
 */
#include "vexo/checks/audit/dialogs/check_gride.h"

#include <utility>

#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"
#include "vexo/checks/audit/dialogs/check_dlg.h"
#include "vexo/checks/audit/dialogs/combo_text.h"
#include "vexo/checks/review/dialogs/view_rgix.h"
#include "vexo/checks/review/review_columns.h"
#include "vexo/common/module_resources.h"

namespace vexo::dialogs {
namespace {

const std::vector<CString> kChoicesA = {
    L"正确。", L"基本正确，但缺总计。", L"小数部分有差异。", L"未统计完整。", L"不正确。", L"缺。"};
const std::vector<CString> kChoicesParking = {L"正确。",
                                              L"基本正确，但缺总计。",
                                              L"小数部分有差异。",
                                              L"未统计完整。",
                                              L"地下停车场，则用地面积为零，在备注中注明面积。",
                                              L"不正确。",
                                              L"缺。"};
// The order of entries matters on loading, since LoadComboText picks the first entry that begins
// with the stored text: a bare "不正确" selects the public green space entry here, "不正确。" the plain
// one.
const std::vector<CString> kChoicesGreen = {
    L"正确。",       L"基本正确，但缺总计。",       L"小数部分有差异。",
    L"未统计完整。", L"不正确，只需统计公共绿地。", L"不正确。",
    L"缺。"};
const std::vector<CString> kChoicesB = {
    L"正确。",
    L"小数部分有差异。",
    L"不正确。",
    L"不正确，表格必须通过控制指标生成。应使用澄岳软件中的\"指标\"-\u3009\"EXCL（WORD）输出\"-"
    L"\u3009\"平衡表\"命令生成。",
    L"缺。",
    L"总面积不对，道路面积不对。"};
const std::vector<CString> kChoicesC = {L"正确。", L"小数部分有差异。", L"未统计完整。",
                                        L"不正确。", L"缺。"};

constexpr const wchar_t* kFindingsHead = L"请核对以下内容：";

// Declared ahead because the initialiser of kTemplate calls it. The choice vectors have to stay
// above kTemplate in this file, as they are copied into the template during static initialisation,
// which runs in order of definition.
std::vector<ControlTemplate> itemControls();

}  // namespace

// clang-format off
const std::array<CheckItem, CCheckGride::kItemCount> CCheckGride::kItems = {{
    {1, L"平衡表:", 244, 243, 1, L"规划用地平衡表", &kChoicesB},
    {3, L"交通站场:", 242, 241, 2, L"对外交通站场规划控制一览表", &kChoicesA},
    {4, L"道路表:", 240, 239, 3, L"规划道路情况一览表", &kChoicesC},
    {5, L"停车场:", 218, 213, 4, L"公共停车场规划一览表", &kChoicesParking},
    {6, L"给水排水:", 220, 219, 5, L"给水排水设施规划一览表", &kChoicesA},
    {7, L"电力电信:", 222, 221, 6, L"电力电信邮政燃气热力设施规划一览表", &kChoicesA},
    {8, L"公交设施:", 224, 223, 7, L"公共交通设施规划一览表", &kChoicesA},
    {9, L"环卫设施:", 226, 225, 8, L"城市环卫设施规划一览表", &kChoicesA},
    {10, L"防灾设施:", 228, 227, 9, L"城市防灾设施规划一览表", &kChoicesA},
    {11, L"中小学表:", 230, 229, 10, L"中小学规划一览表", &kChoicesA},
    {12, L"医院表:", 232, 231, 11, L"医院规划一览表", &kChoicesA},
    {13, L"体育设施:", 234, 233, 12, L"体育设施规划一览表", &kChoicesA},
    {14, L"公共绿地:", 236, 235, 13, L"公共绿地规划一览表", &kChoicesGreen},
    {15, L"历史保护:", 238, 237, 14, L"历史文化保护单位规划一览表", &kChoicesA},
    {16, L"广场:", 245, 246, 15, L"广场规划一览表", &kChoicesA},
    {2, L"指标总表:", 203, 248, 16, L"控制指标一览表", &kChoicesB},
}};
// clang-format on

const DialogTemplate CCheckGride::kTemplate{124, L"文本表格检查", itemControls()};

namespace {

// The items' controls by their row in the dialog, then the two buttons.
std::vector<ControlTemplate> itemControls() {
  std::vector<ControlTemplate> all;
  for (int row = 1; row <= CCheckGride::kItemCount; ++row)
    for (const CheckItem& item : CCheckGride::kItems) {
      // Each pass picks the item whose row matches, so the rows must cover 1 to kItemCount without
      // gaps or an item is left out. Row 2, for example, finds the last entry of kItems, which
      // puts 指标总表 directly below 平衡表.
      if (item.row != row) continue;
      all.push_back({IDC_STATIC, ControlKind::Static, item.label, 0, {}, {LayoutHint::kNewRow}});
      all.push_back({item.combo,
                     ControlKind::ComboBox,
                     L"",
                     CBS_DROPDOWN,
                     *item.choices,
                     {LayoutHint::kSameRow, 20}});
      all.push_back(
          {item.button, ControlKind::Button, L"..", WS_HIDDEN, {}, {LayoutHint::kSameRow}});
    }
  all.push_back({IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}});
  all.push_back({IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}});
  return all;
}

template <std::size_t... I>
MessageMap itemReviews(std::index_sequence<I...>) {
  MessageMap map = {onClicked(CCheckGride::kItems[0].button, &CCheckGride::OnBalanceReview)};
  (map.push_back(
       onClicked(CCheckGride::kItems[I + 1].button, &CCheckGride::OnItemReview<int(I + 1)>)),
   ...);
  return map;
}

}  // namespace

const MessageMap& CCheckGride::GetMessageMap() const {
  // Built on the first call and shared by all instances, which works because the handlers depend
  // on kItems alone.
  static const MessageMap map = itemReviews(std::make_index_sequence<kItemCount - 1>());
  return map;
}

BOOL CCheckGride::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  if (m_owner) {
    CStringArray& judgements = m_owner->m_textTableJudgements;
    CStringArray& titles = m_owner->m_textTableTitles;
    // Both lists are rebuilt as blanks when either has the wrong size. They then have kItemCount
    // entries each, which OnOK requires before it writes anything back.
    if (judgements.GetSize() != kItemCount || titles.GetSize() != kItemCount) {
      judgements.RemoveAll();
      titles.RemoveAll();
      for (int i = 0; i < kItemCount; ++i) {
        judgements.Add(L"");
        titles.Add(L"");
      }
    }
    for (int i = 0; i < kItemCount; ++i) m_items[i] = judgements[i];
  }
  // The base class initialisation ran before m_items was filled from the owner, so the boxes are
  // loaded again here.
  loadItems();
  return TRUE;
}

void CCheckGride::loadItems() {
  for (int i = 0; i < kItemCount; ++i) LoadComboText(*this, kItems[i].combo, m_items[i]);
}

void CCheckGride::DoDataExchange(CDataExchange* pDX) {
  // Loading goes through LoadComboText for its rule on matching entries; saving takes the text of
  // each box, typed or picked.
  if (!pDX->m_bSaveAndValidate) return loadItems();
  for (int i = 0; i < kItemCount; ++i) DDX_CBString(pDX, kItems[i].combo, m_items[i]);
}

void CCheckGride::OnOK() {
  UpdateData(TRUE);
  // Without an owner, or with lists of another size, nothing is stored but the dialog still
  // closes. Titles are written for every item, also for those with a blank judgement.
  if (m_owner && m_owner->m_textTableJudgements.GetSize() == kItemCount &&
      m_owner->m_textTableTitles.GetSize() == kItemCount)
    for (int i = 0; i < kItemCount; ++i) {
      m_owner->m_textTableJudgements[i] = m_items[i];
      m_owner->m_textTableTitles[i] = kItems[i].title;
    }
  EndDialog(IDOK);
}

void CCheckGride::OnBalanceReview() {
  // Reads the boxes first, since loadItems rewrites them all at the end and would otherwise drop
  // what the user has typed since the last exchange.
  UpdateData(TRUE);
  const CString kept = m_items[0];
  CString result;
  {
    CModuleResourceScope resources;
    CViewRgix review;
    review.m_mode = kBalanceMode;
    if (m_owner) review.m_population = m_owner->m_population;
    review.m_caption = kItems[0].title;
    // Any other way of closing the review leaves the result empty, and the item's text then stays
    // as it was.
    if (review.DoModal() == IDOK) result = review.m_result;
  }
  m_items[0] = kept;
  // Findings are added after the existing judgement: "正确。" becomes "正确。请核对以下内容：" plus the result.
  // A second review appends another such block.
  if (!result.IsEmpty()) m_items[0] += kFindingsHead + result;
  loadItems();
}

void CCheckGride::ShowIndexReview(int mode, const CString& title) {
  CModuleResourceScope resources;
  CViewRgix review;
  review.m_mode = mode;
  review.m_caption = title;
  review.DoModal();
}

}  // namespace vexo::dialogs
