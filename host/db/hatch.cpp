/*
 * Holds a hatch's pattern, gradient and seed points, and works out its pattern lines, filled faces
 * and area from its loops. All three results start from styledLoops, which drops the nested loops
 * that the hatch style leaves out. The pattern lines are cached in lines_, and linesPending_ marks
 * a cache that has yet to be computed. Readers settle it on first use, while evaluateHatch
 * computes it at once. A change of pattern goes through beginChange first, so that pending lines
 * are still worked out from the old settings.
 */
#include "host/db/hatch.h"

#include <cmath>

#include "host/db/hatch_patterns.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbHatch, AcDbEntity, 0, 0, 0, L"HATCH", nullptr)

namespace {

// How many loops of the set contain loop i (tested at a point of its first segment). A loop
// whose extents leave the point out does not wind round it.
std::vector<int> nestingDepths(const std::vector<Outline>& loops) {
  // Three squares nested in one another get the depths 0, 1 and 2. A loop without points keeps
  // depth 0, which filledFaces relies on.
  std::vector<int> depth(loops.size(), 0);
  std::vector<std::pair<AcGePoint2d, AcGePoint2d>> extents(loops.size());
  for (size_t j = 0; j < loops.size(); ++j)
    outlineExtents(loops[j], extents[j].first, extents[j].second);
  auto within = [&](size_t j, const AcGePoint2d& p) {
    const auto& [low, high] = extents[j];
    return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y;
  };
  for (size_t i = 0; i < loops.size(); ++i) {
    const Outline& loop = loops[i];
    if (loop.points.empty()) continue;
    AcGePoint2d probe = loop.points[0];
    OutlineArc arc;
    // The probe is the middle of the first segment, taken on the arc when the segment is curved. A
    // start vertex would serve less well, as loops often meet at their corners. A loop of one
    // point has just that point to offer.
    if (loop.points.size() > 1)
      probe = bulgeArc(loop.points[0], loop.segmentEnd(0), loop.bulges[0], arc)
                  ? arc.pointAt(arc.sweep / 2)
                  : loop.points[0] + (loop.segmentEnd(0) - loop.points[0]) / 2;
    // The cheap test against the extents comes before the winding number, which has to walk the
    // whole loop.
    for (size_t j = 0; j < loops.size(); ++j)
      if (j != i && loops[j].points.size() > 1 && within(j, probe) &&
          outlineWindingNumber(loops[j], probe) != 0)
        ++depth[i];
  }
  return depth;
}

}  // namespace

AcDbHatch::AcDbHatch() = default;
AcDbHatch::~AcDbHatch() = default;

double AcDbHatch::elevation() const { return readField(plane_).elevation; }
Acad::ErrorStatus AcDbHatch::setElevation(double elevation) {
  return writeField(plane_.elevation, elevation);
}
AcGeVector3d AcDbHatch::normal() const { return readField(plane_, CurvePlane{}).normal; }

Acad::ErrorStatus AcDbHatch::setNormal(const AcGeVector3d& normal) {
  // A zero vector has no direction and cannot be brought to unit length, so it is refused; what is
  // stored below is a unit vector.
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  return writeField(plane_.normal, normal.normal());
}

bool AcDbHatch::associative() const { return readField(associative_); }
Acad::ErrorStatus AcDbHatch::setAssociative(bool isAssociative) {
  return writeField(associative_, isAssociative);
}

AcDbHatch::HatchPatternType AcDbHatch::patternType() const { return readField(patternType_); }
const wchar_t* AcDbHatch::patternName() const {
  return assertReadEnabled() == Acad::eOk ? patternName_.c_str() : L"";
}

