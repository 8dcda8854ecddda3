#!/usr/bin/env python3
"""Reads back the workbook and the document the result_table script wrote and compares their
cells; the document's table is titled with the window's title.

  check_result_table.py WORKBOOK   (the document result.docx lies beside it)
"""
import pathlib
import sys

import docx
import openpyxl

HEADS = ("管段编号", "接入管段", "管段长度(米)", "集流时间(分钟)", "暴雨强度(升/秒.公顷)",
         "转输面积(平方米)", "汇流面积(平方米)", "设计流量(立方米/秒)", "管径(毫米)", "宽度(毫米)",
         "坡度", "流速(米/秒)", "起点井坐标", "终点井坐标", "终点地面标高(米)", "起点管底标高(米)",
         "终点管底标高(米)", "起点管底埋深(米)", "终点管底埋深(米)", "管材")
# The cells as the window showed them; the workbook keeps a number as a number.
ROWS = (
    ("1～2", "", 40.01, 6.42, 294.22, 0, 5000, 0.118, 400, 0, 0.0037, 0.937, "0.000,0.000",
     "40.000,0.000", 12.5, 10.167, 10.018, 1.5, 2.482, "II级钢筋混凝土管"),
    ("2～3", "", 40.01, 7.6, 279.488, 5000, 10000, 0.224, 500, 0, 0.0041, 1.139, "40.000,0.000",
     "80.000,0.000", 13.17, 9.918, 9.756, 2.582, 3.411, "II级钢筋混凝土管"),
)


def main():
    book = openpyxl.load_workbook(sys.argv[1])
    rows = [tuple("" if v is None else v for v in row)
            for row in book["Sheet1"].iter_rows(values_only=True)]
    faults = []
    if not rows or rows[0] != HEADS:
        faults.append(f"heads: {rows[:1]}")
    if tuple(rows[1:]) != ROWS:
        faults.append(f"rows: {rows[1:]}")
    document = docx.Document(pathlib.Path(sys.argv[1]).with_name("result.docx"))
    titles = [p.text for p in document.paragraphs if p.text.strip()]
    if titles[:1] != ["雨水管水力计算结果查询"]:
        faults.append(f"document title: {titles[:1]}")
    if tuple(c.text for c in document.tables[0].rows[0].cells) != HEADS:
        faults.append(f"document heads: {document.tables[0].rows[0].cells}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
