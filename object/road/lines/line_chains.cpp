// linkline: the links of touching ends, found through an index of the end points, the walks
// along them, and the host's polyline edit joining each walk.
#include "object/road/lines/line_chains.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/ed/command.h"
#include "host/ed/ssget.h"
#include "host/ed/usrbrk.h"
#include "plandb/helpers/command_input.h"

namespace object {
namespace {

// Joins polylines whose ends touch into longer ones. The ends are gathered as plan points and
// indexed by grid cell, so that matching looks at neighbours instead of all pairs. The links found
// give each piece a neighbour at its start and its end; walks along them produce lists of piece
// numbers, which are turned back into ids and passed to the host's pedit. Piece numbers are
// positions in the vector of ends, so that vector and the ids must stay in step.
constexpr double kTouch = 0.01;

// Numbers of the neighbouring pieces; -1 marks a free end.
struct Links {
  int start = -1, end = -1;
};

// The pieces whose ends lie in the grid cells of side kTouch around a point.
class EndIndex {
 public:
  explicit EndIndex(const std::vector<PieceEnds>& pieces) {
    for (size_t i = 0; i < pieces.size(); ++i) {
      // A piece is entered once for each end, so a short or closed one can stand twice in the same
      // cell.
      cells_[key(cell(pieces[i].start.x), cell(pieces[i].start.y))].push_back(static_cast<int>(i));
      cells_[key(cell(pieces[i].end.x), cell(pieces[i].end.y))].push_back(static_cast<int>(i));
    }
  }
  // Appends the pieces with an end in the nine cells around p.
  void near(const AcGePoint2d& p, std::vector<int>& found) const {
    const std::int64_t cx = cell(p.x), cy = cell(p.y);
    // Ends that touch are less than one cell side apart, so their cell numbers differ by at most 1
    // in each direction and the nine cells cannot miss one.
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        const auto at = cells_.find(key(cx + dx, cy + dy));
        if (at != cells_.end()) found.insert(found.end(), at->second.begin(), at->second.end());
      }
  }

 private:
  // Rounds down rather than towards zero: -0.005 falls in cell -1, not in cell 0 with 0.005.
  static std::int64_t cell(double v) { return static_cast<std::int64_t>(std::floor(v / kTouch)); }
  // Two cells may share a key. That merely adds candidates, because touch() decides by the real
  // distance.
  static std::int64_t key(std::int64_t x, std::int64_t y) {
    return x * 0x9E3779B97F4A7C15LL ^ (y + 0x632BE59BD9B4E019LL);
  }
  std::unordered_map<std::int64_t, std::vector<int>> cells_;
};

bool touch(const AcGePoint2d& a, const AcGePoint2d& b) { return a.distanceTo(b) < kTouch; }

// Each piece's links, as a scan of every later piece in order would set them.
std::vector<Links> matchEnds(const std::vector<PieceEnds>& pieces) {
  const EndIndex index(pieces);
  std::vector<Links> links(pieces.size());
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
    candidates.clear();
    index.near(pieces[i].start, candidates);
    index.near(pieces[i].end, candidates);
    // Ascending order makes the lowest-numbered touching piece win, as in a full scan; the index
    // returns candidates by cell and with repeats.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (int j : candidates) {
      // Pairs with a lower number were already tried when that piece was i.
      if (j <= i) continue;
      if (links[i].start >= 0 && links[i].end >= 0) break;
      if (links[i].start < 0) {
        if (touch(pieces[i].start, pieces[j].start)) {
          // Written on both pieces, so this end of j counts as taken when its own turn comes. With
          // three starts at one point, 0 and 1 are linked and 2 stays free.
          links[i].start = j;
          links[j].start = i;
        } else if (touch(pieces[i].start, pieces[j].end)) {
          links[i].start = j;
          links[j].end = i;
        }
      }
      // Tested for the same j as well, since two pieces that close a loop touch at both ends.
      if (links[i].end < 0) {
        if (touch(pieces[i].end, pieces[j].start)) {
          links[i].end = j;
          links[j].start = i;
        } else if (touch(pieces[i].end, pieces[j].end)) {
          links[i].end = j;
          links[j].end = i;
        }
      }
    }
  }
  return links;
}

}  // namespace

std::vector<std::vector<int>> M_FindChains(const std::vector<PieceEnds>& pieces) {
  const std::vector<Links> links = matchEnds(pieces);
  std::vector<bool> visited(pieces.size(), false);
  std::vector<std::vector<int>> chains;
  int previous = -1;  // carried from one walk to the next
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
    std::vector<int> chain;
    // Stopping at a visited piece ends the walk on a closed loop and keeps a piece out of a second
    // chain.
    for (int k = i; k >= 0 && !visited[k];) {
      chain.push_back(k);
      visited[k] = true;
      const int s = links[k].start, e = links[k].end;
      // Leaves by the end it did not come in through. For pieces 0, 1, 2 laid end to start, 0 has
      // the links -1 and 1, so the walk goes to 1, then 2, and stops at the free end.
      const int next = previous == s ? e : previous == e ? s : s == -1 ? e : s;
      if (next == -1) break;
      previous = k;
      k = next;
    }
    if (!chain.empty()) chains.push_back(std::move(chain));
  }
  return chains;
}

void M_JoinChain(const std::vector<AcDbObjectId>& chain) {
  if (chain.empty()) return;
  std::vector<PxaSelectedEntity> members;
  for (AcDbObjectId id : chain) members.push_back({id});
  SelectionSetGuard selection;
  if (pxaMakeSelectionSet(members, selection.name()) != RTNORM) return;
  ads_name first;
  if (acdbGetAdsName(first, chain.front()) != Acad::eOk) return;
  plandb::SavedModes modes;
  // Starts from the chain's first polyline and joins the whole set to it; the two empty answers
  // close the join and the command.
  acedCommand(RTSTR, L"_.pedit", RTENAME, first, RTSTR, L"j", RTPICKS, selection.name(), RTSTR, L"",
              RTSTR, L"", RTNONE);
}

void M_LinkChains(const std::vector<AcDbObjectId>& polylines) {
  std::vector<AcDbObjectId> ids;
  std::vector<PieceEnds> pieces;
  for (AcDbObjectId id : polylines) {
    // Escape while the ends are being read stops before anything is joined; in the loop below,
    // chains already joined stay joined.
    if (acedUsrBrk()) return;
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    AcGePoint3d s, e;
    if (!curve || curve->getStartPoint(s) != Acad::eOk || curve->getEndPoint(e) != Acad::eOk)
      continue;
    // Both vectors grow together, and a curve without readable ends goes into neither, so number k
    // means the same piece in both.
    ids.push_back(id);
    pieces.push_back({AcGePoint2d(s.x, s.y), AcGePoint2d(e.x, e.y)});
  }
  for (const std::vector<int>& chain : M_FindChains(pieces)) {
    if (acedUsrBrk()) return;
    std::vector<AcDbObjectId> members;
    for (int k : chain) members.push_back(ids[k]);
    M_JoinChain(members);
  }
}

}  // namespace object
