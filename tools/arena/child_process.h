// A program run by `/bin/sh -c COMMAND` and spoken to line by line over its standard input and
// output; its standard error is the arena's. It runs in a process group of its own, so that
// ending it also ends whatever it started.
#pragma once

#include <string>
#include <string_view>

class TProcessus {
public:
    TProcessus() = default;
    TProcessus(const TProcessus&) = delete;
    TProcessus& operator=(const TProcessus&) = delete;
    TProcessus(TProcessus&&) = delete;
    TProcessus& operator=(TProcessus&&) = delete;
    ~TProcessus() { Arrete(0); }

    // Starts `commande`; false when not even the shell could be started.
    bool Lance(const std::string& commande);
    bool EnMarche() const { return Pid > 0; }

    // Writes `ligne` and a newline; false when the program no longer reads (it may have ended).
    bool Ecrit(std::string_view ligne);

    enum class TLecture { Ligne, Delai, Fin };
    // The next line the program writes, without its newline, waited for at most `secondes`:
    // Delai when none came in time, Fin when the program closed its output or ended. A line
    // longer than a few thousand characters is cut there.
    TLecture Lit(double secondes, std::string& ligne);

    // Closes the program's input, gives it `secondes` to end, then ends its process group.
    void Arrete(double secondes);

private:
    int Pid = -1;
    int Entree = -1; // our end of the program's standard input
    int Sortie = -1; // our end of its standard output
    std::string Recu;
};
