// The elevation commands: the walk from node to node, picking at points, and the csv exchange.
#include <cmath>
#include <cwctype>

#include "host/base/file.h"
#include "host/base/mapped_file.h"
#include "host/db/text.h"
#include "host/ed/command.h"
#include "host/ed/entsel.h"
#include "host/ed/osnap.h"
#include "host/ed/prompts.h"
#include "host/ed/statusbar.h"
#include "host/ed/sysvars.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "host/win/file_chooser.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/points.h"
#include "vexo/checks/earthwork/earthwork_commands.h"
#include "vexo/checks/earthwork/earthwork_entities.h"
#include "vexo/checks/earthwork/earthwork_layers.h"
#include "vexo/checks/earthwork/earthwork_memory.h"
#include "vexo/checks/earthwork/earthwork_view.h"
#include "vexo/checks/earthwork/elevation_csv.h"
#include "vexo/checks/earthwork/elevation_csv_reader.h"
#include "vexo/checks/earthwork/progress_meter.h"

namespace vexo {
namespace {

constexpr const wchar_t* kCsvFilter = L"文本文件(*.csv)|*.csv|所有文件(*.*)|*.*||";
constexpr const wchar_t* kCsvNames[2] = {L"现状标高.csv", L"设计标高.csv"};
constexpr const wchar_t* kEmptyFileError = L"The file is empty";

// What one question at a node or a point came to.
enum class Answer { kValue, kAskAgain, kSkip, kEnd };

CString twoDecimals(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text;
}

// The keyword of the last RTKWORD answer, in capitals.
wchar_t keywordLetter() {
  wchar_t word[32] = {};
  acedGetInput(word);
  return static_cast<wchar_t>(std::towupper(word[0]));
}

// Mode 0: a number typed, Enter for the running value, or a keyword.
Answer askValue(const wchar_t* question, const wchar_t* keywords, double& running) {
  CString prompt;
  prompt.Format(question, running);
  acedInitGet(0, keywords);
  double value = 0;
  switch (acedGetReal(prompt.GetString(), &value)) {
    case RTNORM: running = value; return Answer::kValue;
    case RTNONE: return Answer::kValue;
    case RTKWORD:
      switch (keywordLetter()) {
        case L'O': earthworkMemory().entryMode = 1; return Answer::kAskAgain;
        case L'N': return Answer::kSkip;
        default: return Answer::kEnd;  // X
      }
    default: return Answer::kEnd;
  }
}

// Mode 1: a picked text gives its number; a pick that finds nothing keeps the running value.
Answer askText(const wchar_t* prompt, const wchar_t* keywords, double& running) {
  AcDbObjectId id;
  ads_point at;
  std::wstring keyword;
  switch (pxaAskForEntityOrKeyword(prompt, keywords, id, at, nullptr, keyword)) {
    case RTNORM: {
      Opened<AcDbText> text(id, AcDb::kForRead);
      if (!text) return Answer::kEnd;
      running = std::wcstod(text->textStringCopy().GetString(), nullptr);
      return Answer::kValue;
    }
    case RTKWORD:
      switch (std::towupper(keyword[0])) {
        case L'V': earthworkMemory().entryMode = 0; return Answer::kAskAgain;
        case L'N': return Answer::kSkip;
        default: return Answer::kEnd;  // X
      }
    case RTCAN: return Answer::kEnd;
    default: return Answer::kValue;
  }
}

// Moves the view so that the node comes to its centre.
void panTo(const ads_point node) {
  resbuf centre{};
  if (acedGetVar(L"VIEWCTR", &centre) != RTNORM) return;
  plandb::SavedModes modes;
  acedCommand(RTSTR, L"_.pan", RTPOINT, node, RTPOINT, centre.resval.rpoint, RTNONE);
}

// The question at one node of the walk, asked again after a switch of mode.
Answer askAtNode(double& running) {
  for (;;) {
    const Answer answer =
        earthworkMemory().entryMode == 0
            ? askValue(L"\n输入标高值或[退出(X)/跳过(N)/选择文字(O)]<%.2f>:", L"O o X x N n",
                       running)
            : askText(L"\n选择文字或[退出(X)/跳过(N)/标高值(V)]:", L"V v X x N n", running);
    if (answer != Answer::kAskAgain) return answer;
  }
}

// The world point of a UCS point.
AcGePoint3d worldOf(const ads_point point) {
  AcGePoint3d world;
  M_ads_pt(point, world);
  return world;
}

}  // namespace

void TfWalkElevations(int kind) {
  const CString& layer = TfElevationLayer(kind);
  TfGridInfo grid;
  if (!TfLoadGrid(grid)) return;
  const double s = grid.spacing;
  ads_point picked, start;
  if (acedGetPoint(nullptr, L"\n点取网格交点:", picked) != RTNORM) return;
  if (acedOsnap(picked, L"inters", start) != RTNORM) return;
  // Coordinates are stepped by whole spacings: a small share of one absorbs rounding.
  const double slack = s * 1e-6;
  const double lastX = grid.origin.x + (grid.columns - 1) * s;
  const double lastY = grid.origin.y - (grid.rows - 1) * s;
  double running = 0;
  ads_point node = {start[0], start[1], start[2]};
  for (;;) {
    if (node[0] > lastX + slack) {
      node[1] -= s;
      node[0] = grid.origin.x + s;
      if (node[1] < lastY - slack) return;
    }
    panTo(node);
    TfMarkSquare(node, s, 1);
    ads_name found;
    double value = 0;
    const bool hasText = TfFindNodeText(node, s, layer, value, found) == 1;
    if (hasText) running = value;
    const Answer answer = askAtNode(running);
    TfMarkSquare(node, s, 0);
    if (answer == Answer::kEnd) return;
    if (answer == Answer::kValue) {
      if (hasText) {
        TfSetTextString(found, twoDecimals(running));
      } else {
        const AcGePoint3d at = worldOf(node);
        TfMakeElevationText(twoDecimals(running), at.x, at.y, s, kind);
      }
    }
    node[0] += s;
  }
}

void TfPickElevations(int kind) {
  TfGridInfo grid;
  if (!TfLoadGrid(grid)) return;
  double running = 0;
  ads_point point;
  while (acedGetPoint(nullptr, L"\n点取网格交点:", point) == RTNORM) {
    const Answer answer =
        earthworkMemory().entryMode == 0
            ? askValue(L"\n输入标高值或[选择文字(O)]<%.2f>:", L"O o", running)
            : askText(L"\n选择文字或[标高值(V)]:", L"V v", running);
    if (answer == Answer::kEnd) return;
    if (answer == Answer::kAskAgain) continue;
    const AcGePoint3d at = worldOf(point);
    TfMakeElevationText(twoDecimals(running), at.x, at.y, grid.spacing, kind);
  }
}

int TfImportCsv(int kind) {
  TfGridInfo grid;
  if (!TfLoadGrid(grid)) return 0;
  CFileDialog chooser(TRUE, L"*.csv", nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, kCsvFilter);
  chooser.SetPromptName(L"csv file");
  if (chooser.DoModal() != IDOK) return 0;
  const CString path = chooser.GetPathName();
  PxaMappedFile file;
  // An empty file maps to nothing; the reader tells that it gives no row.
  if (!file.open(path.GetString()) && file.errorText() != kEmptyFileError) {
    M_ReportFailure(L"", M_FileReason(path, file.errorText().c_str()));
    return 0;
  }
  // The whole file is checked before any text is made: a file that does not give every node
  // changes nothing.
  const TfCsvGrid read = TfReadElevationCsv(file.bytes(), grid.columns, grid.rows);
  if (read.refused()) {
    M_ReportFailure(L"", M_FileReason(path, CString(read.why.c_str()) + L"; 没有读入任何标高"));
    return 0;
  }
  TfMeter meter(L"正在处理", grid.rows);
  for (int r = 0; r < grid.rows; ++r) {
    if (acedUsrBrk()) break;
    acedSetStatusBarProgressMeterPos(r);
    for (int c = 0; c < grid.columns; ++c) {
      const std::string& field = read.fields[std::size_t(r) * grid.columns + c];
      if (field.empty()) continue;
      const CString text(field.c_str());  // an elevation field holds ASCII alone
      if (std::wcstod(text.GetString(), nullptr) == 0) continue;
      TfMakeElevationText(text, grid.origin.x + grid.spacing * c, grid.origin.y - grid.spacing * r,
                          grid.spacing, kind);
    }
  }
  return 1;
}

void TfExportCsv(int kind) {
  CFileDialog chooser(FALSE, L"*.csv", kCsvNames[kind], OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                      kCsvFilter);
  chooser.SetPromptName(L"csv file");
  if (chooser.DoModal() != IDOK) return;
  const CString path = chooser.GetPathName();
  CFile file;
  if (!file.Open(path.GetString(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
    M_ReportFailure(L"", M_FileReason(path, file.errorText().c_str()));
    return;
  }
  const int written = TfWriteCsv(file, kind);
  file.Close();
  if (written) acutPrintf(L"\n已成功生成\"%s\"文件。", path.GetString());
}

void tfxzbg() {
  TfLoadLayers();
  TfWalkElevations(0);
}
void tfsjbg() {
  TfLoadLayers();
  TfWalkElevations(1);
}
void tfxzbgs() {
  TfLoadLayers();
  TfPickElevations(0);
}
void tfsjbgs() {
  TfLoadLayers();
  TfPickElevations(1);
}
void tfinxz() {
  TfLoadLayers();
  TfImportCsv(0);
}
void tfinsj() {
  TfLoadLayers();
  TfImportCsv(1);
}
void tfoutxz() {
  TfLoadLayers();
  TfExportCsv(0);
}
void tfoutsj() {
  TfLoadLayers();
  TfExportCsv(1);
}

}  // namespace vexo
