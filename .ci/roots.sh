# Sourced, after common.sh, by the passes that make Debian roots: the chroots the packages are built
# and tested in, and the fresh roots of a newcomer and a user.

# debstrap VARIANT SUITE TARGET [OPTION...]: mmdebstrap from the suite's own mirror lines, without
# its security updates: this machine's mirror gives Debian 12's security indexes for armhf, i386
# and ppc64el with sizes other than its Release file says, and a root of several architectures
# needs one version of a library for all of them. Unstable's Release file here is past its
# Valid-Until date.
debstrap() {
  { echo "deb http://deb.debian.org/debian $2 main"
    [[ $2 == unstable ]] || echo "deb http://deb.debian.org/debian $2-updates main"; } |
    mmdebstrap --variant="$1" --aptopt='Acquire::Check-Valid-Until "false"' \
      --aptopt='APT::Get::Assume-Yes "true"' "${@:4}" "$2" "$3" -
}

# fresh_root SUITE <SCRIPT: a newcomer's machine, a bare root with no git, no GoogleTest and no
# recommended packages, runs the script as root in a clean environment, with a copy of the sources
# in /root/lista, GoogleTest's archive in /root and the packages in /root/packages. sudo, which the
# README's lines call, and a yes to apt-get stand in for the user.
fresh_root() {
  needs_gtest
  export skrypt && export -f copy
  skrypt=$(mktemp -p build root-XXXX.sh)
  cat >"$skrypt"
  debstrap apt "$1" /dev/null --include=sudo \
    --customize-hook='mkdir "$1/root/packages" && cp build/packages/lista?* "$1/root/packages"' \
    --customize-hook='cp "$LISTA_GTEST_URL" "$skrypt" "$1/root/"' \
    --customize-hook='bash -c "copy \"\$0/root/lista\"" "$1"' \
    --customize-hook='chroot "$1" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin bash "/root/${skrypt##*/}"'
  rm "$skrypt"
}

# tarball SUITE: the path of a clean chroot of the suite, as Debian's buildds have it, made once
# for sbuild, autopkgtest and piuparts, which all take it as it is.
tarball() {
  if [[ ! -e build/chroots/$1.tar.gz ]]; then
    mkdir -p build/chroots
    debstrap buildd "$1" "build/chroots/$1.new.tar.gz" >&2
    mv "build/chroots/$1.new.tar.gz" "build/chroots/$1.tar.gz"
  fi
  realpath "build/chroots/$1.tar.gz"
}

# deb_on_root ARCH [QEMU]: a root's script for a .deb as a user meets it: installed by the README's
# line with what it needs, run (under qemu-user, for another architecture), both pages shown, then
# purged with what it brought. (piuparts checks that the purge leaves nothing behind.)
deb_on_root() {
  cat <<END
cd /root/packages && $(if [[ -n ${2:-} ]]; then deb_line "$1"; else echo "$readme_deb"; fi)
[[ \$(dpkg-query -W -f='\${Architecture}' lista) == $1 ]]
printf '4 8 15\n' | ${2:+qemu-$2 }/usr/bin/lista | tail -n 1 | grep -qx 'Trzeci element listy: 15'
LANG=C.UTF-8 man -L pl lista | grep -qx NAZWA
LANG=C.UTF-8 man -L en lista | grep -qx NAME
sudo apt-get purge --autoremove lista
END
}
