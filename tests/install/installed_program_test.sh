#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed program
# as a user's machine would see it: both programs run from there, the
# renderer draws, the program finds its help file in share/lumivane/, and the
# desktop entry, metainfo, file type, icons and manual pages are in place.
#
#   installed_program_test.sh BUILD_FOLDER SOURCE_FOLDER VERSION
set -uo pipefail
build="$1"
source="$2"
version="$3"
id=org.lumivane.Lumivane

prefix="$(mktemp -d "${TMPDIR:-/tmp}/lumivane-install.XXXXXX")"
trap 'rm -rf "$prefix" "$prefix.said"' EXIT
export QT_QPA_PLATFORM=offscreen

failures=0
passes=0
check() {  # check DESCRIPTION COMMAND...: what the command says is shown only when it fails
  local what="$1"
  shift
  if "$@" >"$prefix.said" 2>&1; then
    passes=$((passes + 1))
  else
    echo "FAILED: $what" >&2
    sed 's/^/  /' "$prefix.said" >&2
    failures=$((failures + 1))
  fi
}
status_is() {  # status_is EXPECTED COMMAND...
  local expected="$1"
  shift
  "$@" >/dev/null 2>&1
  [ "$?" -eq "$expected" ]
}

if ! cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
  cat "$prefix.log" >&2
  rm -f "$prefix.log"
  echo "FAILED: cmake --install" >&2
  exit 1
fi
rm -f "$prefix.log"
bin="$prefix/bin"
share="$prefix/share"

# --- the programs ----------------------------------------------------------
check "lumivane-render --help exits 0" status_is 0 "$bin/lumivane-render" --help
check "lumivane --help exits 0" status_is 0 "$bin/lumivane" --help
check "lumivane --version names the version" \
  bash -c '[ "$("$1" --version)" = "lumivane $2" ]' _ "$bin/lumivane" "$version"
check "lumivane-render --version names the version" \
  bash -c '[ "$("$1" --version)" = "lumivane-render $2" ]' _ "$bin/lumivane-render" "$version"
check "an unknown option exits 2 with a reason and the usage on stderr" \
  bash -c 'err="$("$1" --no-such-option 2>&1 >/dev/null)"; [ $? -eq 2 ] &&
           [ "$(printf "%s\n" "$err" | head -n 1)" = "lumivane: unknown option --no-such-option" ] &&
           printf "%s\n" "$err" | grep -q "^Usage: lumivane "' _ "$bin/lumivane"

# The installed renderer draws a saved design and the default one.
design="$(ls "$source"/tests/design/data/*.lmv 2>/dev/null | head -n 1)"
check "the installed renderer writes a PNG of the default design" \
  bash -c '"$1" --size 64x48 "$2" && [ "$(head -c 4 "$2" | od -An -tx1 | tr -d " ")" = "89504e47" ]' \
  _ "$bin/lumivane-render" "$prefix/default.png"
check "the installed renderer writes a BMP of a saved design" \
  bash -c '"$1" --design "$2" --size 40x30 "$3" && [ "$(head -c 2 "$3")" = "BM" ] && [ "$(stat -c %s "$3")" -gt 3600 ]' \
  _ "$bin/lumivane-render" "$design" "$prefix/design.bmp"

# Texts are printed by the text printer the renderer loads from lib/lumivane/plugins/.
check "the installed renderer prints the texts of a saved design" \
  bash -c '"$1" --design "$2" "$3" && "$1" --design "$2" --no-text "$4" &&
           ! cmp -s "$3" "$4"' \
  _ "$bin/lumivane-render" "$source/tests/design/data/sampler.lmv" "$prefix/texts.bmp" "$prefix/plain.bmp"
check "the text printer is installed in lib/lumivane/plugins" test -s "$prefix/lib/lumivane/plugins/lumivane-text.so"

# The systemd units for a new background every day, as examples to copy.
check "the systemd units are installed among the examples" \
  test -s "$share/doc/lumivane/examples/lumivane-random-background.service" -a \
       -s "$share/doc/lumivane/examples/lumivane-random-background.timer"

# The built-in designs, each one the renderer draws.
check "the built-in designs are installed in share/lumivane/designs" \
  bash -c '[ "$(ls "$1"/*.lmv | wc -l)" -eq "$(ls "$2"/*.lmv | wc -l)" ] && [ "$(ls "$1"/*.lmv | wc -l)" -ge 24 ]' \
  _ "$share/lumivane/designs" "$source/data/designs"
check "the installed renderer draws every built-in design" \
  bash -c 'for d in "$2"/*.lmv; do "$1" --design "$d" --size 32x18 "$3" || exit 1; done' \
  _ "$bin/lumivane-render" "$share/lumivane/designs" "$prefix/built-in.png"

