// Reading a file descriptor: the program's only calls to the system for its input, fenced here.
#include "wejscie.hpp"

#include <cerrno>
#include <ios>
#include <iterator>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <poll.h>
#include <sys/select.h>
#include <unistd.h>
#endif

long Wejscie::czytaj() {
#ifdef _WIN32
    return _read(deskryptor, bufor.data(), static_cast<unsigned>(bufor.size()));
#else
    for (;;) {
        const long przeczytano = ::read(deskryptor, bufor.data(), bufor.size());
        if (przeczytano >= 0) {
            return przeczytano;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            return -1;
        }
        // A parent left the input non-blocking: wait for data rather than take its absence for an
        // end or an error. A wait that fails is the read's failure: reading again would only meet
        // the same absence, and spin.
        const int zdarzenia = odpytaj();
        if (zdarzenia < 0) {
            return -1;
        }
        // macOS's poll() does not support devices: for a terminal it tells POLLNVAL at once, and
        // waiting by it would spin. select() waits for them, but only below FD_SETSIZE.
        if ((static_cast<unsigned>(zdarzenia) & POLLNVAL) != 0) {
            if (deskryptor >= FD_SETSIZE) {
                errno = EINVAL;
                return -1;
            }
            for (int gotowe = -1; gotowe < 0;) {
                fd_set zbior{};
                FD_ZERO(&zbior);
                FD_SET(deskryptor, &zbior);
                gotowe = ::select(deskryptor + 1, &zbior, nullptr, nullptr, nullptr);
                if (gotowe < 0 && errno != EINTR) {
                    return -1;
                }
            }
        }
    }
#endif
}

#ifndef _WIN32
int Wejscie::odpytaj() {
    pollfd czekaj{deskryptor, POLLIN, 0};
    int gotowe = 0;
    while ((gotowe = ::poll(&czekaj, 1, -1)) < 0 && errno == EINTR) {
    }
    return gotowe < 0 ? -1 : czekaj.revents;
}
#endif

Wejscie::int_type Wejscie::underflow() {
    if (koniec) {
        return traits_type::eof();
    }
    const long ile = czytaj();
    if (ile < 0) {
        throw std::ios_base::failure("read", std::error_code(errno, std::generic_category()));
    }
    if (ile == 0) {
        koniec = true;
        return traits_type::eof();
    }
    setg(bufor.data(), bufor.data(), std::next(bufor.data(), ile));
    // As an int_type: a char 0xFF, where char is signed, would otherwise pass for the end.
    return traits_type::to_int_type(bufor[0]);
}

int Wejscie::sync() {
    // A file shared with the next reader, as in `{ lista; lista; } < plik`, is left just past what
    // the reader took, as head(1) leaves it. A pipe or a terminal cannot seek (ESPIPE): what it
    // gave is gone, and nothing is wrong. Where the offset moved but cannot be told in an off_t
    // (EOVERFLOW), the bytes are the next reader's all the same, so they are dropped here. Windows
    // reads a file in text mode, where CR LF comes as one byte, so the count in the buffer is no
    // offset in the file, and nothing is given back there.
#ifndef _WIN32
    const long long reszta = egptr() - gptr();
    if (reszta > 0) {
        const int blad = cofnij(reszta);
        if (blad == 0 || blad == EOVERFLOW) {
            setg(eback(), egptr(), egptr());
        }
    }
#endif
    return 0;
}

int Wejscie::cofnij([[maybe_unused]] long long ile) {
#ifdef _WIN32
    return ENOSYS;
#else
    static_assert(sizeof(off_t) >= sizeof(long long), "64-bit file offsets, as the build asks");
    return ::lseek(deskryptor, static_cast<off_t>(-ile), SEEK_CUR) >= 0 ? 0 : errno;
#endif
}
