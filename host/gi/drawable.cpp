/*
 * Supplies a drawable's defaults: no flags, nothing drawn, no viewportDraw requested.
 */
#include "host/gi/drawable.h"

std::uint32_t AcGiDrawable::setAttributes(AcGiDrawableTraits*) { return kDrawableNone; }

bool AcGiDrawable::worldDraw(AcGiWorldDraw*) { return true; }

void AcGiDrawable::viewportDraw(AcGiViewportDraw*) {}
