// How an entity keeps a colour, for the colour text the palette shows and for the colour dialog.
// A form gives
//   rgb(entity)          the stored red, green and blue as a packed 0x00BBGGRR value (the text)
//   dialogStart(entity)  the colour the dialog starts from, in the form's dialog value
//   store(entity, value) keeps the dialog's chosen value
//   kChoice              how the dialog is offered (its value: the packed red, green and blue, or
//                        the host's packed colour with all tabs)
#pragma once

#include <cstdint>

#include "host/gi/color.h"
#include "property/framework/value_conventions.h"
#include "property/framework/value_rows.h"

namespace property {

// How the host's colour dialog is offered: its true-colour tab on the colour's red, green and
// blue bytes, or all its tabs on the host's packed colour value.
enum class ColourChoice { kTrueColour, kFullChoice };

// One packed word with red in bits 0-7, green 8-15 and blue 16-23 (or, offered with all tabs,
// the host's packed colour).
template <auto get, auto set, ColourChoice choice = ColourChoice::kTrueColour>
struct PackedColour {
  static constexpr ColourChoice kChoice = choice;
  template <class Entity>
  static std::uint32_t rgb(const Entity& entity) {
    Adesk::UInt32 value = 0;
    (entity.*get)(value);
    return value;
  }
  template <class Entity>
  static std::uint32_t dialogStart(const Entity& entity) {
    return rgb(entity);
  }
  template <class Entity>
  static void store(Entity& entity, std::uint32_t value) {
    (entity.*set)(value);
  }
};

// Three 8-bit components, written red first.
template <auto red, auto green, auto blue, auto setRed, auto setGreen, auto setBlue>
struct ComponentColour {
  static constexpr ColourChoice kChoice = ColourChoice::kTrueColour;
  template <class Entity>
  static std::uint32_t rgb(const Entity& entity) {
    unsigned char r = 0, g = 0, b = 0;
    (entity.*red)(r);
    (entity.*green)(g);
    (entity.*blue)(b);
    return packedColour(r, g, b);
  }
  template <class Entity>
  static std::uint32_t dialogStart(const Entity& entity) {
    return rgb(entity);
  }
  template <class Entity>
  static void store(Entity& entity, std::uint32_t value) {
    (entity.*setRed)(value & 0xFF);
    (entity.*setGreen)((value >> 8) & 0xFF);
    (entity.*setBlue)((value >> 16) & 0xFF);
  }
};

// The host's entity-colour word: the colour method in bits 24-31, red 16-23, green 8-15, blue
// 0-7. The text shows the word's own bits; the dialog starts from the colour the word means (an
// index's palette colour) and stores a true colour.
template <auto get, auto set>
struct EntityColourWord {
  static constexpr ColourChoice kChoice = ColourChoice::kTrueColour;
  template <class Entity>
  static std::uint32_t rgb(const Entity& entity) {
    const std::uint32_t word = wordOf(entity);
    return packedColour((word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF);
  }
  template <class Entity>
  static std::uint32_t dialogStart(const Entity& entity) {
    AcCmEntityColor colour;
    colour.setColor(wordOf(entity));
    return packedColour(colour.red(), colour.green(), colour.blue());
  }
  template <class Entity>
  static void store(Entity& entity, std::uint32_t value) {
    const AcCmEntityColor colour(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    (entity.*set)(colour.color());
  }

 private:
  template <class Entity>
  static std::uint32_t wordOf(const Entity& entity) {
    std::uint32_t word = 0;
    (entity.*get)(word);
    return word;
  }
};

// A colour shown as "R,G,B" and written only by its dialog.
template <class Form, class Entity, class Lists>
ValueRow<Entity, Lists> colourTextRow() {
  return {Accepts::kAnything,
          [](const Entity& entity, Lists&, VARIANT& out) {
            putText(out, colourText(Form::rgb(entity)));
          },
          nullptr};
}

}  // namespace property
