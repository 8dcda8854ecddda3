#!/usr/bin/env python3
"""Checks the include rules of the tree; prints each breach and exits 1 when there is any.

- A host layer includes only itself and the layers it uses (host/CMakeLists.txt names them);
  host tests may include any host layer; nothing under host/ includes the enabler or a module.
- The enabler (plandb/) includes only the host and itself.
- A module or program includes only the host, the enabler and itself, never another module.
"""
import pathlib
import re
import sys

MODULES = ["plandb", "rgix", "text", "property", "object", "vexo", "pxa", "gisexport",
           "building", "pipeline", "layer", "mapdesk", "launcher"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
LAYER = re.compile(r'pxa_host_layer\((\w+)\s*(?:USES((?:\s+(?!LIBS\b|PCH\b)\w+)+))?')


def host_layers(root):
    """Each host layer with the set of layers it sees, in build order."""
    text = (root / "host" / "CMakeLists.txt").read_text(encoding="utf-8")
    sees = {}
    for match in LAYER.finditer(text):
        layer, uses = match.group(1), (match.group(2) or "").split()
        if layer == "layer":  # the function's own definition
            continue
        visible = {layer}
        for used in uses:
            visible |= sees.get(used, {used})
        sees[layer] = visible
    return sees


def top(path):
    return path.split("/", 1)[0]


def breaches(root):
    sees = host_layers(root)
    for source in sorted(root.rglob("*")):
        if source.suffix not in (".h", ".cpp") or not source.is_file():
            continue
        rel = source.relative_to(root).as_posix()
        owner = top(rel)
        if owner.startswith("build") or owner in ("out", "dist"):
            continue
        parts = rel.split("/")
        in_tests = "tests" in parts
        text = source.read_text(encoding="utf-8", errors="replace")
        for included in INCLUDE.findall(text):
            target = top(included)
            if owner == "host":
                if target in MODULES:
                    yield f"{rel}: the host includes {included}"
                elif target == "host" and not in_tests and len(parts) > 2:
                    layer, used = parts[1], included.split("/")[1]
                    if layer in sees and used not in sees[layer]:
                        yield f"{rel}: host/{layer} includes the higher layer {included}"
            elif owner == "plandb":
                if target in MODULES and target != "plandb":
                    yield f"{rel}: the enabler includes the module header {included}"
            elif owner in MODULES:
                if target in MODULES and target not in ("plandb", owner):
                    yield f"{rel}: {owner} includes another module's header {included}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = list(breaches(root))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