# The help file: installed in share/lumivane/, and found there by the program.
check "the help file is installed" test -s "$share/lumivane/Hueloom.hlp"
check "the installed program finds its help file in share/lumivane" \
  bash -c '[ "$("$1" --help-file)" = "$2" ]' _ "$bin/lumivane" "$share/lumivane/Hueloom.hlp"

# --- desktop integration ---------------------------------------------------
desktop="$share/applications/$id.desktop"
metainfo="$share/metainfo/$id.metainfo.xml"
mime="$share/mime/packages/$id.xml"
check "desktop-file-validate accepts the desktop entry" desktop-file-validate "$desktop"
check "the desktop entry passes the file with %f" grep -qx 'Exec=lumivane %f' "$desktop"
check "appstreamcli accepts the metainfo" appstreamcli validate --no-net "$metainfo"
check "the MIME file declares *.lmv" grep -q '<glob pattern="\*\.lmv"/>' "$mime"
# The file type database accepts the file and maps *.lmv to the type.
check "update-mime-database maps *.lmv to the design type" \
  bash -c 'update-mime-database "$1/mime" && grep -qx "[0-9]*:application/x-lumivane-design:\*\.lmv" "$1/mime/globs2"' _ "$share"
mime_type="$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")"
check "the desktop entry opens the design file type" grep -qx "MimeType=$mime_type;" "$desktop"
check "the desktop entry names the program's icon" grep -qx "Icon=$id" "$desktop"
# A design's "Open With" offers Set as Desktop Background, by a second entry
# that runs the command line; the program stays the type's default, as the
# file type database lists the entries in the order of their names.
background="$share/applications/$id.wallpaper.desktop"
check "desktop-file-validate accepts the background entry" desktop-file-validate "$background"
check "the background entry runs the command line on the file" \
  grep -qx 'Exec=lumivane --set-background %f' "$background"
check "the background entry takes the design file type" grep -qx "MimeType=$mime_type;" "$background"
check "the program, not the background entry, opens a design by default" \
  bash -c 'update-desktop-database "$1" &&
           grep -qx "$2=$3.desktop;$3.wallpaper.desktop;" "$1/mimeinfo.cache"' _ "$share/applications" "$mime_type" "$id"
# The file type names its own icon, under the name file managers derive from the type.
design_icon="${mime_type//\//-}"
check "the file type names the design file icon" grep -q "<icon name=\"$design_icon\"/>" "$mime"
check "the scalable icons are installed" \
  test -s "$share/icons/hicolor/scalable/apps/$id.svg" -a -s "$share/icons/hicolor/scalable/mimetypes/$design_icon.svg"
for size in 16 24 32 48 64 128 256; do
  check "the ${size}x${size} icon is a PNG of that size" \
    bash -c 'file -b "$1" | grep -q "^PNG image data, $2 x $2,"' _ "$share/icons/hicolor/${size}x${size}/apps/$id.png" "$size"
  check "the ${size}x${size} design file icon is a PNG of that size" \
    bash -c 'file -b "$1" | grep -q "^PNG image data, $2 x $2,"' _ \
    "$share/icons/hicolor/${size}x${size}/mimetypes/$design_icon.png" "$size"
done

# --- licence ---------------------------------------------------------------
copyright="$share/doc/lumivane/copyright"
check "the metainfo states the MIT licence" grep -q '<project_license>MIT</project_license>' "$metainfo"
check "the copyright file is machine-readable and names MIT for every file" \
  bash -c 'head -n 1 "$1" | grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" &&
           grep -A 2 -x "Files: \*" "$1" | grep -qx "License: MIT"' _ "$copyright"
# The licence text in the copyright file is LICENSE's, word for word.
check "the copyright file carries the text of LICENSE" \
  bash -c 'diff <(sed -n "/^Permission/,\$p" "$2") <(sed -n "/^ Permission/,\$p" "$1" | sed "s/^ \.\$//; s/^ //")' \
  _ "$copyright" "$source/LICENSE"
check "no file says all rights are reserved" bash -c '! grep -rqi "all rights reserved" "$1"' _ "$share"
# A home page is named only where the build was given one.
homepage="$(sed -n 's/^LUMIVANE_HOMEPAGE:STRING=//p' "$build/CMakeCache.txt")"
if [ -n "$homepage" ]; then
  check "the metainfo names the configured home page" grep -q "<url type=\"homepage\">${homepage%/}</url>" "$metainfo"
  check "the metainfo names a screenshot" grep -q '<screenshot' "$metainfo"
