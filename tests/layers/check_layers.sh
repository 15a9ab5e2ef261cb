#!/usr/bin/env bash
# Fails when a core folder includes a folder above it. Each folder may use itself and the
# folders listed before it; analysis and project stand side by side and use neither the other.
set -euo pipefail
core="$1/src/core"
order=(platform surface model detectors dxf underlay document waves analysis project check export import editor shell)
declare -A allowed_extra=(
  # The window's glass-break sensor is looked up in the detector catalogue.
  [model]="detectors/Catalogue.h"
)
status=0
for ((i = 0; i < ${#order[@]}; i++)); do
  dir="${order[$i]}"
  [ -d "$core/$dir" ] || continue
  below=("${order[@]:0:$((i + 1))}")
  [ "$dir" = project ] && below=("${below[@]/analysis}")
  while IFS= read -r line; do
    file="${line%%:*}"
    target="$(sed -E 's/.*#include *"([^"]+)".*/\1/' <<<"$line")"
    top="${target%%/*}"
    ok=0
    for b in "${below[@]}"; do [ -n "$b" ] && [ "$top" = "$b" ] && ok=1; done
    [ "$target" = "${allowed_extra[$dir]:-}" ] && ok=1
    if [ "$ok" -eq 0 ]; then
      echo "upward include: ${file#"$1"/} includes $target"
      status=1
    fi
  done < <(grep -rnE '#include *"[a-z]+/' "$core/$dir" || true)
done
# The DXF parser stays behind the reader: only dxf/ includes it.
if grep -rnE '#include *[<"]dl_' "$1/src" | grep -v "^$core/dxf/"; then
  echo "dxflib included outside src/core/dxf"
  status=1
fi
exit $status
