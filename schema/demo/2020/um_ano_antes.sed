# The monthly package of the 2021 demo a year earlier, for the exercise
# 2020: every year 2020 and 2021 one year back, 2020 first so that nothing
# moves twice (dates, the exercise, the years of laws and processes, the
# stored documents' years); numbers of which a year is only a part (codes)
# stay. scripts/demo --ano 2020 and the tests that load the exercise 2020
# apply it to the scripts schema/demo/2021/gerador_am_*.sql before the
# scripts of this folder.
s/\b2020\b/2019/g
s/"2020\([0-9]\{4\}T\)/"2019\1/g
s/\b2021\b/2020/g
s/"2021\([0-9]\{4\}T\)/"2020\1/g
