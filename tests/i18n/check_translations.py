#!/usr/bin/env python3
"""Checks that every translation is complete and up to date with the code.

A copy of each .ts file is brought up to date with the sources by lupdate; the check fails on any
text that is new (unfinished), gone from the code (obsolete or vanished), translated as empty, or
whose translation drops or adds a placeholder (%1, %n).
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:\d+|n)")


def check(ts: Path) -> list[str]:
    problems = []
    root = ET.parse(ts).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{ts.name}: [{name}] {source!r}"
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "obsolete", "vanished", "missing"):
                problems.append(f"{where}: {kind}")
                continue
            forms = translation.findall("numerusform")
            texts = [f.text or "" for f in forms] if message.get("numerus") == "yes" else [
                translation.text or ""]
            if not texts or any(not t.strip() for t in texts):
                problems.append(f"{where}: empty translation")
                continue
            wanted = sorted(set(PLACEHOLDER.findall(source)))
            for text in texts:
                found = sorted(set(PLACEHOLDER.findall(text)))
                if message.get("numerus") == "yes":
                    found = sorted(set(found) | {"%n"}) if "%n" in wanted else found
                if found != wanted:
                    problems.append(f"{where}: placeholders {found} instead of {wanted}")
    return problems


def main() -> int:
    lupdate, source_dir, *ts_files = sys.argv[1:]
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts in map(Path, ts_files):
            copy = Path(scratch) / ts.name
            shutil.copyfile(ts, copy)
            subprocess.run([lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h",
                            source_dir, "-ts", str(copy)], check=True)
            problems += check(copy)
    for problem in problems:
        print(problem)
    print(f"{len(problems)} unfinished, obsolete or faulty translations")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
