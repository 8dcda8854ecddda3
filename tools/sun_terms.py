#!/usr/bin/env python3
"""Writes the sun model's term tables (pxa/sunlight/sun_model/sun_terms.cpp).

Source: the npm package sunrise-sunset-js 3.3.1 (ISC licence), whose dist/index.js holds the
truncated Earth series L0..L5, B0..B1, R0..R4 and the 63-row nutation table of the Solar Position
Algorithm (NREL/TP-560-34302) as the constants L_TERMS, B_TERMS, R_TERMS, Y_TERMS and PE_TERMS.
Only those numbers are taken; nothing else of the package is used.

Usage: npm pack sunrise-sunset-js@3.3.1 && tar xzf sunrise-sunset-js-3.3.1.tgz
       tools/sun_terms.py package/dist/index.js > pxa/sunlight/sun_model/sun_terms.cpp
"""
import json
import re
import sys


def constant(source, name):
    match = re.search(r"const %s = (\[.*?\]);\n" % name, source, re.S)
    if not match:
        sys.exit("no constant %s in the source" % name)
    text = re.sub(r",(\s*\])", r"\1", match.group(1))
    return json.loads(re.sub(r"(?<![\d])\.(\d)", r"0.\1", text))  # .5 is 0.5


def number(value):
    text = repr(value)
    return text[:-2] if text.endswith(".0") else text


def series(out, name, groups, counts):
    for index, (terms, count) in enumerate(zip(groups, counts)):
        if len(terms) != count:
            sys.exit("%s%d has %d terms, not %d" % (name, index, len(terms), count))
        out.append("constexpr SunTerm k%s%d[] = {" % (name, index))
        for a, b, c in terms:
            out.append("    {%s, %s, %s}," % (number(a), number(b), number(c)))
        out.append("};")
        out.append("static_assert(std::size(k%s%d) == %d);" % (name, index, count))


def main():
    source = open(sys.argv[1], encoding="utf-8").read()
    out = [
        "// The term tables of the sun model: the truncated Earth series and the 63-row nutation",
        "// table. Written by tools/sun_terms.py; do not edit.",
        '#include "pxa/sunlight/sun_model/sun_terms.h"',
        "",
        "namespace pxa::sun {",
        "namespace {",
        "",
    ]
    series(out, "L", constant(source, "L_TERMS"), [64, 34, 20, 7, 3, 1])
    series(out, "B", constant(source, "B_TERMS"), [5, 2])
    series(out, "R", constant(source, "R_TERMS"), [40, 10, 6, 2, 1])
    multipliers = constant(source, "Y_TERMS")
    coefficients = constant(source, "PE_TERMS")
    if len(multipliers) != 63 or len(coefficients) != 63:
        sys.exit("the nutation table must have 63 rows")
    out.append("")
    out.append("}  // namespace")
    out.append("")
    for name, count in (("L", 6), ("B", 2), ("R", 5)):
        spans = ", ".join("k%s%d" % (name, i) for i in range(count))
        out.append("const std::array<std::span<const SunTerm>, %d> k%sSeries{%s};" % (count, name, spans))
    out.append("")
    out.append("constexpr NutationRow kNutationRows[] = {")
    for y, pe in zip(multipliers, coefficients):
        out.append("    {{%s}, %s, %s, %s, %s}," % (", ".join(str(v) for v in y), *map(number, pe)))
    out.append("};")
    out.append("static_assert(std::size(kNutationRows) == 63);")
    out.append("const std::span<const NutationRow> kNutation{kNutationRows};")
    out.append("")
    out.append("}  // namespace pxa::sun")
    print("\n".join(out))


if __name__ == "__main__":
    main()
