# The judges of packages. What file says of each machine's programs, readelf of 32-bit ARM's float
# ABI, and the processors an archive's name stands for: ARMv5 to ARMv8, a Pentium II.
declare -A elf=([x86_64]='x86-64' [aarch64]='ARM aarch64' [armv6l]='32-bit LSB .* ARM, EABI5'
  [armv7l]='32-bit LSB .* ARM, EABI5' [i686]='Intel 80386' [ppc64le]='64-bit LSB .* PowerPC'
  [riscv64]='64-bit LSB .* RISC-V' [s390x]='64-bit MSB .* IBM S/390')
declare -A abi=([armv6l]='soft-float ABI' [armv7l]='hard-float ABI')
declare -A cpus=([armv6l]='arm926 arm1176' [armv7l]='cortex-a7 max' [i686]=pentium2)
is_for() {
  local opis && opis=$(file -b "$1")
  [[ $opis =~ ${elf[$2]} && $opis == *"$3 linked"* ]] &&
    { [[ -z ${abi[$2]:-} ]] || readelf -h "$1" | grep -q "${abi[$2]}"; } ||
    { echo "$1 is not a $3 linked program for $2: $opis" >&2; exit 1; }
}
# unpacked PACKAGE DIR: the package's checksum holds, and it is unpacked afresh into DIR.
unpacked() { (cd build/packages && sha256sum -c "$1.sha256") && rm -rf "$2" && mkdir -p "$2"; }

# judge_deb ARCH MACHINE [QEMU]: its program linked dynamically, hardened as Debian asks (Debian
# 12's start files lack the control-flow marking; fortify guards select()'s set), with 64-bit
# file offsets, and run through every end-to-end case under qemu-user with the libraries it was
# built with (build/debian/sysroot).
judge_deb() {
  local deb dir=build/z/deb-$1
  deb=lista_${version}_$1.deb
  unpacked "$deb" "$dir"; dpkg-deb -x "build/packages/$deb" "$dir"
  is_for "$dir/usr/bin/lista" "$2" dynamically
  hardening-check --nocfprotection "$dir/usr/bin/lista"
  [[ $(readelf --dyn-syms -W "$dir/usr/bin/lista" | grep -ow 'lseek\(64\)\?') == lseek64 ||
    $(file -b "$dir/usr/bin/lista") == *64-bit* ]] || { echo "$deb: 32-bit offsets" >&2; exit 1; }
  [[ -z ${3:-} ]] || e2e_on "$dir/usr/bin/lista" "qemu-$3" -L build/debian/sysroot
}
# judge_archive MACHINE [QEMU]: unpacked by the README's line, its program linked statically, for
# its oldest Linux (cmake/cele.cmake), and run through every end-to-end case on each processor.
judge_archive() {
  local archive dir=build/z/$1 processor kernel
  archive=lista-$version-Linux-$1.tar.gz
  kernel=$(awk -v m="$1" '$3 == m { print $5 }' <<<"$targets")
  unpacked "$archive" "$dir"
  (cd build/packages && HOME=$OLDPWD/$dir bash -euc "$(archive_line "$1")")
  is_for "$dir/.local/bin/lista" "$1" statically
  [[ $(file -b "$dir/.local/bin/lista") == *"for GNU/Linux $kernel.0,"* ]] ||
    { echo "$archive's program is not for Linux $kernel" >&2; exit 1; }
  for processor in ${cpus[$1]:-""}; do
    e2e_on "$dir/.local/bin/lista" ${2:+"qemu-$2"} ${processor:+-cpu "$processor"}
  done
}
