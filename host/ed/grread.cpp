/*
 * Turns answers from the current input into raw key, point and motion events, and keeps the list
 * of temporary vectors. acedGrRead serves keys left over from an earlier line before it reads
 * again. acedGrDraw and acedGrVecs both go through addVector, where the colour decides whether a
 * vector is added or others are removed. Both the key queue and the vector list are shared by all
 * callers.
 */
#include "host/ed/grread.h"

#include <cmath>
#include <deque>
#include <string>

#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/cmdline.h"
#include "host/ed/prompt_state.h"
#include "host/ed/prompts.h"

namespace {

constexpr int kEnterKey = 13;
constexpr int kBackground = 0;
constexpr double kOnSegment = 1e-9;

std::deque<int>& pendingKeys() {
  static std::deque<int> keys;
  return keys;
}

std::vector<PxaTemporaryVector>& vectors() {
  static std::vector<PxaTemporaryVector> list;
  return list;
}

void answerKey(int key, int* type, resbuf* result) {
  *type = PXA_GRREAD_KEY;
  result->restype = RTSHORT;
  result->resval.rint = static_cast<short>(key);
}

void answerPoint(int kind, const ads_point pt, int* type, resbuf* result) {
  *type = kind;
  result->restype = RTPOINT;
  for (int i = 0; i < 3; ++i) result->resval.rpoint[i] = pt[i];
}

// Direction does not matter, so a vector drawn back from its end matches too.
bool sameVector(const PxaTemporaryVector& v, const AcGePoint3d& from, const AcGePoint3d& to) {
  return (v.from == from && v.to == to) || (v.from == to && v.to == from);
}

// Whether p lies on the segment from a to b.
bool onSegment(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b) {
  const double length = a.distanceTo(b);
  // A point on the segment splits it into two parts that add up to its length. From (0,0) to
  // (10,0), the point (5,1) gives about 10.198 and fails. The tolerance grows with the length:
  // 1e-7 for a length of 99.
  return std::abs(a.distanceTo(p) + p.distanceTo(b) - length) <= kOnSegment * (1 + length);
}

void addVector(const AcGePoint3d& from, const AcGePoint3d& to, int color, bool highlighted) {
  std::vector<PxaTemporaryVector>& list = vectors();
  if (color == kBackground) {  // background ink hides what lies under it
    std::erase_if(list, [&](const PxaTemporaryVector& v) {
      // Both ends must lie on the erasing segment; a vector that only crosses it or reaches beyond
      // it stays.
      return onSegment(v.from, from, to) && onSegment(v.to, from, to);
    });
    return;
  }
  if (color == -1) {  // contrast ink over the same vector shows what was under it again
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if (it->color == -1 && sameVector(*it, from, to)) {
        // A reverse iterator's base() is one past its element, so next(it).base() is the forward
        // iterator to the match. Searching from the back removes the latest one.
        list.erase(std::next(it).base());
        return;
      }
  }
  list.push_back({from, to, color, highlighted});
}

AcGePoint3d transformed(const ads_real* p, const ads_real (*mat)[4]) {
  if (!mat) return {p[0], p[1], p[2]};
  double out[3];
  // Row by column, with the fourth column as the translation; the bottom row is not used.
  for (int r = 0; r < 3; ++r)
    out[r] = mat[r][0] * p[0] + mat[r][1] * p[1] + mat[r][2] * p[2] + mat[r][3];
  return {out[0], out[1], out[2]};
}

// Cursor motion when the next input is one, waiting for the cursor where the input can.
bool takeTrackedMotion(ads_point pt) {
  // A named object, so that tracking lasts until pxaTakeMotion has returned.
  PxaCursorTracking tracking;
  return pxaTakeMotion(pt);
}

bool isPoint(const resbuf* rb) { return rb->restype == RTPOINT || rb->restype == RT3DPOINT; }

}  // namespace

int acedGrRead(int track, int* type, resbuf* result) {
  if (!type || !result) return RTERROR;
  // Left-over keys come before everything else, even tracked motion, so a typed text stays in one
  // piece.
  if (!pendingKeys().empty()) {
    answerKey(pendingKeys().front(), type, result);
    pendingKeys().pop_front();
    return RTNORM;
  }
  ads_point pt;
  if (track && takeTrackedMotion(pt)) {
    answerPoint(PXA_GRREAD_DRAG, pt, type, result);
    return RTNORM;
  }
  std::wstring line;
  if (pxaReadAnswer(nullptr, line) != RTNORM) return RTCAN;
  if (line == L"*right*") {
    *type = PXA_GRREAD_RIGHT;
    result->restype = RTSHORT;
    result->resval.rint = 0;
    return RTNORM;
  }
  if (pxaParsePointAnswer(line.c_str(), pt)) {
    answerPoint(PXA_GRREAD_POINT, pt, type, result);
    return RTNORM;
  }
  // "abc" answers a now and queues b, c and 13 for the next three calls.
  if (line.size() > 1) {
    for (size_t i = 1; i < line.size(); ++i) pendingKeys().push_back(line[i]);
    pendingKeys().push_back(kEnterKey);
  }
  answerKey(line.empty() ? kEnterKey : line[0], type, result);
  return RTNORM;
}

int acedGrDraw(const ads_point from, const ads_point to, int color, int hl) {
  if (!from || !to) return RTERROR;
  addVector({from[0], from[1], from[2]}, {to[0], to[1], to[2]}, color, hl != 0);
  return RTNORM;
}

int acedGrVecs(const resbuf* vlist, ads_matrix mat) {
  int color = 7;
  for (const resbuf* rb = vlist; rb; rb = rb->rbnext) {
    if (rb->restype == RTSHORT) {
      color = rb->resval.rint;
      continue;
    }
    // Vectors drawn before a faulty item stay in the list; nothing is rolled back.
    if (!isPoint(rb) || !rb->rbnext || !isPoint(rb->rbnext)) return RTERROR;
    // A negative colour is split into its absolute value and the highlight: -3 draws highlighted
    // in colour 3. Contrast ink, -1, therefore never comes from a list.
    bool highlighted = color < 0;
    addVector(transformed(rb->resval.rpoint, mat), transformed(rb->rbnext->resval.rpoint, mat),
              highlighted ? -color : color, highlighted);
    // Skips the second point here and the loop steps on, so points pair up as 1-2, 3-4 and do not
    // form a chain.
    rb = rb->rbnext;
  }
  return RTNORM;
}

namespace {
void (*gDisplayUpdate)() = nullptr;
}

void acedUpdateDisplay() {
  if (gDisplayUpdate) gDisplayUpdate();
}

void (*pxaSetDisplayUpdate(void (*update)()))() {
  void (*previous)() = gDisplayUpdate;
  gDisplayUpdate = update;
  return previous;
}

int acedRedraw(const ads_name ent, int mode) {
  // Without an entity the mode is not looked at.
  if (!ent) {
    pxaClearTemporaryVectors();
    return RTNORM;
  }
  AcDbObjectId id;
  if (mode < 1 || mode > 4 || acdbGetObjectId(id, ent) != Acad::eOk) return RTERROR;
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return RTERROR;
  if (mode == 3) entity->highlight();
  if (mode == 4) entity->unhighlight();
  return RTNORM;
}

const std::vector<PxaTemporaryVector>& pxaTemporaryVectors() { return vectors(); }

void pxaClearTemporaryVectors() { vectors().clear(); }
