#!/usr/bin/env python3
"""The help PDFs keep what their Markdown says.

Reads the text a PDF written by groff's PDF driver draws (its fonts use
simple byte encodings with glyph names) and checks that every heading, list
item and table cell of the Markdown shows, and every letter outside ASCII
(umlauts, ß) with it. Texts are compared by their letters and digits only, so
line breaks, hyphenation and typographic quotes do not count. Each heading
is also a bookmark of the PDF.

Usage: help_pdf_test.py SCRIPT FIXTURE_DIR PROGRAM_DIR HELP_SOURCE_DIR
  the fixture's Markdown is typeset with SCRIPT (scripts/help-to-pdf) here;
  the program folder's PDFs are checked against the help sources.
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import unicodedata
import zlib

ACCENTS = {"dieresis": "\u0308", "acute": "\u0301", "grave": "\u0300", "circumflex": "\u0302",
           "tilde": "\u0303", "ring": "\u030a", "cedilla": "\u0327", "caron": "\u030c"}
GLYPHS = {
    "space": " ", "braceleft": "{", "germandbls": "ß", "hyphen": "-", "fi": "fi", "fl": "fl", "ff": "ff",
    "ffi": "ffi", "ffl": "ffl", "zero": "0", "one": "1", "two": "2", "three": "3", "four": "4",
    "five": "5", "six": "6", "seven": "7", "eight": "8", "nine": "9",
}


def glyph_text(name):
    """The text of a glyph name; punctuation comes out as a blank."""
    if len(name) == 1:
        return name
    if name in GLYPHS:
        return GLYPHS[name]
    for accent, mark in ACCENTS.items():
        if len(name) == len(accent) + 1 and name.endswith(accent):
            return unicodedata.normalize("NFC", name[0] + mark)
    return " "


def pdf_objects(data):
    return {int(m.group(1)): m.group(2) for m in re.finditer(rb"(\d+) 0 obj(.*?)endobj", data, re.S)}


def stream_of(body):
    raw = re.search(rb"stream\r?\n(.*)endstream", body, re.S).group(1)
    return zlib.decompress(raw) if b"FlateDecode" in body else raw


def font_encodings(objects):
    """Font resource name -> {byte: glyph name} from the /Differences arrays."""
    encodings = {}
    for body in objects.values():
        for fonts in re.findall(rb"/Font\s*<<(.*?)>>", body, re.S):
            for name, number in re.findall(rb"/(\w+)\s+(\d+) 0 R", fonts):
                encoding = re.search(rb"/Encoding\s+(\d+) 0 R", objects[int(number)])
                table = {}
                if encoding:
                    differences = re.search(rb"/Differences\s*\[(.*?)\]", objects[int(encoding.group(1))], re.S)
                    code = 0
                    for token in differences.group(1).split():
                        if token.startswith(b"/"):
                            table[code] = token[1:].decode()
                            code += 1
                        else:
                            code = int(token)
                encodings[name.decode()] = table
    return encodings


def unescape(literal):
    def one(match):
        escaped = match.group(1)
        if escaped[:1].isdigit():
            return bytes([int(escaped, 8)])
        return {b"n": b"\n", b"r": b"\r", b"t": b"\t"}.get(escaped, escaped)
    return re.sub(rb"\\([0-7]{1,3}|.)", one, literal)


def drawn_text(content, encodings):
    """The text that Tj and TJ draw in one content stream."""
    out, font = [], None
    operands = []
    for token in re.findall(rb"\((?:\\.|[^\\)])*\)|/\w+|-?[\d.]+|[A-Za-z*'\"]+", content):
        if token.startswith(b"("):
            table = encodings.get(font, {})
            operands.append("".join(glyph_text(table[b]) if b in table else chr(b) for b in unescape(token[1:-1])))
        elif token.startswith(b"/"):
            operands.append(token[1:].decode())
        elif re.fullmatch(rb"-?[\d.]+", token):
            operands.append(None)
        else:
            if token == b"Tf":
                font = operands[-2]
            elif token in (b"Tj", b"TJ"):
                out.extend(o for o in operands if isinstance(o, str))
            out.append(" ")
            operands = []
    return "".join(out)


def pdf_text(path):
    data = path.read_bytes()
    if not data.startswith(b"%PDF-"):
        raise AssertionError(f"{path} is no PDF")
    objects = pdf_objects(data)
    encodings = font_encodings(objects)
    pages = [body for body in objects.values() if re.search(rb"/Type\s*/Page\b", body)]
    if not pages:
        raise AssertionError(f"{path} has no pages")
    texts = []
    for page in pages:
        contents = re.search(rb"/Contents\s*\[?((?:\s*\d+ 0 R)+)", page).group(1)
        for number in re.findall(rb"(\d+) 0 R", contents):
            texts.append(drawn_text(stream_of(objects[int(number)]), encodings))
    return "".join(texts)


def bookmark_titles(path):
    """The titles of the PDF's bookmarks (and its own title), decoded."""
    titles = []
    for literal in re.findall(rb"/Title\s*\(((?:\\.|[^\\)])*)\)", path.read_bytes()):
        raw = unescape(literal)
        titles.append(raw[2:].decode("utf-16-be") if raw.startswith(b"\xfe\xff") else raw.decode("latin-1"))
    return titles