else
  check "the metainfo names no home page and no screenshot" bash -c '! grep -q "<url\|<screenshot" "$1"' _ "$metainfo"
  check "the copyright file names no source address" bash -c '! grep -q "^Source:" "$1"' _ "$copyright"
fi

# --- thumbnails, as a thumbnail service makes them -------------------------
thumbnailer="$share/thumbnailers/$id.thumbnailer"
check "the thumbnailer is installed for the design type" grep -qx "MimeType=$mime_type;" "$thumbnailer"
check "the thumbnailer's program is the renderer" grep -qx "TryExec=lumivane-render" "$thumbnailer"
exec_line="$(sed -n 's/^Exec=//p' "$thumbnailer")"
thumbs="$prefix/thumbs"
mkdir -p "$thumbs/in"
cp "$source/tests/design/data/sampler.lmv" "$thumbs/in/sampler.lmv"
head -c 200 "$source/tests/design/data/sampler.lmv" >"$thumbs/in/damaged.lmv"
# thumbnail SANDBOX INPUT OUTPUT SIZE: runs the Exec line with its fields
# filled in, as a thumbnail service does, from /, with nothing of the
# caller's environment but a PATH that reaches the installed program. Under
# "bwrap" only the system's /usr, the install tree, the design's folder and
# the output's folder are there at all.
thumbnail() {
  local sandbox="$1" input="$2" output="$3" size="$4" word
  local -a command=()
  for word in $exec_line; do
    case "$word" in
      %i) command+=("$input") ;;
      %u) command+=("file://$input") ;;
      %o) command+=("$output") ;;
      %s) command+=("$size") ;;
      *) command+=("${word//%%/%}") ;;
    esac
  done
  local -a environment=(env -i "PATH=$bin:/usr/bin:/bin")
  if [ "$sandbox" = bwrap ]; then
    timeout 60 bwrap --unshare-all --die-with-parent --new-session --clearenv \
      --ro-bind /usr /usr --symlink usr/lib /lib --symlink usr/lib64 /lib64 --symlink usr/bin /bin \
      --ro-bind /etc/ld.so.cache /etc/ld.so.cache --proc /proc --dev /dev --tmpfs /tmp \
      --ro-bind "$prefix/bin" "$prefix/bin" --ro-bind "$prefix/lib" "$prefix/lib" --ro-bind "$share" "$share" \
      --ro-bind "$(dirname "$input")" "$(dirname "$input")" --bind "$(dirname "$output")" "$(dirname "$output")" \
      --chdir / "${environment[@]}" "${command[@]}"
  else
    (cd / && timeout 60 "${environment[@]}" "${command[@]}")
  fi
}
sandboxes=(plain)
if bwrap --unshare-all --ro-bind / / true 2>/dev/null; then
  sandboxes+=(bwrap)
else
  echo "bwrap is missing or cannot make a sandbox here: the thumbnailer runs without one only" >&2
fi
# sampler.lmv's picture is 480 x 240 pixels, with texts.
fits_in_128() {  # fits_in_128 SANDBOX
  thumbnail "$1" "$thumbs/in/sampler.lmv" "$thumbs/out-$1/sampler.png" 128 &&
    file -b "$thumbs/out-$1/sampler.png" | grep -q "^PNG image data, 128 x 63,"
}
damaged_leaves_nothing() {  # damaged_leaves_nothing SANDBOX
  thumbnail "$1" "$thumbs/in/damaged.lmv" "$thumbs/out-$1/damaged.png" 256
  local status=$?
  [ "$status" -eq 1 ] && [ ! -e "$thumbs/out-$1/damaged.png" ]
}
for sandbox in "${sandboxes[@]}"; do
  mkdir -p "$thumbs/out-$sandbox"
  check "$sandbox: the thumbnailer writes a PNG of a design fitting in 128 x 128" fits_in_128 "$sandbox"
  check "$sandbox: a damaged design exits 1 and leaves no thumbnail" damaged_leaves_nothing "$sandbox"
  check "$sandbox: nothing but the thumbnail is left in its folder" \
    bash -c '[ "$(ls -A "$1")" = sampler.png ]' _ "$thumbs/out-$sandbox"
done

# --- manual pages, in step with --help -------------------------------------
for program in lumivane lumivane-render; do
  page="$share/man/man1/$program.1.gz"
  check "the manual page $program(1) exists" test -s "$page"
  # Every option that --help lists appears in the page (roff writes - as \-).
  for option in $("$bin/$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    check "$program(1) documents $option" bash -c 'zcat "$1" | sed "s/\\\\-/-/g" | grep -q -- "$2"' _ "$page" "$option"
  done
done

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
