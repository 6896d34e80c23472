"""Prints an .xlsx file as plain lines, so tests can compare what a spreadsheet holds.

dump_xlsx.py FILE: sheet|NAME, then per non-empty cell: cell|A1|VALUE|NUMBER_FORMAT|FONT|bold
or plain, then per sized column: width|A|WIDTH (rounded to whole characters).

dump_xlsx.py --rows FILE: per sheet "sheet NAME FONTS...", then per non-empty row
"ROW: value|value|..." with "*" after the number of a bold row, numbers rounded to 3 decimals
and "@FORMAT" after a value whose number format is not General.
"""
import sys

import openpyxl


def print_cells(sheet):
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


def shown(cell):
    text = f"{round(cell.value, 3):g}" if isinstance(cell.value, float) else str(cell.value)
    if cell.number_format != "General":
        text += "@" + cell.number_format
    return text


def print_rows(sheet):
    fonts = {c.font.name for row in sheet.iter_rows() for c in row if c.value is not None}
    print("sheet", sheet.title, *sorted(fonts))
    for row in sheet.iter_rows():
        cells = [c for c in row if c.value is not None]
        if not cells:
            continue
        bold = "*" if cells[0].font.b else ""
        print(f"{row[0].row}{bold}: " + "|".join(shown(c) for c in row))


rows = sys.argv[1] == "--rows"
book = openpyxl.load_workbook(sys.argv[-1])
for sheet in book.worksheets:
    (print_rows if rows else print_cells)(sheet)
