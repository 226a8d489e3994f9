// Holds what the docs say to its one source in the code or the build, and names the file and line
// of each difference. Usage: lista_dokumenty SOURCES komunikaty|cele|narzedzia
//   komunikaty  the error lines: one table under src/ (`komunikaty`, with the numbers' names in
//               `porzadkowe`) holds them; nothing else under src/ writes one; the README's table
//               and both manual pages name each and no other; some test names each, and none
//               another.
//   cele        the README's table of machines, against cmake/cele.cmake.
//   narzedzia   the README's optional tools, against what the build says to install for each.
//   wersje CMAKE  cmake/release-date.cmake, as configure runs it, on debian/changelog with an
//               entry on top: a rebuild's or a derivative's of project()'s version configures,
//               another version or an unreadable signature line does not.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Where a text stands: "FILE:LINE".
struct Miejsce {
    std::string gdzie;
    std::string tekst;
};

// The sources' folder, and the differences found: one run's, as the messages it prints are.
fs::path zrodla;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
int bledy = 0;    // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void blad(const std::string& opis) {
    std::cout << opis << '\n';
    ++bledy;
}

std::vector<std::string> wiersze(const fs::path& plik) {
    std::ifstream strumien(zrodla / plik);
    if (!strumien) {
        blad(plik.string() + " cannot be read");
    }
    std::vector<std::string> wynik;
    for (std::string wiersz; std::getline(strumien, wiersz);) {
        wynik.push_back(wiersz);
    }
    return wynik;
}

std::string miejsce(const fs::path& plik, std::size_t indeks) {
    return plik.generic_string() + ":" + std::to_string(indeks + 1);
}

std::vector<std::string> wszystkie(const std::string& tekst, const std::regex& wzor,
                                   std::size_t grupa) {
    std::vector<std::string> wynik;
    for (std::sregex_iterator i(tekst.begin(), tekst.end(), wzor), koniec; i != koniec; ++i) {
        wynik.push_back((*i)[grupa].str());
    }
    return wynik;
}

// The files below a folder of the sources, as paths relative to them, in order.
std::vector<fs::path> pliki(const fs::path& folder) {
    std::vector<fs::path> wynik;
    for (const auto& wpis : fs::recursive_directory_iterator(zrodla / folder)) {
        if (wpis.is_regular_file()) {
            wynik.push_back(fs::relative(wpis.path(), zrodla));
        }
    }
    std::sort(wynik.begin(), wynik.end());
    return wynik;
}

