#!/usr/bin/env python3
"""Checks that the READMEs say what the system does; prints each drift and exits 1 when there is any.

    check_readmes.py SOURCE

- every part (the host's commands, the enabler, each module and program) has a README with a
  section "What it does not do", whose entries each name what is left out in bold, then why;
- the top README's section of that name gathers them: one subsection a part, linking its README,
  holding the bold start of each of the part's entries, in its order;
- the host's README lists each group's commands of host/commands/commands.cpp, no more and no less;
- the enabler's README lists every class of its class table with its DXF name, and no other;
- a command a "does not do" entry names as not built ("Not built: `A`, `B`.") is in no command
  table, and every row of the menu tree whose command no table has is named so.

The modules' own command tables are checked against their READMEs by each module's tests.
"""
import argparse
import pathlib
import re
import sys

NOT_DONE = "## What it does not do"
BOLD_LEAD = re.compile(r"^\*\*[^*]+\*\*\S*\s+\S")
BOLD = re.compile(r"^\*\*[^*]+\*\*")
NOT_BUILT = re.compile(r"Not built: ((?:`[^`]+`(?:, | and )?)+)")
NAME = re.compile(r"`([^`]+)`")
HOST_COMMAND = re.compile(r"^(-?[0-9A-Z][0-9A-Z_]*|\?)$")
LINK = re.compile(r"^### \[[^\]]+\]\(([^)]+)\)\s*$")


def parts(root):
    """The READMEs that must say what their part leaves out: the host's commands, the enabler and
    every folder that is a module (module.cpp) or a program (main.cpp)."""
    folders = {"host/commands", "plandb"}
    for entry in root.iterdir():
        if (entry / "module.cpp").is_file() or (entry / "main.cpp").is_file():
            folders.add(entry.name)
    return sorted(f"{folder}/README.md" for folder in folders)


def section(text, heading):
    """The lines under the heading up to the next heading of its level or above; None without it."""
    lines = text.splitlines()
    level = heading.split()[0]
    for at, line in enumerate(lines):
        if line.rstrip() == heading:
            body = []
            for rest in lines[at + 1:]:
                if rest.startswith("#") and len(rest.split()[0]) <= len(level):
                    break
                body.append(rest)
            return body
    return None


def bullets(lines):
    """The entries of a list, each joined into one line; the list ends at its first line that is
    neither an entry nor an entry's continuation."""
    entries, started = [], False
    for line in lines:
        if line.startswith("- "):
            entries.append(line[2:].strip())
            started = True
        elif started and line.startswith("  ") and line.strip():
            entries[-1] += " " + line.strip()
        elif started:
            break
    return entries


def not_done_entries(text):
    body = section(text, NOT_DONE)
    return None if body is None else bullets(body)


def part_problems(root, readme):
    """What is wrong with a part's list of what it does not do."""
    path = root / readme
    if not path.is_file():
        return [f"{readme} is missing"]
    entries = not_done_entries(path.read_text(encoding="utf-8"))
    if entries is None:
        return [f'{readme} has no section "{NOT_DONE[3:]}"']
    if not entries:
        return [f'{readme}: the section "{NOT_DONE[3:]}" holds no entry']
    return [f"{readme}: an entry does not begin with what is left out in bold, then why: "
            f'"{entry[:60]}"' for entry in entries if not BOLD_LEAD.match(entry)]


def gathered(text):
    """The top README's gathered list: each part's README with the entries under its link."""
    body = section(text, NOT_DONE)
    if body is None:
        return None
    lists, current = {}, None
    for line in body:
        link = LINK.match(line)
        if link:
            current = link.group(1)
            lists[current] = []
        elif current is not None:
            lists[current].append(line)
    return {readme: bullets(lines) for readme, lines in lists.items()}


def gathered_problems(root, readmes):
    """What the top README's list misses, adds or says otherwise than the parts' lists."""
    lists = gathered((root / "README.md").read_text(encoding="utf-8"))
    if lists is None:
        return [f'README.md has no section "{NOT_DONE[3:]}"']
    problems = [f"README.md gathers {readme}, which is no part's README"
                for readme in lists if readme not in readmes]
    for readme in readmes:
        if readme not in lists:
            problems.append(f"README.md does not gather {readme}")
            continue
        own = not_done_entries((root / readme).read_text(encoding="utf-8")) or []
        top = lists[readme]
        if len(top) != len(own):
            problems.append(f"README.md gathers {len(top)} entries of {readme}, which has "
                            f"{len(own)}")
        for mine, theirs in zip(top, own):
            if not BOLD.match(mine) or not theirs.startswith(mine):
                problems.append(f'README.md: the entry of {readme} "{mine[:60]}" is not the start '
                                f'of its own "{theirs[:60]}"')
    return problems


def text_problems(root):
    readmes = parts(root)
    problems = []
    for readme in readmes:
        problems += part_problems(root, readme)
    return problems + gathered_problems(root, readmes)


# What the code registers, read from the tables' sources.

