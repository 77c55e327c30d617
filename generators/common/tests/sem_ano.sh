#!/bin/sh
# No layout year, nor any other year of this century, is written in the
# shared engine: a year's rules are its profile's. Run from generators/common;
# its tests and test kit, which run on a year no layout has (2031), aside.
# Not years: digits of a longer number, a character's code (0x2013), a law
# or a consultation cited by number and year ("123/2006"), the court's
# municipality codes of its list ("1234 - ..."), field widths of 2000.
# Dates every year shares, each named: the court's cut of the unpaid
# commitments' creditor (exercises before 2013) and the repair of the
# suppliers' registration dates of May 2014; the last exercise of the
# court's three-character funding sources (kFonteTresDigitosAte).
anos=$(grep -rnE --exclude-dir=tests --exclude-dir=testkit '(^|[^0-9.,x])20[0-9]{2}([^0-9]|$)' . \
  | grep -vE '^[^:]+:[0-9]+: *"[0-9]+ - ' \
  | grep -vE '[0-9.]+/20[0-9]{2}' \
  | grep -vE '(^|[^0-9])2000([^0-9]|$)' \
  | grep -vE 'before 2013|< QLatin1String\("2013"\)|^\./arquivos/AM/RSP/RestosTabelaTCE\.cpp:3:' \
  | grep -vE "'2014-0[15]-[0-9]{2}'" \
  | grep -vE 'kFonteTresDigitosAte = 20[0-9]{2};')
if [ -n "$anos" ]; then
  printf 'A year in the shared engine:\n%s\n' "$anos"
  exit 1
fi
echo "1 passed, 0 failed"
