#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and holds every installed file to
# its format's validator; the installed zigguret-cli must find its drawing
# module there. Then makes the Debian package and holds it to lintian.
#   validate_install.sh BUILD_DIR
# Exits 77 (skipped) when a validator is missing and nothing failed;
# scripts/setup installs them all.
set -uo pipefail

build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
missing=()

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

have() {
  if command -v "$1" > /dev/null; then return 0; fi
  missing+=("$1")
  return 1
}

if ! cmake --install "$build" --prefix "$prefix" > "$prefix.log" 2>&1; then
  cat "$prefix.log"
  rm -f "$prefix.log"
  exit 1
fi
rm -f "$prefix.log"

share=$prefix/share
app_id=org.zigguret.zigguret
desktop=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml
mime=$share/mime/packages/zigguret.xml

for file in bin/zigguret bin/zigguret-cli lib/zigguret/modules/drawing.so lib/zigguret/modules/sat.so \
  share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
  share/mime/packages/zigguret.xml share/man/man6/zigguret.6.gz \
  share/man/man6/zigguret-cli.6.gz share/bash-completion/completions/zigguret-cli \
  share/doc/zigguret/copyright share/doc/zigguret/changelog.gz share/doc/zigguret/NEWS.gz; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done

if have desktop-file-validate; then
  # It reports hints with exit status 0: any output counts.
  out=$(desktop-file-validate "$desktop" 2>&1)
  [ $? -eq 0 ] && [ -z "$out" ] || fail "desktop-file-validate: $out"
fi
grep -qx 'Exec=zigguret %f' "$desktop" || fail "desktop entry: Exec"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "desktop entry: Categories"
grep -qx 'Name=Zigguret' "$desktop" || fail "desktop entry: Name"
grep -qx 'Name\[ja\]=簡易ジグレットパズル' "$desktop" || fail "desktop entry: Name[ja]"
# The window's class on X11 is the application's name.
grep -qx 'StartupWMClass=zigguret' "$desktop" || fail "desktop entry: StartupWMClass"

if have appstreamcli; then
  out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli: $out"
  grep -q 'Validation was successful' <<< "$out" && ! grep -q '^[IWEP]:' <<< "$out" ||
    fail "appstreamcli --pedantic: $out"
fi
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "metainfo: project_license"
grep -q '<release version="[0-9.]*" date="[0-9-]*"/>' "$metainfo" || fail "metainfo: release"
grep -q '<url type="homepage">https://' "$metainfo" || fail "metainfo: homepage"
grep -q '<image type="source" width="1024" height="800">https://' "$metainfo" ||
  fail "metainfo: screenshot"
file "$build/packaging/screenshot.png" 2> /dev/null | grep -q 'PNG image data, 1024 x 800' ||
  fail "the build made no screenshot: $build/packaging/screenshot.png"
grep -q '^License: MIT$' "$share/doc/zigguret/copyright" || fail "copyright: License"

if have xmllint; then
  out=$(xmllint --noout "$mime" 2>&1) || fail "xmllint: $out"
fi
# The MIME database built from the file alone must map *.zgt to the type.
if have update-mime-database; then
  mimedb=$prefix/mimedb
  mkdir -p "$mimedb/packages" && cp "$mime" "$mimedb/packages/"
  update-mime-database "$mimedb" > /dev/null 2>&1 || fail "update-mime-database"
  grep -q ':application/x-zigguret:\*\.zgt' "$mimedb/globs2" || fail "MIME glob *.zgt"
fi

if have man; then
  for page in zigguret zigguret-cli; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man6/$page.6.gz" 2>&1 > /dev/null)
    [ -z "$warnings" ] || fail "man $page: $warnings"
  done
fi

if have file; then
  for size in 16 24 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x$size/apps/zigguret.png
    file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
      fail "icon $size: $(file "$icon")"
  done
fi

