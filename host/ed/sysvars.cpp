#include "host/ed/sysvars.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <map>

#include "host/base/format.h"
#include "host/rx/nocase.h"

namespace {

enum class Kind { Short, Real, String, Point2, Point3 };
enum Access { kRW = 0, kRO = 1 };

struct Row {
  const wchar_t* name;
  Kind kind;
  Access access;
  double min, max;      // for shorts and reals
  double number;        // initial short or real
  const wchar_t* text;  // initial string, or a point as "x,y,z"
};

constexpr double kAny = 1e300;

// The variables the system reads and sets, with their initial values.
constexpr Row kRows[] = {
    {L"ACADPREFIX", Kind::String, kRO, 0, 0, 0, L""},
    {L"ANGBASE", Kind::Real, kRW, -kAny, kAny, 0, nullptr},
    {L"ANGDIR", Kind::Short, kRW, 0, 1, 0, nullptr},
    {L"APBOX", Kind::Short, kRW, 0, 1, 0, nullptr},
    {L"APERTURE", Kind::Short, kRW, 1, 50, 10, nullptr},
    {L"AREA", Kind::Real, kRO, 0, kAny, 0, nullptr},
    {L"ATTDIA", Kind::Short, kRW, 0, 1, 0, nullptr},
    {L"ATTMODE", Kind::Short, kRW, 0, 2, 1, nullptr},
    {L"ATTREQ", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"AUNITS", Kind::Short, kRW, 0, 4, 0, nullptr},
    {L"AUPREC", Kind::Short, kRW, 0, 8, 0, nullptr},
    {L"AUTOSNAP", Kind::Short, kRW, 0, 63, 63, nullptr},
    {L"BACKGROUNDPLOT", Kind::Short, kRW, 0, 3, 0, nullptr},
    {L"BACKZ", Kind::Real, kRO, -kAny, kAny, 0, nullptr},
    {L"BLIPMODE", Kind::Short, kRW, 0, 1, 0, nullptr},
    {L"CECOLOR", Kind::String, kRW, 0, 0, 0, L"BYLAYER"},
    {L"CELTSCALE", Kind::Real, kRW, 1e-12, kAny, 1, nullptr},
    {L"CELTYPE", Kind::String, kRW, 0, 0, 0, L"ByLayer"},
    {L"CELWEIGHT", Kind::Short, kRW, -3, 211, -1, nullptr},
    {L"CLAYER", Kind::String, kRW, 0, 0, 0, L"0"},
    {L"CMDDIA", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"CMDECHO", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"CPROFILE", Kind::String, kRO, 0, 0, 0, L"<<未命名配置>>"},
    {L"CTAB", Kind::String, kRW, 0, 0, 0, L"Model"},
    {L"CURSORSIZE", Kind::Short, kRW, 1, 100, 5, nullptr},
    {L"CVPORT", Kind::Short, kRW, 1, 32767, 2, nullptr},
    {L"DBMOD", Kind::Short, kRO, 0, 32767, 0, nullptr},
    {L"DIMASZ", Kind::Real, kRW, 0, kAny, 2.5, nullptr},
    {L"DIMSCALE", Kind::Real, kRW, 0, kAny, 1, nullptr},
    {L"DIMSTYLE", Kind::String, kRO, 0, 0, 0, L"Standard"},
    {L"DIMTXT", Kind::Real, kRW, 1e-12, kAny, 2.5, nullptr},
    {L"DISTANCE", Kind::Real, kRO, 0, kAny, 0, nullptr},
    {L"DWGNAME", Kind::String, kRO, 0, 0, 0, L"Drawing1.dwg"},
    {L"DWGPREFIX", Kind::String, kRO, 0, 0, 0, L""},
    {L"ELEVATION", Kind::Real, kRW, -kAny, kAny, 0, nullptr},
    {L"ERRNO", Kind::Short, kRW, 0, 32767, 0, nullptr},
    {L"EDGEMODE", Kind::Short, kRW, 0, 1, 0, nullptr},
    {L"EXPLMODE", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"EXPERT", Kind::Short, kRW, 0, 5, 0, nullptr},
    {L"EXTMAX", Kind::Point3, kRO, 0, 0, 0, L"-1e20,-1e20,-1e20"},
    {L"EXTMIN", Kind::Point3, kRO, 0, 0, 0, L"1e20,1e20,1e20"},
    {L"FACETRES", Kind::Real, kRW, 0.01, 10, 0.5, nullptr},
    {L"FILEDIA", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"FILLMODE", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"FRONTZ", Kind::Real, kRO, -kAny, kAny, 0, nullptr},
    {L"GRIDMODE", Kind::Short, kRW, 0, 1, 0, nullptr},
    {L"GRIPS", Kind::Short, kRW, 0, 2, 1, nullptr},
    {L"HIGHLIGHT", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"HPBOUND", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"HPGAPTOL", Kind::Real, kRW, 0, 5000, 0, nullptr},
    {L"INSUNITS", Kind::Short, kRW, 0, 20, 0, nullptr},
    {L"ISAVEBAK", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"LASTPOINT", Kind::Point3, kRW, 0, 0, 0, L"0,0,0"},
    {L"LATITUDE", Kind::Real, kRW, -90, 90, 39.9, nullptr},
    {L"LENSLENGTH", Kind::Real, kRO, 0, kAny, 50, nullptr},
    {L"LIMMAX", Kind::Point2, kRW, 0, 0, 0, L"420,297"},
    {L"LIMMIN", Kind::Point2, kRW, 0, 0, 0, L"0,0"},
    {L"LONGITUDE", Kind::Real, kRW, -180, 180, 116.4, nullptr},
    {L"LTSCALE", Kind::Real, kRW, 1e-12, kAny, 1, nullptr},
    {L"LUNITS", Kind::Short, kRW, 1, 5, 2, nullptr},
    {L"LUPREC", Kind::Short, kRW, 0, 8, 4, nullptr},
    {L"LWDEFAULT", Kind::Short, kRW, 0, 211, 25, nullptr},
    {L"LWDISPLAY", Kind::Short, kRW, 0, 1, 0, nullptr},
    {L"LWUNITS", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"MAXACTVP", Kind::Short, kRW, 2, 64, 64, nullptr},
    {L"MBUTTONPAN", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"MEASUREMENT", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"MIRRTEXT", Kind::Short, kRW, 0, 1, 0, nullptr},
    {L"MODEMACRO", Kind::String, kRW, 0, 0, 0, L""},
    {L"NOMUTT", Kind::Short, kRW, 0, 1, 0, nullptr},
    {L"OFFSETDIST", Kind::Real, kRW, -1, kAny, -1, nullptr},
    {L"OFFSETERASE", Kind::Short, kRW, 0, 1, 0, nullptr},
    {L"ORTHOMODE", Kind::Short, kRW, 0, 1, 0, nullptr},
    {L"OSMODE", Kind::Short, kRW, 0, 32767, 4133, nullptr},
    {L"PDMODE", Kind::Short, kRW, 0, 100, 0, nullptr},
    {L"PDSIZE", Kind::Real, kRW, -kAny, kAny, 0, nullptr},
    {L"PERIMETER", Kind::Real, kRO, 0, kAny, 0, nullptr},
    {L"PERSPECTIVE", Kind::Short, kRW, 0, 1, 0, nullptr},
    {L"PICKADD", Kind::Short, kRW, 0, 2, 1, nullptr},
    {L"PICKAUTO", Kind::Short, kRW, 0, 3, 1, nullptr},
    {L"PICKBOX", Kind::Short, kRW, 0, 50, 3, nullptr},
    {L"PICKFIRST", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"PICKSTYLE", Kind::Short, kRW, 0, 3, 1, nullptr},
    {L"PLINEGEN", Kind::Short, kRW, 0, 1, 0, nullptr},
    {L"PLINEWID", Kind::Real, kRW, 0, kAny, 0, nullptr},
    {L"PROXYGRAPHICS", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"PROXYNOTICE", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"PROXYSHOW", Kind::Short, kRW, 0, 2, 1, nullptr},
    {L"QTEXTMODE", Kind::Short, kRW, 0, 1, 0, nullptr},
    {L"RASTERPREVIEW", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"REGENMODE", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"SCREENSIZE", Kind::Point2, kRO, 0, 0, 0, L"2000,1500"},
    {L"SDI", Kind::Short, kRW, 0, 3, 0, nullptr},
    {L"SHADEMODE", Kind::String, kRO, 0, 0, 0, L"2D"},
    {L"SNAPANG", Kind::Real, kRW, -kAny, kAny, 0, nullptr},
    {L"SNAPMODE", Kind::Short, kRW, 0, 1, 0, nullptr},
    {L"SNAPUNIT", Kind::Point2, kRW, 0, 0, 0, L"10,10"},
    {L"SORTENTS", Kind::Short, kRW, 0, 127, 127, nullptr},
    {L"SPLINESEGS", Kind::Short, kRW, 1, 32767, 8, nullptr},
    {L"SPLINETYPE", Kind::Short, kRW, 5, 6, 6, nullptr},
    {L"TARGET", Kind::Point3, kRO, 0, 0, 0, L"0,0,0"},
    {L"TEXTEVAL", Kind::Short, kRW, 0, 1, 0, nullptr},
    {L"TEXTSIZE", Kind::Real, kRW, 1e-12, kAny, 2.5, nullptr},
    {L"TEXTSTYLE", Kind::String, kRW, 0, 0, 0, L"Standard"},
    {L"TEXTFILL", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"THICKNESS", Kind::Real, kRW, -kAny, kAny, 0, nullptr},
    {L"TILEMODE", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"TIMEZONE", Kind::Short, kRW, -12000, 14000, 8000, nullptr},
    {L"TRIMMODE", Kind::Short, kRW, 0, 2, 1, nullptr},
    {L"UCSICON", Kind::Short, kRW, 0, 3, 3, nullptr},
    {L"UCSORG", Kind::Point3, kRO, 0, 0, 0, L"0,0,0"},
    {L"UCSXDIR", Kind::Point3, kRO, 0, 0, 0, L"1,0,0"},
    {L"UCSYDIR", Kind::Point3, kRO, 0, 0, 0, L"0,1,0"},
    {L"VIEWCTR", Kind::Point3, kRO, 0, 0, 0, L"210,148.5,0"},
    {L"VIEWDIR", Kind::Point3, kRO, 0, 0, 0, L"0,0,1"},
    {L"VIEWMODE", Kind::Short, kRO, 0, 127, 0, nullptr},
    {L"VIEWSIZE", Kind::Real, kRO, 0, kAny, 297, nullptr},
    {L"VIEWTWIST", Kind::Real, kRO, -kAny, kAny, 0, nullptr},
    {L"VPLAYEROVERRIDESMODE", Kind::Short, kRW, 0, 1, 1, nullptr},
    {L"VSEDGES", Kind::Short, kRW, 0, 2, 1, nullptr},
    {L"WORLDUCS", Kind::Short, kRO, 0, 1, 1, nullptr},
    {L"XCLIPFRAME", Kind::Short, kRW, 0, 2, 0, nullptr},
};

struct Value {
  double number = 0;
  double point[3] = {0, 0, 0};
  std::wstring text;
};

struct Variable {
  const Row* row;
  Value value;
  PxaSysVarBinding binding;
  bool permanent = false;
};

int resultType(Kind kind) {
  switch (kind) {
    case Kind::Short: return RTSHORT;
    case Kind::Real: return RTREAL;
    case Kind::String: return RTSTR;
    case Kind::Point2: return RTPOINT;
    case Kind::Point3: return RT3DPOINT;
  }
  return RTNONE;
}

Value initialValue(const Row& row) {
  Value v;
  v.number = row.number;
  if (row.text) {
    v.text = row.text;
    if (row.kind == Kind::Point2 || row.kind == Kind::Point3)
      std::swscanf(row.text, L"%lf,%lf,%lf", &v.point[0], &v.point[1], &v.point[2]);
  }
  return v;
}

std::map<std::wstring, Variable>& table() {
  static std::map<std::wstring, Variable> vars = [] {
    std::map<std::wstring, Variable> made;
    for (const Row& row : kRows) made[row.name] = Variable{&row, initialValue(row), {}, false};
    return made;
  }();
  return vars;
}

Variable* find(const wchar_t* name) {
  if (!name) return nullptr;
  auto it = table().find(rxUpper(name));
  return it == table().end() ? nullptr : &it->second;
}

// The value the variable would take from a buffer; false for a wrong type or out of range.
bool convert(const Row& row, const resbuf& rb, Value& out, bool checkRange = true) {
  switch (row.kind) {
    case Kind::Short: {
      double n;
      if (rb.restype == RTSHORT)
        n = rb.resval.rint;
      else if (rb.restype == RTLONG)
        n = rb.resval.rlong;
      else
        return false;
      if (checkRange && (n < row.min || n > row.max)) return false;
      out.number = n;
      return true;
    }
    case Kind::Real: {
      double n;
      if (rb.restype == RTREAL || rb.restype == RTANG || rb.restype == RTORINT)
        n = rb.resval.rreal;
      else if (rb.restype == RTSHORT)
        n = rb.resval.rint;
      else if (rb.restype == RTLONG)
        n = rb.resval.rlong;
      else
        return false;
      if (!std::isfinite(n) || (checkRange && (n < row.min || n > row.max))) return false;
      out.number = n;
      return true;
    }
    case Kind::String:
      if (rb.restype != RTSTR || !rb.resval.rstring) return false;
      out.text = rb.resval.rstring;
      return true;
    case Kind::Point2:
    case Kind::Point3:
      if (rb.restype != RTPOINT && rb.restype != RT3DPOINT) return false;
      for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(rb.resval.rpoint[i])) return false;
        out.point[i] = rb.resval.rpoint[i];
      }
      if (row.kind == Kind::Point2 || rb.restype == RTPOINT) out.point[2] = 0;
      return true;
  }
  return false;
}

