#!/bin/sh
# The engine's layers include downwards only: the profile (perfil/) and the
# record formats (formato/) know nothing of the run protocol (motor/), and
# the formats nothing of the profile. Run from generators/common.
acima=$( (grep -rn '#include "generators/common/motor/' perfil formato; grep -rn '#include "generators/common/perfil/' formato) 2>/dev/null)
if [ -n "$acima" ]; then
  printf 'An include up the layers:\n%s\n' "$acima"
  exit 1
fi
echo "1 passed, 0 failed"
