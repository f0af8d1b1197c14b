# Shared by ./play, ./test and scripts/tidy, which set $root to the top of the repository.

# install_packages play|test|tidy: installs what that command needs and the machine lacks.
install_packages() {
    local wanted missing=() package sudo=()
    wanted=$(awk -v last="[$1]" '/^\[/ { if (done) exit; done = $0 == last; next } !/^#/' "$root/scripts/packages.txt")

    if ! command -v apt-get >/dev/null; then
        echo "Knockabout needs your system's equivalents of these Debian packages:" $wanted >&2
        return
    fi
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null || true)
    for package in $wanted; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: configures the preset when need be, and builds it.
build() {
    local preset=$1
    shift
    (
        cd "$root"
        [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
        cmake --build --preset "$preset" ${1:+--target "$@"}
    ) >&2
}
