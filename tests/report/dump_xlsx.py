"""Prints an .xlsx file as plain lines, so tests can compare what a spreadsheet holds.

sheet|NAME, then per non-empty cell: cell|A1|VALUE|NUMBER_FORMAT|FONT|bold or plain,
then per sized column: width|A|WIDTH (rounded to whole characters).
"""
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
for sheet in book.worksheets:
    print(f"sheet|{sheet.title}")
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None:
                continue
            style = "bold" if cell.font.b else "plain"
            print(f"cell|{cell.coordinate}|{cell.value!r}|{cell.number_format}|{cell.font.name}|{style}")
    for letter, dim in sorted(sheet.column_dimensions.items()):
        if dim.width:
            print(f"width|{letter}|{round(dim.width)}")
