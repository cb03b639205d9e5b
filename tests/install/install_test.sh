#!/bin/sh
# Korvani Sudoku. Licensed under the MIT licence.
#
# Checks what `cmake --install` puts on a system.
#   install_test.sh install BUILD_DIR ROOT   install the build into ROOT/usr
#   install_test.sh CHECK   BUILD_DIR ROOT   check one aspect of ROOT/usr:
#     files      every file in place, icons of the right size
#     desktop    the desktop entry validates and points at what was installed
#     appstream  the AppStream data validates and matches the entry
#     mime       .kvn files are known and open with the program
#     man        the man pages format cleanly and cover the CLI's commands
#     cli        the installed korvani-cli runs
# Exits 0 on success, 1 on a failed check, 77 when a check cannot run here.
# KORVANI_GUI (1 or 0), KORVANI_VERSION and KORVANI_APP_ID come from CTest.

set -u

mode=$1
build_dir=$2
prefix=$3/usr
gui=${KORVANI_GUI:-1}
app_id=${KORVANI_APP_ID:-io.github.korvani.Sudoku}
mime_type=application/x-korvani-grid
share=$prefix/share

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
skip() {
  echo "SKIP: $*"
  exit 77
}
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  exit 0
}
need_gui() {
  [ "$gui" = 1 ] || skip "the windowed program is not built (KORVANI_BUILD_GUI=OFF)"
}
need_tool() {
  command -v "$1" >/dev/null 2>&1 ||
    skip "$1 is not installed (Debian package $2); 'make setup' installs it"
}
# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_value() {
  sed -n "/^\[Desktop Entry\]/,/^\[/s/^$2=//p" "$1" | head -n 1
}
# Width and height of a PNG file, from its IHDR chunk.
png_size() {
  od -An -tu1 -j16 -N8 "$1" |
    awk '{ printf "%dx%d\n", $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}

desktop_file=$share/applications/$app_id.desktop
metainfo_file=$share/metainfo/$app_id.metainfo.xml
mime_file=$share/mime/packages/$app_id.xml

case $mode in
install)
  rm -rf "$3"
  if ! cmake --install "$build_dir" --prefix "$prefix" >"$3.log" 2>&1; then
    cat "$3.log"
    fail "cmake --install into $prefix"
  fi
  rm -f "$3.log"
  ;;

files)
  [ -x "$prefix/bin/korvani-cli" ] || fail "bin/korvani-cli missing or not executable"
  man_dir=$share/man/man6
  for page in korvani-cli korvani; do
    [ "$page" = korvani ] && [ "$gui" != 1 ] && continue
    [ -f "$man_dir/$page.6.gz" ] || [ -f "$man_dir/$page.6" ] || fail "man page $page.6 missing"
  done
  if [ "$gui" = 1 ]; then
    [ -x "$prefix/bin/korvani" ] || fail "bin/korvani missing or not executable"
    for f in "$desktop_file" "$metainfo_file" "$mime_file" \
      "$share/icons/hicolor/scalable/apps/$app_id.svg"; do
      [ -s "$f" ] || fail "${f#"$prefix"/} missing or empty"
    done
    for size in 48 128 256; do
      png=$share/icons/hicolor/${size}x${size}/apps/$app_id.png
      if [ ! -s "$png" ]; then
        fail "${png#"$prefix"/} missing"
      elif [ "$(png_size "$png")" != "${size}x${size}" ]; then
        fail "${png#"$prefix"/} is $(png_size "$png"), not ${size}x${size}"
      fi
    done
  fi
  ;;

