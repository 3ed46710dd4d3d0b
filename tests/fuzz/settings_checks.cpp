#include "tests/fuzz/settings_checks.h"

#include "settings/ini_file.h"
#include "settings/options.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view MarqueUtf8 = "\xEF\xBB\xBF";

// A check that did not hold: the first one ends the checks of an input.
struct TFaute {
    std::string Quoi;
};

void Exige(bool Condition, const char* Quoi) {
    if (!Condition)
        throw TFaute{Quoi};
}

std::string Lit(const std::string& Chemin) {
    std::ifstream Flux(Chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(Flux), std::istreambuf_iterator<char>()};
}

void Ecrit(const std::string& Chemin, std::string_view Texte) {
    std::ofstream Flux(Chemin, std::ios::binary);
    Flux.write(Texte.data(), static_cast<std::streamsize>(Texte.size()));
    Exige(Flux.good(), "the input cannot be written to the work folder");
}

// A saved or read file leaves nothing beside it.
void SeulDansSonDossier(const std::string& Chemin) {
    const fs::path Dossier = fs::path(Chemin).parent_path();
    Exige(std::distance(fs::directory_iterator(Dossier), fs::directory_iterator()) == 1,
          "a file is left beside the settings file");
}

// The checks' own reading of an INI line, kept apart from the reader they check.
std::string_view SansBlancs(std::string_view Texte) {
    while (!Texte.empty() && (Texte.front() == ' ' || Texte.front() == '\t'))
        Texte.remove_prefix(1);
    while (!Texte.empty() && (Texte.back() == ' ' || Texte.back() == '\t'))
        Texte.remove_suffix(1);
    return Texte;
}

bool MemeNom(std::string_view a, std::string_view b) {
    const auto Minuscule = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return Minuscule(x) == Minuscule(y); });
}

// The name of a "[name]" line.
std::optional<std::string_view> Section(std::string_view Ligne) {
    Ligne = SansBlancs(Ligne);
    const auto Fermeture = Ligne.find(']');
    if (Ligne.empty() || Ligne.front() != '[' || Fermeture == std::string_view::npos)
        return std::nullopt;
    return SansBlancs(Ligne.substr(1, Fermeture - 1));
}

// What stands before the first "=" of a line, blanks removed.
std::optional<std::string_view> Cle(std::string_view Ligne) {
    const auto Egal = Ligne.find('=');
    if (Egal == std::string_view::npos)
        return std::nullopt;
    return SansBlancs(Ligne.substr(0, Egal));
}

// The lines of a text, each with its ending; a UTF-8 mark at the start is no part of the first.
std::vector<std::string_view> Lignes(std::string_view Texte) {
    if (Texte.starts_with(MarqueUtf8))
        Texte.remove_prefix(MarqueUtf8.size());
    std::vector<std::string_view> Resultat;
    while (!Texte.empty()) {
        const auto Saut = Texte.find('\n');
        const std::size_t Longueur = Saut == std::string_view::npos ? Texte.size() : Saut + 1;
        Resultat.push_back(Texte.substr(0, Longueur));
        Texte.remove_prefix(Longueur);
    }
    return Resultat;
}

std::string_view SansFin(std::string_view Ligne) {
    if (Ligne.ends_with("\r\n"))
        Ligne.remove_suffix(2);
    else if (Ligne.ends_with('\n'))
        Ligne.remove_suffix(1);
    return Ligne;
}

std::string Visible(std::string_view Texte) {
    std::string Resultat;
    for (const char c : Texte) {
        const auto Octet = static_cast<unsigned char>(c);
        if (Octet >= 0x20 && Octet < 0x7F && c != '\\') {
            Resultat += c;
        } else {
            char Code[8];
            std::snprintf(Code, sizeof Code, "\\x%02X", Octet);
            Resultat += Code;
        }
    }
    return Resultat;
}

struct TCle {
    std::string Section;
    std::string Nom;
};

// The sections and keys that the options write, as writes into a new file show them: the
// defaults, then the options whose keys appear only once they are set; so an option added to the
// program is checked with no change here beyond that list.
std::vector<TCle> ClesEcrites(const std::string& Chemin) {
    TOptions Posees;
    Posees.Avertir = true;
    Posees.LargeurFenetre = 1000;
    Posees.HauteurFenetre = 700;
    Posees.PleinEcran = true;
    std::vector<TCle> Cles;
    for (const TOptions& Options : {TOptions{}, Posees}) {
        Exige(EcritFichierOptions(Chemin, Options), "the options cannot be written to a new file");
        const std::string Texte = Lit(Chemin);
        std::string Courante;
        for (const std::string_view Ligne : Lignes(Texte)) {
            if (const auto Nom = Section(SansFin(Ligne)))
                Courante = *Nom;
            else if (const auto Nom = Cle(SansFin(Ligne)))
                Cles.push_back({Courante, std::string(*Nom)});
        }
        fs::remove(Chemin);
    }
    return Cles;
}

bool EstEcrite(std::string_view SectionLigne, std::string_view CleLigne, const std::vector<TCle>& Cles) {
    for (const TCle& Ecrite : Cles)
        if (MemeNom(SectionLigne, Ecrite.Section) && MemeNom(CleLigne, Ecrite.Nom))
            return true;
    return false;
}