Acad::ErrorStatus AcDbHatch::lookUpPattern(HatchPatternType type, const std::wstring& name) {
  if (type == kUserDefined) {
    // These lines, at spacing 1, merely fill the place: for a user-defined pattern currentPattern
    // builds its lines from the hatch's own spacing and doubling and does not read patternLines_.
    patternLines_ = acdbSharedPatternLines(userDefinedHatchPattern(1.0, false).lines);
    return Acad::eOk;
  }
  const HatchPattern* found = acdbHatchPattern(name);
  if (found == nullptr) return Acad::eInvalidInput;
  patternLines_ = acdbSharedPatternLines(found->lines);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setPattern(HatchPatternType patType, const wchar_t* patName) {
  if (Acad::ErrorStatus es = beginChange(); es != Acad::eOk) return es;
  if (patName == nullptr) return Acad::eInvalidInput;
  // Type and name are assigned after the lookup has succeeded, so an unknown name leaves the
  // previous pattern whole.
  if (Acad::ErrorStatus es = lookUpPattern(patType, patName); es != Acad::eOk) return es;
  patternType_ = patType;
  patternName_ = patName;
  return Acad::eOk;
}

double AcDbHatch::patternAngle() const { return readField(patternAngle_); }
Acad::ErrorStatus AcDbHatch::setPatternAngle(double angle) {
  return changeField(patternAngle_, angle);
}
double AcDbHatch::patternSpace() const { return readField(patternSpace_); }

Acad::ErrorStatus AcDbHatch::setPatternSpace(double space) {
  // Written as a negated comparison so that NaN is refused along with zero and negative spacing.
  if (!(space > 0)) return Acad::eInvalidInput;
  return changeField(patternSpace_, space);
}

double AcDbHatch::patternScale() const { return readField(patternScale_); }

Acad::ErrorStatus AcDbHatch::setPatternScale(double scale) {
  if (!(scale > 0)) return Acad::eInvalidInput;
  return changeField(patternScale_, scale);
}

bool AcDbHatch::patternDouble() const { return readField(patternDouble_); }
Acad::ErrorStatus AcDbHatch::setPatternDouble(bool isDouble) {
  return changeField(patternDouble_, isDouble);
}
AcDbHatch::HatchStyle AcDbHatch::hatchStyle() const { return readField(style_); }

Acad::ErrorStatus AcDbHatch::setHatchStyle(HatchStyle style) {
  // The range test relies on kNormal being the lowest and kIgnore the highest enumerator of the
  // style.
  if (style < kNormal || style > kIgnore) return Acad::eInvalidInput;
  return changeField(style_, style);
}

bool AcDbHatch::isSolidFill() const {
  return assertReadEnabled() == Acad::eOk && patternType_ == kPreDefined &&
         isSolidHatchPattern(patternName_, patternLines());
}

HatchPattern AcDbHatch::currentPattern() const {
  if (patternType_ == kUserDefined) {
    HatchPattern user = userDefinedHatchPattern(patternSpace_, patternDouble_);
    user.name = patternName_;
    return user;
  }
  return HatchPattern{patternName_, L"", patternLines()};
}

const std::vector<HatchPatternLine>& AcDbHatch::patternLines() const {
  // Gives the function something lasting to refer to when the hatch has no pattern lines, as it
  // returns a reference.
  static const std::vector<HatchPatternLine> none;
  return patternLines_ ? *patternLines_ : none;
}

int AcDbHatch::numPatternDefinitions() const {
  if (assertReadEnabled() != Acad::eOk) return 0;
  return static_cast<int>(currentPattern().lines.size());
}

Acad::ErrorStatus AcDbHatch::getPatternDefinitionAt(int index, double& angle, double& baseX,
                                                    double& baseY, double& offsetX, double& offsetY,
                                                    AcGeDoubleArray& dashes) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  const HatchPattern pattern = currentPattern();
  if (index < 0 || index >= static_cast<int>(pattern.lines.size())) return Acad::eInvalidIndex;
  const HatchPatternLine& line = pattern.lines[index];
  // A user-defined pattern already carries its spacing in its lines, so the pattern scale is not
  // applied to it. Otherwise a scale of 2 turns a dash of 0.5 into 1.
  const double scale = patternType_ == kUserDefined ? 1.0 : patternScale_;
  angle = line.angle + patternAngle_;
  // The origin is scaled and then turned with the pattern: (1, 0) at scale 2 and an angle of 90
  // degrees gives a base of (0, 2).
  const AcGeVector2d base =
      AcGeVector2d((line.origin - AcGePoint2d::kOrigin) * scale).rotateBy(patternAngle_);
  baseX = base.x;
  baseY = base.y;
  offsetX = line.offset.x * scale;
  offsetY = line.offset.y * scale;
  // Empties the caller's array, so dashes of an earlier call do not mix with these.
  dashes.setLogicalLength(0);
  for (double dash : line.dashes) dashes.append(dash * scale);
  return Acad::eOk;
}

AcGePoint2d AcDbHatch::originPoint() const { return readField(origin_); }
Acad::ErrorStatus AcDbHatch::setOriginPoint(const AcGePoint2d& origin) {
  return changeField(origin_, origin);
}

AcDbHatch::HatchObjectType AcDbHatch::hatchObjectType() const { return readField(objectType_); }

Acad::ErrorStatus AcDbHatch::setHatchObjectType(HatchObjectType type) {
  if (type != kHatchObject && type != kGradientObject) return Acad::eInvalidInput;
  return changeField(objectType_, type);
}

