// A drawable whose world draw is a function of the test, for tests that capture or paint it.
#pragma once

#include <functional>
#include <utility>

#include "host/gi/drawable.h"

class WorldProbe : public AcGiDrawable {
 public:
  explicit WorldProbe(std::function<void(AcGiWorldDraw*)> body) : body_(std::move(body)) {}
  bool worldDraw(AcGiWorldDraw* draw) override {
    body_(draw);
    return true;
  }

 private:
  std::function<void(AcGiWorldDraw*)> body_;
};
