# The Debian packages that the project needs, and the functions with which ./run, ./test and
# ./bench install and build. To be sourced from the project's root.

# What is linked, and so is needed once for each architecture.
libraries=(
  libchipmunk-dev libcurl4-openssl-dev libfreetype-dev libgles-dev libjpeg62-turbo-dev
  libopenal-dev libpng-dev libsdl2-dev libsdl2-image-dev libsndfile1-dev libsqlite3-dev libssl-dev
  libtinyxml2-dev libutf8proc-dev libx11-dev
)
test_libraries=(libcpp-httplib-dev libgmock-dev libgtest-dev)

app_packages=(
  "${libraries[@]}" libglm-dev libutfcpp-dev rapidjson-dev
  cmake g++ ninja-build pkg-config
  libegl1 libegl-mesa0 libgl1-mesa-dri libglx-mesa0
  fonts-cherrybomb fonts-crosextra-carlito fonts-dosis
  busybox ca-certificates xdg-utils
)

test_packages=(
  "${app_packages[@]}" "${test_libraries[@]}"
  default-jdk-headless librsvg2-bin pngquant python3 python3-fonttools
)

# For the exporters under tools/ alone: install_packages "${export_packages[@]}"
export_packages=(
  "${test_packages[@]}"
  espeak-ng fontconfig hunspell hunspell-id lame optipng python3-numpy sox
)

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_packages NAME[:ARCHITECTURE]...: installs those that are missing.
install_packages() {
  local name installed missing=()
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}:${Architecture}\n' |
    sed -nE "s/^installed //; T; s/:(all|$(dpkg --print-architecture))$//; p")
  for name in "$@"; do
    grep -qxF "$name" <<<"$installed" || missing+=("$name")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET [CMAKE OPTION...]
build() {
  local preset=$1 target=$2
  shift 2
  cmake --preset "$preset" "$@" >/dev/null
  cmake --build "build/$preset" --target "$target"
}