// One walk over each file, which reads best whole.
void komunikaty() {  // NOLINT(readability-function-cognitive-complexity)
    std::vector<Miejsce> program;
    std::vector<std::pair<std::string, std::string>> nazwy;  // ORDINAL, GENITIVE of each number
    const std::regex literal("\"([^\"\\\\]*)\"");
    const std::regex para("\\{\"([^\"]*)\", \"([^\"]*)\"\\}");
    const std::regex pisze("\"Błąd|((bledy|cerr|clog|stderr|perror|STD_ERROR).*\")");
    for (const fs::path& plik : pliki("src")) {
        std::string tabela;  // the table whose lines are being read, if any
        const std::vector<std::string> tekst = wiersze(plik);
        for (std::size_t i = 0; i < tekst.size(); ++i) {
            const std::string& wiersz = tekst[i];
            if (wiersz.find("komunikaty{") != std::string::npos ||
                wiersz.find("porzadkowe{{") != std::string::npos) {
                tabela = wiersz.find("komunikaty{") != std::string::npos ? "k" : "p";
                continue;
            }
            if (!tabela.empty() && wiersz.find("};") != std::string::npos) {
                tabela.clear();
            } else if (tabela == "k") {
                for (const std::string& napis : wszystkie(wiersz, literal, 1)) {
                    program.push_back({miejsce(plik, i), napis});
                }
            } else if (tabela == "p") {
                for (std::smatch m; std::regex_search(wiersz, m, para);) {
                    nazwy.emplace_back(m[1], m[2]);
                    break;
                }
            } else if (std::regex_search(wiersz.substr(0, wiersz.find("//")), pisze)) {
                blad(miejsce(plik, i) + " writes a message that is not in the table: " + wiersz);
            }
        }
    }
    if (program.empty() || nazwy.size() != 3) {
        blad("no file under src/ holds the table komunikaty{...} and the three porzadkowe{{...}}");
        return;
    }
    // A message as the table writes it, with ORDINAL and GENITIVE for the number's name.
    const auto wzor = [&nazwy](std::string tekst) {
        for (const auto& [mianownik, dopelniacz] : nazwy) {
            for (const auto& [slowo, zastepstwo] :
                 {std::pair{"Błąd: " + mianownik + " ", std::string("Błąd: ORDINAL ")},
                  std::pair{"Błąd: brak " + dopelniacz + " ",
                            std::string("Błąd: brak GENITIVE ")}}) {
                if (tekst.rfind(slowo, 0) == 0) {
                    tekst = zastepstwo + tekst.substr(slowo.size());
                }
            }
        }
        return tekst;
    };
    std::map<std::string, std::vector<Miejsce>> nazwane;  // document: the messages it names
    const auto czytaj = [&](const fs::path& plik, const std::regex& wiersz, auto&& komunikat) {
        const std::vector<std::string> tekst = wiersze(plik);
        for (std::size_t i = 0; i < tekst.size(); ++i) {
            if (std::regex_search(tekst[i], wiersz)) {
                nazwane[plik.generic_string()].push_back(
                    {miejsce(plik, i), wzor(komunikat(tekst[i]))});
            }
        }
    };
    czytaj("README.md", std::regex("^\\| `Błąd: "),
           [](const std::string& w) { return w.substr(3, w.find('`', 3) - 3); });
    for (const char* strona : {"lista.1", "lista.pl.1"}) {
        // Its .B or .BI line: the quoted pieces and the placeholders, joined as groff joins them.
        czytaj(strona, std::regex("^\\.BI? \"Błąd: "), [](const std::string& w) {
            std::string tekst;
            for (const std::string& kawalek :
                 wszystkie(w.substr(w.find(' ') + 1), std::regex("\"([^\"]*)\"|([^ \"]+)"), 0)) {
                tekst += kawalek.front() == '"' ? kawalek.substr(1, kawalek.size() - 2) : kawalek;
            }
            for (const auto& [z, na] : {std::pair{"\\-", "-"}, std::pair{"KTÓREJ", "GENITIVE"},
                                        std::pair{"KTÓRA", "ORDINAL"}}) {
                for (std::size_t i = tekst.find(z); i != std::string::npos; i = tekst.find(z)) {
                    tekst.replace(i, std::string(z).size(), na);
                }
            }
            return tekst;
        });
    }
    for (const fs::path& plik : pliki("tests")) {
        if (plik.filename() == fs::path(__FILE__).filename()) {
            continue;  // this check's own pieces of messages
        }
        const std::regex ma(plik.extension() == ".txt" ? "^[12]\\| .*Błąd: " : "\"Błąd: ");
        czytaj(plik, ma, [&plik](const std::string& w) {
            const std::string reszta = w.substr(w.find("Błąd: "));
            return plik.extension() == ".txt" ? reszta
                                              : reszta.substr(0, reszta.find_first_of("\"\\"));
        });
    }
    // The tests together must name each message; each document alone must.
    std::vector<Miejsce> testy;
    for (auto& [plik, lista] : nazwane) {
        if (plik.rfind("tests/", 0) == 0) {
            testy.insert(testy.end(), lista.begin(), lista.end());
        }
    }
    std::map<std::string, std::vector<Miejsce>> dokumenty{{"README.md", nazwane["README.md"]},
                                                          {"lista.1", nazwane["lista.1"]},
                                                          {"lista.pl.1", nazwane["lista.pl.1"]},
                                                          {"no test", testy}};
    for (const auto& [dokument, lista] : dokumenty) {
        for (const Miejsce& komunikat : program) {
            if (std::none_of(lista.begin(), lista.end(),
                             [&](const Miejsce& m) { return m.tekst == komunikat.tekst; })) {
                blad((dokument == "no test" ? "no test" : dokument + " never") + " names \"" +
                     komunikat.tekst + "\", from " + komunikat.gdzie);
            }
        }
        for (const Miejsce& m : lista) {
            if (std::none_of(program.begin(), program.end(),
                             [&](const Miejsce& k) { return k.tekst == m.tekst; })) {
                blad(m.gdzie + " names \"" + m.tekst + "\", which the program cannot write");
            }
        }
    }
    // The README's names for the numbers, in its table of them.
    const std::vector<std::string> readme = wiersze("README.md");
    for (const auto& [mianownik, dopelniacz] : nazwy) {
        const std::string wiersz = "| `" + mianownik + "` | `" + dopelniacz + "` |";
        if (std::none_of(readme.begin(), readme.end(), [&](const std::string& w) {
                return w.find(wiersz) != std::string::npos;
            })) {
            blad("README.md lacks a row ending \"" + wiersz + "\", the names in src/");
        }
    }
}

