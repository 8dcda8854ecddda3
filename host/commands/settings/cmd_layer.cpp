// The LAYER command run by name: ? (list), Make, Set, New, ON, OFF, Color (numbers, names, true
// colours), Ltype, LWeight, Plot, Freeze, Thaw, LOck, Unlock.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "host/commands/settings/settings_commands.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/prompts.h"
#include "host/ed/property_text.h"
#include "host/ed/ssfilter.h"
#include "host/rx/print.h"

namespace {

// Runs a prompt loop that edits the layer table of the working database, one option at a time,
// until Enter or a cancel at the option prompt ends it. Options that alter existing layers ask for
// a comma-separated list of names or wildcards, some after a value to set; layersMatching turns
// the list into ids and forLayers opens each record for write and applies the change. Make, Set
// and New take plain names through layerNamed, which can add a record. Changes go straight to the
// database, so leaving the loop takes nothing back.
AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

// The layer of that name, made when missing and make is set; null id when none.
AcDbObjectId layerNamed(const std::wstring& name, bool make) {
  // Adding a record needs the table open for write; a plain lookup is content with read.
  Opened<AcDbLayerTable> layers(working()->layerTableId(), make ? AcDb::kForWrite : AcDb::kForRead);
  AcDbObjectId id;
  // A layer that already exists is returned as it stands, so Make and New do not reset its colour
  // or state.
  if (!layers || layers->getAt(name.c_str(), id) == Acad::eOk || !make) return id;
  auto* record = new AcDbLayerTableRecord;
  // Until add succeeds the record belongs to this function and has to be deleted on failure.
  // Afterwards the table owns it, so it is closed and must not be deleted.
  if (record->setName(name.c_str()) != Acad::eOk || layers->add(id, record) != Acad::eOk) {
    delete record;
    acutPrintf(L"\nInvalid layer name \"%ls\".", name.c_str());
    return {};
  }
  record->close();
  return id;
}

// The layers a comma-separated list of names or wildcards names, in the table's order.
std::vector<AcDbObjectId> layersMatching(const std::wstring& list, bool sayMissing) {
  // Ids are gathered pattern by pattern, and in the table's order within one pattern: with layers
  // 0, A1, A2 and B, the list "B,A*" gives B, A1, A2.
  std::vector<AcDbObjectId> found;
  Opened<AcDbLayerTable> layers(working()->layerTableId(), AcDb::kForRead);
  if (!layers) return found;
  std::wistringstream in(list);
  for (std::wstring pattern; std::getline(in, pattern, L',');) {
    bool any = false;
    for (const AcDbObjectId& id : layers->recordIds()) {
      Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
      std::wstring name;
      if (!layer || layer->getName(name) != Acad::eOk ||
          !pxaWildcardMatch(name.c_str(), pattern.c_str(), true))
        continue;
      // Set before the duplicate test, so that in "A*,A1" the second pattern counts as matched
      // although A1 is already in the result, and no message is printed for it.
      any = true;
      if (std::find(found.begin(), found.end(), id) == found.end()) found.push_back(id);
    }
    if (!any && sayMissing) acutPrintf(L"\nCannot find layer \"%ls\".", pattern.c_str());
  }
  return found;
}

// Runs the change on every layer of a comma-separated list of names.
template <class Change>
void forLayers(const std::wstring& list, Change change) {
  // The ids are collected first: the read handles used for matching have gone out of scope by the
  // time a layer is opened for write here. A layer that cannot be opened is passed over silently.
  for (const AcDbObjectId& id : layersMatching(list, true)) {
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
    if (layer) change(layer.get());
  }
}

void listLayers() {
  wchar_t text[512];
  if (acedGetString(1, L"\nEnter layer name(s) to list <*>: ", text) != RTNORM) return;
  // Enter lists every layer. A pattern without a match prints no message here, it just adds no
  // row.
  const std::vector<AcDbObjectId> ids = layersMatching(text[0] ? text : L"*", false);
  acutPrintf(L"\n\nLayer name                 State     Color      Linetype         Lineweight");
  for (const AcDbObjectId& id : ids) {
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    if (!layer) continue;
    // Builds four fixed marks, so a layer that is on, frozen, unlocked and plottable reads "On F .
    // P". The longest form, "Off F L P", is nine characters and just fills its column.
    std::wstring state = layer->isOff() ? L"Off" : L"On";
    state += layer->isFrozen() ? L" F" : L" .";
    state += layer->isLocked() ? L" L" : L" .";
    state += layer->isPlottable() ? L" P" : L" N";
    acutPrintf(L"\n%-26ls %-9ls %-10ls %-16ls %ls", acdbSymbolName(id).c_str(), state.c_str(),
               pxaColorText(layer->color()).c_str(),
               acdbSymbolName(layer->linetypeObjectId()).c_str(),
               pxaLineWeightText(layer->lineWeight()).c_str());
  }
  acutPrintf(L"\n\nCurrent layer: %ls", acdbSymbolName(working()->clayer()).c_str());
}

// Freeze and LOck spare nothing but the current layer, which cannot be frozen.
void freeze(const std::wstring& list, bool frozen) {
  forLayers(list, [&](AcDbLayerTableRecord* layer) {
    // Only freezing is refused; thawing the current layer passes. The return leaves the lambda
    // alone, so the list "*" still freezes all the other layers. Locking does not come through
    // here, so the current layer can be locked.
    if (frozen && layer->objectId() == working()->clayer()) {
      std::wstring name;
      layer->getName(name);
      acutPrintf(L"\nCannot freeze layer \"%ls\".  It is the CURRENT layer.", name.c_str());
      return;
    }
    layer->setIsFrozen(frozen);
  });
}

// An empty answer counts as a cancel, which lets callers go back to the option prompt without a
// separate test for it.
bool askText(const wchar_t* prompt, std::wstring& text) {
  wchar_t buffer[512];
  if (acedGetString(1, prompt, buffer) != RTNORM || !buffer[0]) return false;
  text = buffer;
  return true;
}

}  // namespace

