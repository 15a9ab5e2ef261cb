#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks that the copy is whole and runs from
# there: the command-line tool answers as the build's does, the desktop entry and the MIME
# entry are valid, and the MIME database built from the entry matches *.skv without regard to
# case, so *.SKV as well.
# Usage: installed_copy.sh BUILD_DIR DATA_FROM_BIN LIBRARY_FROM_BIN (where the program looks,
# relative to its bin/ folder)
set -euo pipefail
build=$1
data_from_bin=$2
library_from_bin=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr

# Everything where the program looks for it. The help library is in the library folder, not in
# bin/ and not on the search path.
for f in bin/kvarsel bin/kvarsel-cli "bin/$data_from_bin/SpeedBar.bmp" "bin/$data_from_bin/logo.bmp" \
         "bin/$data_from_bin/kvarsel.ini" "bin/$library_from_bin/libMarsk.so" \
         share/applications/kvarsel.desktop share/icons/hicolor/scalable/apps/kvarsel.svg \
         share/mime/packages/kvarsel.xml share/doc/kvarsel/copyright; do
  [ -f "$usr/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
[ ! -e "$usr/bin/libMarsk.so" ] || { echo "help library in bin/" >&2; exit 1; }

# Run from elsewhere: nothing may depend on the current directory.
cd "$root"
diff <("$usr/bin/kvarsel-cli" catalogue) <("$build/bin/kvarsel-cli" catalogue)

desktop-file-validate "$usr/share/applications/kvarsel.desktop"
xmllint --noout "$usr/share/mime/packages/kvarsel.xml"
# The desktop entry opens the type the MIME entry declares.
type=$(xmllint --xpath 'string(//*[local-name()="mime-type"]/@type)' "$usr/share/mime/packages/kvarsel.xml")
grep -qx "MimeType=$type;" "$usr/share/applications/kvarsel.desktop" || { echo "desktop entry lacks $type" >&2; exit 1; }
update-mime-database "$usr/share/mime" 2>/dev/null
# A case-sensitive glob would carry the flag ":cs" after the pattern.
grep -qxF "50:$type:*.skv" "$usr/share/mime/globs2" || { echo "no case-blind *.skv for $type" >&2; exit 1; }
echo "installed copy ok"
