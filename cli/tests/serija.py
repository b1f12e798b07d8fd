#!/usr/bin/env python3
"""The batch of trabion-cli on a generated project of 10 000 positions and on small projects and
spreadsheets: the table, the CSV, the JSON lines (a sample equal to the single-beam --json), the
files of --izlaz read back by ezdxf and python-docx, the project IFC's structure, the project
report (python-docx, pdftotext), exit statuses
and messages.

usage: serija.py TRABION_CLI
"""
import csv
import io
import json
import os
import re
import subprocess
import sys
import tempfile

CLI = sys.argv[1]
greske = []
OKRUZENJE = {**os.environ, "LC_ALL": "C", "QT_QPA_PLATFORM": "offscreen"}


def provjeri(uvjet, poruka):
    if not uvjet:
        greske.append(poruka)
        print("GREŠKA:", poruka)


def pokreni(*args):
    r = subprocess.run([CLI, *args], capture_output=True, env=OKRUZENJE)
    return r.returncode, r.stdout.decode(), r.stderr.decode()


def pozicija(i):
    return {"Oznaka": f"POZ {1000 + i}", "Presjek": i % 3, "Lsv": round(3 + i % 70 * 0.1, 2),
            "g": round(10 + i % 37 * 0.7, 2), "q": 5 + i % 11, "bw": 25 + 5 * (i % 3),
            "h": 45 + 5 * (i % 4)}


def projekt(put, pozicije, naziv="Stambena zgrada"):
    with open(put, "w", encoding="utf-8") as f:
        json.dump({"format": "trabion-projekt", "verzija": 1, "naziv": naziv,
                   "pozicije": pozicije}, f, ensure_ascii=False, indent=1)


def veliki_projekt(mapa):
    put = os.path.join(mapa, "veliki.trabion")
    n = 10000
    projekt(put, [pozicija(i) for i in range(n)])

    rc, tablica, err = pokreni("--projekt", put)
    linije = tablica.splitlines()
    provjeri(rc == 0 and err == "", f"tablica: izlaz {rc}, {err[:200]}")
    provjeri(len(linije) == n + 1, f"tablica: {len(linije)} redova")
    provjeri(linije[0].startswith("Oznaka") and "Poz 1" in linije[0] and "Progib" in linije[0],
             "tablica: zaglavlje " + linije[0])
    provjeri(all(l.startswith(f"POZ {1000 + i} ") for i, l in enumerate(linije[1:])),
             "tablica: oznake redom")

    tab = os.path.join(mapa, "rezultati.csv")
    rc, _, err = pokreni("--projekt", put, "--csv", tab, "--decimal", ",")
    with open(tab, "rb") as f:
        provjeri(f.read(3) == b"\xef\xbb\xbf", "CSV: UTF-8 s oznakom redoslijeda bajtova")
    with open(tab, encoding="utf-8-sig", newline="") as f:
        redovi = list(csv.reader(f, delimiter=";"))
    provjeri(rc == 0 and len(redovi) == n + 1, f"CSV: izlaz {rc}, {len(redovi)} redova")
    provjeri(redovi[0][:2] == ["Oznaka", "Presjek"], "CSV: zaglavlje " + ";".join(redovi[0]))
    provjeri(all(len(r) == len(redovi[0]) for r in redovi), "CSV: jednako polja u svakom redu")
    lsv = redovi[0].index("Lsv [m]")
    provjeri(redovi[2][lsv] == "3,1", "CSV: decimalni zarez " + redovi[2][lsv])

    rc, linije_json, err = pokreni("--projekt", put, "--json")
    linije_json = linije_json.splitlines()
    provjeri(rc == 0 and len(linije_json) == n, f"JSON: izlaz {rc}, {len(linije_json)} redova")
    for i in (0, 1, 2, 1234, 5000, n - 1):
        rc, jedna, _ = pokreni("--ulaz", put, "--pozicija", str(i + 1), "--json")
        provjeri(rc == 0 and jedna == linije_json[i] + "\n", f"JSON pozicije {i + 1} nije kao --json jedne grede")


