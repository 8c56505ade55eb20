# Sourced by ./play and ./check, from the project's root: installing packages and building.

say() { printf '==> %s\n' "$*" >&2; }

fail() {
  printf '%s\n' "$*" >&2
  exit 1
}

# install_packages [extra package...]: those of packages.txt, and the extra ones, that are not installed yet.
install_packages() {
  local package missing=() as_root=()
  command -v dpkg-query > /dev/null || fail "This needs Debian 12; elsewhere, install the like of packages.txt and use the CMake presets."
  for package in $(sed 's/#.*//' packages.txt) "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2> /dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    command -v sudo > /dev/null || fail "Run this as root, or install these first: ${missing[*]}"
    as_root=(sudo)
  fi
  say "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
}

# build <preset> [target...]
build() {
  local preset=$1
  shift
  say "Building ($preset)"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING > /dev/null
  ninja -C "build/$preset" -j"$(nproc)" "$@" >&2
}
