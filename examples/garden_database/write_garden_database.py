#!/usr/bin/env python3
"""Writes the demo's garden database, a SQLite file, with Python's own sqlite3 module: the table
苗木 (nursery stock: code, name, count, trunk diameter in metres, a picture as a hyperlink value
of display text, "#", file and "#") and the table 养护 (care: code, task, month).

   write_garden_database.py OUT.sqlite PICTURE"""
import os
import sqlite3
import sys

out, picture = sys.argv[1], sys.argv[2]
if os.path.exists(out):
    os.remove(out)
with sqlite3.connect(out) as db:
    db.execute("CREATE TABLE 苗木 (编号 TEXT, 名称 TEXT, 数量 INTEGER, 胸径 REAL, 照片 TEXT)")
    db.executemany("INSERT INTO 苗木 VALUES (?, ?, ?, ?, ?)", [
        ("T-01", "银杏", 12, 0.25, f"银杏#{picture}#"),
        ("T-02", "香樟", 8, 0.3, None),
        ("S-01", "红叶石楠", 120, 0.02, ""),
    ])
    db.execute("CREATE TABLE 养护 (编号 TEXT, 工作 TEXT, 月份 INTEGER)")
    db.executemany("INSERT INTO 养护 VALUES (?, ?, ?)", [("T-01", "修剪", 3), ("T-02", "施肥", 4)])
