#!/usr/bin/env python3
"""The layering of the modules: every #include "folder/..." of a module's sources and tests must
name the module itself, foundation, or a module it may include by the table below. Exit status 1,
with each offending line, when one does not; 0 when all keep to it.

    slojevi.py SOURCE_ROOT
"""
import pathlib
import re
import sys

# Each module and the modules it may include besides itself and foundation, which lies below all.
# A Qt part (drawing/qt, report/pdf, izlaz/qt, cli/qt) is a module of its own above its folder's.
# report includes projekt for the project report; projekt includes no output, so the edge points
# down. testsupport serves the tests of every module (the tests/ folders) and nothing else.
DOZVOLJENO = {
    "foundation": set(),
    "testsupport": {"engine"},
    "engine": set(),
    "markup": set(),
    "projekt": {"engine"},
    "drawing": {"engine", "markup"},
    "ifc": {"engine", "markup"},
    "report": {"engine", "markup", "projekt"},
    "drawing/qt": {"drawing", "engine", "markup"},
    "report/pdf": {"report", "engine", "markup", "projekt"},
    "izlaz": {"engine", "projekt", "drawing", "ifc", "report"},
    "izlaz/qt": {"izlaz", "engine", "projekt", "drawing", "drawing/qt", "ifc", "report",
                 "report/pdf"},
    "cli": {"engine", "projekt", "drawing", "ifc", "report", "markup", "izlaz"},
    "cli/qt": {"cli", "izlaz/qt", "izlaz", "engine", "projekt", "drawing", "drawing/qt", "ifc",
               "report", "report/pdf", "markup"},
    "app": {"engine", "projekt", "drawing", "drawing/qt", "ifc", "report", "report/pdf", "markup",
            "izlaz", "izlaz/qt"},
    # bench measures the window too: from a changed value to the redrawn pages
    "bench": {"engine", "projekt", "drawing", "drawing/qt", "ifc", "report", "report/pdf",
              "markup", "izlaz", "izlaz/qt", "app", "testsupport"},
}

UKLJUCIVANJE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def modul(put):
    """The most specific module a path ("drawing/qt/Slike.h") lies in; None outside every one."""
    dijelovi = pathlib.PurePosixPath(put).parts
    for n in (2, 1):
        ime = "/".join(dijelovi[:n])
        if len(dijelovi) > n and ime in DOZVOLJENO:
            return ime
    return None


def prekrsaji(korijen):
    izvori = {p for m in DOZVOLJENO for p in (korijen / m).rglob("*") if p.suffix in (".h", ".cpp")}
    for izvor in sorted(izvori):
        relativno = izvor.relative_to(korijen).as_posix()
        vlastiti = modul(relativno)
        if vlastiti is None:
            continue
        for broj, red in enumerate(izvor.read_text(encoding="utf-8").splitlines(), 1):
            m = UKLJUCIVANJE.match(red)
            if not m or "/" not in m.group(1):
                continue  # a header of the file's own folder
            cilj = modul(m.group(1))
            if cilj is None:
                yield f"{relativno}:{broj}: {m.group(1)}: nepoznat modul"
            elif cilj == "testsupport" and "/tests/" in relativno:
                continue
            elif cilj not in (vlastiti, "foundation") and cilj not in DOZVOLJENO[vlastiti]:
                yield f"{relativno}:{broj}: {vlastiti} ne smije uključiti {cilj} ({m.group(1)})"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    nadjeni = list(prekrsaji(pathlib.Path(sys.argv[1])))
    for p in nadjeni:
        print(p)
    sys.exit(1 if nadjeni else 0)


if __name__ == "__main__":
    main()
