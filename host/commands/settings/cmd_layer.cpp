// The LAYER command run by name: Make, Set, New, ON, OFF, Color, Ltype.
#include <sstream>
#include <string>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/commands/settings/settings_commands.h"
#include "host/rx/print.h"
#include "host/ed/prompts.h"

namespace {

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

// The layer of that name, made when missing and make is set; null id when none.
AcDbObjectId layerNamed(const std::wstring& name, bool make) {
  Opened<AcDbLayerTable> layers(working()->layerTableId(), make ? AcDb::kForWrite : AcDb::kForRead);
  AcDbObjectId id;
  if (!layers || layers->getAt(name.c_str(), id) == Acad::eOk || !make) return id;
  auto* record = new AcDbLayerTableRecord;
  if (record->setName(name.c_str()) != Acad::eOk || layers->add(id, record) != Acad::eOk) {
    delete record;
    acutPrintf(L"\nInvalid layer name \"%ls\".", name.c_str());
    return {};
  }
  record->close();
  return id;
}

// Runs the change on every layer of a comma-separated list of names.
template <class Change> void forLayers(const std::wstring& list, Change change) {
  std::wistringstream in(list);
  for (std::wstring name; std::getline(in, name, L',');) {
    AcDbObjectId id = layerNamed(name, false);
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
    if (!layer) { acutPrintf(L"\nCannot find layer \"%ls\".", name.c_str()); continue; }
    change(layer.get());
  }
}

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
    acedInitGet(0, L"Make Set New ON OFF Color Ltype");
    if (acedGetKword(L"\nEnter an option [Make/Set/New/ON/OFF/Color/Ltype]: ", kw) != RTNORM) return;
    std::wstring option = kw, text, layers;
    if (option == L"Make" || option == L"Set") {
      if (!askText(option == L"Make" ? L"\nEnter name for new layer (becomes the current layer): "
                                     : L"\nEnter layer name to make current: ",
                   text))
        continue;
      AcDbObjectId id = layerNamed(text, option == L"Make");
      if (id.isNull()) acutPrintf(L"\nCannot find layer \"%ls\".", text.c_str());
      else working()->setClayer(id);
    } else if (option == L"New") {
      if (!askText(L"\nEnter name list for new layer(s): ", text)) continue;
      std::wistringstream in(text);
      for (std::wstring name; std::getline(in, name, L',');) layerNamed(name, true);
    } else if (option == L"ON" || option == L"OFF") {
      bool off = option == L"OFF";
      if (!askText(off ? L"\nEnter name list of layer(s) to turn off: "
                       : L"\nEnter name list of layer(s) to turn on: ", text))
        continue;
      forLayers(text, [&](AcDbLayerTableRecord* layer) { layer->setIsOff(off); });
    } else if (option == L"Color") {
      int index = 0;
      acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
      if (acedGetInt(L"\nEnter color number (1-255): ", &index) != RTNORM || index > 255) continue;
      if (!askText(L"\nEnter name list of layer(s) for color: ", layers)) continue;
      AcCmColor colour;
      colour.setColorIndex(static_cast<Adesk::UInt16>(index));
      forLayers(layers, [&](AcDbLayerTableRecord* layer) { layer->setColor(colour); });
    } else {
      if (!askText(L"\nEnter a loaded linetype name: ", text)) continue;
      AcDbObjectId linetype;
      {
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
