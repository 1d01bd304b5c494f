# Shared by the scripts: installs what is missing, then configures and builds one preset.
VH_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

vh_install_missing() {
    local missing=()
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done < "$VH_ROOT/scripts/packages.txt"
    if ((${#missing[@]})); then
        echo "Installing missing packages: ${missing[*]}"
        local sudo=""
        [[ $(id -u) -ne 0 ]] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
    fi
}

vh_build() {
    local preset="$1"; shift
    vh_install_missing
    cd "$VH_ROOT"
    if [[ ! -f "build/$preset/build.ninja" ]]; then
        cmake --preset "$preset" >/dev/null
    fi
    cmake --build "build/$preset" -- -j"${VH_JOBS:-$(nproc)}" "$@"
}
