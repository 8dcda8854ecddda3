// The shape-font commands: texts drawn as their strokes, and a shapes file listed as source.
#include <string>

#include "host/base/file.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/rx/print.h"
#include "host/win/file_chooser.h"
#include "plandb/helpers/failures.h"
#include "text/common/text_selection.h"
#include "text/tools/shape_fonts/shape_fonts_commands.h"
#include "text/tools/shape_fonts/shx_file.h"
#include "text/tools/shape_fonts/shx_text.h"

namespace text {

void ShxToPln() {
  AcDbObjectIdArray ids;
  if (selectTexts(kSelectTextEntities, TextKinds::kTextsAndMTexts, ids) != RTNORM) return;
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity) ShxTextToPlines(L"0", entity.get());
  }
}

// A file that cannot be read ends the command silently; one cut short is listed to its end and
// told as damaged.
void ShxToShp() {
  CFileDialog chooser(TRUE, L"shx", L"", OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                      L"型文件(*.shx)|*.shx|所有文件(*.*)|*.*||");
  if (chooser.DoModal() != IDOK) return;
  std::string bytes;
  if (!readWholeFile(chooser.GetPathName(), bytes)) return;
  const ShapeSource source = shapeSourceOf(bytes);
  acutPrintf(L"%s", source.listing.c_str());
  if (!source.damage.empty())
    M_ReportFailure(L"", M_FileReason(chooser.GetPathName(), source.damage.c_str()));
}

}  // namespace text