TABLE_ROW = re.compile(r'\{\s*L"([^"]+)"\s*,\s*&?\s*([A-Za-z_]\w*)')
GROUP_ROW = re.compile(r'\{\s*L"(\w+)"\s*,\s*(k\w+Commands)\s*\}')
ARRAY = re.compile(r"PxaCommandRow\s+(k\w+Commands)\[\]\s*=\s*\{(.*?)\n\};", re.S)
CLASS_ROW = re.compile(r'\{\s*L"(Ac[Dd]b\w+)"\s*,\s*L"\w+"\s*,\s*L"(\w+)"\s*,\s*L"(\w+)"')
MACRO_START = re.compile(r"^(\^C)+")


def table_commands(source):
    """The names of a command table's rows that have a handler."""
    return {name for name, handler in TABLE_ROW.findall(source) if handler != "nullptr"}


def host_groups(root):
    """The host's commands by group, from host/commands/commands.cpp."""
    source = (root / "host/commands/commands.cpp").read_text(encoding="utf-8")
    arrays = {name: table_commands(body) for name, body in ARRAY.findall(source)}
    return {group: arrays.get(array, set()) for group, array in GROUP_ROW.findall(source)}


def registered_commands(root):
    """Every command name a table registers, in capitals: the host's and each module's."""
    names = set()
    for commands in host_groups(root).values():
        names |= commands
    for table in root.glob("*/commands.cpp"):
        names |= table_commands(table.read_text(encoding="utf-8"))
    return {name.upper() for name in names}


def host_table_problems(root):
    """The host's README: each group's row names exactly the commands of that group."""
    readme = "host/commands/README.md"
    rows = {}
    for line in section((root / readme).read_text(encoding="utf-8"), "## Commands") or []:
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) >= 2 and re.fullmatch(r"`\w+/`", cells[0]):
            rows[cells[0].strip("`/")] = {name for name in NAME.findall(cells[1])
                                          if HOST_COMMAND.match(name)}
    problems = []
    for group, commands in sorted(host_groups(root).items()):
        listed = rows.pop(group, None)
        if listed is None:
            problems.append(f"{readme} has no row for the group {group}")
            continue
        problems += [f"{readme}: {group}/ does not list {name}" for name in sorted(commands - listed)]
        problems += [f"{readme}: {group}/ lists {name}, which is no command of the group"
                     for name in sorted(listed - commands)]
    problems += [f"{readme} has a row for {group}/, which is no group" for group in rows]
    return problems


def class_table_problems(root):
    """The enabler's README: its table of classes against the enabler's class table."""
    readme = "plandb/README.md"
    source = (root / "plandb/helpers/class_table.cpp").read_text(encoding="utf-8")
    built = {name: dxf for name, dxf, _ in CLASS_ROW.findall(source)}
    listed = {}
    for line in (root / readme).read_text(encoding="utf-8").splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) >= 3 and re.fullmatch(r"`Ac[Dd]b\w+`", cells[0]):
            listed[cells[0].strip("`")] = cells[1].strip("`")
    problems = [f"{readme} does not list the class {name}" for name in sorted(set(built) - set(listed))]
    problems += [f"{readme} lists {name}, which the enabler does not register"
                 for name in sorted(set(listed) - set(built))]
    problems += [f"{readme} gives {name} the DXF name {listed[name]}, the class table {dxf}"
                 for name, dxf in sorted(built.items()) if name in listed and listed[name] != dxf]
    return problems


def not_built(root):
    """Each command a "does not do" entry names as not built, with its README."""
    named = {}
    for readme in parts(root):
        for entry in not_done_entries((root / readme).read_text(encoding="utf-8")) or []:
            for match in NOT_BUILT.finditer(entry):
                for name in NAME.findall(match.group(1)):
                    named[name.upper()] = readme
    return named


def menu_commands(root):
    """The command of each row of the menu tree: the first word its macro sends, or the word
    after a leading LISP expression."""
    commands = []
    for line in (root / "layer/data/menus.txt").read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            continue
        fields = line.split("\t")
        macro = fields[1].strip() if len(fields) > 1 else ""
        first = MACRO_START.sub("", macro.split(";")[0]).strip()
        if first.startswith("("):
            first = first[first.rfind(")") + 1:].strip()
        word = first.split(" ")[0].lstrip("_.'") if first else ""
        if word:
            commands.append((fields[0].strip(), word))
    return commands


def not_built_problems(root):
    named = not_built(root)
    registered = registered_commands(root)
    problems = [f"{readme} names {name} as not built, and a table registers it"
                for name, readme in sorted(named.items()) if name in registered]
    for caption, command in menu_commands(root):
        if command.upper() not in registered and command.upper() not in named:
            problems.append(f"the menu row {caption} sends {command}, which no table registers and "
                            "no README names as not built")
    return problems


def problems_of(root):
    return (text_problems(root) + host_table_problems(root) + class_table_problems(root) +
            not_built_problems(root))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", type=pathlib.Path)
    problems = problems_of(parser.parse_args().source)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