# The completion offers the commands and, after -o, files of the command's kind.
completions=$(bash -c '
  source "$1"
  COMP_WORDS=(zigguret-cli s); COMP_CWORD=1; _zigguret_cli; echo "${COMPREPLY[*]}"
  COMP_WORDS=(zigguret-cli show --); COMP_CWORD=2; _zigguret_cli; echo "${COMPREPLY[*]}"
  COMP_WORDS=(zigguret-cli generate 5 --grade =); COMP_CWORD=4; _zigguret_cli; echo "${COMPREPLY[*]}"
  COMP_WORDS=(zigguret-cli generate 5 --grade = d); COMP_CWORD=5; _zigguret_cli; echo "${COMPREPLY[*]}"
  COMP_WORDS=(zigguret-cli render x --format=j); COMP_CWORD=3; _zigguret_cli; echo "${COMPREPLY[*]}"
' _ "$share/bash-completion/completions/zigguret-cli")
[ "$completions" = $'show solve\n--json --compact --help\nsweeps trials deep beyond any\ndeep\n--format=jpg' ] ||
  fail "bash completion: $completions"

# The installed tool works and draws through the installed module.
cli=$prefix/bin/zigguret-cli
"$cli" --version | grep -q '^zigguret-cli [0-9]' || fail "zigguret-cli --version"
png=$("$cli" new 4 -o - | QT_QPA_PLATFORM=offscreen "$cli" render - -o - --format png |
  head -c 4 | od -An -c | tr -d ' ')
[ "$png" = '211PNG' ] || fail "installed zigguret-cli render: $png"
# A clue set that only the SAT engine decides in time: the installed module
# is found and loaded.
verdict=$("$cli" new 12 --top 3,3,3,0,3,2,5,0,4,0,0,3 --bottom 2,4,0,0,5,0,2,0,3,4,2,3 \
  --left 2,4,0,0,0,0,2,4,1,4,3,0 --right 3,2,5,3,7,0,6,0,0,2,4,4 -o - |
  "$cli" check - --time 30 | head -1)
[ "$verdict" = 'verdict: several' ] || fail "installed zigguret-cli check: $verdict"

# A program moved elsewhere in the prefix, as a distribution puts its games
# in games/ or games/bin/, still finds the modules of the prefix.
for folder in games games/bin; do
  mkdir -p "$prefix/$folder" && cp "$cli" "$prefix/$folder/"
  moved=$prefix/$folder/zigguret-cli
  png=$("$moved" new 4 -o - | QT_QPA_PLATFORM=offscreen "$moved" render - -o - --format png |
    head -c 4 | od -An -c | tr -d ' ')
  [ "$png" = '211PNG' ] || fail "zigguret-cli in $folder/ finds no drawing module: $png"
done

# The Debian package: no maintainer scripts (the drawing module is private,
# so no ldconfig), and lintian finds nothing to warn about.
if have cpack && have dpkg-deb; then
  if cpack -G DEB --config "$build/CPackConfig.cmake" -B "$prefix/package" > "$prefix/cpack.log" 2>&1; then
    deb=$(ls "$prefix"/package/*.deb)
    scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -Ev '^\./(control|md5sums)?$')
    [ -z "$scripts" ] || fail "package control files: $scripts"
    # The SAT module, loaded on demand, alone needs libz3: the package
    # recommends it and works without it.
    dpkg-deb -f "$deb" Depends | grep -q 'libz3' && fail "package Depends names libz3"
    dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "package Depends lacks Qt"
    dpkg-deb -f "$deb" Recommends | grep -q 'libz3-4' || fail "package Recommends lacks libz3-4"
    dpkg-deb -f "$deb" Homepage | grep -q '^https://' || fail "package Homepage"
    if have lintian; then
      out=$(lintian --pedantic --fail-on error,warning "$deb" 2>&1) || fail "lintian: $out"
    fi
  else
    fail "cpack: $(tail -5 "$prefix/cpack.log")"
  fi
fi

if ((failures)); then exit 1; fi
if ((${#missing[@]})); then
  echo "skipped, not installed (scripts/setup installs them): ${missing[*]}"
  exit 77
fi
echo "installed tree valid"
