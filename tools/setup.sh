# Shared by ./play and ./check: installs what is missing and builds. Source it from the project's root.

packages=(
    clang-16 lld-16 llvm-16 libclang-rt-16-dev clang-format-16 cmake ninja-build ccache pkg-config git python3
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libegl1 libgl1 libgl1-mesa-dri
    libbox2d-dev libglm-dev libasio-dev libcurl4-openssl-dev ca-certificates libprotobuf-dev protobuf-compiler
    nlohmann-json3-dev libpugixml-dev libmd-dev libspdlog-dev libfmt-dev libcli11-dev libstb-dev
    fonts-quicksand fonts-droid-fallback librsvg2-bin sox xvfb
    libcpp-httplib-dev libssl-dev libgtest-dev libgmock-dev libbenchmark-dev
)

install_packages() {
    local package missing=() sudo=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed" ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}
