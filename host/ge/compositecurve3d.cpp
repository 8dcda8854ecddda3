// Composite curves of space.
#include "host/ge/compositecurve3d.h"

#include <algorithm>

// Joins curves by owning a copy of each in order and running one parameter from 0 to total_
// through their ranges. Queries turn that parameter into a piece and a parameter on it, let the
// piece do the work, and turn results back. The offsets must stay in step with the pieces, so
// whatever changes the pieces calls rebuildOffsets afterwards.
AcGeCompositeCurve3d::AcGeCompositeCurve3d(const AcArray<AcGeCurve3d*>& curves) {
  setCurveList(curves);
}

AcGeCompositeCurve3d::AcGeCompositeCurve3d(const AcGeCompositeCurve3d& other) : AcGeCurve3d(other) {
  *this = other;
}

AcGeCompositeCurve3d& AcGeCompositeCurve3d::operator=(const AcGeCompositeCurve3d& other) {
  // Clearing pieces_ below would destroy the source of a self-assignment.
  if (this == &other) return *this;
  pieces_.clear();
  for (const auto& p : other.pieces_) pieces_.emplace_back(p->copy());
  rebuildOffsets();
  return *this;
}

AcGeCompositeCurve3d& AcGeCompositeCurve3d::setCurveList(const AcArray<AcGeCurve3d*>& curves) {
  pieces_.clear();
  for (const AcGeCurve3d* c : curves)
    if (c && c->interval().isBounded()) pieces_.emplace_back(c->copy());
  rebuildOffsets();
  return *this;
}

void AcGeCompositeCurve3d::getCurveList(AcArray<AcGeCurve3d*>& curves) const {
  curves.setLogicalLength(0);
  for (const auto& p : pieces_) curves.append(p.get());
}

// Two pieces of parameter length 2 and 3 give starts_ 0 and 2 and total_ 5.
void AcGeCompositeCurve3d::rebuildOffsets() {
  starts_.clear();
  total_ = 0;
  for (const auto& p : pieces_) {
    starts_.push_back(total_);
    total_ += p->interval().length();
  }
}

double AcGeCompositeCurve3d::globalToLocalParam(double param, int& segNum) const {
  segNum = 0;
  if (pieces_.empty()) return param;
  // The last start not above param wins: with starts 0, 2 and 5, param 2 finds index 1, so a joint
  // belongs to the piece that begins there. A param below 0 stays on piece 0.
  auto it = std::upper_bound(starts_.begin(), starts_.end(), param);
  segNum = std::max(0, static_cast<int>(it - starts_.begin()) - 1);
  return pieces_[segNum]->interval().lowerBound() + (param - starts_[segNum]);
}

double AcGeCompositeCurve3d::localToGlobalParam(double param, int segNum) const {
  if (segNum < 0 || segNum >= numCurves()) return param;
  return starts_[segNum] + (param - pieces_[segNum]->interval().lowerBound());
}

void AcGeCompositeCurve3d::getInterval(AcGeInterval& interval) const { interval.set(0, total_); }

bool AcGeCompositeCurve3d::setInterval(const AcGeInterval& range) {
  if (!range.isBounded() || pieces_.empty()) return false;
  // Trims to the overlap with 0 to total_. The kept pieces are numbered from 0 again, so keeping 1
  // to 4 of a length of 5 leaves a range of 0 to 3.
  double lo = std::max(0.0, range.lowerBound()), hi = std::min(total_, range.upperBound());
  if (lo >= hi) return false;
  int first, last;
  double a = globalToLocalParam(lo, first), b = globalToLocalParam(hi, last);
  // An end exactly at a piece's start belongs to the piece before.
  if (last > first && b <= pieces_[last]->interval().lowerBound()) {
    --last;
    b = pieces_[last]->interval().upperBound();
  }
  // Pieces are trimmed as copies, so a refusal by one of them leaves the composite as it was.
  std::vector<std::unique_ptr<AcGeCurve3d>> kept;
  for (int i = first; i <= last; ++i) {
    std::unique_ptr<AcGeCurve3d> piece(pieces_[i]->copy());
    AcGeInterval r = piece->interval();
    double from = i == first ? a : r.lowerBound(), to = i == last ? b : r.upperBound();
    if (to - from <= 0) continue;
    if ((from > r.lowerBound() || to < r.upperBound()) &&
        !piece->setInterval(AcGeInterval(from, to)))
      return false;
    kept.push_back(std::move(piece));
  }
  pieces_ = std::move(kept);
  rebuildOffsets();
  return true;
}