namespace hostcmd {

void layerCommand() {
  if (!working()) return;
  for (;;) {
    wchar_t kw[16];
    acedInitGet(0, L"? Make Set New ON OFF Color Ltype LWeight Plot Freeze Thaw LOck Unlock");
    if (acedGetKword(L"\nEnter an option\n"
                     L"[?/Make/Set/New/ON/OFF/Color/Ltype/LWeight/Plot/Freeze/Thaw/LOck/Unlock]: ",
                     kw) != RTNORM)
      return;
    // The branches compare against the keywords exactly as acedInitGet spells them, capitals
    // included, so a keyword changed in one place must change in the other.
    std::wstring option = kw, text, layers;
    if (option == L"?") {
      listLayers();
    } else if (option == L"Freeze" || option == L"Thaw") {
      const bool frozen = option == L"Freeze";
      if (!askText(frozen ? L"\nEnter name list of layer(s) to freeze: "
                          : L"\nEnter name list of layer(s) to thaw: ",
                   text))
        continue;
      freeze(text, frozen);
    } else if (option == L"LOck" || option == L"Unlock") {
      const bool locked = option == L"LOck";
      if (!askText(locked ? L"\nEnter name list of layer(s) to lock: "
                          : L"\nEnter name list of layer(s) to unlock: ",
                   text))
        continue;
      forLayers(text, [&](AcDbLayerTableRecord* layer) { layer->setIsLocked(locked); });
    } else if (option == L"Plot") {
      // The default is put in the buffer before the prompt, because only a cancel stops here and
      // an Enter goes on to the test of the first letter.
      wchar_t answer[16] = L"Plot";
      acedInitGet(0, L"Plot No");
      if (acedGetKword(L"\nEnter a plotting preference [Plot/No plot] <Plot>: ", answer) == RTCAN)
        continue;
      const bool plots = answer[0] != L'N';
      if (!askText(L"\nEnter layer name(s) for this plot preference: ", text)) continue;
      forLayers(text, [&](AcDbLayerTableRecord* layer) { layer->setIsPlottable(plots); });
    } else if (option == L"LWeight") {
      AcDb::LineWeight weight;
      if (!askText(L"\nEnter lineweight (0.0mm - 2.11mm): ", text)) continue;
      // Negative values stand for ByLayer, ByBlock and Default, which are no widths a layer could
      // hand on to its objects.
      if (!pxaParseLineWeight(text, weight) || weight < 0) {
        acutPrintf(L"\nInvalid lineweight.");
        continue;
      }
      if (!askText((L"\nEnter name list of layers(s) for lineweight " + pxaLineWeightText(weight) +
                    L": ")
                       .c_str(),
                   layers))
        continue;
      forLayers(layers, [&](AcDbLayerTableRecord* layer) { layer->setLineWeight(weight); });
    } else if (option == L"Make" || option == L"Set") {
      if (!askText(option == L"Make" ? L"\nEnter name for new layer (becomes the current layer): "
                                     : L"\nEnter layer name to make current: ",
                   text))
        continue;
      // Set only looks the name up, while Make adds the layer when it is missing. Both then make
      // it current.
      AcDbObjectId id = layerNamed(text, option == L"Make");
      if (id.isNull())
        acutPrintf(L"\nCannot find layer \"%ls\".", text.c_str());
      else
        working()->setClayer(id);
    } else if (option == L"New") {
      if (!askText(L"\nEnter name list for new layer(s): ", text)) continue;
      std::wistringstream in(text);
      // The returned ids are dropped, as New leaves the current layer unchanged.
      for (std::wstring name; std::getline(in, name, L',');) layerNamed(name, true);
    } else if (option == L"ON" || option == L"OFF") {
      bool off = option == L"OFF";
      if (!askText(off ? L"\nEnter name list of layer(s) to turn off: "
                       : L"\nEnter name list of layer(s) to turn on: ",
                   text))
        continue;
      forLayers(text, [&](AcDbLayerTableRecord* layer) { layer->setIsOff(off); });
    } else if (option == L"Color") {
      AcCmColor colour;
      if (pxaAskColor(L"\nEnter color name or number (1-255) or [Truecolor]: ", colour) != RTNORM)
        continue;
      // Objects take ByLayer from their layer, so the layer itself needs a colour of its own.
      if (colour.isByLayer() || colour.isByBlock()) {
        acutPrintf(L"\nInvalid color.");
        continue;
      }
      if (!askText(
              (L"\nEnter name list of layer(s) for color " + pxaColorText(colour) + L": ").c_str(),
              layers))
        continue;
      forLayers(layers, [&](AcDbLayerTableRecord* layer) { layer->setColor(colour); });
    } else {
      // Ltype is the one keyword left for this branch; a keyword added to the list above without
      // its own branch would land here.
      if (!askText(L"\nEnter a loaded linetype name: ", text)) continue;
      AcDbObjectId linetype;
      {
        // The name is resolved before the layers are asked for, so a linetype that is not loaded
        // ends the option early. The inner scope lets go of the table before any layer is changed.
        Opened<AcDbLinetypeTable> table(working()->linetypeTableId(), AcDb::kForRead);
        if (!table || table->getAt(text.c_str(), linetype) != Acad::eOk) {
          acutPrintf(L"\nLinetype \"%ls\" is not loaded.", text.c_str());
          continue;
        }
      }
      if (!askText(L"\nEnter name list of layer(s) for linetype: ", layers)) continue;
      forLayers(layers, [&](AcDbLayerTableRecord* layer) { layer->setLinetypeObjectId(linetype); });
    }
  }
}

}  // namespace hostcmd
