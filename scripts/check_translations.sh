#!/bin/sh
# Every text of the windows has a finished Arabic translation: lists the source texts of ui/ and
# the core's message templates (core/messages.cpp) afresh with lupdate into a copy of translations/myrtavo_ar.ts, and fails on any text whose
# translation is missing, unfinished or empty.
# Usage: check_translations.sh LUPDATE
set -eu
lupdate=$1
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/translations/myrtavo_ar.ts" "$work/myrtavo_ar.ts"
(cd "$root" && "$lupdate" -silent -no-obsolete -locations none -I "$root" ui core/messages.cpp -ts "$work/myrtavo_ar.ts")
python3 - "$work/myrtavo_ar.ts" <<'PY'
import sys
import xml.etree.ElementTree as ET

untranslated = []
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    name = context.find("name").text
    for message in context.iter("message"):
        translation = message.find("translation")
        forms = [form.text for form in translation.iter("numerusform")] or [translation.text]
        if translation.get("type") in ("unfinished", "vanished", "obsolete") or not all(
            (form or "").strip() for form in forms
        ):
            untranslated.append(f"{name}: {message.find('source').text!r}")
for text in untranslated:
    print("no finished Arabic translation:", text)
sys.exit(1 if untranslated else 0)
PY
