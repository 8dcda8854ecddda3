// DWG filing of hatches.
#include "host/db/filer/dwgfiler.h"
#include "host/db/hatch.h"
#include "host/db/hatch_edges.h"
#include "host/db/hatch_patterns.h"
#include "host/db/outline_filing.h"

namespace {

// Writes the count ahead of the values, as readDoubles expects.
void writeDoubles(AcDbDwgFiler* filer, const std::vector<double>& values) {
  filer->writeUInt32(static_cast<Adesk::UInt32>(values.size()));
  for (double v : values) filer->writeDouble(v);
}

// Replaces the contents of the vector. No room is reserved from the count, and the loop ends once
// the filer reports an error, so a damaged count cannot run on past the data. The value whose read
// failed may still be appended, so the caller has to look at the status.
void readDoubles(AcDbDwgFiler* filer, std::vector<double>& values) {
  Adesk::UInt32 count = 0;
  filer->readUInt32(&count);
  values.clear();
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    double v = 0;
    filer->readDouble(&v);
    values.push_back(v);
  }
}

// Writes one edge as its type and then bare values. Nothing in the data names a value, so the
// order and width of each write must match readEdge exactly.
void writeEdge(AcDbDwgFiler* filer, const HatchEdgeData& d) {
  filer->writeInt32(d.type);
  switch (d.type) {
    case AcDbHatch::kLine:
      filer->writePoint2d(d.start);
      filer->writePoint2d(d.end);
      break;
    case AcDbHatch::kCirArc:
      filer->writePoint2d(d.center);
      filer->writeDouble(d.radius);
      // The reference direction is stored here, so the angles stay relative to it. The DXF form
      // adds it into the angles instead.
      filer->writeVector2d(d.refVec);
      filer->writeDouble(d.startAngle);
      filer->writeDouble(d.endAngle);
      filer->writeBoolean(d.clockwise);
      break;
    case AcDbHatch::kEllArc:
      filer->writePoint2d(d.center);
      filer->writeVector2d(d.majorAxis);
      filer->writeVector2d(d.minorAxis);
      filer->writeDouble(d.majorRadius);
      filer->writeDouble(d.minorRadius);
      filer->writeDouble(d.startAngle);
      filer->writeDouble(d.endAngle);
      break;
    default:
      filer->writeInt32(d.degree);
      filer->writeBoolean(d.rational);
      filer->writeBoolean(d.periodic);
      writeDoubles(filer, d.knots);
      filer->writeUInt32(static_cast<Adesk::UInt32>(d.controlPoints.size()));
      for (const AcGePoint2d& p : d.controlPoints) filer->writePoint2d(p);
      writeDoubles(filer, d.weights);
      break;
  }
}

// Counterpart of writeEdge. Control points are appended without clearing, so it expects a fresh
// HatchEdgeData. The caller must check the filer status before using the result.
void readEdge(AcDbDwgFiler* filer, HatchEdgeData& d) {
  filer->readInt32(&d.type);
  // The filer reads into an Adesk::Boolean, so the flags pass through this variable on their way
  // to the bool fields.
  Adesk::Boolean flag = false;
  switch (d.type) {
    case AcDbHatch::kLine:
      filer->readPoint2d(&d.start);
      filer->readPoint2d(&d.end);
      break;
    case AcDbHatch::kCirArc:
      filer->readPoint2d(&d.center);
      filer->readDouble(&d.radius);
      filer->readVector2d(&d.refVec);
      filer->readDouble(&d.startAngle);
      filer->readDouble(&d.endAngle);
      filer->readBoolean(&flag);
      d.clockwise = flag;
      break;
    case AcDbHatch::kEllArc:
      filer->readPoint2d(&d.center);
      filer->readVector2d(&d.majorAxis);
      filer->readVector2d(&d.minorAxis);
      filer->readDouble(&d.majorRadius);
      filer->readDouble(&d.minorRadius);
      filer->readDouble(&d.startAngle);
      filer->readDouble(&d.endAngle);
      break;
    case AcDbHatch::kSpline: {
      filer->readInt32(&d.degree);
      filer->readBoolean(&flag);
      d.rational = flag;
      filer->readBoolean(&flag);
      d.periodic = flag;
      readDoubles(filer, d.knots);
      Adesk::UInt32 count = 0;
      filer->readUInt32(&count);
      for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcGePoint2d p;
        filer->readPoint2d(&p);
        d.controlPoints.push_back(p);
      }
      readDoubles(filer, d.weights);
      break;
    }
    // With an unknown type there is no telling how many values follow, so the edge cannot be
    // skipped. The error status also ends the loops of the caller.
    default: filer->setFilerStatus(Acad::eDwgObjectImproperlyRead); break;
  }
}