AcDbHatch::GradientPatternType AcDbHatch::gradientType() const { return readField(gradientType_); }
const wchar_t* AcDbHatch::gradientName() const {
  return assertReadEnabled() == Acad::eOk ? gradient_.name.c_str() : L"";
}

Acad::ErrorStatus AcDbHatch::setGradient(GradientPatternType gradType, const wchar_t* gradName) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (gradName == nullptr || !isGradientName(gradName)) return Acad::eInvalidInput;
  gradientType_ = gradType;
  gradient_.name = gradName;
  return Acad::eOk;
}

double AcDbHatch::gradientAngle() const { return readField(gradient_).angle; }
Acad::ErrorStatus AcDbHatch::setGradientAngle(double angle) {
  return writeField(gradient_.angle, angle);
}

Acad::ErrorStatus AcDbHatch::getGradientColors(unsigned int& count, AcCmColor*& colors,
                                               float*& values) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  count = 2;
  // Both arrays are new and the hatch keeps no pointer to them, so the caller has to free them
  // with delete[]. When the read check above fails, the arguments are left as they were.
  colors = new AcCmColor[2];
  values = new float[2]{0.0f, 1.0f};
  colors[0].setRGB(gradient_.color1.red, gradient_.color1.green, gradient_.color1.blue);
  colors[1].setRGB(gradient_.color2.red, gradient_.color2.green, gradient_.color2.blue);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setGradientColors(unsigned int count, const AcCmColor* colors,
                                               const float* values) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (count != 2 || colors == nullptr || values == nullptr) return Acad::eInvalidInput;
  // Both values are checked before a colour is stored, so a refused call changes nothing. The
  // negated test also refuses NaN.
  for (unsigned int i = 0; i < count; ++i)
    if (!(values[i] >= 0 && values[i] <= 1)) return Acad::eInvalidInput;
  // The colour at the lower value is the first.
  const int first = values[0] <= values[1] ? 0 : 1;
  auto rgb = [](const AcCmColor& c) { return GradientColor{c.red(), c.green(), c.blue()}; };
  gradient_.color1 = rgb(colors[first]);
  gradient_.color2 = rgb(colors[1 - first]);
  return Acad::eOk;
}

bool AcDbHatch::getGradientOneColorMode() const { return readField(gradient_).oneColor; }
Acad::ErrorStatus AcDbHatch::setGradientOneColorMode(bool oneColorMode) {
  return writeField(gradient_.oneColor, oneColorMode);
}
float AcDbHatch::gradientShift() const { return readField(gradientShift_); }
Acad::ErrorStatus AcDbHatch::setGradientShift(float shiftValue) {
  return writeField(gradientShift_, shiftValue);
}
float AcDbHatch::getShadeTintValue() const { return readField(shadeTint_); }
Acad::ErrorStatus AcDbHatch::setShadeTintValue(float value) {
  return writeField(shadeTint_, value);
}

std::vector<Outline> AcDbHatch::styledLoops() const {
  std::vector<Outline> loops = loopOutlines();
  if (style_ == kNormal) return loops;
  const std::vector<int> depth = nestingDepths(loops);
  // With nested loops of depths 0, 1 and 2, kNormal has already returned all three, kOuter keeps
  // the first two and the remaining style just the outermost.
  const int deepest = style_ == kOuter ? 1 : 0;
  std::vector<Outline> kept;
  for (size_t i = 0; i < loops.size(); ++i)
    if (depth[i] <= deepest) kept.push_back(std::move(loops[i]));
  return kept;
}

std::vector<RegionFace> AcDbHatch::filledFaces() const {
  std::vector<RegionFace> faces;
  if (assertReadEnabled() != Acad::eOk) return faces;
  std::vector<Outline> loops = styledLoops();
  // Depths are worked out anew because dropping loops has shifted the indexes.
  const std::vector<int> depth = nestingDepths(loops);
  std::vector<int> faceOf(loops.size(), -1);
  for (size_t i = 0; i < loops.size(); ++i) {
    // Even depths are filled and odd depths are holes. Of three nested squares the outer becomes a
    // face with the middle one as its hole, and the inner a face of its own.
    if (depth[i] % 2 != 0) continue;
    faceOf[i] = static_cast<int>(faces.size());
    faces.push_back(RegionFace{loops[i], {}});
  }
  // A hole belongs to the face one level out that contains it.
  for (size_t i = 0; i < loops.size(); ++i) {
    if (depth[i] % 2 == 0) continue;
    for (size_t j = 0; j < loops.size(); ++j) {
      if (faceOf[j] < 0 || depth[j] != depth[i] - 1) continue;
      // Reading points[0] is sound here: a loop without points has depth 0 and was skipped above
      // as even.
      if (outlineWindingNumber(loops[j], loops[i].points[0]) == 0) continue;
      faces[faceOf[j]].holes.push_back(loops[i]);
      break;
    }
  }
  return Region::fromFaces(std::move(faces)).faces();
}