void fill(const Row& row, const Value& v, resbuf& rb) {
  rb.restype = static_cast<short>(resultType(row.kind));
  switch (row.kind) {
    case Kind::Short: rb.resval.rint = static_cast<short>(v.number); break;
    case Kind::Real: rb.resval.rreal = v.number; break;
    case Kind::String: rb.resval.rstring = acutNewString(v.text.c_str()); break;
    case Kind::Point2:
    case Kind::Point3:
      for (int i = 0; i < 3; ++i) rb.resval.rpoint[i] = v.point[i];
      break;
  }
}

int setVariable(Variable& var, const resbuf* value, bool internal) {
  if (!value || (var.row->access == kRO && !internal)) return RTERROR;
  Value converted = var.value;
  if (!convert(*var.row, *value, converted)) return RTERROR;
  if (var.binding.set) {
    resbuf normal{};
    fill(*var.row, converted, normal);
    bool accepted = var.binding.set(normal);
    if (normal.restype == RTSTR) delete[] normal.resval.rstring;
    if (!accepted) return RTERROR;
  }
  var.value = converted;
  return RTNORM;
}

}  // namespace

int acedGetVar(const wchar_t* sym, resbuf* result) {
  Variable* var = find(sym);
  if (!var || !result) return RTERROR;
  *result = resbuf{nullptr, 0, {}};
  if (var->binding.get) {
    resbuf bound{};
    bound.restype = static_cast<short>(resultType(var->row->kind));
    if (var->binding.get(bound)) {
      Value v = var->value;
      bool ok = convert(*var->row, bound, v, false);
      if (bound.restype == RTSTR) delete[] bound.resval.rstring;
      if (!ok) return RTERROR;
      var->value = v;
    }
  }
  fill(*var->row, var->value, *result);
  return RTNORM;
}

