#!/usr/bin/env python3
"""The README check on a small tree: sound, then broken one way at a time."""
import pathlib
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_readmes  # noqa: E402

TREE = {
    "host/commands/commands.cpp": (
        "constexpr PxaCommandRow kFilesCommands[] = {\n"
        "    {L\"OPEN\", &openCommand, ACRX_CMD_MODAL, L\"Opens.\"},\n"
        "    {L\"SAVE\", &saveCommand, ACRX_CMD_MODAL, L\"Saves.\"},\n"
        "};\n"
        "constexpr CommandGroup kGroups[] = {\n"
        "    {L\"files\", kFilesCommands},\n"
        "};\n"),
    "host/commands/README.md": (
        "# host commands\n\n## Commands\n\n| group | commands |\n|---|---|\n"
        "| `files/` | `OPEN` (a drawing), `SAVE` |\n\n"
        "## What it does not do\n\n- **Printers**: PLOT writes files only.\n"),
    "plandb/helpers/class_table.cpp": (
        "const ClassRow kClasses[] = {\n"
        "    {L\"AcdbPxaLand\", L\"AcDbEntity\", L\"PXA_LAND\", L\"PLANDB\", kProxyAllowed,\n"
        "     PXA_CLASS(AcdbPxaLand), L\"PxaLandData\"},\n"
        "};\n"),
    "plandb/README.md": (
        "# plandb\n\n| class | DXF name | first groups |\n|---|---|---|\n"
        "| `AcdbPxaLand` | `PXA_LAND` | 100 |\n\n"
        "## What it does not do\n\n- **A road command**: no command makes a site-plan road;\n"
        "  tests make them.\n"),
    "parcels/module.cpp": "",
    "parcels/commands.cpp": "    {L\"MakeParcel\", &MakeParcel, ACRX_CMD_MODAL, L\"Makes a parcel.\"},\n",
    "parcels/README.md": (
        "# parcels\n\n## What it does not do\n\n"
        "- **Parcel lists**: Not built: `ListParcels` and `SumParcels`. No source gives their form.\n"
        "\nWhere it differs, on purpose:\n\n- Not an entry of the list.\n"),
    "layer/data/menus.txt": (
        "# caption, command, help\n地块\t\t地块\n  绘地块\t^C^CMakeParcel\t绘地块\n"
        "  列地块\t(load\"x\") ListParcels\t列地块\n  -\n"),
    "README.md": (
        "# pxa\n\n## What it does not do\n\nGathered:\n\n"
        "### [host/commands/README.md](host/commands/README.md)\n\n- **Printers**\n\n"
        "### [parcels/README.md](parcels/README.md)\n\n- **Parcel lists**\n\n"
        "### [plandb/README.md](plandb/README.md)\n\n- **A road command**\n"),
}


class ReadmeCheckTest(unittest.TestCase):
    def problems(self, change=None):
        files = dict(TREE)
        if change:
            name, old, new = change
            self.assertIn(old, files[name])
            files[name] = files[name].replace(old, new, 1)
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            for name, text in files.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text, encoding="utf-8")
            return check_readmes.problems_of(root)

    def test_a_sound_tree_has_no_problems(self):
        self.assertEqual(self.problems(), [])

    def test_each_drift_is_reported(self):
        cases = [
            (("parcels/README.md", "## What it does not do", "## Limits"),
             'parcels/README.md has no section "What it does not do"'),
            (("parcels/README.md", "- **Parcel lists**: ", "- Parcel lists: "),
             "an entry does not begin with what is left out in bold"),
            (("README.md", "### [parcels/README.md](parcels/README.md)\n\n- **Parcel lists**\n\n", ""),
             "README.md does not gather parcels/README.md"),
            (("README.md", "- **Parcel lists**", "- **Parcel tables**"),
             'the entry of parcels/README.md "**Parcel tables**" is not the start'),
            (("README.md", "- **Printers**\n", "- **Printers**\n- **Plotters**\n"),
             "README.md gathers 2 entries of host/commands/README.md, which has 1"),
            (("host/commands/README.md", ", `SAVE`", ""),
             "host/commands/README.md: files/ does not list SAVE"),
            (("host/commands/README.md", "`SAVE` |", "`SAVE`, `QSAVE` |"),
             "files/ lists QSAVE, which is no command of the group"),
            (("plandb/README.md", "| `AcdbPxaLand` | `PXA_LAND` | 100 |\n", ""),
             "plandb/README.md does not list the class AcdbPxaLand"),
            (("plandb/README.md", "`PXA_LAND` |", "`PXALAND` |"),
             "gives AcdbPxaLand the DXF name PXALAND, the class table PXA_LAND"),
            (("parcels/README.md", "`ListParcels` and ", ""),
             "the menu row 列地块 sends ListParcels, which no table registers"),
            (("parcels/README.md", "`SumParcels`", "`MakeParcel`"),
             "parcels/README.md names MAKEPARCEL as not built, and a table registers it"),
        ]
        for change, reported in cases:
            with self.subTest(reported=reported):
                problems = self.problems(change)
                self.assertTrue(any(reported in problem for problem in problems), problems)


if __name__ == "__main__":
    unittest.main()
