// SavePxaF and LoadPxaF: the selected entities with the drawing's tables written to an exchange
// file, and such a file read into the drawing.
#include <span>
#include <string>
#include <vector>

#include "host/base/file.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/rx/print.h"
#include "host/win/file_choice.h"
#include "plandb/helpers/failures.h"
#include "pxa/common/module_resources.h"
#include "pxa/core/exchange/exchange_commands.h"
#include "pxa/core/exchange/exchange_file.h"

namespace pxa {
namespace {

constexpr const wchar_t* kFilter = L"数据库文件(*.PXA)|*.pxa|所有文件(*.*)|*.*||";
constexpr PxaFileChoice kSaveChoice = {
    FALSE, kFilter, L"pxa", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, L"exchange file"};
constexpr PxaFileChoice kOpenChoice = {
    TRUE, kFilter, L"pxa", OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, L"exchange file"};

// The status bar's progress display, started at its first position and restored on every exit.
class StatusMeter {
 public:
  explicit StatusMeter(const wchar_t* label) : label_(label) {}
  ~StatusMeter() {
    if (started_) acedRestoreStatusBar();
  }
  StatusMeter(const StatusMeter&) = delete;
  StatusMeter& operator=(const StatusMeter&) = delete;
  void at(int position, int total) {
    if (!started_) acedSetStatusBarProgressMeter(label_, 0, total);
    started_ = true;
    acedSetStatusBarProgressMeterPos(position);
  }

 private:
  const wchar_t* label_;
  bool started_ = false;
};

// The entities of a selection in order; a member whose id cannot be had stays as a null id.
std::vector<AcDbObjectId> selectedIds(const ads_name ss) {
  std::vector<AcDbObjectId> ids;
  Adesk::Int32 length = 0;
  if (acedSSLength(ss, &length) != RTNORM) return ids;
  for (Adesk::Int32 i = 0; i < length; ++i) {
    ads_name name;
    AcDbObjectId id;
    if (acedSSName(ss, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk)
      id = AcDbObjectId::kNull;
    ids.push_back(id);
  }
  return ids;
}

// "\nWHAT 2 KIND 1 OTHER" on the command line; nothing for no counts.
void tellCounts(const wchar_t* what, const KindCounts& counts) {
  if (counts.empty()) return;
  std::wstring text = what;
  for (const auto& [kind, count] : counts) text += L" " + std::to_wstring(count) + L" " + kind;
  acutPrintf(L"\n%ls", text.c_str());
}

}  // namespace

int AskExchangeFileName(CString& path, int saving) {
  ModuleResources resources;
  return pxaChooseFile(saving ? kSaveChoice : kOpenChoice, path);
}

void SavePxaF() {
  const wchar_t* prompts[2] = {kPickToExchange, L""};
  SelectionSetGuard ss;
  if (acedSSGet(L":$", prompts, nullptr, nullptr, ss.name()) != RTNORM) return;
  const std::vector<AcDbObjectId> selection = selectedIds(ss.name());
  if (selection.empty()) return;
  CString path;
  if (!AskExchangeFileName(path, 1)) return;
  std::wstring why, objectsWhy;
  bool written = false;
  KindCounts leftOut;
  {
    StatusMeter meter(L"正在保存");
    // Written whole to a temporary file renamed over the old one: a failed write keeps it.
    written = pxaWriteArchiveFile(
        path.GetString(),
        [&](CArchive& ar) {
          leftOut = writeExchange(
              ar, selection, [&](int at, int total) { meter.at(at, total); }, &objectsWhy);
        },
        &why);
  }
  if (!written) return M_ReportFailure(L"", M_FileReason(path, why.c_str()));
  tellCounts(L"交换文件不能携带的对象未写入:", leftOut);
  if (!objectsWhy.empty()) acutPrintf(L"\n地块、街坊和表格未写入: %ls", objectsWhy.c_str());
}

// The file is read whole first: a damaged one adds nothing to the drawing, not even what came
// before the damage, and the planner is told where it broke.
void LoadPxaF() {
  CString path;
  if (!AskExchangeFileName(path, 0)) return;
  std::string bytes;
  std::wstring error;
  if (!readWholeFile(path.GetString(), bytes, &error))
    return M_ReportFailure(L"",
                           M_FileReason(path, L"无法读取文件 (" + CString(error.c_str()) + L")"));
  const std::span<const BYTE> content(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
  if (const plandb::ParameterFileRead read = readExchangeBytes(content); !read.complete())
    return M_ReportFailure(L"", M_FileReason(path, read.why + L"; 没有读入任何对象"));
  ExchangeCounts counts;
  {
    StatusMeter meter(L"正在读取");
    readExchangeIntoDrawing(content, [&](int at, int total) { meter.at(at, total); }, &counts);
  }
  tellCounts(L"图中没有其图块的块参照未读入:", counts.withoutBlock);
  tellCounts(L"图形无法接受的对象未读入:", counts.objectsNotCopied);
}

}  // namespace pxa
