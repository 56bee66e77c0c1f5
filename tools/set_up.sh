# Sourced by ./play and ./test: installs what is missing from packages.txt and builds.

install_missing_packages() {
  local package missing=() as_root=()
  for package in $(grep -v '^#' packages.txt); do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
  # The preset's own listing goes to standard output; warnings and errors still show.
  cmake --preset release --log-level=WARNING >/dev/null
  cmake --build build --target "$@"
}