def izlaz_po_pozicijama(mapa):
    import ezdxf
    import docx

    put = os.path.join(mapa, "mali.trabion")
    pozicije = [pozicija(i) for i in range(3)]
    pozicije[1]["Oznaka"] = "A/1"
    pozicije[2]["Oznaka"] = "A:1"  # the same file name as A/1
    projekt(put, pozicije)
    van = os.path.join(mapa, "izlaz")
    rc, _, err = pokreni("--projekt", put, "--izlaz", van, "--formati", "dxf,ifc,docx,pdf,svg-nacrt")
    provjeri(rc == 0 and err == "", f"--izlaz: izlaz {rc}, {err}")
    ocekivano = sorted(f"{s}{n}" for s in ("POZ_1000", "A_1", "A_1_2")
                       for n in (".dxf", ".ifc", ".docx", ".pdf", "_nacrt.svg"))
    provjeri(sorted(os.listdir(van)) == ocekivano, "--izlaz: datoteke " + str(sorted(os.listdir(van))))
    for s in ("POZ_1000", "A_1", "A_1_2"):
        dxf = ezdxf.readfile(os.path.join(van, s + ".dxf"))
        provjeri(len(dxf.modelspace()) > 0, s + ".dxf je prazan")
        dokument = docx.Document(os.path.join(van, s + ".docx"))
        provjeri(len(dokument.paragraphs) > 10, s + ".docx nema izvještaj")
        with open(os.path.join(van, s + ".pdf"), "rb") as pdf:
            provjeri(pdf.read(5) == b"%PDF-", s + ".pdf nije PDF")
    provjeri("A:1" in open(os.path.join(van, "A_1_2.ifc"), encoding="ascii").read()
             or "'A:1'" in open(os.path.join(van, "A_1_2.ifc"), encoding="ascii").read(),
             "A_1_2.ifc nije greda A:1")

    rc, _, err = pokreni("--projekt", put, "--izlaz", van, "--formati", "dxf,xyz")
    provjeri(rc == 2 and "xyz" in err, f"nepoznat format: izlaz {rc}, {err}")


def ifc_projekta(mapa):
    put = os.path.join(mapa, "ifc.trabion")
    pozicije = [pozicija(i) for i in range(4)]
    projekt(put, pozicije, naziv="Zgrada Š")
    model = os.path.join(mapa, "projekt.ifc")
    rc, _, err = pokreni("--projekt", put, "--ifc-projekt", model)
    provjeri(rc == 0 and err == "", f"--ifc-projekt: izlaz {rc}, {err}")
    tekst = open(model, encoding="ascii", newline="").read()
    entiteti = dict(re.findall(r"^#(\d+)=(.*);\r$", tekst, re.M))

    sipki = 0
    for i, p in enumerate(pozicije):
        jedna = os.path.join(mapa, f"greda{i}.ifc")
        pokreni("--ulaz", put, "--pozicija", str(i + 1), "--ifc", jedna)
        sipki += open(jedna, encoding="ascii").read().count("=IFCREINFORCINGBAR(")
    grede = [e for e in entiteti.values() if e.startswith("IFCBEAM(")]
    provjeri([re.match(r"IFCBEAM\('[^']*',\$,'([^']*)'", g).group(1) for g in grede]
             == [p["Oznaka"] for p in pozicije], "IFC: grede i njihova imena")
    provjeri(tekst.count("=IFCREINFORCINGBAR(") == sipki, "IFC: broj šipki")
    provjeri(tekst.count("=IFCBUILDINGSTOREY(") == 1 and tekst.count("=IFCPROJECT(") == 1,
             "IFC: jedna etaža, jedan projekt")
    provjeri("Trabion Zgrada \\X2\\0160\\X0\\" in tekst, "IFC: ime projekta")

    def y(ref):  # the beam's placement -> its axis placement -> its point
        polozaj = entiteti[ref.lstrip("#")]
        smjestaj = entiteti[re.search(r",#(\d+)\)$", polozaj).group(1)]
        tocka = entiteti[re.match(r"IFCAXIS2PLACEMENT3D\(#(\d+)", smjestaj).group(1)]
        return [float(v) for v in re.search(r"\(\((.*)\)\)", tocka).group(1).split(",")]
    polozaji = [y(re.search(r",\$,(#\d+),#\d+,'", g).group(1)) for g in grede]
    provjeri(polozaji == [[0, 2000.0 * i, 0] for i in range(len(pozicije))],
             "IFC: grede 2 m razmaka po osi Y " + str(polozaji))


