"""Reads back the planner's whole road: the registry file the launcher wrote, its transcript and
what the cadhost it started printed, the GeoPackage DataOutGis wrote (as ogrinfo lists it), how
GisViewDlg started the map desk, the panes' texts the map desk printed, and its pictures (PIL);
the parcel the window made through the planning menu, listed, and the window's picture.
Says which file is wrong and why, and exits non-zero then."""
import re
import sys
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[4] / "tools" / "checks"))
from map_pixels import count, cyan, magenta  # noqa: E402
from ogrinfo_listing import features_of, value  # noqa: E402

work = Path(sys.argv[1])
# What the map desk's panes show, in order, byte for byte.
PANE_LINES = ["装入成功!", "长度: 100.000", "面积: 10000.000", "坐标:X=150.000 Y=50.000"]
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

expect("APPLOAD" not in printed and "Unknown command" not in printed, launcher,
       "cadhost started with the profile did not have the planning modules loaded")
expect("输出完成，共计" in printed and "无法启动" not in printed, launcher,
       "DataOutGis did not export, or GisViewDlg could not start the map desk")
expect("mapdesk ended with 0" in printed, launcher, "the map desk did not end well")


features = work / "features.txt"
listing = features.read_text(encoding="utf-8")
# The sample's lines are by layer on the standard layers: the red lines DL-HX red (255), the
# parcel outlines HX-DKX cyan (16776960), the current building XG-XZB magenta (16711935).
for layer, wanted, colour in [("ROAD_REDLINE", 4, "255"), ("PARCEL", 2, "16776960"),
                              ("OLD_BUILDING", 1, "16711935")]:
    lines = features_of(listing, layer)
    expect(len(lines) == wanted and all(value(f, "COLOR") == colour and
                                        value(f, "LINETYPE") == "Continuous" for f in lines),
           features, f"{layer} does not hold {wanted} lines of colour {colour}, linetype Continuous")
codes = sorted(value(f, "TXTCONTENT") or "" for f in features_of(listing, "LAND_CODE"))
expect(codes == ["B1", "R2"], features, f"LAND_CODE holds {codes}, not B1 and R2")

started = work / "mapdesk_start.txt"
lines = started.read_text(encoding="utf-8").splitlines() if started.exists() else []
expect(lines == [installation + "/mapdesk", "0"], started,
       f"the map desk was not started in the installation's mapdesk/ without arguments: {lines}")

mapdesk = work / "mapdesk.txt"
shown = mapdesk.read_text(encoding="utf-8").splitlines() if mapdesk.exists() else []
at = 0
for line in PANE_LINES:
    while at < len(shown) and shown[at] != line:
        at += 1
    expect(at < len(shown), mapdesk, f"no line {line!r} in its place")


def dark(r, g, b):
    return r < 128 and g < 128 and b < 128


picture = work / "day/out/mapped.png"
if picture.exists():
    image = Image.open(picture)
    # Four times the window's map: the red lines in their layer's red, the parcel outlines cyan
    # and the building outline magenta inside the parcel R2 (400, 800 to 1600, 1600), the centre
    # lines dark, and the labels R2 (at pixel 880, 1120) and 规划示意 (at 560, 400) dark over the
    # white.
    for what, box, test, least in [
            ("red lines", None, lambda r, g, b: r > g + 60 and r > b + 60, 10000),
            ("cyan parcel outlines", None, cyan, 8000),
            ("the parcel R2's cyan outline", (400, 800, 1600, 1600), cyan, 4000),
            ("the building's magenta outline", (400, 800, 1600, 1600), magenta, 1000),
            ("dark lines and labels", None, dark, 5000),
            ("the label R2", (800, 1050, 1000, 1150), dark, 50),
            ("the label 规划示意", (400, 300, 900, 500), dark, 300)]:
        found = count(image.crop(box) if box else image, test)
        expect(found >= least, picture, f"{found} pixels of {what}, fewer than {least}")
else:
    expect(False, picture, "the map's picture was not written")
window = work / "window.png"
if window.exists():
    image = Image.open(window)
    # The identified red line is highlighted in a broad red; the rectangle selects the rest in cyan.
    for what, test, least in [
            ("the identified line's red", lambda r, g, b: r > 240 and g < 20 and b < 20, 2000),
            ("cyan of the selection", lambda r, g, b: r < 20 and g > 240 and b > 240, 2000)]:
        found = count(image, test)
        expect(found >= least, window, f"{found} pixels of {what}, fewer than {least}")
else:
    expect(False, window, "the map desk's window was not taken")

# The window the launcher started: the parcel HatchToLand made through the planning menu bar (its
# script saved the drawing only after the menu pick and the screen menu's page had run), listed by
# cadhost started with the profile; the picture holds its yellow R2 outline.
listed = work / "list.txt"
text = listed.read_text(encoding="utf-8") if listed.exists() else ""
for row in ["PXA_LAND", '用地代码:  "R2"', "用地面积(㎡):  9600.000"]:
    expect(row in text[text.rfind("Command: LIST"):], listed, f"the parcel listed lacks {row!r}")
shot = work / "planner_window.png"
if shot.exists():
    found = count(Image.open(shot), lambda r, g, b: r > 230 and g > 230 and b < 40)
    expect(found >= 800, shot, f"{found} pixels of the R2 parcel's yellow outline, fewer than 800")
else:
    expect(False, shot, "the window the launcher started took no picture")

if failures:
    print("\n".join("planner road: " + f for f in failures))
    sys.exit(1)
print("planner road: the launcher wrote the profile and started cadhost with it, which exported "
      "the plan and started the map desk on it, and made a parcel in its window")
