# shellcheck shell=bash
# Sourced by the scripts that write design files (tools/fuzz.sh for its
# seeds, bench/costly_thumbnail.sh for its designs): the fields as the file
# stores them, little-endian, strings counted. The caller sets LC_ALL=C so
# that string lengths count bytes.

# shellcheck disable=SC2059  # the format is the escape of the byte to write
byte() { printf "\\x$(printf %02x $(($1 & 0xFF)))"; }
le16() { byte "$1"; byte $(($1 >> 8)); }
le32() { byte "$1"; byte $(($1 >> 8)); byte $(($1 >> 16)); byte $(($1 >> 24)); }
counted() { le16 "${#1}"; printf '%s' "$1"; }
rgb() { le32 "$1"; le32 "$2"; le32 "$3"; }

# design_start WIDTH_PX HEIGHT_PX PATTERN ORIENTATION SLANT MID REPEAT_X REPEAT_Y RAINBOW
# The header, the window's size given in pixels at 15 twips each (held to
# the 32767 twips a design can store), then the start-up pattern colours.
design_start() {
  le16 500; le16 0; le16 $(($1 * 15 > 32767 ? 32767 : $1 * 15)); le16 $(($2 * 15 > 32767 ? 32767 : $2 * 15))
  local field
  for field in "${@:3:7}"; do le16 "$field"; done
  rgb 255 104 192; rgb 32 0 112; rgb 0 216 208
}

# text_item TEXT FONT POINTS RED GREEN BLUE BOLD ITALIC UNDERLINE STRIKETHROUGH X Y
text_item() {
  counted "$1"; counted "$2"; le16 "$3"; rgb "$4" "$5" "$6"
  local field
  for field in "${@:7:6}"; do le16 "$field"; done
}

# border WIDTH RED GREEN BLUE
border() { le16 "$1"; rgb "$2" "$3" "$4"; }

# text_lines UNIT PER_LINE TOTAL: UNIT repeated, a carriage return after
# every PER_LINE characters, cut to TOTAL characters.
text_lines() {
  local line='' all=''
  while [ ${#line} -lt "$2" ]; do line+=$1; done
  line=${line:0:$2}$'\r'
  while [ ${#all} -lt "$3" ]; do all+=$line; done
  printf '%s' "${all:0:$3}"
}