// The backquoted values of a README table's row.
std::vector<std::string> wartosci(const std::string& wiersz) {
    return wszystkie(wiersz, std::regex("`([^`]*)`"), 1);
}

void cele() {
    std::map<std::string, Miejsce>
        tabela;  // Debian's name: its row's values, as the README has them
    const std::vector<std::string> cmake = wiersze("cmake/cele.cmake");
    for (std::size_t i = 0; i < cmake.size(); ++i) {
        std::smatch m;
        if (std::regex_match(cmake[i], m,
                             std::regex(" *\"([a-z0-9_]+-linux-gnu[a-z]*) +(.*)\"\\)?"))) {
            std::istringstream pola(m[2].str());
            std::string debian;
            std::string uname;
            std::string qemu;
            std::string linux;
            std::string suite;
            pola >> debian >> uname >> qemu >> linux >> suite;
            tabela[debian] = {miejsce("cmake/cele.cmake", i), uname + " " + linux + " " + suite};
        }
    }
    if (tabela.empty()) {
        blad("cmake/cele.cmake has no rows");
    }
    std::set<std::string> widziane;
    const std::vector<std::string> readme = wiersze("README.md");
    for (std::size_t i = 0; i < readme.size(); ++i) {
        const std::vector<std::string> w = wartosci(readme[i]);
        if (w.size() != 4 || !std::regex_search(readme[i], std::regex("^\\| `[a-z0-9]+` \\|"))) {
            continue;
        }
        const auto cel = tabela.find(w[0]);
        const std::string readmeMa = w[1] + " " + w[2] + " " + w[3];
        if (cel == tabela.end()) {
            blad(miejsce("README.md", i) + " offers " + w[0] + ", which cmake/cele.cmake lacks");
        } else if (cel->second.tekst != readmeMa) {
            blad(miejsce("README.md", i) + " gives " + w[0] + " as " + readmeMa + ", " +
                 cel->second.gdzie + " as " + cel->second.tekst);
        }
        widziane.insert(w[0]);
    }
    for (const auto& [debian, cel] : tabela) {
        if (widziane.count(debian) == 0) {
            blad("README.md has no row for " + debian + ", from " + cel.gdzie);
        }
    }
}

void narzedzia() {
    // What the build says to install where it misses a tool: "Debian/Ubuntu: X; Homebrew: Y".
    std::map<std::string, std::string> budowa;
    std::vector<fs::path> plikiBudowy{"CMakeLists.txt"};
    for (const char* folder : {"cmake", "tests", "bench", "fuzz"}) {
        for (const fs::path& plik : pliki(folder)) {
            if (plik.extension() == ".cmake" || plik.filename() == "CMakeLists.txt") {
                plikiBudowy.push_back(plik);
            }
        }
    }
    const std::regex rada("Debian/Ubuntu: ([^;]*); Homebrew: ([^;)\"]*)");
    for (const fs::path& plik : plikiBudowy) {
        const std::vector<std::string> tekst = wiersze(plik);
        for (std::size_t i = 0; i < tekst.size(); ++i) {
            for (std::smatch m; std::regex_search(tekst[i], m, rada);) {
                budowa[m[1].str() + " / " + m[2].str()] = miejsce(plik, i);
                break;
            }
        }
    }
    const std::vector<std::string> readme = wiersze("README.md");
    std::size_t ile = 0;
    for (std::size_t i = 0; i < readme.size(); ++i) {
        const std::vector<std::string> w = wartosci(readme[i]);
        if (w.size() == 2 && w[0].rfind("sudo apt-get install ", 0) == 0 &&
            w[1].rfind("brew install ", 0) == 0) {
            ++ile;
            const std::string klucz = w[0].substr(21) + " / " + w[1].substr(13);
            if (budowa.count(klucz) == 0) {
                std::string znane;
                for (const auto& [para, gdzie] : budowa) {
                    znane += "\n  " + gdzie + ": " + para;
                }
                blad(miejsce("README.md", i) + " names " + klucz +
                     ", which no build file says:" + znane);
            }
        }
    }
    if (ile == 0) {
        blad("README.md names no optional tool as `sudo apt-get install X` | `brew install Y`");
    }
}

