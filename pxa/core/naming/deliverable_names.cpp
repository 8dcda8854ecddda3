/*
 * Works out which standard file names a design stage offers and copies a chosen file to its place
 * under a folder. Each table row holds a mask of stages, tested with a number such as
 * StageFromName gives. CopyDeliverable takes its path from DeliverableTarget and checks it for
 * links before making folders, so a refused path leaves nothing on disk. Failures return false
 * with the reason in why.
 */
#include "pxa/core/naming/deliverable_names.h"

#include <filesystem>

#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "host/rx/nocase.h"

namespace pxa {

namespace {
// Bit n stands for stage n. Bit 4 is in none of the masks, so stage 4 is offered no names.
constexpr unsigned kAll = 1u << 1 | 1u << 2 | 1u << 3 | 1u << 5;
constexpr unsigned kScheme = 1u << 2;
constexpr unsigned kResults = 1u << 3 | 1u << 5;
constexpr unsigned kFinal = 1u << 5;
constexpr unsigned kNotFirst = 1u << 2 | 1u << 3 | 1u << 5;
}  // namespace

const StandardFileRow kStandardFiles[26] = {
    {L"地形图.DWG", L"图纸", kAll},
    {L"区域位置图.DWG", L"图纸", kAll},
    {L"用地现状图.DWG", L"图纸", kAll},
    {L"用地评定图.DWG", L"图纸", kAll},
    {L"基础设施现状图.DWG", L"图纸", kAll},
    {L"建筑质量评定图.DWG", L"图纸", kAll},
    {L"规划方案图1.DWG", L"图纸", kScheme},
    {L"规划方案图2.DWG", L"图纸", kScheme},
    {L"用地规划图.DWG", L"图纸", kResults},
    {L"道路交通规划图.DWG", L"图纸", kResults},
    {L"控制指标规划图.DWG", L"图纸", kResults},
    {L"给水排水规划图.DWG", L"图纸", kResults},
    {L"电力电信规划图.DWG", L"图纸", kResults},
    {L"历史文化保护规划图.DWG", L"图纸", kResults},
    {L"城市景观设计规划图.DWG", L"图纸", kResults},
    {L"基础设施规划图.DWG", L"图纸", kResults},
    {L"绿地系统规划图.DWG", L"图纸", kResults},
    {L"村民安置用地规划图.DWG", L"图纸", kResults},
    {L"图则1.DWG", L"图则", kFinal},
    {L"图则2.DWG", L"图则", kFinal},
    {L"文本.DOC", L"文字资料", kResults},
    {L"说明书.DOC", L"文字资料", kAll},
    {L"现状资料.DOC", L"文字资料", kAll},
    {L"分析报告.DOC", L"文字资料", kAll},
    {L"会议纪要.DOC", L"文字资料", kNotFirst},
    {L"设计要点.DOC", L"文字资料", kAll},
};

const wchar_t* const kStageNames[5] = {L"现状分析阶段", L"方案阶段", L"初步成果阶段", L"送审稿",
                                       L"最终成果阶段"};

int StageFromName(const CString& text) {
  struct Stage {
    const wchar_t* name;
    int number;
  };
  // A text not listed here, 送审稿 among them, falls through to stage 3.
  static constexpr Stage kStages[] = {
      {L"现状分析阶段", 1}, {L"方案阶段", 2}, {L"初步成果阶段", 3}, {L"最终成果阶段", 5}};
  for (const Stage& stage : kStages)
    if (rxEqualNoCase(text.GetString(), stage.name)) return stage.number;
  return 3;
}

// A name assigned to another file is withheld, but the current file's own name stays on offer so
// that it can be kept. The pointers lead into the constant table and stay valid.
std::vector<const StandardFileRow*> StandardNamesOffered(int stage, const CString& current,
                                                         const std::vector<CString>& assigned) {
  std::vector<const StandardFileRow*> offered;
  for (const StandardFileRow& row : kStandardFiles) {
    bool givenAway = false;
    for (const CString& name : assigned)
      givenAway = givenAway || (rxEqualNoCase(name.GetString(), row.name) &&
                                !rxEqualNoCase(name.GetString(), current.GetString()));
    if (givenAway) continue;
    // The range test comes first because shifting by 32 or more is undefined. For kResults, 40,
    // stage 3 gives 40 >> 3 = 5, whose low bit is set; stage 2 gives 10, whose low bit is clear.
    if (stage >= 0 && stage < 32 && (row.stages >> stage & 1u)) offered.push_back(&row);
  }
  return offered;
}

namespace {

// A folder or file name that stays inside its folder.
bool staysInside(const CString& part) {
  // The colon is refused as well because on Windows it can introduce a drive or a stream.
  const std::wstring text = part.GetString();
  return text != L"." && text != L".." && text.find_first_of(L"/\\:") == std::wstring::npos;
}

}  // namespace

bool DeliverableTarget(const CString& folder, const Deliverable& file, CString& target,
                       CString& why) {
  for (const CString* part : {&file.project, &file.kind, &file.name}) {
    if (!staysInside(*part)) {
      why = L"\"" + *part + L"\" 会写到所选文件夹之外";
      return false;
    }
  }
  CString name = file.name;
  // 用地规划图.DWG becomes 用地规划图H.DWG; names with another extension keep their form.
  if (file.blackAndWhite && name.GetLength() >= 4 && name.Right(4).CompareNoCase(L".dwg") == 0)
    name = name.Left(name.GetLength() - 4) + L"H.DWG";
  target = joinPath(joinPath(joinPath(folder, file.project), file.kind), name);
  return true;
}

bool CopyDeliverable(const CString& folder, const Deliverable& file, CString& why) {
  CString target;
  if (!DeliverableTarget(folder, file, target, why)) return false;
  // The checks on the names look at text alone; a link already on disk could still lead elsewhere.
  if (!staysBelowFolder(folder, target)) {
    why = L"\"" + target + L"\" 会经由链接写到所选文件夹之外";
    return false;
  }
  if (!makeFolders(folderOf(target))) {
    why = L"无法创建文件夹 " + folderOf(target);
    return false;
  }
  std::error_code ec;
  // A source that already is the target counts as done. With ec, a target that does not exist yet
  // yields false instead of throwing, and the copy goes ahead.
  if (std::filesystem::equivalent(nativePath(file.source), nativePath(target), ec)) return true;
  std::wstring reason;
  if (copyFileAtomically(file.source.GetString(), target.GetString(), &reason)) return true;
  why = reason.c_str();
  return false;
}

}  // namespace pxa
