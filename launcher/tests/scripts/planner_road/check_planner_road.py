"""Reads back the launcher's road: the registry file the launcher wrote, its transcript, and what
the cadhost it started printed. Says which file is wrong and why, and exits non-zero then."""
import re
import sys
from pathlib import Path

work = Path(sys.argv[1])
installation = str(work / "installation")
failures = []


def expect(ok, file, reason):
    if not ok:
        failures.append(f"{file}: {reason}")


def registry_keys(path):
    """The keys of a registry-export file: {key: [(name, kind, data)...]} in file order."""
    keys, current = {}, None
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("[") and line.endswith("]"):
            current = keys.setdefault(line[1:-1], [])
        elif current is not None and line.startswith('"'):
            m = re.match(r'"((?:[^"\\]|\\.)*)"=(dword:([0-9a-fA-F]{8})|"((?:[^"\\]|\\.)*)")$', line)
            if not m:
                failures.append(f"{path}: a value line not in the export form: {line}")
                continue
            name = m.group(1)
            if m.group(3) is not None:
                current.append((name, "dword", int(m.group(3), 16)))
            else:
                current.append((name, "string", m.group(4).replace("\\\\", "\\").replace('\\"', '"')))
    return keys


registry = work / "home/.config/pxa6/registry.reg"
keys = registry_keys(registry)
product = r"Software\PxaWare\cadhost\R18.2\CADHOST-6001:804"
system = dict((n, d) for n, _, d in keys.get(r"HKEY_CURRENT_USER\Software\PxaWare\pxa6", []))
expect(system.get("CurAcadVer") == product, registry, f"CurAcadVer is {system.get('CurAcadVer')!r}")
expect(system.get("PxaDir") == installation, registry, f"PxaDir is {system.get('PxaDir')!r}")

profile = "HKEY_CURRENT_USER\\" + product + "\\Profiles\\pxa6\\"
support = installation + "/sys64/cad2012"
wanted = [
    ("General", "ACAD", "string", None),
    ("General", "AVEMAPS", "string", None),
    ("General", "TemplatePath", "string", support),
    ("General", "NoStartUpDialog", "dword", 1),
    ("General Configuration", "NetLocation", "string", "file://" + installation + "/help/"),
    ("Drawing Window", "Background", "dword", 0xFFFFFF),
    ("Drawing Window", "XhairPickboxEtc", "dword", 0),
    ("Editor Configuration", "ContextMenus", "dword", 0),
    ("Menus", "Group1", "string", "Pxa " + support + "/Pxa"),
]
for subkey, name, kind, data in wanted:
    values = [(n, k, d) for n, k, d in keys.get(profile + subkey, []) if n == name]
    expect(len(values) == 1 and values[0][1] == kind, registry, f"{subkey}\\{name} is not one {kind}")
    if values and data is not None:
        expect(values[0][2] == data, registry, f"{subkey}\\{name} is {values[0][2]!r}, not {data!r}")
general = [n for n, _, _ in keys.get(profile + "General", [])]
expect(general[:4] == ["ACAD", "AVEMAPS", "TemplatePath", "NoStartUpDialog"], registry,
       f"the General values are not in their order: {general}")
acad = dict((n, d) for n, _, d in keys.get(profile + "General", [])).get("ACAD", "")
expect(acad.startswith(support + ";"), registry, f"ACAD does not begin with {support}: {acad!r}")

printed = (work / "launcher.txt").read_text(encoding="utf-8")
launcher = work / "launcher.txt"
for line in ['open 102 "【澄岳控制性详细规划CAD系统】6.0版"', "#0 cadhost 6.0 | 简体中文",
             "close 102 1"]:
    expect(line in printed, launcher, f"the launcher's transcript lacks {line!r}")
expect('CPROFILE = "pxa6" (read only)' in printed, launcher, "cadhost did not print CPROFILE pxa6")
m = re.search(r'ACADPREFIX = "([^"]*)"', printed)
expect(m and m.group(1).startswith(support + "/;"), launcher,
       f"the support path does not begin with {support}/: {m.group(1) if m else 'not printed'}")
expect("Menu group PXA loaded." in printed and "Menu group Pxa unloaded." in printed, launcher,
       "cadhost did not load the profile's menu group Pxa")

if failures:
    print("\n".join("planner road: " + f for f in failures))
    sys.exit(1)
print("planner road: the launcher wrote the profile and started cadhost with it")