def izvjestaj_projekta(mapa):
    import docx

    put = os.path.join(mapa, "izvjestaj.trabion")
    pozicije = [pozicija(i) for i in range(3)]
    pozicije[1]["Lsv"] = -2  # not designed: listed on the title page, no report of its own
    projekt(put, pozicije)
    van_docx = os.path.join(mapa, "projekt.docx")
    van_pdf = os.path.join(mapa, "projekt.pdf")
    rc, _, err = pokreni("--projekt", put, "--decimal", ",", "--docx-projekt", van_docx,
                         "--pdf-projekt", van_pdf)
    provjeri(rc == 2 and "Pozicija 2 (POZ 1001)" in err, f"izvještaj projekta: izlaz {rc}, {err}")

    d = docx.Document(van_docx)
    naslovi = [p.text for p in d.paragraphs if p.style.name == "Title"]
    provjeri(naslovi == ["Stambena zgrada", "Proračun Trabion POZ 1000", "Proračun Trabion POZ 1002"],
             f"izvještaj projekta: naslovi {naslovi}")
    redovi = [[c.text for c in r.cells] for r in d.tables[0].rows]
    provjeri([r[0] for r in redovi] == ["Oznaka", "POZ 1000", "POZ 1001", "POZ 1002"]
             and redovi[2][3].startswith("neispravan ulaz: ") and "Ø" in redovi[1][3],
             f"izvještaj projekta: tablica {redovi}")
    provjere = [[c.text for c in r.cells] for r in d.tables[1].rows]
    provjeri(provjere[0][1:] == ["Savijanje", "Poprečna", "Sidrenje", "Naprezanja", "Pukotine",
                                 "Progib"] and set(provjere[1][1:]) <= {"da", "NE"},
             f"izvještaj projekta: provjere {provjere}")
    # each report starts on a new page: the paragraph before its title holds a page break
    tijelo = d.paragraphs
    for i, p in enumerate(tijelo):
        if p.style.name == "Title" and i > 0:
            provjeri(tijelo[i - 1]._p.xpath('.//w:br[@w:type="page"]'),
                     "izvještaj projekta: bez prijeloma pred " + p.text)
    podnozje = d.sections[0].footer._element
    provjeri([x.strip() for x in podnozje.xpath(".//w:fldSimple/@w:instr")] == ["PAGE", "NUMPAGES"],
             "izvještaj projekta: podnožje bez broja stranice")

    tekst = subprocess.run(["pdftotext", "-layout", van_pdf, "-"], capture_output=True).stdout.decode()
    for s in ("Stambena zgrada", "Oznaka", "Poz 1", "Progib", "POZ 1001", "neispravan ulaz",
              "Proračun Trabion POZ 1000", "Proračun Trabion POZ 1002", "stranica 1 od"):
        provjeri(s in tekst, "izvještaj projekta PDF: nema " + s)
    provjeri("Proračun Trabion POZ 1001" not in tekst, "izvještaj projekta PDF: neispravna pozicija")

    # a file that is not a valid project writes no report
    with open(put, "w") as f:
        f.write('{"format": "trabion-projekt", "verzija": 1, "naziv": "", "pozicije": [{"Lsv": "x"}]}')
    os.remove(van_docx)
    rc, _, err = pokreni("--projekt", put, "--docx-projekt", van_docx)
    provjeri(rc == 2 and not os.path.exists(van_docx), f"izvještaj neispravnog projekta: {rc}, {err}")


