#!/bin/sh
# Writes the legacy-encoded samples from the UTF-8 texts under utf8/, with
# iconv rather than the ICU converters the program reads them with, so the
# tests compare two independent implementations. German.txt stays UTF-8;
# Strings.txt names no language, so only its bytes tell windows-1251.
set -e
cd "$(dirname "$0")"
iconv -f UTF-8 -t CP1252 utf8/French.txt > French.txt
iconv -f UTF-8 -t CP1251 utf8/Russian.txt > Russian.txt
iconv -f UTF-8 -t CP1250 utf8/Polish.txt > Polish.txt
iconv -f UTF-8 -t SHIFT_JIS utf8/Japanese.txt > Japanese.txt
iconv -f UTF-8 -t GBK utf8/Chinese.txt > Chinese.txt
iconv -f UTF-8 -t CP1251 utf8/Strings.txt > Strings.txt
cp utf8/German.txt German.txt

# Catalogs under a name that names no language, one per legacy encoding the
# detector is to tell apart: each is "Custom.txt" to the program.
mkdir -p detect
while read -r language encoding; do
  iconv -f UTF-8 -t "$encoding" "utf8/detect/$language.txt" > "detect/$language-$encoding.txt"
done <<'LIST'
Russian CP1251
Russian KOI8-R
Ukrainian CP1251
Polish CP1250
Czech ISO-8859-2
Hungarian CP1250
Greek CP1253
Hebrew CP1255
Japanese SHIFT_JIS
French CP1252
German CP1252
Turkish CP1254
Chinese GBK
Korean EUC-KR
LIST
