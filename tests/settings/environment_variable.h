// An environment variable set for one test, its old value put back at the end.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class TVariable {
public:
    TVariable(const char* Nom, const char* Valeur) : FNom(Nom) {
        if (const char* Ancienne = std::getenv(Nom))
            FAncienne = Ancienne;
        Valeur ? setenv(Nom, Valeur, 1) : unsetenv(Nom);
    }
    ~TVariable() { FAncienne ? setenv(FNom, FAncienne->c_str(), 1) : unsetenv(FNom); }
    TVariable(const TVariable&) = delete;
    TVariable& operator=(const TVariable&) = delete;

private:
    const char* FNom;
    std::optional<std::string> FAncienne;
};