// Each top entry, and whether configure must take it.
void wersje(const std::string& cmake) {
    std::smatch m;
    const std::vector<std::string> lista = wiersze("CMakeLists.txt");
    std::string wersja;
    for (const std::string& w : lista) {
        if (std::regex_search(w, m, std::regex("^project\\(lista VERSION ([^ ]+) "))) {
            wersja = m[1];
        }
    }
    std::ifstream strumien(zrodla / "debian/changelog");
    const std::string zmiany{std::istreambuf_iterator<char>(strumien), {}};
    const std::string podpis = " -- A B <a@example.org>  Fri, 11 Dec 2026 00:00:00 +0000";
    const fs::path katalog =
        fs::temp_directory_path() / ("lista_dokumenty." + std::to_string(std::random_device{}()));
    fs::create_directories(katalog);  // this run's own: another suite may run beside this one
    const fs::path kopia = katalog / "changelog";
    const std::vector<std::pair<std::string, bool>> wpisy{
        {wersja + "+b1", true},      {wersja + "+nmu1", true},   {wersja + "~bpo12+1", true},
        {wersja + "+deb12u1", true}, {wersja + "+rpi1", true},   {wersja + "~ppa1", true},
        {wersja + "build1", true},   {wersja + "ubuntu1", true}, {"1:" + wersja + "-1", true},
        {wersja + "0", false},       {wersja + ".1", false},     {"9.9.9", false}};
    for (const auto& [wpis, dobry] : wpisy) {
        for (const bool czytelny : {true, false}) {
            std::ofstream(kopia) << "lista (" << wpis << ") unstable; urgency=medium\n\n  * x\n\n"
                                 << (czytelny ? podpis
                                              : std::regex_replace(podpis, std::regex(">  "), "> "))
                                 << "\n\n"
                                 << zmiany;
            const std::string polecenie = "\"" + cmake + "\" -DLISTA_ZMIANY=\"" + kopia.string() +
                                          "\" -DPROJECT_VERSION=" + wersja + " -P \"" +
                                          (zrodla / "cmake/release-date.cmake").string() + "\"";
            const bool wzial = std::system((polecenie + " >/dev/null 2>&1").c_str()) == 0;
            if (wzial != (dobry && czytelny)) {
                blad("cmake/release-date.cmake " + std::string(wzial ? "takes" : "refuses") +
                     " a top entry of " + wpis +
                     (czytelny ? "" : " with one space in its signature"));
            }
        }
    }
    fs::remove_all(katalog);
}

// Each check called by name, not through a pointer: in ARM's Thumb code a function's address is
// odd, which UndefinedBehaviorSanitizer takes for a misaligned reference.
int sprawdz(const std::vector<std::string>& argumenty) {
    const std::string co = argumenty.size() > 2 ? argumenty[2] : "";
    if (argumenty.size() != (co == "wersje" ? 4U : 3U) ||
        (co != "komunikaty" && co != "cele" && co != "narzedzia" && co != "wersje")) {
        std::cerr << "usage: lista_dokumenty SOURCES komunikaty|cele|narzedzia|wersje CMAKE\n";
        return 2;
    }
    zrodla = argumenty[1];
    if (co == "komunikaty") {
        komunikaty();
    } else if (co == "cele") {
        cele();
    } else if (co == "narzedzia") {
        narzedzia();
    } else {
        wersje(argumenty[3]);
    }
    return bledy == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return sprawdz(std::vector<std::string>(argv, std::next(argv, argc)));
    } catch (const std::exception& e) {
        std::cerr << "lista_dokumenty: " << e.what() << '\n';
        return 2;
    }
}