int acedSetVar(const wchar_t* sym, const resbuf* value) {
  Variable* var = find(sym);
  return var ? setVariable(*var, value, false) : RTERROR;
}

int pxaSetSysVarInternal(const wchar_t* name, const resbuf* value) {
  Variable* var = find(name);
  return var ? setVariable(*var, value, true) : RTERROR;
}

bool pxaBindSysVar(const wchar_t* name, PxaSysVarBinding binding, bool permanent) {
  Variable* var = find(name);
  if (!var) return false;
  var->binding = std::move(binding);
  var->permanent = permanent;
  return true;
}

void pxaResetSysVars() {
  for (auto& [name, var] : table()) {
    var.value = initialValue(*var.row);
    if (!var.permanent) var.binding = {};
  }
}

std::vector<std::wstring> pxaSysVarNames() {
  std::vector<std::wstring> names;
  for (const auto& [name, var] : table()) names.push_back(name);
  return names;
}

bool pxaIsSysVar(const wchar_t* name) { return find(name) != nullptr; }

bool pxaSysVarIsReadOnly(const wchar_t* name) {
  Variable* var = find(name);
  return var && var->row->access == kRO;
}

std::wstring pxaFormatSysVar(const wchar_t* name) {
  resbuf rb{};
  if (acedGetVar(name, &rb) != RTNORM) return {};
  std::wstring text;
  switch (rb.restype) {
    case RTSHORT: text = std::to_wstring(rb.resval.rint); break;
    case RTREAL: text = formatWide(L"%.4f", rb.resval.rreal); break;
    case RTSTR:
      text = L"\"" + std::wstring(rb.resval.rstring) + L"\"";
      delete[] rb.resval.rstring;
      break;
    case RTPOINT: text = formatWide(L"%.4f,%.4f", rb.resval.rpoint[0], rb.resval.rpoint[1]); break;
    case RT3DPOINT:
      text = formatWide(L"%.4f,%.4f,%.4f", rb.resval.rpoint[0], rb.resval.rpoint[1],
                        rb.resval.rpoint[2]);
      break;
  }
  return text;
}

