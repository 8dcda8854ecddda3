// BalanceTableOut: the land-use statistics of the parcels drawn as the summary or the balance
// table from their template blocks, or written into the balance workbook or document.
#include <memory>

#include "host/db/blockreference.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/excel_file/excel_file.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/word_file/word_file.h"
#include "rgix/common/data_folder.h"
#include "rgix/indexes/reports/balance.h"
#include "rgix/indexes/reports/reports_commands.h"
#include "rgix/indexes/reports/reports_memory.h"
#include "rgix/indexes/reports/table_output.h"
#include "rgix/indexes/reports/template_pieces.h"

namespace rgix {
namespace {

// The numbers are the answers typed at the prompt, and the first two also travel on as the kind of
// M_DrawBalanceTable, so renumbering them changes both.
enum Choice { kSummary = 0, kBalance = 1, kFile = 2 };

// The statistics of the chosen parcels as placeholders and values, the statistics message, and
// why the code table gave none.
void balancePlaceholders(CStringArray& placeholders, CStringArray& values, CString& message,
                         CString& why) {
  CStringArray codes, absent;
  AcGeDoubleArray areas, percents;
  // The result is not tested here: without statistics the arrays go on as they stand, and the
  // callers learn the reason from why.
  M_GetLandAreaStats(codes, areas, percents, absent, message, &why);
  M_MakeAreaPlaceholders(codes, absent, areas, percents, placeholders, values);
}

// An answer that is none of the choices fails the command, saying so.
void refuseChoice(int answer, const wchar_t* choices) {
  CString why;
  why.Format(L"%d不是有效的选项, 可选%s", answer, choices);
  M_ReportFailure(L"", why);
}

}  // namespace

// Draws the summary table for kSummary and the balance table for any other kind. The statistics
// are taken before the block is looked up, so a missing block is reported only after the parcels
// were asked for.
int M_DrawBalanceTable(int kind) {
  double h = 3.5;
  M_GetTextHgt(h);
  CStringArray placeholders, values;
  CString message, why;
  balancePlaceholders(placeholders, values, message, why);
  AcDbObjectId block;
  CString missing;
  if (!M_LoadTemplateBlock(kind == kSummary ? L"用地汇总表" : L"用地平衡表", block, &missing)) {
    if (!missing.IsEmpty()) M_ReportFailure(L"", missing);
    return 0;
  }
  // The callback holds h and both arrays by reference, so it may run only while this function is
  // still active.
  const int drawn =
      M_DragTemplatePieces(block, h, [&](const AcDbBlockReference& temporary, ads_name selection) {
        return M_FillTableBlock(temporary, h, placeholders, values, selection);
      });
  if (!message.IsEmpty()) acutPrintf(L"%s", message.GetString());
  if (!why.IsEmpty()) M_ReportFailure(L"", why);  // drawn with its placeholders
  M_SetDefpointsOff();
  return drawn;
}

int M_OutBalanceFile() {
  // A reference into the shared memory of the reports, so the answer stays as the default of the
  // next call.
  int& choice = reportsMemory().balanceTemplate;
  if (!M_GetInt(kChooseBalanceClasses, choice, choice, 0)) return 0;
  // The comma runs the refusal first and then yields the 0 to return: an answer of 2 is reported
  // and ends the command before a file is asked for.
  if (choice != 0 && choice != 1) return refuseChoice(choice, L"0或1"), 0;
  CString path, folder;
  int kind = 0;
  if (!M_GetTableOutFile(path, kind)) return 0;
  if (!M_GetPxaDataDir(folder)) {
    M_ReportFailure(L"\n输出失败!", plandb::installationProblem());
    return 0;
  }
  CStringArray placeholders, values;
  CString message, why;
  balancePlaceholders(placeholders, values, message, why);
  const CString name = choice == 0 ? L"用地平衡表1" : L"用地平衡表2";
  int written = 0;
  // Starts as the message for an unknown kind: if neither branch below runs, written stays 0 and
  // this text is reported. Each branch replaces it with its writer's error.
  CString writerError = M_UnknownTableOutKind(path);
  if (kind == kExcelFile) {
    CExcelFileW excel;
    written = excel.FillTemplate(folder + name + L".xlt", path, placeholders, values);
    writerError = excel.m_strLastError;
  } else if (kind == kWordFile) {
    CWordFileW word;
    written = word.ReplaceTexts(folder + name + L".dot", path, placeholders, values);
    writerError = word.lastError;
  }
  acutPrintf(L"%s", message.GetString());
  if (written != 1) {
    // A reason from the code table goes before the writer's error, which shows only when why is
    // empty.
    M_ReportFailure(L"\n输出失败!", why.IsEmpty() ? writerError : why);
    return 0;
  }
  acutPrintf(L"\n输出成功!");
  return 1;
}

void BalanceTableOut() {
  int& choice = reportsMemory().balanceChoice;
  if (!M_GetInt(kChooseBalanceOutput, choice, choice, 0)) return;
  if (choice == kSummary || choice == kBalance)
    M_DrawBalanceTable(choice);
  else if (choice == kFile)
    M_OutBalanceFile();
  else
    refuseChoice(choice, L"0、1或2");
}

}  // namespace rgix
