#!/usr/bin/env bash
# Generuje kuranty godzinowe data/dzwieki/0.mp3 ... 23.mp3: krótki dzwonek z sox,
# po nim polski głos espeak-ng podaje godzinę; lame koduje mono z małą przepływnością.
# Potrzebuje pakietów sox, espeak-ng i lame (tylko do generowania, nie do budowania).
# Wynik jest powtarzalny: sox bez ditheringu, espeak-ng i lame są deterministyczne.
set -euo pipefail

cel=${1:-"$(cd "$(dirname "$0")/../.." && pwd)/data/dzwieki"}
for program in sox espeak-ng lame; do
  command -v "$program" >/dev/null || { echo "Brak programu $program (apt-get install sox espeak-ng lame)" >&2; exit 1; }
done

CZESTOTLIWOSC=22050
roboczy=$(mktemp -d)
trap 'rm -rf "$roboczy"' EXIT

# Godzina słownie, liczebnik porządkowy rodzaju żeńskiego; o zerowej mówimy "Północ".
GODZINY=(
  "Północ" "Godzina pierwsza" "Godzina druga" "Godzina trzecia" "Godzina czwarta" "Godzina piąta"
  "Godzina szósta" "Godzina siódma" "Godzina ósma" "Godzina dziewiąta" "Godzina dziesiąta"
  "Godzina jedenasta" "Godzina dwunasta" "Godzina trzynasta" "Godzina czternasta" "Godzina piętnasta"
  "Godzina szesnasta" "Godzina siedemnasta" "Godzina osiemnasta" "Godzina dziewiętnasta"
  "Godzina dwudziesta" "Godzina dwudziesta pierwsza" "Godzina dwudziesta druga" "Godzina dwudziesta trzecia"
)

razy() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a * b }'; }

# Jeden ton dzwonka: podstawowa i dwa alikwoty, wybrzmiewanie wykładnicze.
ton() { # plik częstotliwość długość
  local f=$2 d=$3
  sox -D -n -r $CZESTOTLIWOSC -c 1 "$roboczy/a.wav" synth "$d" sine "$f" vol 0.6
  sox -D -n -r $CZESTOTLIWOSC -c 1 "$roboczy/b.wav" synth "$d" sine "$(razy "$f" 2.01)" vol 0.25
  sox -D -n -r $CZESTOTLIWOSC -c 1 "$roboczy/c.wav" synth "$d" sine "$(razy "$f" 3.03)" vol 0.1
  sox -D -m "$roboczy/a.wav" "$roboczy/b.wav" "$roboczy/c.wav" "$1" fade l 0.005 -0 "$(razy "$d" 0.98)"
}

# Dzwonek "bim-bam": e'' i c'' z lekkim nałożeniem, razem około 0,7 s.
ton "$roboczy/bim.wav" 659.26 0.45
ton "$roboczy/bam.wav" 523.25 0.55
sox -D "$roboczy/bam.wav" "$roboczy/bam_opozniony.wav" pad 0.25
sox -D -m -v 1 "$roboczy/bim.wav" -v 1 "$roboczy/bam_opozniony.wav" "$roboczy/dzwonek.wav" norm -3

mkdir -p "$cel"
for godzina in "${!GODZINY[@]}"; do
  espeak-ng -v pl -s 170 -a 150 -w "$roboczy/mowa_surowa.wav" "${GODZINY[$godzina]}"
  # Cisza z obu końców mowy wycięta, potem ta sama częstotliwość co dzwonek.
  sox -D "$roboczy/mowa_surowa.wav" -r $CZESTOTLIWOSC -c 1 "$roboczy/mowa.wav" \
    silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse norm -2
  sox -D "$roboczy/dzwonek.wav" "$roboczy/mowa.wav" "$roboczy/kurant.wav" pad 0 0.1
  lame --quiet -m m -b 40 --resample 22.05 --noreplaygain "$roboczy/kurant.wav" "$cel/$godzina.mp3"
done
echo "Zapisano ${#GODZINY[@]} kurantów w $cel"
