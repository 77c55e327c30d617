#!/usr/bin/env bash
# cmake/VerificaMortas.sh <objects list> <binaries list> <allowlist> <sources> <bench built: ON|OFF> <stamp>
# Fails when a function of the project's own objects is in none of the
# binaries linked from them. Each function has a section of its own
# (-ffunction-sections) and the linker drops what nothing calls
# (--gc-sections), so a function every binary drops is called by nothing:
# members and namespaced functions too, which VerificaDeclaradas.cmake does
# not see. A function the compiler inlined where it is called is in no
# binary either, yet called: its object's line tables say so. An inline
# function of a header is emitted only where it is used, so it is never seen
# here.
set -euo pipefail
objetos=$1 binarios=$2 permitidas=$3 fontes=$4 bench=$5 carimbo=$6
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Constructors and destructors are one function under several names.
normaliza() { sed -E 's/(C[123]|D[012])E/CDE/g'; }

: > "$tmp/def"
n=0
while read -r o; do
  [[ $o == *.o && -f $o ]] || continue
  n=$((n + 1))
  # Strong functions; clones (.cold, .part, .isra) go with their function,
  # thunks and vtables (_ZT) with their class.
  nm --defined-only "$o" | awk '$2=="T" && $3 !~ /\./ && $3 !~ /^_ZT/ {print $3}' > "$tmp/o$n"
  sed "s|\$|	$o|" "$tmp/o$n" >> "$tmp/def"
done < "$objetos"
while read -r b; do
  nm --defined-only "$b" | awk '$2=="T"||$2=="t"||$2=="W"{print $3}'
done < "$binarios" | normaliza | sort -u > "$tmp/mantidas"

cut -f1 "$tmp/def" | normaliza | paste - "$tmp/def" | sort -t $'\t' -k1,1 > "$tmp/defn"
join -v1 -t $'\t' "$tmp/defn" "$tmp/mantidas" | cut -f2,3 | sort -u > "$tmp/candidatas"
[[ -s $tmp/candidatas ]] || { touch "$carimbo"; exit 0; }

# Of the objects that define a candidate, the functions their compiler
# inlined (DW_AT_inline 1 or 3 on the function's abstract entry).
cut -f2 "$tmp/candidatas" | sort -u | while read -r o; do
  readelf --debug-dump=info "$o" 2>/dev/null | awk '
    function fecha() { if (cur != "" && inl) { if (decl != "") quer[decl] = 1; else if (ln != "") print ln } }
    /^ *<[0-9]+><[0-9a-f]+>:/ { fecha(); match($0, /<[0-9a-f]+>:/); cur = substr($0, RSTART + 1, RLENGTH - 3)
                                inl = 0; decl = ""; ln = ""; next }
    /DW_AT_linkage_name/ { ln = $NF; nomes[cur] = ln; next }
    # The entry it completes: its declaration or its abstract origin, the
    # one reference a function entry holds that is neither a type nor a link.
    /DW_AT_[a-z_]+ *: <0x[0-9a-f]+>/ && !/DW_AT_(type|sibling|object_pointer|containing_type)/ {
        if (match($0, /<0x[0-9a-f]+>/)) decl = substr($0, RSTART + 3, RLENGTH - 4); next }
    /DW_AT_inline/ { if ($0 ~ /\((declared_)?inlined\)/) inl = 1; next }
    END { fecha(); for (s in quer) if (s in nomes) print nomes[s] }'
done | sort -u > "$tmp/inlinadas"
cut -f1 "$tmp/candidatas" | sort -u | comm -23 - "$tmp/inlinadas" > "$tmp/mortas_m"
[[ -s $tmp/mortas_m ]] || { touch "$carimbo"; exit 0; }

# Their names without arguments, as the allowlist writes them.
c++filt < "$tmp/mortas_m" | sed -E 's/^(.*[^ ])\((.*)$/\1	(\2/' > "$tmp/mortas"
# Without the benchmarks built, a function a benchmark names is theirs.
if [[ $bench != ON ]]; then
  { grep -rhoE '[A-Za-z_][A-Za-z0-9_]*' "$fontes/bench" --include='*.cpp' --include='*.h' 2>/dev/null || true; } | sort -u > "$tmp/bench"
else
  : > "$tmp/bench"
fi
{ grep -vE '^\s*(#|$)' "$permitidas" || true; } | sed -E 's/\s*#.*$//; s/\s+$//' | sort -u > "$tmp/permitidas"
falhas=""
while IFS=$'\t' read -r nome args; do
  curto=${nome##*::}
  grep -qxF "$nome" "$tmp/permitidas" && continue
  grep -qxF "$curto" "$tmp/bench" && continue
  falhas+="  ${nome}${args}"$'\n'
done < "$tmp/mortas"
cut -f1 "$tmp/mortas" | sort -u > "$tmp/nomes_mortos"
velhas=$(comm -23 "$tmp/permitidas" "$tmp/nomes_mortos")
if [[ -n $falhas ]]; then
  printf 'Código morto: nenhum binário (o programa, os executores de testes, as ferramentas) chama estas funções dos nossos fontes:\n%s' "$falhas" >&2
  printf 'Apague cada uma (definição e declaração). Se ela fica de propósito (uma ainda por chamar, o que outra mudança vai usar), ponha o nome dela, sem os argumentos, numa linha de %s, com a razão depois de "#".\n' "$permitidas" >&2
  exit 1
fi
if [[ -n $velhas ]]; then
  printf 'Estas funções de %s já são chamadas (ou não existem mais); tire-as da lista:\n%s\n' "$permitidas" "$velhas" >&2
  exit 1
fi
touch "$carimbo"
