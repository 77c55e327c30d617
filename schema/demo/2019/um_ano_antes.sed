# The 2020 demo rows a year earlier, for the exercise 2019: every year from
# 2016 to 2023 one back, lowest first so that nothing moves twice; a year as a
# whole number only (not inside a longer one: each rule runs again while it
# finds one), but for the XML documents' timestamps (the year before the
# month, the day and "T"), the invoices' access keys (state 31, then the
# year's two digits) and the carried-over payables' document (a
# commitment's court number and date begin with its year). scripts/demo --ano 2019 and the tests that load the
# exercise 2019 apply it to every script of schema/demo/2020 (whose names move
# with it) before the scripts of this folder.
s/\(NRO_EMP_SICOM\|DATA_EMP\)="2019\([0-9]\{4,6\}"\)/\1="2018\2/g
s/'3120\([0-9]\{40\}'\)/'3119\1/g
s/\([^0-9]\)2016\([0-9]\{4\}T\)/\12015\2/g
s/\([^0-9]\)2017\([0-9]\{4\}T\)/\12016\2/g
s/\([^0-9]\)2018\([0-9]\{4\}T\)/\12017\2/g
s/\([^0-9]\)2019\([0-9]\{4\}T\)/\12018\2/g
s/\([^0-9]\)2020\([0-9]\{4\}T\)/\12019\2/g
s/\([^0-9]\)2021\([0-9]\{4\}T\)/\12020\2/g
s/\([^0-9]\)2022\([0-9]\{4\}T\)/\12021\2/g
s/\([^0-9]\)2023\([0-9]\{4\}T\)/\12022\2/g
:y2016
s/\(^\|[^0-9]\)2016\([^0-9]\|$\)/\12015\2/
ty2016
:y2017
s/\(^\|[^0-9]\)2017\([^0-9]\|$\)/\12016\2/
ty2017
:y2018
s/\(^\|[^0-9]\)2018\([^0-9]\|$\)/\12017\2/
ty2018
:y2019
s/\(^\|[^0-9]\)2019\([^0-9]\|$\)/\12018\2/
ty2019
:y2020
s/\(^\|[^0-9]\)2020\([^0-9]\|$\)/\12019\2/
ty2020
:y2021
s/\(^\|[^0-9]\)2021\([^0-9]\|$\)/\12020\2/
ty2021
:y2022
s/\(^\|[^0-9]\)2022\([^0-9]\|$\)/\12021\2/
ty2022
:y2023
s/\(^\|[^0-9]\)2023\([^0-9]\|$\)/\12022\2/
ty2023
