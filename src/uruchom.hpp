#pragma once

#include <array>
#include <iosfwd>
#include <string_view>

// What the run writes to standard output: the prompt, then a label for the list's size and one for
// each element, each followed by its number. The tests build what they expect from these.
inline constexpr std::string_view zacheta = " Podaj trzy liczby, a ja dodam je do listy";
inline constexpr std::array<std::string_view, 4> etykiety{
    "Rozmiar listy: ", "Pierwszy element listy: ", "Drugi element listy: ",
    "Trzeci element listy: "};

// The whole run, reading from the stream buffer and writing to the streams the caller chooses;
// returns the exit status. The buffer tells the end of the input by returning end-of-file, and a
// failed read by throwing std::ios_base::failure, as libstdc++'s file buffer does (libc++'s takes
// it for the end). It is synced once the reader stops, whether the numbers read or not, so that
// what it read ahead goes back where the input can take it.
int uruchom(std::streambuf& wejscie, std::ostream& wyjscie, std::ostream& bledy);
