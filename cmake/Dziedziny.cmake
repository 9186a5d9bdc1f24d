# Dziedziny logiki od najniższej: plik dziedziny włącza tylko nagłówki swojej dziedziny i dziedzin
# wcześniejszych na tej liście. Okna dziedziny (jej okna/) włączają logikę swojej i wcześniejszych dziedzin oraz gui/.
set(NOTULNIK_DZIEDZINY core db settings events calendar list backup exchange sync reminders update)
