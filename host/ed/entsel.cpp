/*
 * Asks for one entity and turns the typed answer into an object id. The answer is trimmed, then
 * tried as a keyword, as a point and last as a hexadecimal handle. acedEntSel and pxaAskForEntity
 * are narrower forms of pxaAskForEntityOrKeyword, which does the reading.
 */
#include "host/ed/entsel.h"

#include <cwchar>
#include <string>

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/hostappservices.h"
#include "host/ed/cmdline.h"
#include "host/ed/keywords.h"
#include "host/ed/prompt_state.h"
#include "host/ed/ssgeometry.h"
#include "host/rx/print.h"

namespace {

AcDbObjectId entityOfHandle(AcDbDatabase* db, const std::wstring& text) {
  wchar_t* end = nullptr;
  unsigned long long value = std::wcstoull(text.c_str(), &end, 16);
  AcDbObjectId id;
  // The whole text must be hexadecimal digits: "2F" gives 47, while "2G" leaves `end` at the G and
  // is refused.
  if (!db || *end || value == 0 || db->getAcDbObjectId(id, false, AcDbHandle(value)) != Acad::eOk ||
      id.isErased())
    return {};
  AcDbEntity* entity = nullptr;
  // Opened only to prove that the handle names an entity; other objects, such as layers, have
  // handles too.
  if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) return {};
  entity->close();
  return id;
}

}  // namespace

int pxaAskForEntity(const wchar_t* prompt, AcDbObjectId& id, ads_point pick, bool* byPoint) {
  std::wstring keyword;
  return pxaAskForEntityOrKeyword(prompt, nullptr, id, pick, byPoint, keyword);
}

int pxaAskForEntityOrKeyword(const wchar_t* prompt, const wchar_t* keywords, AcDbObjectId& id,
                             ads_point pick, bool* byPoint, std::wstring& keyword) {
  std::wstring answer;
  PxaPromptState state = pxaPromptOfKind(PxaPromptKind::kEntity);
  if (keywords) state.keywords = pxaParseKeywords(keywords).local;
  PxaPromptScope waiting(std::move(state));
  if (pxaReadAnswer(prompt ? prompt : L"\nSelect object: ", answer) != RTNORM) return RTCAN;
  size_t first = answer.find_first_not_of(L" \t"), last = answer.find_last_not_of(L" \t");
  if (first == std::wstring::npos) return keywords ? RTNONE : RTERROR;
  answer = answer.substr(first, last - first + 1);
  if (keywords) {
    // Keywords go first because one such as "ADD" would also read as a handle.
    keyword = pxaMatchKeyword(pxaParseKeywords(keywords), answer);
    if (!keyword.empty()) return RTKWORD;
  }
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  double x = 0, y = 0, z = 0;
  wchar_t tail;
  // `tail` catches text after a third number: "10,5,2x" converts four items and is no point. A
  // lone "10" converts one and is read as handle 16.
  int n = std::swscanf(answer.c_str(), L"%lf,%lf,%lf%lc", &x, &y, &z, &tail);
  bool isPoint = n == 2 || n == 3;
  if (n == 2) z = 0;
  id = isPoint ? pxaPickEntity(db, {x, y}, nullptr) : entityOfHandle(db, answer);
  if (id.isNull()) {
    acutPrintf(L"\nNothing selected.");
    return RTERROR;
  }
  if (pick) {
    pick[0] = x;
    pick[1] = y;
    pick[2] = z;
  }
  if (byPoint) *byPoint = isPoint;
  return RTNORM;
}

// The results are written only on success, and the local `pick` lets the caller pass a null ptres.
int acedEntSel(const wchar_t* str, ads_name entres, ads_point ptres) {
  AcDbObjectId id;
  ads_point pick;
  int rc = pxaAskForEntity(str, id, pick, nullptr);
  if (rc != RTNORM) return rc;
  ads_name name;
  if (acdbGetAdsName(name, id) != Acad::eOk) return RTERROR;
  entres[0] = name[0];
  entres[1] = name[1];
  if (ptres)
    for (int i = 0; i < 3; ++i) ptres[i] = pick[i];
  return RTNORM;
}
