# shellcheck shell=bash
# Shared set-up for the scripts in scripts/: source it, then call snake_setup.
# It finds the repository root, installs the Debian packages the build needs and configures build folders.
# Messages go to stderr so that the game's own output (such as --report) stays clean on stdout.

SNAKE_ROOT="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.." && pwd)"
# Where the caller stood: relative paths among the arguments (--level-file, --data-dir ...) are theirs.
# shellcheck disable=SC2034 # read by the scripts that source this file
SNAKE_CALLER_DIR="$PWD"

# Everything the game, its tests and its benchmarks need, as Debian packages.
SNAKE_PACKAGES=(
    build-essential cmake pkg-config nlohmann-json3-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
    libfontconfig-dev fontconfig fonts-noto-cjk
    googletest libgtest-dev libgmock-dev libbenchmark-dev clang-format
    clang libclang-rt-dev llvm
    emscripten chromium nodejs python3 gzip brotli zopfli
    xvfb time valgrind
)
# npm comes with some builds of nodejs and as a package of its own with others.
command -v npm >/dev/null 2>&1 || SNAKE_PACKAGES+=(npm)

snake_say() { printf '%s: %s\n' "${0##*/}" "$*" >&2; }

snake_jobs() { nproc 2>/dev/null || echo 2; }

# Prints the packages of SNAKE_PACKAGES that are not installed, one a line.
snake_missing_packages() {
    local installed
    # dpkg-query fails for names it has never heard of but still prints the ones it knows.
    installed="$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${SNAKE_PACKAGES[@]}" 2>/dev/null || true)"
    local pkg
    for pkg in "${SNAKE_PACKAGES[@]}"; do
        if ! grep -qx "$pkg installed" <<<"$installed"; then
            echo "$pkg"
        fi
    done
}

snake_install_packages() {
    if ! command -v dpkg-query >/dev/null 2>&1; then
        snake_say "not a Debian system (no dpkg-query); assuming the build tools and libraries are installed"
        return 0
    fi
    local missing
    mapfile -t missing < <(snake_missing_packages)
    ((${#missing[@]} == 0)) && return 0

    if ((EUID != 0)); then
        snake_say "missing packages: ${missing[*]}"
        snake_say "install them with:"
        echo "sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    snake_say "installing missing packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update >&2
    apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# snake_configure DIR CMAKE_ARGS...: configures DIR unless it already holds a working build system, so that
# repeated runs skip straight to the (incremental) build. The build system re-runs CMake by itself when a
# CMakeLists.txt changes.
snake_configure() {
    local dir="$1"
    shift
    local needed=0
    if [[ ! -f "$dir/CMakeCache.txt" ]]; then
        needed=1
    elif [[ ! -f "$dir/Makefile" && ! -f "$dir/build.ninja" ]]; then
        needed=1 # an earlier configure stopped half way
    elif [[ -f bench/CMakeLists.txt && ! -f "$dir/bench/cmake_install.cmake" ]] &&
        grep -q '^SNAKE_BUILD_BENCH:BOOL=ON$' "$dir/CMakeCache.txt"; then
        # The top level only looks for bench/CMakeLists.txt while configuring, and nothing tells the
        # build system when that file first appears.
        needed=1
    fi
    if ((needed)); then
        snake_say "configuring $dir"
        cmake -S . -B "$dir" "$@" >&2
    fi
}

# Builds the game for browsers into build/web from a CMake tree in build/web-cmake: the page, its script, WebAssembly
# and packed assets, the manifest, icons and service worker, each file beside its .gz and .br. Emscripten's own
# scripts need the node modules that Debian installs beside it, which a node built elsewhere does not look for by
# itself.
snake_web_build() {
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
    # A tree configured before the site target existed does not know it yet.
    if [[ ! -f build/web-cmake/CMakeCache.txt || ! -f build/web-cmake/Makefile ]] ||
        ! grep -q '^snakesite:' build/web-cmake/Makefile; then
        snake_say "configuring build/web-cmake"
        emcmake cmake -S . -B build/web-cmake -DCMAKE_BUILD_TYPE=Release >&2
    fi
    cmake --build build/web-cmake -j"$(snake_jobs)" --target snakesite >&2
    # The site replaces the last one whole (a file the build no longer makes must not linger and be served);
    # the logs the test scripts keep there stay.
    mkdir -p build/web
    find build/web -mindepth 1 -maxdepth 1 ! -name '*.log' -exec rm -rf {} +
    cp -p build/web-cmake/src/site/* build/web/
}

# Installs the browser tests' npm packages (Playwright, at the version tests/web/package-lock.json pins) unless
# they are there already.
snake_browser_packages() {
    if [[ ! -f tests/web/node_modules/.package-lock.json ]] ||
        ! cmp -s <(sed -n '/"node_modules\//,$p' tests/web/package-lock.json) \
            <(sed -n '/"node_modules\//,$p' tests/web/node_modules/.package-lock.json); then
        snake_say "installing the browser tests' npm packages (tests/web/package-lock.json)"
        (cd tests/web && npm ci --no-audit --no-fund >&2)
    fi
}

# Runs the browser tests (tests/web) against build/web, keeping their output in the log file $1. Playwright comes
# from npm at the version the lock file pins; the browser is the machine's chromium, never a downloaded one.
snake_browser_tests() {
    local log="$1"
    snake_browser_packages
    rm -f "$log"
    (cd tests/web && node --test) 2>&1 | tee "$log"
}

# Moves to the repository root and installs whatever is missing.
snake_setup() {
    cd "$SNAKE_ROOT" || exit 1
    snake_install_packages
}
