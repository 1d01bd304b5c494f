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
    if [[ "$preset" == sanitize ]]; then
        # The build runs its own tools (the avatar baker draws through the system's OpenGL driver, which keeps memory
        # in a library it unloads before the leak check, where no suppression can name it): their leaks are not
        # what the sanitized tests are about.
        ASAN_OPTIONS="detect_leaks=0" cmake --build "build/$preset" -- -j"${VH_JOBS:-$(nproc)}" "$@"
    else
        cmake --build "build/$preset" -- -j"${VH_JOBS:-$(nproc)}" "$@"
    fi
}

# Filters a build's output: on a terminal the "[done/total] step" lines rewrite one line in place, elsewhere they
# come out at every tenth of the way; everything else (warnings, errors) passes as it is. Writes to standard error.
vh_progress() {
    local tty=0 columns=80
    if [[ -t 2 ]]; then
        tty=1
        columns=$(stty size <&2 2>/dev/null | cut -d' ' -f2)
        [[ "$columns" =~ ^[0-9]+$ ]] || columns=80
    fi
    awk -v tty="$tty" -v columns="$columns" '
        match($0, /^\[[0-9]+\/[0-9]+\] /) {
            split(substr($0, 2, RLENGTH - 3), count, "/")
            if (tty) {
                printf "\r\033[K%s", substr($0, 1, columns - 1) > "/dev/stderr"
                shown = 1
            } else if (count[2] > 0 && int(count[1] * 10 / count[2]) > tenth) {
                tenth = int(count[1] * 10 / count[2])
                printf "Building: %d of %d steps\n", count[1], count[2] > "/dev/stderr"
            }
            fflush("/dev/stderr")
            next
        }
        {
            if (shown) { printf "\r\033[K" > "/dev/stderr"; shown = 0 }
            print > "/dev/stderr"
        }
        END { if (shown) printf "\r\033[K" > "/dev/stderr" }'
}