void writeColor(AcDbDwgFiler* filer, const GradientColor& c) {
  filer->writeUInt8(c.red);
  filer->writeUInt8(c.green);
  filer->writeUInt8(c.blue);
}

void readColor(AcDbDwgFiler* filer, GradientColor& c) {
  filer->readUInt8(&c.red);
  filer->readUInt8(&c.green);
  filer->readUInt8(&c.blue);
}

}  // namespace

// Writes the hatch as one run of values after those of the entity. The sequence itself is the
// format: a value added, removed or moved here needs the same change in dwgInFields, or what
// follows is read out of step.
Acad::ErrorStatus AcDbHatch::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeVector3d(plane_.normal);
  filer->writeDouble(plane_.elevation);
  filer->writeBoolean(associative_);
  filer->writeInt16(static_cast<Adesk::Int16>(style_));
  filer->writeInt16(static_cast<Adesk::Int16>(patternType_));
  filer->writeString(patternName_);
  filer->writeDouble(patternAngle_);
  filer->writeDouble(patternScale_);
  // Scale and spacing are stored separately, whatever the pattern type, while DXF has a single
  // group for the two.
  filer->writeDouble(patternSpace_);
  filer->writeBoolean(patternDouble_);
  filer->writePoint2d(origin_);
  filer->writeUInt32(static_cast<Adesk::UInt32>(patternLines().size()));
  // The lines go out as they are kept, without pattern scale or angle applied, and dwgInFields
  // takes them back unchanged.
  for (const HatchPatternLine& line : patternLines()) {
    filer->writeDouble(line.angle);
    filer->writePoint2d(line.origin);
    filer->writeVector2d(line.offset);
    writeDoubles(filer, line.dashes);
  }
  filer->writeInt16(static_cast<Adesk::Int16>(objectType_));
  filer->writeInt16(static_cast<Adesk::Int16>(gradientType_));
  filer->writeString(gradient_.name);
  filer->writeDouble(gradient_.angle);
  filer->writeBoolean(gradient_.oneColor);
  writeColor(filer, gradient_.color1);
  writeColor(filer, gradient_.color2);
  filer->writeDouble(gradientShift_);
  filer->writeDouble(shadeTint_);
  filer->writeUInt32(static_cast<Adesk::UInt32>(loops_.size()));
  for (const Loop& loop : loops_) {
    // The type goes first because its polyline bit tells the reader whether an outline or a
    // counted list of edges comes next.
    filer->writeInt32(loop.type);
    if (loop.isPolyline()) {
      writeOutline(filer, loop.polyline);
    } else {
      filer->writeUInt32(static_cast<Adesk::UInt32>(loop.edges.size()));
      for (size_t i = 0; i < loop.edges.size(); ++i)
        writeEdge(filer, hatchEdgeData(*loop.edges[i], loop.edgeTypes[i]));
    }
    // Written even when the loop follows no objects, as the reader expects a count after the
    // geometry of either kind of loop.
    filer->writeUInt32(static_cast<Adesk::UInt32>(loop.ids.length()));
    for (int i = 0; i < loop.ids.length(); ++i) filer->writeSoftPointerId(loop.ids[i]);
  }
  filer->writeUInt32(static_cast<Adesk::UInt32>(seeds_.size()));
  for (const AcGePoint2d& seed : seeds_) filer->writePoint2d(seed);
  return filer->filerStatus();
}

