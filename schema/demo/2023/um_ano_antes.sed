# The 2024 demo rows a year earlier, for the exercise 2023: every date of
# 2023 and 2024 and the exercise one year back, 2023 first so that nothing
# moves twice. scripts/demo --ano 2023 and --ano 2024 and the tests that load
# the exercise 2023 apply it to every script of schema/demo/2024 (whose
# names move with it) before the scripts of this folder. The years written
# in the texts move too (a document number or a date written out, "14/2024",
# "02/05/2024", "MAIO DE 2024"), and those of the stored documents' fields
# (an exercise, a date, a link's year: exercReferencia="2024",
# DataPub="20240529T...", ".../rreo-2-2024"), so that the exercise 2023's
# texts speak of its own year.
s/'2023-/'2022-/g
s/\([0-9]\)\/2023/\1\/2022/g
s/ \([Dd][Ee]\) 2023/ \1 2022/g
s/="2023/="2022/g
s/-2023"/-2022"/g
s/'2024-/'2023-/g
s/\([0-9]\)\/2024/\1\/2023/g
s/ \([Dd][Ee]\) 2024/ \1 2023/g
s/="2024/="2023/g
s/-2024"/-2023"/g
s/'2024'/'2023'/g
# The year inside a document's own number: the electronic invoice's key,
# the works' technical-responsibility record and the agreements' codes.
s/'NFSE-2024-/'NFSE-2023-/g
s/'MG2024\([0-9]\)/'MG2023\1/g
s/'2024\([0-9][0-9][0-9]\)'/'2023\1'/g