// Returns null with eOk when there is nothing to draw as lines, as with a gradient or a pattern
// without lines. Lines gathered before a failure are still returned, beside the status in es.
std::shared_ptr<const std::vector<HatchSegment>> AcDbHatch::evaluateLines(
    Acad::ErrorStatus& es) const {
  es = Acad::eOk;
  const HatchPattern pattern = currentPattern();
  if (isGradient() || pattern.lines.empty()) return nullptr;
  const double scale = patternType_ == kUserDefined ? 1.0 : patternScale_;
  auto lines = std::make_shared<std::vector<HatchSegment>>();
  es = evaluateHatchPattern(styledLoops(), pattern, scale, patternAngle_, origin_, *lines);
  return lines->empty() ? nullptr : std::move(lines);
}

Acad::ErrorStatus AcDbHatch::evaluateHatch(bool) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Cleared so that a later read does not compute the same lines a second time.
  linesPending_ = false;
  Acad::ErrorStatus es;
  lines_ = evaluateLines(es);
  return es;
}

// Const, yet it fills the cache, so that read methods can call it. The evaluation status is
// dropped here; evaluateHatch is the call that hands it on.
void AcDbHatch::settleLines() const {
  if (!linesPending_) return;
  linesPending_ = false;
  Acad::ErrorStatus unused;
  lines_ = evaluateLines(unused);
}

// Has to run before a setting is altered: lines still pending would otherwise be computed later
// from the new value. Without write access nothing is settled.
Acad::ErrorStatus AcDbHatch::beginChange() {
  const Acad::ErrorStatus es = assertWriteEnabled();
  if (es == Acad::eOk) settleLines();
  return es;
}

const std::vector<HatchSegment>& AcDbHatch::evaluatedLines() const {
  static const std::vector<HatchSegment> none;
  settleLines();
  return lines_ ? *lines_ : none;
}

int AcDbHatch::numHatchLines() const {
  return assertReadEnabled() == Acad::eOk ? static_cast<int>(evaluatedLines().size()) : 0;
}

Acad::ErrorStatus AcDbHatch::getHatchLineDataAt(int lineIndex, AcGePoint2d& startPoint,
                                                AcGePoint2d& endPoint) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // The reference points into the cache, so it holds until the lines are evaluated again.
  const std::vector<HatchSegment>& lines = evaluatedLines();
  if (lineIndex < 0 || lineIndex >= static_cast<int>(lines.size())) return Acad::eInvalidIndex;
  startPoint = lines[lineIndex].start;
  endPoint = lines[lineIndex].end;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getHatchLinesData(AcGePoint2dArray& startPoints,
                                               AcGePoint2dArray& endPoints) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // Both arrays are emptied first and then grow together, so one index gives the start and end of
  // the same line.
  startPoints.setLogicalLength(0);
  endPoints.setLogicalLength(0);
  for (const HatchSegment& s : evaluatedLines()) {
    startPoints.append(s.start);
    endPoints.append(s.end);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getArea(double& area) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // A hatch without loops has no area to report, and the caller's value stays untouched. With
  // loops, the hatch style decides which of them count.
  if (loops_.empty()) return Acad::eNotApplicable;
  area = hatchLoopsArea(styledLoops());
  return Acad::eOk;
}

int AcDbHatch::numSeedPoints() const {
  return assertReadEnabled() == Acad::eOk ? static_cast<int>(seeds_.size()) : 0;
}

Acad::ErrorStatus AcDbHatch::getSeedPointAt(int index, AcGePoint2d& point) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (index < 0 || index >= static_cast<int>(seeds_.size())) return Acad::eInvalidIndex;
  point = seeds_[index];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::appendSeedPoint(const AcGePoint2d& point) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  seeds_.push_back(point);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::removeSeedPointAt(int index) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (index < 0 || index >= static_cast<int>(seeds_.size())) return Acad::eInvalidIndex;
  // Later seed points move down by one, so a caller removing several should go from the highest
  // index to the lowest.
  seeds_.erase(seeds_.begin() + index);
  return Acad::eOk;
}
