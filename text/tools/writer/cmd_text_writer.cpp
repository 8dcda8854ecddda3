// mmtext: a text prepared in the text writer, made whole or one a character on the standard layer
// "TX-TXT" and dragged into place.
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/ge/pi.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "text/tools/texts/make_texts.h"
#include "text/tools/writer/dialogs/wtext.h"
#include "text/tools/writer/writer_commands.h"
#include "text/tools/writer/writer_memory.h"

namespace text {
namespace {

// The direction in which the characters of each arrangement follow one another.
struct Arrangement {
  const wchar_t* name;
  double advance;  // radians
};
constexpr Arrangement kArrangements[] = {
    {L"横排", 0},
    {L"竖排", 3 * kPi / 2},
    {L"上斜", kPi / 4},
    {L"下斜", 7 * kPi / 4},
};

double advanceOf(const CString& arrangement) {
  for (const Arrangement& a : kArrangements)
    if (arrangement == a.name) return a.advance;
  return 0;
}

}  // namespace

void mmtext() {
  int& libraryIndex = writerMemory().libraryIndex;
  wtext writer;
  writer.m_libraryIndex = libraryIndex;
  const INT_PTR result = writer.DoModal();
  libraryIndex = writer.m_libraryIndex;
  if (result != IDOK) return;
  const CString layer = M_GetLayerText(L"TX-TXT", 1);
  ads_point origin;
  M_pt_ads(AcGePoint3d::kOrigin, origin);
  const TextRecord record = leftBaselineRecord(
      writer.m_height, writer.m_widthFactor, writer.m_rotation * kPi / 180,
      advanceOf(writer.m_arrangement), writer.m_text, AcGePoint3d(origin[0], origin[1], origin[2]));
  SelectionSetGuard made;
  MakeTexts(layer, record, writer.m_separate, made);
  ads_point placed;
  M_Drag(origin, made.name(), placed, 1);
}

}  // namespace text