// Reads the values in the order dwgOutFields wrote them. Lists stop at the first filer error, and
// what was read up to then stays in the hatch, so the returned status tells whether the hatch is
// whole.
Acad::ErrorStatus AcDbHatch::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  auto ok = [&] { return filer->filerStatus() == Acad::eOk; };
  // The enum fields are read as plain numbers and cast further down, after a range test.
  Adesk::Int16 style = 0, patternType = 0, objectType = 0, gradientType = 0;
  Adesk::Boolean flag = false;
  filer->readVector3d(&plane_.normal);
  filer->readDouble(&plane_.elevation);
  filer->readBoolean(&flag);
  associative_ = flag;
  filer->readInt16(&style);
  filer->readInt16(&patternType);
  filer->readString(&patternName_);
  filer->readDouble(&patternAngle_);
  filer->readDouble(&patternScale_);
  filer->readDouble(&patternSpace_);
  filer->readBoolean(&flag);
  patternDouble_ = flag;
  filer->readPoint2d(&origin_);
  // Reused for pattern lines, loops and seeds. If reading a count fails, the old number may
  // remain, but the ok() test keeps the following loop from running.
  Adesk::UInt32 count = 0;
  filer->readUInt32(&count);
  std::vector<HatchPatternLine> lines;
  for (Adesk::UInt32 i = 0; i < count && ok(); ++i) {
    HatchPatternLine line;
    filer->readDouble(&line.angle);
    filer->readPoint2d(&line.origin);
    filer->readVector2d(&line.offset);
    readDoubles(filer, line.dashes);
    lines.push_back(std::move(line));
  }
  patternLines_ = acdbSharedPatternLines(std::move(lines));
  filer->readInt16(&objectType);
  filer->readInt16(&gradientType);
  filer->readString(&gradient_.name);
  filer->readDouble(&gradient_.angle);
  filer->readBoolean(&flag);
  gradient_.oneColor = flag;
  readColor(filer, gradient_.color1);
  readColor(filer, gradient_.color2);
  double shift = 0, tint = 0;
  filer->readDouble(&shift);
  filer->readDouble(&tint);
  // The two floats were widened to double for filing, so narrowing them gives back the same
  // values.
  gradientShift_ = static_cast<float>(shift);
  shadeTint_ = static_cast<float>(tint);
  // Numbers outside the known range fall back to a default and do not fail the read.
  style_ = style >= kNormal && style <= kIgnore ? static_cast<HatchStyle>(style) : kNormal;
  patternType_ = patternType >= kUserDefined && patternType <= kCustomDefined
                     ? static_cast<HatchPatternType>(patternType)
                     : kPreDefined;
  objectType_ = objectType == kGradientObject ? kGradientObject : kHatchObject;
  gradientType_ = gradientType == kUserDefinedGradient ? kUserDefinedGradient : kPreDefinedGradient;

  loops_.clear();
  unfollowed_.clear();
  filer->readUInt32(&count);
  for (Adesk::UInt32 i = 0; i < count && ok(); ++i) {
    Loop loop;
    filer->readInt32(&loop.type);
    if (loop.isPolyline()) {
      readOutline(filer, loop.polyline);
    } else {
      Adesk::UInt32 edges = 0;
      filer->readUInt32(&edges);
      for (Adesk::UInt32 k = 0; k < edges && ok(); ++k) {
        HatchEdgeData data;
        readEdge(filer, data);
        // Leaves before a curve is built from an edge that was only partly read.
        if (!ok()) break;
        std::unique_ptr<AcGeCurve2d> edge = hatchEdgeFromData(data);
        // The values were readable but make no curve, for example a cubic spline with 3 control
        // points. The whole object is reported as badly read.
        if (!edge) {
          filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
          break;
        }
        loop.edges.push_back(std::move(edge));
        loop.edgeTypes.push_back(data.type);
      }
    }
    Adesk::UInt32 ids = 0;
    filer->readUInt32(&ids);
    for (Adesk::UInt32 k = 0; k < ids && ok(); ++k) {
      AcDbSoftPointerId id;
      filer->readSoftPointerId(&id);
      loop.ids.append(id);
    }
    loops_.push_back(std::move(loop));
  }
  seeds_.clear();
  filer->readUInt32(&count);
  for (Adesk::UInt32 i = 0; i < count && ok(); ++i) {
    AcGePoint2d seed;
    filer->readPoint2d(&seed);
    seeds_.push_back(seed);
  }
  lines_.reset();
  // Set only after a full read; a failed one leaves the flag false with lines_ empty.
  linesPending_ = ok();
  return filer->filerStatus();
}
