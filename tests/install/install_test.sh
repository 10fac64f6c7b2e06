#!/bin/bash
# `make install`, `make uninstall` and `make deb` checked from the outside, the way a user meets
# them: the installed files in place under DESTDIR and PREFIX, the installed program running,
# the installed manual page rendered by man, the bash completion completing, uninstall leaving
# nothing behind, and the Debian package holding the same files with its name, version and
# runtime dependencies. Run by `make test-install` from the top of the source tree, after the
# build.
set -euo pipefail

MAKE=${MAKE:-make}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The files of an installation under root/prefix: the program runs, man renders the page
# without a warning, and the completion offers --help for --he.
check_installed() {
    local where=$1
    for f in bin/korva share/man/man1/korva.1 share/doc/korva/README.md \
        share/bash-completion/completions/korva; do
        [ -f "$where/$f" ] || fail "$where/$f is not installed"
    done
    [ "$("$where/bin/korva" --version)" = "korva $version" ] ||
        fail "$where/bin/korva --version does not say korva $version"
    local page warnings
    page=$(MANWIDTH=80 man --warnings -l "$where/share/man/man1/korva.1" 2>"$scratch/warnings")
    warnings=$(cat "$scratch/warnings")
    [ -z "$warnings" ] || fail "man warns about $where/share/man/man1/korva.1: $warnings"
    grep -q "korva — prepare the 1991 US Form 1040 in a text terminal" <<<"$page" ||
        fail "man -l does not render the NAME line of $where/share/man/man1/korva.1"
    local offered
    offered=$(bash -c 'source "$1"; COMP_LINE="korva --he"; COMP_POINT=${#COMP_LINE}
                       COMP_WORDS=(korva --he); COMP_CWORD=1; _korva; echo "${COMPREPLY[*]}"' \
        _ "$where/share/bash-completion/completions/korva")
    [ "$offered" = "--help" ] || fail "the completion offers '$offered' for --he, not --help"
}

# make install with the default prefix and with another one, then make uninstall of both.
root="$scratch/root"
$MAKE --no-print-directory install DESTDIR="$root" >/dev/null
check_installed "$root/usr/local"
$MAKE --no-print-directory install DESTDIR="$root" PREFIX=/opt/korva >/dev/null
check_installed "$root/opt/korva"
$MAKE --no-print-directory uninstall DESTDIR="$root" >/dev/null
$MAKE --no-print-directory uninstall DESTDIR="$root" PREFIX=/opt/korva >/dev/null
left=$(find "$root" -not -type d)
[ -z "$left" ] || fail "make uninstall left: $left"

# make deb: one package, named, versioned, depending on runtime libraries only, holding the
# files under /usr; unpacked, the program runs and the page renders.
debs="$scratch/debs"
mkdir "$debs"
$MAKE --no-print-directory deb DEBDIR="$debs" >/dev/null
package=$(echo "$debs"/korva_*.deb)
[ -f "$package" ] || fail "make deb made no korva_*.deb in $debs"
listing=$(dpkg -c "$package")
for f in usr/bin/korva usr/share/man/man1/korva.1 usr/share/doc/korva/README.md \
    usr/share/bash-completion/completions/korva; do
    grep -q " \./$f\$" <<<"$listing" || fail "the package does not hold /$f"
done
[ "$(dpkg-deb -f "$package" Package)" = korva ] || fail "the package is not named korva"
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "the package version is not $version"
depends=$(dpkg-deb -f "$package" Depends)
for library in libncursesw6 libhpdf- fonts-dejavu-core; do
    grep -q "$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
if grep -q -- "-dev\b" <<<"$depends"; then
    fail "the package depends on a development package: $depends"
fi
dpkg-deb -x "$package" "$scratch/unpacked"
check_installed "$scratch/unpacked/usr"

if [ "$failures" -ne 0 ]; then
    echo "install test: $failures failures" >&2
    exit 1
fi
echo "install test: make install, make uninstall and make deb hold korva $version as they should"
