# Sourced by the passes that make Debian roots. debstrap VARIANT SUITE TARGET [OPTION...]:
# mmdebstrap from the suite's mirror lines, without its security updates, whose indexes on this
# machine's mirror do not match its Release file for some architectures, and which would give a
# root of several architectures two versions of a library. Unstable's Release file is out of date.
mirror=deb.debian.org
debstrap() {
  { echo "deb http://$mirror/debian $2 main"
    [[ $2 == unstable ]] || echo "deb http://$mirror/debian $2-updates main"; } |
    mmdebstrap --variant="$1" --aptopt='Acquire::Check-Valid-Until "false"' \
      --aptopt='APT::Get::Assume-Yes "true"' "${@:4}" "$2" "$3" -
}
# tarball SUITE: a clean chroot of the suite, as Debian's buildds have it, made once.
tarball() {
  [[ -e build/chroots/$1.tar.gz ]] || { mkdir -p build/chroots &&
    debstrap buildd "$1" "build/chroots/$1.new.tar.gz" >&2 && mv build/chroots/"$1"{.new,}.tar.gz; }
  realpath "build/chroots/$1.tar.gz"
}
