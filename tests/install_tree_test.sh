#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks the tree a desktop needs:
# the program, its data, the menu entry, the AppStream metadata and the icon, and that both
# validators accept what was installed.
#   install_tree_test.sh BUILD_DIR SOURCE_DIR APP_ID VERSION
set -uo pipefail
build=$1 source=$2 app_id=$3 version=$4

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
need_file() { [ -f "$prefix/$1" ] || fail "$1 is not installed"; }

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

# The program, and what it says about itself without a display.
[ -x "$prefix/bin/varodex" ] || fail "bin/varodex is not an installed program"
version_line=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$prefix/bin/varodex" --version 2>&1)
[ "$version_line" = "Varodex $version" ] || fail "--version printed '$version_line'"

# Its sounds and readme, in the data folder it looks in first.
for sound in "$source"/assets/sounds/*.wav; do need_file "share/varodex/$(basename "$sound")"; done
need_file share/varodex/readme.txt

# The sound module, in the program's own folder under the library folder.
module=$(cd "$prefix" && find . -path './lib*/varodex/varodex-sound.so' -type f | head -n 1)
[ -n "$module" ] || fail "the sound module varodex-sound.so is not installed"

# The menu entry.
entry=share/applications/$app_id.desktop
need_file "$entry"
if [ -f "$prefix/$entry" ]; then
  desktop-file-validate "$prefix/$entry" || fail "desktop-file-validate $entry"
  grep -qx 'Categories=Education;Math;Game;KidsGame;' "$prefix/$entry" || fail "Categories of $entry"
  grep -q '^Keywords=.' "$prefix/$entry" || fail "no Keywords in $entry"
  icon=$(sed -n 's/^Icon=//p' "$prefix/$entry")
  [ "$icon" = "$app_id" ] || fail "the entry's icon is '$icon'"
  program=$(sed -n '/^\[Desktop Entry\]$/,/^\[Desktop Action/ s/^Exec=\([^ ]*\).*/\1/p' "$prefix/$entry")
  [ -x "$prefix/bin/$program" ] || fail "the entry starts '$program', which is not installed"

  # Its "Progress report" action: run as the menu runs it, with the installed program, the
  # records of a data folder and a fake xdg-open that notes what it is given.
  grep -qx 'Actions=progress-report;' "$prefix/$entry" || fail "the entry's Actions"
  action=$(sed -n '/^\[Desktop Action progress-report\]$/,/^\[/p' "$prefix/$entry")
  grep -qx 'Name=Progress report' <<< "$action" || fail "the action's name"
  action_exec=$(sed -n 's/^Exec=//p' <<< "$action")
  [ "$action_exec" = "varodex --report --in-data-folder --open" ] ||
    fail "the action runs '$action_exec'"
  menu=$prefix/menu-run
  mkdir -p "$menu/bin" "$menu/data/varodex" "$menu/started-here"
  # shellcheck disable=SC2016 # the fake's own words, expanded when it runs
  printf '#!/bin/sh\nprintf "%%s\\n" "$@" > "$0.part" && mv "$0.part" "$0.log"\n' > "$menu/bin/xdg-open"
  chmod +x "$menu/bin/xdg-open"
  printf '"Mira","03-02-2026",204,#FALSE#,850,30,0\r\n' > "$menu/data/varodex/amath.txt"
  # shellcheck disable=SC2086 # the Exec line is split into words as the desktop does
  (cd "$menu/started-here" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= \
    XDG_DATA_HOME="$menu/data" PATH="$menu/bin:$prefix/bin:$PATH" $action_exec >/dev/null) ||
    fail "the action ended with an error"
  for _ in $(seq 300); do [ -f "$menu/bin/xdg-open.log" ] && break; sleep 0.1; done
  opened=$(cat "$menu/bin/xdg-open.log" 2>/dev/null)
  [ "$opened" = "$menu/data/varodex/varodex-report.pdf" ] || fail "the action opened '$opened'"
  [ "$(head -c 5 "$opened" 2>/dev/null)" = "%PDF-" ] || fail "the action wrote no PDF"
  [ -z "$(ls -A "$menu/started-here")" ] || fail "the action wrote in the folder it started from"
  rm -rf "$menu"
fi

# The icon: the SVG and PNGs of the sizes their folders name.
need_file "share/icons/hicolor/scalable/apps/$app_id.svg"
for size in 48 128 256; do
  png=share/icons/hicolor/${size}x${size}/apps/$app_id.png
  need_file "$png"
  [ -f "$prefix/$png" ] || continue
  # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
  signature=$(od -An -tx1 -N8 "$prefix/$png" | tr -d ' \n')
  [ "$signature" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
  read -r width height < <(od -An -tu1 -j16 -N8 "$prefix/$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x$height"
done

# The AppStream metadata, with the screenshots it names kept in the source tree.
metainfo=share/metainfo/$app_id.metainfo.xml
need_file "$metainfo"
if [ -f "$prefix/$metainfo" ]; then
  appstreamcli validate --no-net "$prefix/$metainfo" || fail "appstreamcli validate $metainfo"
  appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
  grep -q "<release version=\"$version\"" "$prefix/$metainfo" || fail "no release $version"
  grep -q '<content_rating type="oars-1.1"' "$prefix/$metainfo" || fail "no content rating"
  shots=$(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$prefix/$metainfo")
  [ -n "$shots" ] || fail "no screenshot in $metainfo"
  for shot in $shots; do
    [ -s "$source/docs/screenshots/$shot" ] || fail "docs/screenshots/$shot is missing"
  done
fi

# Nothing is installed beyond these.
unexpected=$(cd "$prefix" && find . -type f | grep -v -e '^./bin/varodex$' -e '^./share/varodex/' \
  -e '^./lib\(/[^/]*\)\?/varodex/varodex-sound\.so$' \
  -e "^./share/applications/$app_id.desktop$" -e "^./share/metainfo/$app_id.metainfo.xml$" \
  -e "^./share/icons/hicolor/.*/apps/$app_id\.\(png\|svg\)$")
[ -z "$unexpected" ] || fail "also installed: $unexpected"

[ "$failures" -eq 0 ] && echo "The installed tree is complete and valid."
exit "$failures"
