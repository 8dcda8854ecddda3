// Texts to and from text files (textin, textout), and texts repaired, found, turned into
// multiline texts and underlined.
#include <algorithm>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/command.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "host/win/file_chooser.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/text_styles.h"
#include "text/common/text_files.h"
#include "text/common/text_selection.h"
#include "text/tools/text_files/text_file_rows.h"
#include "text/tools/text_files/text_files_commands.h"
#include "text/tools/text_files/text_files_memory.h"
#include "text/tools/text_files/text_repairs.h"
#include "text/tools/texts/make_texts.h"

namespace text {
namespace {

// The line a text or multiline text gives a text file; false for any other entity.
bool lineOf(AcDbObjectId id, CString& line) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (isClassNamed(entity.get(), L"AcDbText"))
    line = M_GetEntTextStr(static_cast<const AcDbText*>(entity.get()));
  else if (isClassNamed(entity.get(), L"AcDbMText"))
    line = M_GetEntMTextStr(static_cast<const AcDbMText*>(entity.get()));
  else
    return false;
  return true;
}

// Zooms round the hit and asks to go on: RTCAN for Escape, else RTNORM with back set for "U".
int zoomToHit(const TextHit& hit, bool& back) {
  {
    // The inner block ends the life of `quiet` before the prompt below, so it spans the zoom
    // alone.
    plandb::SavedModes quiet;
    // The window is 8 heights wide and 6 high round the hit. For height 3 at (100, 0) its corners
    // are (88, 9) and (112, -9).
    const double h = hit.height;
    const ads_point first = {hit.x - 4 * h, hit.y + 3 * h, 0};
    const ads_point second = {hit.x + 4 * h, hit.y - 3 * h, 0};
    acedCommand(RTSTR, L"_.zoom", RTPOINT, first, RTPOINT, second, RTNONE);
  }
  acedInitGet(0, L"U u");
  wchar_t answer[512] = {};
  const int rc = acedGetString(0, kGoOnOrBack, answer);
  // "U" may come back as a keyword or as plain typed text, so both are tested.
  back = rc == RTKWORD || (rc == RTNORM && CString(answer).CompareNoCase(L"U") == 0);
  // Every result but Escape counts as going on, an empty answer included.
  return rc == RTCAN ? RTCAN : RTNORM;
}

// Walks the hits from the first or, when asked, from where the last walk stopped.
void walkHits(const std::vector<TextHit>& hits) {
  // A reference into the module's memory, so the value set on Escape is the one the next walk
  // reads. A walk that reaches the end does not change it.
  int& stop = textFilesMemory().stopIndex;
  int at = 0;
  // The index may come from another search or drawing, so it is offered only when it falls inside
  // this list: 2 is offered for five hits but not for two. 0 is the start anyway and needs no
  // question.
  if (stop > 0 && stop < int(hits.size())) {
    int answer = 0;
    if (!M_GetInt(kFromStartOrLast, 0, answer, 0)) return;
    if (answer == 1) at = stop;
  }
  while (at < int(hits.size())) {
    bool back = false;
    if (zoomToHit(hits[at], back) == RTCAN) {
      stop = at;
      return;
    }
    // Going back from the first hit shows the first hit again.
    at = back ? std::max(0, at - 1) : at + 1;
  }
}

// Hands over ids and not open entities, so `work` opens each text itself. When the selection does
// not succeed, nothing is worked on.
void eachSelectedText(void (*work)(AcDbObjectId)) {
  AcDbObjectIdArray ids;
  if (selectTexts(kSelectTexts, TextKinds::kTexts, ids) != RTNORM) return;
  for (AcDbObjectId id : ids) work(id);
}

}  // namespace

// Asks for the file, the height and the starting point before it reads the file, so an unreadable
// file is reported only after those answers. All lines are read before the first row is written,
// so a failed read leaves no partial result.
void textin() {
  CFileDialog chooser(TRUE, L"txt", nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, kTextFileFilter);
  if (chooser.DoModal() != IDOK) return;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  const CString layer = M_GetLayerText(L"TX-SHO", 1);
  double height = db->textsize();
  if (!M_GetDist(L"字体高度", db->textsize(), height, 0)) return;
  const ads_point none = {0, 0, 0};
  ads_point picked;
  if (!M_GetPt(L"文字起点", none, picked, 1)) return;
  AcGePoint3d start;
  M_ads_pt(picked, start);
  std::vector<CString> lines;
  CString why;
  if (!readTextLines(chooser.GetPathName(), lines, why)) {
    M_ReportFailure(L"", M_FileReason(chooser.GetPathName(), why));
    return;
  }
  const std::vector<CString> rows = textFileRows(lines);
  for (size_t i = 0; i < rows.size(); ++i) {
    // Rows go down by two heights: with height 2 and a start at y 100 they lie at 100, 96 and 92.
    // The picked z is dropped.
    const AcGePoint3d position(start.x, start.y - 2 * height * double(i), 0);
    SelectionSetGuard made;
    MakeTexts(layer, leftBaselineRecord(height, 1, 0, 0, rows[i], position), 0, made);
  }
}

void textout() {
  AcDbObjectIdArray ids;
  // An empty selection ends here, before a file is asked for, so no file is overwritten with
  // nothing.
  if (selectTexts(kSelectTextEntities, TextKinds::kTextsAndMTexts, ids) != RTNORM || ids.isEmpty())
    return;
  CFileDialog chooser(FALSE, L"txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kTextFileFilter);
  if (chooser.DoModal() != IDOK) return;
  std::vector<CString> lines;
  for (AcDbObjectId id : ids) {
    CString line;
    if (lineOf(id, line)) lines.push_back(line);
  }
  CString why;
  if (!writeTextLines(chooser.GetPathName(), lines, why))
    M_ReportFailure(L"", M_FileReason(chooser.GetPathName(), why));
}

void unicode() {
  AcDbObjectIdArray ids;
  if (selectAllTexts(ids) == RTNORM) decodeTexts(ids);
  // Printed even when the selection gave no texts.
  acutPrintf(L"\n乱码处理完成!");
}

void findtxt() {
  // The last search is offered as the default. The reply goes into a separate string, so a
  // cancelled prompt leaves the remembered one as it was.
  CString& search = textFilesMemory().lastSearch;
  CString answer;
  if (!M_GetStr(kSearchedText, search, answer, 0)) return;
  search = answer;
  AcDbObjectIdArray ids;
  if (selectAllTexts(ids) != RTNORM) return;
  walkHits(findTexts(ids, search));
}

void chgtomtxt() { eachSelectedText(&TextToMText); }
void addundln() { eachSelectedText(&UnderlineText); }

}  // namespace text
