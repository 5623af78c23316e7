# What the scripts share: packages, builds, and a private Wine that ends with the script.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 python3)
WINE_PACKAGES=(wine wine64 xvfb fonts-wine fonts-liberation)
TEST_PACKAGES=(g++ googletest clang locales)
# libFuzzer comes with the sanitizers of clang, more than 40 MB, so only scripts/fuzz asks for it.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
DEMO_PACKAGES=(ghostscript)
LINT_PACKAGES=(clang-format clang-tidy)
WINE_DIR=build/wine
WINE_SETTINGS=(scripts/wine.reg)

say() { printf '==> %s\n' "$*"; }

install_packages() {
    local missing=() package as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# configure PRESET [CMAKE OPTION...]
# Each run builds with the options it is given and the preset's values otherwise: an option given once,
# refused or not, does not stay in the cache for later runs. The folder notes a digest of the options that
# it was last configured with, so that a run with the same ones reuses it while nothing else has changed
# the cache since.
configure() {
    local folder=build/$1 options
    options=$(printf '%s\0' "${@:2}" | sha256sum)
    [[ -f $folder/build.ninja && $folder/configured-with -nt $folder/CMakeCache.txt &&
        $(<"$folder/configured-with") == "$options" ]] && return
    rm -f "$folder/configured-with"
    cmake --preset "$1" --fresh "${@:2}" --log-level=WARNING >/dev/null
    echo "$options" >"$folder/configured-with"
}

# build PRESET [TARGET...]
build() {
    say "Building ($1)"
    configure "$1"
    cmake --build "build/$1" --target "${2:-all}" "${@:3}"
}

display_pid=
start_display() {
    local number
    exec {display_fd}< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 2>/dev/null)
    display_pid=$!
    read -r -t 60 -u "$display_fd" number || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=:$number
}

stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w
    [[ -z $display_pid ]] || { kill "$display_pid" && wait "$display_pid"; } 2>/dev/null || true
}

make_prefix() {
    say "Preparing Wine in $WINE_DIR"
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    ln -sf /usr/share/wine/fonts/{tahoma,tahomabd,marlett}.ttf "$WINEPREFIX/drive_c/windows/Fonts"
    wine wineboot --init >/dev/null 2>&1
    wine winecfg -v win10 2>/dev/null
}

# Windows open on a display of their own, so that neither they nor the user's lose the focus.
# With --visible they open on the user's, when there is one.
start_wine() {
    export WINEPREFIX=$PWD/$WINE_DIR WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all} LC_ALL=${WINE_LOCALE:-C.UTF-8}
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
    mkdir -p "$WINEPREFIX"
    trap stop_wine EXIT

    # Our own display has no window manager, and Wine must not wait for one.
    local managed=Y settings applied=$WINEPREFIX/applied.reg
    if [[ ${1:-} != --visible || -z ${DISPLAY:-} ]]; then
        start_display
        managed=N
    fi
    settings=$(sed "s/@MANAGED@/$managed/" "${WINE_SETTINGS[@]}")
    [[ -f $applied ]] || make_prefix
    if [[ ! -f $applied || $settings != "$(<"$applied")" ]]; then
        printf '\xEF\xBB\xBF%s\n' "$settings" | iconv -f UTF-8 -t UTF-16LE >"$WINEPREFIX/drive_c/settings.reg"
        wine regedit /S 'C:\settings.reg' 2>/dev/null
        wineserver -w
        echo "$settings" >"$applied"
    fi
}