int pxaSetSysVarFromText(const wchar_t* name, const std::wstring& text, std::wstring& error) {
  Variable* var = find(name);
  if (!var) {
    error = L"Unknown variable name.";
    return RTERROR;
  }
  if (var->row->access == kRO) {
    error = L"** That variable is read-only. **";
    return RTERROR;
  }
  resbuf rb{};
  rb.restype = static_cast<short>(resultType(var->row->kind));
  std::wstring stored = text;
  wchar_t* end = nullptr;
  bool parsed = true;
  switch (var->row->kind) {
    case Kind::Short: {
      long n = std::wcstol(text.c_str(), &end, 10);
      parsed = !text.empty() && *end == 0 && n >= -32768 && n <= 32767;
      rb.resval.rint = static_cast<short>(n);
      break;
    }
    case Kind::Real:
      rb.resval.rreal = std::wcstod(text.c_str(), &end);
      parsed = !text.empty() && *end == 0;
      break;
    case Kind::String: rb.resval.rstring = stored.data(); break;
    case Kind::Point2:
    case Kind::Point3: {
      int n = std::swscanf(text.c_str(), L"%lf,%lf,%lf", &rb.resval.rpoint[0], &rb.resval.rpoint[1],
                           &rb.resval.rpoint[2]);
      parsed = n >= 2;
      if (n == 2) rb.resval.rpoint[2] = 0;
      break;
    }
  }
  if (!parsed) {
    error = L"Invalid value.";
    return RTERROR;
  }
  if (setVariable(*var, &rb, false) != RTNORM) {
    error = var->row->kind == Kind::Short
                ? formatWide(L"Requires an integer between %d and %d.",
                             static_cast<int>(var->row->min), static_cast<int>(var->row->max))
                : std::wstring(L"Invalid value.");
    return RTERROR;
  }
  return RTNORM;
}

int pxaShortVar(const wchar_t* name, int fallback) {
  resbuf rb{};
  if (acedGetVar(name, &rb) != RTNORM || rb.restype != RTSHORT) return fallback;
  return rb.resval.rint;
}

int pxaSetShortVar(const wchar_t* name, int value) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = static_cast<short>(value);
  return acedSetVar(name, &rb);
}

PxaShortVarScope::PxaShortVarScope(const wchar_t* name, int value)
    : name_(name), saved_(pxaShortVar(name, value)), set_(pxaSetShortVar(name, value) == RTNORM) {}

PxaShortVarScope::~PxaShortVarScope() {
  if (set_) pxaSetShortVar(name_, saved_);
}
