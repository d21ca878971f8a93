# Shared by scripts/play and scripts/test: gets the packages and builds a preset.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev
    libpugixml-dev nlohmann-json3-dev libvorbis-dev libstb-dev libgtest-dev libgmock-dev
    fonts-dejavu-core fonts-noto-cjk # Russian and Turkish; Japanese, Korean and Chinese
)

install_missing_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian or Ubuntu. Make sure that you have its equivalents of: ${packages[*]}" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update || echo "Going on with the package lists as they are." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# One job for each core, as far as the memory goes at a gigabyte a job.
count_jobs() {
    local cores gigabytes
    cores=$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo 2>/dev/null) || gigabytes=$cores
    echo $((gigabytes < cores ? gigabytes : cores))
}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(count_jobs)}

# configure PRESET [cmake options]
configure() {
    cmake --preset "$@" --log-level=WARNING >/dev/null
}

# build PRESET [targets]
build() {
    cmake --build "build/$1" --parallel "$jobs" --target "${@:2}"
}
