// Runs the whole program in process on inputs built from a short description, and checks each
// outcome against a model of the README's rules, which shares no code with the program: standard
// output, the exact error line, the status, and, from a file, where the next reader starts. Each
// input comes three ways: as a file (a memfd), as a socket fed in blocks of random sizes by a
// writer thread, and as a string. Inputs reach several times the 64 KiB a read takes, so numbers
// and failures fall on both sides of a read's boundary.
//
// The description is a list of records, each a tag byte and its arguments:
//   0: N, then N bytes as they are        1: C, K (2 bytes): the byte C, K + 1 times
//   2: S, Z (2 bytes), V (8 bytes): no sign, +, or - (S % 3), Z leading zeros, V in decimal
//   3: W, K (2 bytes): the W % 6th separator, K + 1 times
#include "wejscie.hpp"

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "uruchom.hpp"

namespace {

// The README's words, copied: the fuzzer's own, held to the program's by every run.
constexpr std::string_view zacheta = " Podaj trzy liczby, a ja dodam je do listy\n";
constexpr std::array<std::string_view, 3> etykiety{"Pierwszy", "Drugi", "Trzeci"};
constexpr std::array<std::string_view, 3> mianowniki{"pierwsza", "druga", "trzecia"};
constexpr std::array<std::string_view, 3> dopelniacze{"pierwszej", "drugiej", "trzeciej"};
constexpr std::string_view separatory = " \t\n\v\f\r";
constexpr std::array<std::string_view, 3> znaki{"", "+", "-"};
constexpr std::size_t najwiecej = std::size_t{1} << 20;
// The README's range, and a magnitude past it that long runs of digits stop growing at.
constexpr long long najmniejsza = -2147483648LL;
constexpr long long najwieksza = 2147483647LL;
constexpr long long poza = 1LL << 40;
constexpr int podstawa = 10;

struct Wynik {
    std::string wyjscie;
    std::string bledy;
    int status = 0;
    std::size_t dalej = 0;  // where the next reader of a file starts
    bool operator==(const Wynik& inny) const {
        return wyjscie == inny.wyjscie && bledy == inny.bledy && status == inny.status;
    }
};

bool separator(char znak) { return separatory.find(znak) != std::string_view::npos; }
bool cyfra(char znak) { return znak >= '0' && znak <= '9'; }

// What the README says the program does with this input.
Wynik model(const std::string& tekst) {
    Wynik wynik{std::string(zacheta), "", 1, 0};
    std::size_t i = 0;
    std::array<long long, 3> liczby{};
    for (std::size_t ktora = 0; ktora < 3; ++ktora) {
        while (i < tekst.size() && separator(tekst[i])) {
            ++i;
        }
        if (i == tekst.size()) {
            wynik.bledy = "Błąd: brak " + std::string(dopelniacze.at(ktora)) +
                          " liczby (koniec danych wejściowych)\n";
            wynik.dalej = i;
            return wynik;
        }
        const bool minus = tekst[i] == '-';
        if (tekst[i] == '-' || tekst[i] == '+') {
            ++i;
        }
        const std::size_t cyfry = i;
        long long modul = 0;
        while (i < tekst.size() && cyfra(tekst[i])) {
            modul = std::min((modul * podstawa) + (tekst[i] - '0'), poza);
            ++i;
        }
        const bool koniecSlowa = i == tekst.size() || separator(tekst[i]);
        // The character that ends the word, if any, is read: a separator, or what shows it wrong.
        wynik.dalej = std::min(i + 1, tekst.size());
        const std::string nazwa(mianowniki.at(ktora));
        if (i == cyfry || !koniecSlowa) {
            wynik.bledy = "Błąd: " + nazwa + " liczba nie jest liczbą całkowitą\n";
            return wynik;
        }
        liczby.at(ktora) = minus ? -modul : modul;
        if (liczby.at(ktora) < najmniejsza || liczby.at(ktora) > najwieksza) {
            wynik.bledy =
                "Błąd: " + nazwa + " liczba jest poza zakresem od -2147483648 do 2147483647\n";
            return wynik;
        }
        i = wynik.dalej;
    }
    wynik.wyjscie += "Rozmiar listy: 3\n";
    for (std::size_t ktora = 0; ktora < 3; ++ktora) {
        wynik.wyjscie += std::string(etykiety.at(ktora)) +
                         " element listy: " + std::to_string(liczby.at(ktora)) + "\n";
    }
    wynik.status = 0;
    return wynik;
}

// Reads a description from its front, little-endian; past its end, every byte reads as 0.
class Opis {
public:
    Opis(const std::uint8_t* dane, std::size_t rozmiar) : dane(dane, rozmiar) {}
    [[nodiscard]] bool pusty() const { return dane.empty(); }
    std::uint64_t liczba(std::size_t bajty) {
        std::uint64_t wynik = 0;
        for (std::size_t i = 0; i < bajty; ++i) {
            wynik |= static_cast<std::uint64_t>(bajt()) << (CHAR_BIT * i);
        }
        return wynik;
    }
    std::string bajty(std::size_t ile) {
        ile = std::min(ile, dane.size());
        std::string wynik(dane.begin(), std::next(dane.begin(), static_cast<std::ptrdiff_t>(ile)));
        dane.remove_prefix(ile);
        return wynik;
    }

private:
    std::uint8_t bajt() {
        if (dane.empty()) {
            return 0;
        }
        const std::uint8_t wynik = dane.front();
        dane.remove_prefix(1);
        return wynik;
    }
    std::basic_string_view<std::uint8_t> dane;
};

// The input a description stands for.
std::string wejscie(Opis& opis) {
    std::string tekst;
    while (!opis.pusty() && tekst.size() < najwiecej) {
        switch (opis.liczba(1) % 4) {
            case 0:
                tekst += opis.bajty(opis.liczba(1));
                break;
            case 1: {
                const auto bajt = static_cast<char>(opis.liczba(1));
                tekst.append(opis.liczba(2) + 1, bajt);
                break;
            }
            case 2: {
                tekst += znaki.at(opis.liczba(1) % znaki.size());
                tekst.append(opis.liczba(2), '0');
                tekst += std::to_string(opis.liczba(sizeof(std::uint64_t)));
                break;
            }
            default: {
                const char znak = separatory.at(opis.liczba(1) % separatory.size());
                tekst.append(opis.liczba(2) + 1, znak);
            }
        }
    }
    return tekst;
}

Wynik uruchomNa(std::streambuf& zrodlo) {
    std::ostringstream wyjscie;
    std::ostringstream bledy;
    const int status = uruchom(zrodlo, wyjscie, bledy);
    return {wyjscie.str(), bledy.str(), status, 0};
}

void porownaj(const Wynik& oczekiwany, const Wynik& faktyczny, const char* skad, bool plik) {
    if (faktyczny == oczekiwany && (!plik || faktyczny.dalej == oczekiwany.dalej)) {
        return;
    }
    std::cerr << "from " << skad << ": status " << faktyczny.status << ", expected "
              << oczekiwany.status << "\nstdout:\n"
              << faktyczny.wyjscie << "expected stdout:\n"
              << oczekiwany.wyjscie << "stderr:\n"
              << faktyczny.bledy << "expected stderr:\n"
              << oczekiwany.bledy;
    if (plik) {
        std::cerr << "the next reader starts at " << faktyczny.dalej << ", expected "
                  << oczekiwany.dalej << '\n';
    }
    std::abort();
}

void wymagaj(bool warunek, const char* co) {
    if (!warunek) {
        std::perror(co);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    Opis opis(dane, rozmiar);
    const std::string tekst = wejscie(opis);
    const Wynik oczekiwany = model(tekst);

    std::stringbuf napis(tekst);
    porownaj(oczekiwany, uruchomNa(napis), "a string", false);

    const int plik = ::memfd_create("wejscie", 0);
    wymagaj(plik >= 0 &&
                ::write(plik, tekst.data(), tekst.size()) == static_cast<ssize_t>(tekst.size()) &&
                ::lseek(plik, 0, SEEK_SET) == 0,
            "memfd");
    {
        Wejscie zPliku(plik);
        Wynik wynik = uruchomNa(zPliku);
        wynik.dalej = static_cast<std::size_t>(::lseek(plik, 0, SEEK_CUR));
        porownaj(oczekiwany, wynik, "a file", true);
    }
    ::close(plik);

    // A sequenced-packet socket gives each read one block, whole, wherever it ends; the writer
    // stops when the run closes its end.
    std::array<int, 2> gniazda{};
    wymagaj(::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, gniazda.data()) == 0, "socketpair");
    std::minstd_rand losowe(static_cast<std::uint32_t>(std::hash<std::string>{}(tekst)));
    std::thread pisarz([&tekst, &losowe, gniazdo = gniazda[1]] {
        for (std::size_t od = 0; od < tekst.size();) {
            const std::size_t ile = std::min<std::size_t>(
                tekst.size() - od,
                1 + (losowe() % ((losowe() % 2) == 0 ? 16 : Wejscie::pojemnosc)));
            if (::send(gniazdo, &tekst[od], ile, MSG_NOSIGNAL) != static_cast<ssize_t>(ile)) {
                break;
            }
            od += ile;
        }
        ::close(gniazdo);
    });
    {
        Wejscie zGniazda(gniazda[0]);
        porownaj(oczekiwany, uruchomNa(zGniazda), "a socket, in blocks", false);
    }
    ::shutdown(gniazda[0], SHUT_RDWR);
    pisarz.join();
    ::close(gniazda[0]);
    return 0;
}