// Every line of Avant that is not a key the options write is still in Apres, in the same
// order, with the same ending; a last line that had none may have gained one.
void LignesGardees(std::string_view Avant, std::string_view Apres, const std::vector<TCle>& Cles) {
    Exige(Apres.starts_with(MarqueUtf8) == Avant.starts_with(MarqueUtf8), "a write changes the UTF-8 mark");
    const std::vector<std::string_view> LignesAvant = Lignes(Avant);
    const std::vector<std::string_view> LignesApres = Lignes(Apres);
    std::optional<std::string_view> Courante;
    std::size_t k = 0;
    for (std::size_t i = 0; i < LignesAvant.size(); ++i) {
        const std::string_view Ligne = LignesAvant[i];
        if (const auto Nom = Section(SansFin(Ligne))) {
            Courante = Nom;
        } else if (const auto Nom = Cle(SansFin(Ligne));
                   Nom && Courante && EstEcrite(*Courante, *Nom, Cles)) {
            continue;
        }
        const bool SansSaut = i + 1 == LignesAvant.size() && !Ligne.ends_with('\n');
        const auto Correspond = [&](std::string_view Autre) {
            return Autre == Ligne ||
                   (SansSaut && Autre.starts_with(Ligne) &&
                    (Autre.substr(Ligne.size()) == "\n" || Autre.substr(Ligne.size()) == "\r\n"));
        };
        while (k < LignesApres.size() && !Correspond(LignesApres[k]))
            ++k;
        if (k == LignesApres.size())
            throw TFaute{"a write loses or moves the line \"" + Visible(Ligne) + "\""};
        ++k;
    }
}

std::uint64_t Empreinte(std::string_view Octets) {
    std::uint64_t h = 14695981039346656037u;
    for (const char c : Octets)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return h;
}

// Other options, drawn from h; a field not named here keeps the value read.
TOptions Varie(TOptions Options, std::uint64_t h) {
    const auto Tire = [&h](int n) {
        const int Valeur = static_cast<int>(h % static_cast<unsigned>(n));
        h /= static_cast<unsigned>(n);
        return Valeur;
    };
    for (const TIdJoueur j : {jGauche, jDroite}) {
        if (const int Couleur = Tire(NbCouleurs); EstCouleurDeJoueur(Couleur))
            Options.Couleur[j] = static_cast<TCouleur>(Couleur);
        Options.Automate[j] = Tire(2) != 0;
    }
    // Two players of one colour are never written: the program tells them apart first.
    SepareCouleurs(Options.Couleur);
    Options.Master = Tire(2) != 0;
    Options.Poses = Tire(2) != 0;
    Options.Scores = Tire(2) != 0;
    Options.NiveauAutomate = Tire(NbNiveauxAutomate);
    return Options;
}

void Verifie(std::string_view Octets, const fs::path& Dossier) {
    const fs::path Ici = Dossier / "fichier";
    const fs::path Ailleurs = Dossier / "vierge";
    for (const fs::path& Sous : {Ici, Ailleurs}) {
        fs::remove_all(Sous);
        fs::create_directory(Sous);
    }
    const std::string Chemin = (Ici / NomFichierOptions).string();
    const std::string Vierge = (Ailleurs / NomFichierOptions).string();
    static const std::vector<TCle> Cles = ClesEcrites(Vierge);
    Ecrit(Chemin, Octets);

    // Read and left unchanged, the file is given back byte for byte.
    {
        TIniFile Fichier(Chemin);
        Exige(Fichier.Text() == Octets, "the text read differs from the file");
        for (const TCle& Ecrite : Cles) {
            // No value holds a line break: this one tells a missing key.
            const std::string Valeur = Fichier.ReadString(Ecrite.Section, Ecrite.Nom, "\n");
            if (Valeur != "\n")
                Fichier.WriteString(Ecrite.Section, Ecrite.Nom, Valeur);
        }
        Exige(!Fichier.Modified() && Fichier.Text() == Octets,
              "writing back the values read changes the text");
        Exige(Fichier.Save(), "a save of an unchanged file fails");
        Exige(Lit(Chemin) == Octets, "a save of an unchanged file changes it");
        SeulDansSonDossier(Chemin);
    }

    // Every option read can be used, and is written and read back as it is.
    const TOptions Lues = LitFichierOptions(Chemin);
    Exige(Lit(Chemin) == Octets, "reading the options changes the file");
    SeulDansSonDossier(Chemin);
    for (const TIdJoueur j : {jGauche, jDroite})
        Exige(EstCouleurDeJoueur(Lues.Couleur[j]), "a colour read has no dice");
    Exige(Lues.Couleur[jGauche] != Lues.Couleur[jDroite], "both players are read with one colour");
    Exige(Lues.NiveauAutomate >= 0 && Lues.NiveauAutomate < NbNiveauxAutomate,
          "a level read is out of range");
    Exige(EcritFichierOptions(Vierge, Lues), "the options read cannot be written to a new file");
    Exige(LitFichierOptions(Vierge) == Lues, "the options read, written to a new file, read back different");

    // Other options written over the file read back equal and keep every line of other keys.
    const TOptions Autres = Varie(Lues, Empreinte(Octets));
    Exige(EcritFichierOptions(Chemin, Autres), "options cannot be written over the file");
    const std::string Apres = Lit(Chemin);
    SeulDansSonDossier(Chemin);
    Exige(LitFichierOptions(Chemin) == Autres, "options written over the file read back different");
    Exige(TIniFile(Chemin).Text() == Apres, "the text read of a written file differs from it");
    LignesGardees(Octets, Apres, Cles);
    Exige(EcritFichierOptions(Chemin, Autres) && Lit(Chemin) == Apres,
          "writing the same options again changes the file");
}

} // namespace

std::string VerifieFichierReglages(std::string_view Octets, const std::string& Dossier) {
    try {
        Verifie(Octets, Dossier);
        return {};
    } catch (const TFaute& Faute) {
        return Faute.Quoi;
    } catch (const std::exception& e) {
        return std::string("an exception escaped: ") + e.what();
    }
}
