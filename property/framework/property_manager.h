// Where the property objects of a set are added: the palette property manager of AcDbEntity.
// Tests put a manager of their own in its place.
#pragma once

#include "host/win/dynamic_property.h"

namespace property {

class PropertyManagerPort {
 public:
  virtual ~PropertyManagerPort() = default;
  virtual HRESULT AddProperty(IDynamicProperty* property) = 0;
  virtual HRESULT RemoveProperty(IDynamicProperty* property) = 0;
};

// The manager the add and remove routines use; null when the host's cannot be had.
PropertyManagerPort* entityPropertyManager();

// Puts `manager` in the host's place until it is called again with null.
void setEntityPropertyManager(PropertyManagerPort* manager);

}  // namespace property
