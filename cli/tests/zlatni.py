#!/usr/bin/env python3
"""Golden outputs of a few beams: every single-beam output of trabion-cli compared with the
files kept in zlatni/, a unified diff on failure. `--obnovi` writes the expected files anew
(after a change that is meant to alter an output; the diff in the commit shows what changed).

usage: zlatni.py TRABION_CLI [--obnovi]
"""
import difflib
import os
import re
import subprocess
import sys
import tempfile
import zipfile

OVDJE = os.path.dirname(os.path.abspath(__file__))
ZLATNI = os.path.join(OVDJE, "zlatni")

# The default T beam, a doubly reinforced rectangular beam with two stirrup zones, a half-T.
GREDE = {
    "zadana": [],
    "pravokutna": ["Oznaka=POZ 201", "Presjek=0", "bw=25", "h=45", "Lsv=6.2", "g=38", "q=22",
                   "RazredBetona=C25/30"],
    "poluT": ["Oznaka=POZ 305", "Presjek=2", "Lsv=5.4", "bw=30", "h=55", "hf=16",
              "RazmakL=180", "g=18", "q=9", "KlasaCementa=R", "RH=60"],
}

# GUIDs and the moment of writing change at every export.
GUID = re.compile(r"^(#\d+=IFC[A-Z0-9]+\()'[0-9A-Za-z_$]{22}'", re.M)
VRIJEME = re.compile(r"(FILE_NAME\('[^']*',)'[^']*'")
# The title block of the sheet to scale is dated.
DATUM = re.compile(rb"\r\n\d{1,2}\. \d{1,2}\. \d{4}\.\r\n")


def ifc(put):
    tekst = open(put, "rb").read().decode("ascii")
    return VRIJEME.sub(r"\1'VRIJEME'", GUID.sub(r"\1'GUID'", tekst)).encode("ascii")


def docx(put):
    """The package's XML parts as one text, and each picture on its own."""
    with zipfile.ZipFile(put) as z:
        imena = sorted(z.namelist())
        xml = b"".join(z.read(ime) for ime in imena if ime.endswith((".xml", ".rels")))
        # one element a line, so that a change shows as a readable diff
        dijelovi = {"izvjestaj.xml": re.sub(rb">(?=<)", b">\n", xml)}
        for ime in imena:
            if ime.startswith("word/media/"):
                dijelovi["izvjestaj_" + os.path.basename(ime)] = z.read(ime)
        return dijelovi


def izlazi(cli, argumenti, mapa):
    okolina = dict(os.environ, LC_ALL="C", QT_QPA_PLATFORM="offscreen")
    put = lambda ime: os.path.join(mapa, ime)
    sazetak = subprocess.run([cli, *argumenti], capture_output=True, env=okolina, check=True)
    json = subprocess.run([cli, "--json", *argumenti], capture_output=True, env=okolina,
                          check=True)
    subprocess.run([cli, *argumenti, "--dxf", put("nacrt.dxf"), "--ifc", put("model.ifc"),
                    "--docx", put("izvjestaj.docx"), "--emf-nacrt", put("nacrt.emf"),
                    "--emf-presjek", put("presjek.emf"), "--svg-nacrt", put("nacrt.svg"),
                    "--dxf-mjerilo", put("nacrt_mjerilo.dxf")],
                   capture_output=True, env=okolina, check=True)
    return {
        "sazetak.txt": sazetak.stdout,
        "rez.json": json.stdout,
        "nacrt.dxf": open(put("nacrt.dxf"), "rb").read(),
        "model.ifc": ifc(put("model.ifc")),
        **docx(put("izvjestaj.docx")),
        "nacrt.emf": open(put("nacrt.emf"), "rb").read(),
        "presjek.emf": open(put("presjek.emf"), "rb").read(),
        "nacrt.svg": open(put("nacrt.svg"), "rb").read(),
        "nacrt_mjerilo.dxf": DATUM.sub(b"\r\nDATUM\r\n", open(put("nacrt_mjerilo.dxf"), "rb").read()),
    }


def razlika(ime, ocekivano, dobiveno):
    if b"\0" in ocekivano or b"\0" in dobiveno:
        prvi = next((i for i, (a, b) in enumerate(zip(ocekivano, dobiveno)) if a != b),
                    min(len(ocekivano), len(dobiveno)))
        return f"{ime}: binary files differ from byte {prvi} (sizes {len(ocekivano)}, {len(dobiveno)})\n"
    d = difflib.unified_diff(ocekivano.decode("utf-8", "replace").splitlines(True),
                             dobiveno.decode("utf-8", "replace").splitlines(True),
                             "expected/" + ime, "actual/" + ime, n=2)
    return "".join(list(d)[:80])


def main():
    cli, obnovi = sys.argv[1], "--obnovi" in sys.argv[2:]
    greske = []
    for greda, argumenti in GREDE.items():
        with tempfile.TemporaryDirectory() as mapa:
            for ime, sadrzaj in izlazi(cli, argumenti, mapa).items():
                put = os.path.join(ZLATNI, greda, ime)
                if obnovi:
                    os.makedirs(os.path.dirname(put), exist_ok=True)
                    open(put, "wb").write(sadrzaj)
                elif not os.path.exists(put):
                    greske.append(f"{greda}/{ime}: no expected file\n")
                elif (ocekivano := open(put, "rb").read()) != sadrzaj:
                    greske.append(f"{greda}/" + razlika(ime, ocekivano, sadrzaj))
    sys.stdout.write("".join(greske))
    return 1 if greske else 0


if __name__ == "__main__":
    sys.exit(main())
