# Every machine a release offers a package for, one row each: the GNU triple, Debian's name, what
# uname -m prints where its archive runs, qemu-user's name, the oldest Linux its static program
# runs on (glibc's floor there), and the oldest Debian release with the architecture. The cross
# presets, CI and the hosted release read this table; the README's test holds its table to it.
# armel's program runs on every 32-bit ARM from ARMv5 up (the Raspberry Pi Zero and 1 are ARMv6),
# so its archive is for armv6l; armhf's needs ARMv7.
set(lista_cele
    # triple              debian  uname-m  qemu     linux  suite
    "x86_64-linux-gnu      amd64   x86_64   x86_64   3.2    bookworm"
    "aarch64-linux-gnu     arm64   aarch64  aarch64  3.7    bookworm"
    "arm-linux-gnueabi     armel   armv6l   arm      3.2    bookworm"
    "arm-linux-gnueabihf   armhf   armv7l   arm      3.2    bookworm"
    "i686-linux-gnu        i386    i686     i386     3.2    bookworm"
    "powerpc64le-linux-gnu ppc64el ppc64le  ppc64le  3.10   bookworm"
    "riscv64-linux-gnu     riscv64 riscv64  riscv64  4.15   trixie"
    "s390x-linux-gnu       s390x   s390x    s390x    3.2    bookworm")
