#!/usr/bin/env bash
# Builds the Debian package, checks that it depends on the Debian Qt packages, unpacks it into
# a scratch root and runs the command-line tool from there.
# Usage: debian_package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
deb=$(find "$work/out" -maxdepth 1 -name 'kvarsel_*.deb')
[ -n "$deb" ] || { echo "no package built" >&2; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
  grep -qE "(^|, )$p( |,|$)" <<<"$depends" || { echo "Depends lacks $p: $depends" >&2; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
cd "$work"
diff <("$work/root/usr/bin/kvarsel-cli" catalogue) <("$build/bin/kvarsel-cli" catalogue)
echo "package ok: $(basename "$deb")"
