# Sourced by the bench scripts: sets `render` to the lumivane-render to time,
# $LUMIVANE_RENDER, else build/lumivane-render, else the first
# build*/lumivane-render found under the repository at $here; exits 1 when
# there is none.
render="${LUMIVANE_RENDER:-}"
if [[ -z "$render" ]]; then
  for candidate in "$here/build/lumivane-render" "$here"/build*/lumivane-render; do
    if [[ -x "$candidate" ]]; then render="$candidate"; break; fi
  done
fi
if [[ -z "$render" || ! -x "$render" ]]; then
  echo "no lumivane-render found: build it (cmake --build build --target lumivane-render) or set LUMIVANE_RENDER" >&2
  exit 1
fi
# The scripts work in a folder of their own: a path given from here must still hold there.
render="$(realpath "$render")"