AcGeCompositeCurve3d& AcGeCompositeCurve3d::reverseParam() {
  std::reverse(pieces_.begin(), pieces_.end());
  // Turning the order alone would break the joints; each piece has to run backwards as well.
  for (auto& p : pieces_) p->reverseParam();
  rebuildOffsets();
  return *this;
}

AcGeCompositeCurve3d& AcGeCompositeCurve3d::transformBy(const AcGeMatrix3d& m) {
  for (auto& p : pieces_) p->transformBy(m);
  rebuildOffsets();
  return *this;
}

void AcGeCompositeCurve3d::evaluate(double param, int numDeriv, AcGePoint3d& point,
                                    AcGeVector3d* derivatives) const {
  if (pieces_.empty()) {
    point = AcGePoint3d();
    for (int k = 0; k < numDeriv; ++k) derivatives[k] = AcGeVector3d();
    return;
  }
  int seg;
  double local = globalToLocalParam(std::clamp(param, 0.0, total_), seg);
  pieces_[seg]->evaluate(local, numDeriv, point, derivatives);
}

// The nearest point of each piece competes; on a tie the earlier piece wins, and an empty
// composite gives 0.
double AcGeCompositeCurve3d::paramOf(const AcGePoint3d& p, const AcGeTol& tol) const {
  double best = 0, bestD = -1;
  for (int i = 0; i < numCurves(); ++i) {
    double t = pieces_[i]->paramOf(p, tol);
    double d = pieces_[i]->evalPoint(t).distanceTo(p);
    if (bestD < 0 || d < bestD) {
      bestD = d;
      best = localToGlobalParam(t, i);
    }
  }
  return best;
}

double AcGeCompositeCurve3d::length(double fromParam, double toParam, double tol) const {
  if (fromParam > toParam) std::swap(fromParam, toParam);
  double sum = 0;
  for (int i = 0; i < numCurves(); ++i) {
    // With starts 0 and 2 and total_ 5, a length from 1 to 4 adds 1 to 2 on the first piece and
    // the first 2 units of the second; parts outside 0 to total_ add nothing.
    double s = starts_[i], e = i + 1 < numCurves() ? starts_[i + 1] : total_;
    double a = std::max(fromParam, s), b = std::min(toParam, e);
    if (b <= a) continue;
    double lo = pieces_[i]->interval().lowerBound();
    sum += pieces_[i]->length(lo + (a - s), lo + (b - s), tol);
  }
  return sum;
}

AcGeBoundBlock3d AcGeCompositeCurve3d::boundBlock() const {
  AcGeBoundBlock3d box;
  for (const auto& p : pieces_) box.extend(p->boundBlock());
  return box;
}

void AcGeCompositeCurve3d::getBreakParams(AcGeDoubleArray& params) const {
  params.setLogicalLength(0);
  for (int i = 0; i < numCurves(); ++i) {
    AcGeDoubleArray local;
    pieces_[i]->getBreakParams(local);
    for (double t : local) {
      double g = localToGlobalParam(t, i);
      // A joint comes twice, as the end of one piece and the start of the next; the test keeps
      // one.
      if (params.isEmpty() || g > params.last()) params.append(g);
    }
  }
  if (params.isEmpty() || params.last() < total_) params.append(total_);
}
