// The operations of the scale passes: each opens one entity for write, sizes it and closes it; an
// entity that does not open, or is of another kind, is left as it is.
#pragma once

#include <span>

#include "host/base/cstring.h"
#include "host/db/blockreference.h"
#include "host/db/objectid.h"

namespace pxa {

// Texts get height s, multiline texts text height s, block references the scales (s, s, s).
void ResizeAnnotation(AcDbObjectId id, double s);
// Block references scaled so that the first text of their block is s high; coordinate marks get
// the text height s.
void FitBlockTextHeight(AcDbObjectId id, double s);
// Block references scaled so that their X scale becomes s.
void ScaleBlockTo(AcDbObjectId id, double s);
// All three scales and the variable attributes (height, position, alignment about the insertion
// point) by the factor f.
void ScaleBlockReference(AcDbBlockReference* reference, double f);
// Texts carrying BASEX and BASEY scaled about that point to height s.
void ScaleTextAboutBase(AcDbObjectId id, double s);
// Section labels carrying "Left": centred texts moved and sized, two-vertex bars lengthened.
void AdjustSectionLabel(AcDbObjectId id, double s);
void ApplyLinetypeScale(AcDbObjectId id, double k);
// The linetype's dashes and its pattern length (the sum of their sizes); absent linetypes skipped.
void SetLinetypeDashes(const CString& linetype, std::span<const double> dashes);

}  // namespace pxa
