# The Debian packages that the project needs, and the functions with which ./run, ./test and
# ./bench install and build. To be sourced from the project's root.

app_packages=(
  ca-certificates cmake g++ ninja-build pkg-config
  libchipmunk-dev libcurl4-openssl-dev libfreetype-dev libgles-dev libglm-dev libopenal-dev
  libsdl2-dev libsdl2-image-dev libsndfile1-dev libsqlite3-dev libssl-dev libtinyxml2-dev
  libutfcpp-dev rapidjson-dev
  libegl1 libegl-mesa0 libgl1-mesa-dri libglx-mesa0
  fonts-cherrybomb fonts-crosextra-carlito fonts-dosis
  busybox xdg-utils
)

test_packages=(
  "${app_packages[@]}"
  libcpp-httplib-dev libgmock-dev libgtest-dev
  python3 python3-fonttools
)

# install_packages NAME...: installs those that are missing.
install_packages() {
  local name missing=() as_root=()
  for name in "$@"; do
    dpkg-query -W -f '${Status}\n' "$name" 2>/dev/null | grep -q 'ok installed' || missing+=("$name")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET [CMAKE OPTION...]
build() {
  local preset=$1 target=$2
  shift 2
  cmake --preset "$preset" --log-level=WARNING "$@" >/dev/null
  cmake --build "build/$preset" --target "$target"
}