def statusi(mapa):
    tablica = os.path.join(mapa, "grede.csv")
    with open(tablica, "w", encoding="utf-8") as f:
        f.write("Oznaka;Lsv;h;g\n"
                "G1;5,2;50;20\n"
                "G2;pet;50;20\n"
                "\"G;3\";4.8;45;15\n")
    rc, van, err = pokreni("--ulaz-csv", tablica)
    provjeri(rc == 2, f"loš red: izlaz {rc}")
    provjeri(err.count("\n") == 1 and err.startswith("Red 3 (G2): ") and "Lsv" in err,
             "loš red: poruka " + err)
    linije = van.splitlines()
    provjeri(len(linije) == 4 and "neispravan ulaz" in linije[2] and linije[3].startswith("G;3 ")
             and " da " in linije[1], "loš red: ostali proračunati\n" + van)

    put = os.path.join(mapa, "greska.trabion")
    pozicije = [pozicija(0), pozicija(1)]
    pozicije[0]["dg"] = 1000  # rows 1 m apart would leave no depth: the rules refuse it now
    projekt(put, pozicije)
    rc, van, err = pokreni("--projekt", put, "--json")
    provjeri(rc == 2 and err.startswith("Pozicija 1 (POZ 1000): Zrno agregata mora biti između 4 "
                                        "i 63 mm."), f"zrno izvan granica: izlaz {rc}, {err}")

    pozicije[0]["dg"] = -5  # a broken input rule
    projekt(put, pozicije)
    rc, van, err = pokreni("--projekt", put)
    provjeri(rc == 2 and err.startswith("Pozicija 1 (POZ 1000): "), f"neispravan ulaz: {rc}, {err}")

    with open(put, "w") as f:
        f.write('{"format": "trabion-projekt", "verzija": 1, "naziv": "", "pozicije": [{"Lsv": "x"}]}')
    rc, _, err = pokreni("--projekt", put, "--csv", os.path.join(mapa, "ne.csv"))
    provjeri(rc == 2 and "Pozicija 1" in err and not os.path.exists(os.path.join(mapa, "ne.csv")),
             f"neispravna datoteka: {rc}, {err}")


def popravci(mapa):
    # a file that breaks near its end: nothing before the message
    put = os.path.join(mapa, "prekid.trabion")
    projekt(put, [pozicija(i) for i in range(4)])
    with open(put, encoding="utf-8") as f:
        tekst = f.read()
    with open(put, "w", encoding="utf-8") as f:
        f.write(tekst[:tekst.rindex("}", 0, tekst.rindex("]"))])
    rc, van, err = pokreni("--projekt", put)
    provjeri(rc == 2 and van == "" and err.count("\n") == 1, f"prekinuta datoteka: {rc}, {van!r}, {err}")
    rc, van, err = pokreni("--projekt", put, "--json")
    provjeri(rc == 2 and van == "", f"prekinuta datoteka uz --json: {rc}, {van!r}")
    nema = os.path.join(mapa, "nema")
    rc, van, err = pokreni("--projekt", put, "--izlaz", nema, "--formati", "dxf")
    provjeri(rc == 2 and not os.path.exists(nema), f"prekinuta datoteka uz --izlaz: {rc}, {err}")

    # an invalid position keeps its JSON line and shows its reason in the table; long marks
    # widen the mark column of every row
    pozicije = [pozicija(0), pozicija(1), pozicija(2)]
    pozicije[0]["Oznaka"] = "Greda prizemlja uz stubište 12"
    pozicije[1]["dg"] = -5
    projekt(put, pozicije)
    rc, van, err = pokreni("--projekt", put, "--json")
    linije = van.splitlines()
    provjeri(rc == 2 and len(linije) == 3, f"JSON neispravne pozicije: {rc}, {len(linije)} redova")
    poruka = err.splitlines()[0].split(": ", 1)[1]
    provjeri(json.loads(linije[1]) == {"oznaka": "POZ 1001", "greska": poruka}
             and json.loads(linije[2])["ulaz"]["Oznaka"] == "POZ 1002", "JSON neispravne pozicije\n" + van)
    rc, van, err = pokreni("--projekt", put)
    linije = van.splitlines()
    stupac = linije[0].index("Presjek")
    provjeri(stupac == 31 and all(l[stupac - 1] == " " and l[stupac] != " " for l in linije[1::2]),
             "tablica s dugom oznakom\n" + van)
    provjeri(linije[2].endswith("neispravan ulaz: " + poruka[:59] + "…")
             or linije[2].endswith("neispravan ulaz: " + poruka), "razlog u tablici\n" + van)

    # the CSV for a spreadsheet: a mark read as a formula stays text
    pozicije = [pozicija(0), pozicija(1)]
    pozicije[0]["Oznaka"] = "=HYPERLINK(\"x\")"
    pozicije[1]["Oznaka"] = "-P2"
    projekt(put, pozicije)
    tab = os.path.join(mapa, "formule.csv")
    rc, _, err = pokreni("--projekt", put, "--csv", tab)
    with open(tab, encoding="utf-8-sig", newline="") as f:
        redovi = list(csv.reader(f))
    provjeri(rc == 0 and [r[0] for r in redovi[1:]] == ["'=HYPERLINK(\"x\")", "'-P2"],
             f"CSV formule: {rc}, {err}, {redovi[1:]}")

    # full file names clash, whatever the case or the normalisation of a mark
    pozicije = [pozicija(i) for i in range(5)]
    for p, oznaka in zip(pozicije, ("X", "X_nacrt", "Č1", "č1", "C\u030c1")):
        p["Oznaka"] = oznaka
    projekt(put, pozicije)
    van = os.path.join(mapa, "imena")
    rc, _, err = pokreni("--projekt", put, "--izlaz", van, "--formati", "pdf,pdf-nacrt")
    ocekivano = sorted(f"{s}{n}" for s in ("X", "X_nacrt_2", "Č1", "č1_2", "C\u030c1_3")
                       for n in (".pdf", "_nacrt.pdf"))
    provjeri(rc == 0 and sorted(os.listdir(van)) == ocekivano,
             f"--izlaz imena: {rc}, {err}, {sorted(os.listdir(van))}")