def letters(text):
    return "".join(c for c in text if c.isalnum())


def expected_pieces(markdown):
    """Headings, list items and table cells of a Markdown text, without links'
    targets, as (kind, text) pairs."""
    pieces = []
    for line in markdown.splitlines():
        line = re.sub(r"\]\([^)]*\)", "]", line).strip()
        if re.fullmatch(r"\|?[\s:|-]+\|?", line):
            continue  # a table's alignment row
        if line.startswith("|"):
            pieces.extend(("cell", cell) for cell in line.strip("|").split("|") if letters(cell))
        elif m := re.match(r"(#+|[-*+]|\d+\.)\s+(.*)", line):
            pieces.append(("heading" if m.group(1).startswith("#") else "item", m.group(2)))
    return pieces


def check(markdown_path, pdf_path):
    """The faults of one PDF against its Markdown, as texts."""
    markdown = markdown_path.read_text(encoding="utf-8")
    text = pdf_text(pdf_path)
    found = letters(text)
    bookmarks = {letters(title) for title in bookmark_titles(pdf_path)}
    faults = []
    # A piece is compared by its first 40 letters: a line never breaks across
    # pages, so no page number comes between them.
    for kind, piece in expected_pieces(markdown):
        if letters(piece)[:40] not in found:
            faults.append(f"{pdf_path.name}: missing {kind} '{piece.strip()}'")
        if kind == "heading" and letters(piece) not in bookmarks:
            faults.append(f"{pdf_path.name}: no bookmark '{piece.strip()}'")
    if "T{" in text:
        faults.append(f"{pdf_path.name}: a table shows as tbl input instead of being set")
    missing = sorted({c for c in markdown if c.isalpha() and ord(c) > 127} - set(text))
    if missing:
        faults.append(f"{pdf_path.name}: letters missing: {''.join(missing)}")
    return faults


def main():
    script, fixture_dir, program_dir, help_dir = map(pathlib.Path, sys.argv[1:5])
    faults = []
    with tempfile.TemporaryDirectory() as work:
        for source in sorted(fixture_dir.glob("*.md")):
            pdf = pathlib.Path(work) / (source.stem + ".pdf")
            subprocess.run([str(script), str(source), str(pdf)], check=True)
            faults += check(source, pdf)
    sources = sorted(help_dir.glob("*.md"))
    if not sources:
        faults.append(f"no help sources in {help_dir}")
    for source in sources:
        pdf = program_dir / (source.stem + ".pdf")
        if not pdf.exists():
            faults.append(f"{pdf} was not built")
        else:
            faults += check(source, pdf)
    for fault in faults:
        print("FAIL:", fault)
    print("PASS" if not faults else f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
