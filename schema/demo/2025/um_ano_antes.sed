# The 2026 demo rows a year earlier, for the exercise 2025: every year, date
# and two-digit year of a number one year back, 2025 first so that nothing
# moves twice. scripts/demo --ano 2025 and the 2025 demo tests apply it to
# every script of schema/demo before the scripts of this folder.
s/2025/2024/g
s/2026/2025/g
s#/25'#/24'#g
s#/26'#/25'#g