def tereti(mapa):
    # positions with extra loads: the table and the CSV keep their columns; a bad load is
    # reported with its row or position and the load's number, and the others are designed
    put = os.path.join(mapa, "tereti.trabion")
    pozicije = [pozicija(0), pozicija(1), pozicija(2)]
    pozicije[1]["tereti"] = [{"djelovanje": "G", "vrsta": "sila", "iznos": 40, "a": 1.5},
                             {"djelovanje": "Q", "vrsta": "dio", "iznos": 8, "a": 0.5, "b": 2}]
    pozicije[2]["tereti"] = [{"djelovanje": "Q", "vrsta": "sila", "iznos": 40, "a": 1.5, "b": 2}]
    projekt(put, pozicije)
    bez = os.path.join(mapa, "bez.trabion")
    projekt(bez, [pozicija(0)])
    tablice = []
    for p in (put, bez):
        tab = os.path.join(mapa, "tereti.csv")
        rc, van, err = pokreni("--projekt", p, "--csv", tab)
        with open(tab, encoding="utf-8-sig", newline="") as f:
            tablice.append((rc, van.splitlines(), err, list(csv.reader(f))))
    (rc, linije, err, redovi), (_, linije_bez, _, redovi_bez) = tablice
    provjeri(rc == 2 and err == "Pozicija 3 (POZ 1002): Opterećenje 1: za silu se ne zadaje kraj b.\n",
             f"tereti projekta: {rc}, {err}")
    provjeri(linije[0] == linije_bez[0] and redovi[0] == redovi_bez[0]
             and all(len(r) == len(redovi[0]) for r in redovi), "tereti: stupci tablice i CSV-a")
    provjeri(" da " in linije[2] and linije[2] != linije[1] and "neispravan ulaz" in linije[3],
             "tereti: tablica\n" + "\n".join(linije))

    tablica = os.path.join(mapa, "tereti_ulaz.csv")
    with open(tablica, "w", encoding="utf-8") as f:
        f.write("Oznaka;Lsv;tereti\n"
                "G1;5,2;G sila 40 1,5|Q dio 8 0,5 2\n"
                "G2;5,2;G sila 40 1,5|Q dio 8 0,5\n"
                "G3;5,2;\n")
    rc, van, err = pokreni("--ulaz-csv", tablica, "--json")
    linije = van.splitlines()
    provjeri(rc == 2 and err == "Red 3 (G2): Opterećenje 2: zadajte kraj b opterećenja na dijelu "
             "raspona.\n", f"tereti CSV-a: {rc}, {err}")
    provjeri(len(linije) == 3 and len(json.loads(linije[0])["ulaz"]["tereti"]) == 2
             and json.loads(linije[2])["ulaz"]["tereti"] == [], "tereti CSV-a: JSON\n" + van)


with tempfile.TemporaryDirectory() as mapa:
    OKRUZENJE["XDG_RUNTIME_DIR"] = os.path.join(mapa, "rt")
    os.mkdir(OKRUZENJE["XDG_RUNTIME_DIR"], 0o700)
    for provjera in (veliki_projekt, izlaz_po_pozicijama, ifc_projekta, izvjestaj_projekta,
                     statusi, popravci, tereti):
        provjera(mapa)
print("u redu" if not greske else f"{len(greske)} grešaka")
sys.exit(1 if greske else 0)
