/*
 * Wraps dlopen and dlsym so that a failure comes back as null with a readable reason, while
 * success leaves the failure text untouched.
 */
#include "host/rx/system_libraries.h"

#include <dlfcn.h>

void* openSystemLibrary(const char* file, std::string& failure) {
  void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // dlerror gives a message once and then clears it, so it is read a single time.
    const char* reason = dlerror();
    failure = reason ? reason : std::string(file) + " cannot be opened";
  }
  return library;
}

void* findSystemFunction(void* library, const char* file, const char* name, std::string& failure) {
  void* function = library ? dlsym(library, name) : nullptr;
  if (!function) failure = std::string(file) + " has no " + name;
  return function;
}
