#!/usr/bin/env bash
# Builds the Debian packages into build-deb/: dome-escape (the program, its
# window module, the launcher, the metainfo and the manual page) and
# dome-escape-data (the pictures, sounds and icons, Architecture: all), with
# debhelper from packaging/debian/ on a copy of the source tree, then checks
# them: lintian --pedantic (no error, no warning), desktop-file-validate and
# appstreamcli validate.
#   packaging/build-debs.sh
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh desktop package
JOBS=${JOBS:-$(nproc)}
OUT=build-deb
version=$(sed -n 's/^project(dome_escape VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
changelog=$(sed -n '1s/^dome-escape (\([^)]*\)).*/\1/p' packaging/debian/changelog)
if [ "$version" != "$changelog" ]; then
  echo "build-debs: the project is $version but packaging/debian/changelog's last entry is $changelog" >&2
  exit 1
fi

# The files git knows of (committed or not), never a build folder.
rm -rf "$OUT"
mkdir -p "$OUT/src"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
  [ -e "$f" ] && cp --parents -P -t "$OUT/src" "$f"
done
cp -r packaging/debian "$OUT/src/debian"
(cd "$OUT/src" && DEB_BUILD_OPTIONS="parallel=$JOBS" dpkg-buildpackage -b -us -uc)

cd "$OUT"
debs=(dome-escape_"$version"_*.deb dome-escape-data_"$version"_all.deb)
ls -l "${debs[@]}"
echo "lintian --pedantic:"
lintian --pedantic --info --fail-on error,warning "${debs[@]}"
for deb in "${debs[@]}"; do
  rm -rf tree && mkdir tree && dpkg-deb -x "$deb" tree
  find tree -name '*.desktop' -exec desktop-file-validate {} \;
  find tree -name '*.metainfo.xml' -exec appstreamcli validate --no-net {} \;
  # No folder of the build tree may be left in a program.
  left=$(find tree -type f \( -perm -u+x -o -name '*.so' \) -exec grep -l -F "$PWD" {} + || true)
  if [ -n "$left" ]; then
    echo "build-debs: a build-tree path is left in $left" >&2
    exit 1
  fi
done
rm -rf tree
echo "build-debs: $OUT/${debs[0]} and $OUT/${debs[1]} are ready"