desktop)
  need_gui
  need_tool desktop-file-validate desktop-file-utils
  desktop-file-validate "$desktop_file" || fail "desktop-file-validate"
  exec_program=$(desktop_value "$desktop_file" Exec | cut -d' ' -f1)
  [ -x "$prefix/bin/$exec_program" ] || fail "Exec names '$exec_program', which is not in bin/"
  desktop_value "$desktop_file" Exec | grep -q ' %[fFuU]' ||
    fail "Exec takes no file argument, so a .kvn file cannot be opened with it"
  icon=$(desktop_value "$desktop_file" Icon)
  [ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon '$icon' is not installed"
  desktop_value "$desktop_file" Categories | grep -q '^Game;LogicGame;' ||
    fail "Categories is not Game;LogicGame;"
  desktop_value "$desktop_file" MimeType | tr ';' '\n' | grep -qx "$mime_type" ||
    fail "MimeType does not list $mime_type"
  ;;

appstream)
  need_gui
  need_tool appstreamcli appstream
  appstreamcli validate --no-net --strict "$metainfo_file" || fail "appstreamcli validate"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo_file" ||
    fail "the launchable is not $app_id.desktop"
  grep -q "<id>$app_id</id>" "$metainfo_file" || fail "the component id is not $app_id"
  # Software centres show the newest release as the version on offer.
  newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo_file" | head -n 1)
  [ "$newest" = "${KORVANI_VERSION:-}" ] ||
    fail "newest release in the AppStream data is '$newest', the project is ${KORVANI_VERSION:-?}"
  ;;

mime)
  need_gui
  need_tool update-mime-database shared-mime-info
  need_tool update-desktop-database desktop-file-utils
  # The databases live inside the temporary prefix; nothing outside it changes.
  # It notes that the prefix is off the search path; only errors matter here.
  if ! out=$(update-mime-database "$share/mime" 2>&1); then
    fail "update-mime-database rejects the type: $out"
  fi
  grep -qx "[0-9]*:$mime_type:\*\.kvn" "$share/mime/globs2" ||
    fail "*.kvn does not map to $mime_type"
  [ -f "$share/mime/$mime_type.xml" ] || fail "$mime_type is not in the database"
  update-desktop-database "$share/applications" || fail "update-desktop-database"
  grep -q "^$mime_type=.*$app_id.desktop" "$share/applications/mimeinfo.cache" ||
    fail "$mime_type does not open with $app_id.desktop"
  ;;

man)
  need_tool man man-db
  for page in "$share"/man/man6/*.6*; do
    # As lintian does: any warning from groff is a fault in the page.
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
      man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "${page##*/}: $warnings"
  done
  cli_page=$(ls "$share"/man/man6/korvani-cli.6* 2>/dev/null | head -n 1)
  if [ -z "$cli_page" ]; then
    fail "no korvani-cli man page"
    finish
  fi
  text=$(mktemp)
  gzip -dcf "$cli_page" | sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' >"$text"
  cli=$prefix/bin/korvani-cli
  # Every command and option that the program's own help names.
  help=$("$cli" --help)
  for command in $(printf '%s\n' "$help" | sed -n 's/^  \([a-z][a-z]*\) .*/\1/p'); do
    grep -q "^\.SS \"$command" "$text" || fail "the man page has no section for '$command'"
    command_help=$("$cli" "$command" --help 2>/dev/null) || continue
    help="$help $command_help"
  done
  for option in $(printf '%s\n' "$help" | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -q -- "$option" "$text" || fail "the man page does not mention $option"
  done
  for heading in SYNOPSIS DESCRIPTION "EXIT STATUS" EXAMPLES; do
    grep -q "^\.SH \"*$heading" "$text" || fail "the man page has no $heading section"
  done
  rm -f "$text"
  ;;

cli)
  cli=$prefix/bin/korvani-cli
  version=$("$cli" --version) || fail "korvani-cli --version exits non-zero"
  echo "$version"
  [ "$version" = "korvani-cli ${KORVANI_VERSION:-}" ] ||
    fail "--version says '$version', expected 'korvani-cli ${KORVANI_VERSION:-?}'"
  "$cli" --help >/dev/null || fail "korvani-cli --help exits non-zero"
  grid=530070000600195000098000060800060003400803001700020006060000280000419005000080079
  "$cli" solve "$grid" >/dev/null || fail "korvani-cli solve fails on a valid grid"
  # print loads its PDF module from the library folder, relative to bin/.
  if [ "$gui" = 1 ]; then
    QT_QPA_PLATFORM=offscreen "$cli" print --pdf "$3/check.pdf" "$grid" >/dev/null ||
      fail "korvani-cli print fails: its PDF module is not where the program looks"
    rm -f "$3/check.pdf"
  fi
  ;;

*)
  echo "usage: $0 install|files|desktop|appstream|mime|man|cli BUILD_DIR ROOT" >&2
  exit 2
  ;;
esac
finish
