# Sourced by every pass: the project root as the working folder; the commands CI takes from the
# README and CONTRIBUTING.md, and the machines from cmake/cele.cmake; what CI adds to every build;
# the helpers passes share.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
umask 022  # the packages are built again under another umask, which must not matter
export CMAKE_BUILD_PARALLEL_LEVEL=$(getconf _NPROCESSORS_ONLN)

# code FILE START [list]: the one line of FILE's code blocks and backquoted table cells that begins
# START; with list, each such line. None, or a second where one is meant, fails naming the places.
code() {
  awk -v s="$2" -v list="${3:-}" '
    function take(c) { if (index(c, s) == 1) { out[++n] = c; at[n] = FILENAME ":" FNR } }
    /^```/ { b = !b; next } b { take($0); next }
    /^\|/ { while (match($0, /`[^`]+`/)) {
      take(substr($0, RSTART + 1, RLENGTH - 2)); $0 = substr($0, RSTART + RLENGTH) } }
    END { if (!n || (n > 1 && !list)) {
        print (n ? at[1] " and " at[2] " both begin" : FILENAME " shows no command that begins") \
          " \"" s "\"" >"/dev/stderr"; exit 1 }
      for (i = 1; i <= n; i++) print out[i] }' "$1"
}
readme_install=$(code README.md 'sudo apt-get update && ')
readme_optional=$(code README.md 'sudo apt-get install ' list | cut -d' ' -f4- | xargs)
readme_run=$(code README.md 'cmake --workflow --preset release')
readme_test=$(code README.md 'cmake --workflow --preset test')
readme_debian=$(code README.md 'sudo apt-get build-dep ' && code README.md 'dpkg-buildpackage ')
readme_deb=$(code README.md 'sudo apt install ./lista_')
readme_archive=$(code README.md 'mkdir -p ~/.local && tar ')
readme_uninstall=$(code README.md 'cmake -P ')
cross_command=$(code CONTRIBUTING.md 'LISTA_TRIPLE=' | sed 's/^LISTA_TRIPLE=[^ ]* //')
# The README's package lines pick the file for the machine they run on; these, another's.
deb_line() { echo "${readme_deb//'$(dpkg --print-architecture)'/$1}"; }
archive_line() { echo "${readme_archive//'$(uname -m)'/$1}"; }

# Each row: triple, Debian's name, uname -m, qemu, oldest Linux, oldest Debian; target TRIPLE
# gives the rest of it. The triples are those cross-built, all but this machine's.
version=$(sed -n 's/^project(lista VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
targets=$(sed -n 's/^ *"\([a-z0-9_]*-linux-gnu[a-z]* [^"]*\)")\{0,1\}$/\1/p' cmake/cele.cmake |
  tr -s ' ')
triples=$(cut -d' ' -f1 <<<"$targets" | grep -v '^x86_64-')
target() { sed -n "s/^$1 //p" <<<"$targets"; }
deb=lista_${version}_amd64.deb zip=lista-$version-win64.zip
archive=lista-$version-Linux-x86_64.tar.gz
# In CI every warning and lint finding is an error, and a missing clang-tidy or GoogleTest fails:
# set in a build tree's cache before the README's command, or a preset's, runs there.
werror=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
required="-DLISTA_LINT_REQUIRED=ON -DLISTA_GTEST_REQUIRED=ON"
# CI is offline: where the environment names no copy of GoogleTest's archive, ../shared's serves.
[[ -n ${LISTA_GTEST_URL:-} || ! -e ../shared/googletest-1.17.0.tar.gz ]] ||
  LISTA_GTEST_URL=$(realpath ../shared/googletest-1.17.0.tar.gz)
export LISTA_GTEST_URL=${LISTA_GTEST_URL:-}
needs_gtest() {
  [[ -f $LISTA_GTEST_URL ]] ||
    { echo "${0##*/} needs LISTA_GTEST_URL: GoogleTest's archive" >&2; exit 1; }
}
# needs PASS FILE...: stops this pass, in one line, when another pass has not made its outputs.
needs() {
  for f in "${@:2}"; do [[ -e $f ]] || { echo "${0##*/} needs $f from .ci/$1" >&2; exit 1; }; done
}
# copy DIR: the sources, without build trees or .git.
copy() { mkdir -p "$1" && tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$1"; }
# wine's prefix, under build/: wine refuses a HOME that another user owns, as in a hosted container.
export WINEPREFIX=$PWD/build/wine
# e2e_on PROGRAM [EMULATOR ARG...]: the end-to-end table's cases against another program than the
# tests' own (a Windows one's console cases, else the rest), and the docs' sessions but on Windows.
e2e_on() {
  needs test build/test/lista_e2e
  local name w=0
  [[ $1 == *.exe ]] && w=1
  for name in $(awk -v w=$w '/^== / { n[++k] = $2 } /^@ windows/ { s[n[k]] = 1 }
      END { for (i = 1; i <= k; i++) if ((n[i] in s) == w) print "tests/e2e.txt", n[i] }
      END { if (!w) print "README.md sesje\nlista.1 sesje\nlista.pl.1 sesje" }' tests/e2e.txt |
      tr ' ' :); do
    timeout 60 build/test/lista_e2e "$1" "${name%:*}" "${name#*:}" "${@:2}"
  done
}
# A build made again, to show it reproducible: from a copy in another folder, its files dated 2001
# (elsewhere DIR), by user nobody under umask 002, in another time zone and locale, with the clock
# a day ahead, with a wine prefix of its own (again CMD...).
elsewhere() { find "$1" -exec touch -d '2001-02-03 04:05:06' {} + && chown -R nobody:nogroup "$1"; }
again() {
  (umask 002 && setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env HOME="$PWD" WINEPREFIX="$PWD/build/wine" TZ=LINT-14 LC_ALL=C faketime -f +1d "$@")
}
