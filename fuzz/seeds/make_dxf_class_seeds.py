#!/usr/bin/env python3
"""Writes the DXF reader's seeds for the enabler's classes: one small DXF file for each class,
cut from DXF files that DXFOUT wrote of the sample drawings.

  make_dxf_class_seeds.py OUT_FOLDER SAMPLE.dxf...

The samples are the drawings the sample programs write (build/bin/write_drafting_sample,
write_building_sample, write_road_entities, write_pipe_sample, write_pole_lines_sample,
write_terrain_sample, write_landscape_sample, write_water_sample, write_planting_sample,
write_courts_sample and sample_parcels), each opened in cadhost with the enabler loaded and
written by DXFOUT. A seed holds the class's CLASSES record and the first object of the class with
its groups as written (an entity in ENTITIES; any other object in OBJECTS with the records that
own it), and nothing else: no header, tables or blocks, so that the handles it names are missing
and the reader meets them as damage. The entity's proxy graphics are left out.
"""
import pathlib
import sys

# Seeds stay small: a class whose first object is larger (the terrain's mesh of 2000 points) has
# no seed of its own.
MOST_BYTES = 64 * 1024


def records(lines):
    """(section, name, line pairs) for every record of the file."""
    out, section, current = [], None, None
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i].strip(), lines[i + 1].rstrip("\r")
        if code == "0":
            if current:
                out.append(current)
            current = None
            if value in ("SECTION", "ENDSEC", "EOF"):
                section = "?" if value == "SECTION" else None
                continue
            current = (section, value, [])
        elif code == "2" and section == "?" and current is None:
            section = value
            continue
        if current:
            current[2].append((lines[i], lines[i + 1]))
    return out


def group(pairs, code):
    for c, v in pairs:
        if c.strip() == str(code):
            return v.rstrip("\r")
    return None


def owner_of(pairs):
    """The 330 before the first subclass marker."""
    owner = None
    for c, v in pairs:
        if c.strip() == "100":
            break
        if c.strip() == "330":
            owner = v.strip()
    return owner


def without_graphics(pairs):
    """The pairs without the proxy graphics (a 92 group and the 310 groups after it), which the
    reader passes over for a class it knows and which would make the seed large."""
    out, skipping = [], False
    for c, v in pairs:
        code = c.strip()
        if code == "92":
            skipping = True
            continue
        if skipping and code == "310":
            continue
        skipping = False
        out.append((c, v))
    return out


def text_of(section, chosen):
    lines = ["  0", "SECTION", "  2", section]
    for name, pairs in chosen:
        lines += ["  0", name]
        for c, v in pairs:
            lines += [c, v]
    return lines + ["  0", "ENDSEC"]


def main():
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    classes, firsts, by_handle = {}, {}, {}
    for path in sys.argv[2:]:
        lines = pathlib.Path(path).read_bytes().decode("gbk", errors="replace").split("\n")
        for section, name, pairs in records(lines):
            if section == "CLASSES" and name == "CLASS":
                classes.setdefault(group(pairs, 1), pairs)
            elif section in ("ENTITIES", "OBJECTS"):
                handle = group(pairs, 5)
                if handle:
                    by_handle.setdefault((path, handle.strip()), (section, name, pairs))
                firsts.setdefault(name, (path, section, pairs))
    for dxf_name, class_pairs in sorted(classes.items()):
        if dxf_name not in firsts:
            continue
        path, section, pairs = firsts[dxf_name]
        entities, objects = [], [(dxf_name, without_graphics(pairs))]
        if section == "ENTITIES":
            entities, objects = objects, []
        owner = owner_of(pairs) if section == "OBJECTS" else None
        while owner and (path, owner) in by_handle:
            owner_section, owner_name, owner_pairs = by_handle[(path, owner)]
            (entities if owner_section == "ENTITIES" else objects).insert(0, (owner_name, owner_pairs))
            owner = owner_of(owner_pairs) if owner_section == "OBJECTS" else None
        lines = text_of("CLASSES", [("CLASS", class_pairs)])
        if entities:
            lines += text_of("ENTITIES", entities)
        if objects:
            lines += text_of("OBJECTS", objects)
        lines += ["  0", "EOF", ""]
        seed = "\n".join(lines).encode("gbk", errors="replace")
        if len(seed) > MOST_BYTES:
            print("%s: its first object takes %d bytes, more than a seed may; left out" %
                  (dxf_name, len(seed)))
            continue
        (out / (dxf_name.lower() + ".dxf")).write_bytes(seed)


if __name__ == "__main__":
    main()
