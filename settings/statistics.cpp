#include "settings/statistics.h"

#include "settings/data_folder.h"
#include "settings/ini_file.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <climits>
#include <exception>
#include <optional>
#include <string_view>

namespace {

// The section of a mode and level is named by both, as the menus name them: "Blitz Expert".
// These are the file's own names and stay as they are whatever the menus become.
constexpr std::array<const char*, 2> NomMode{"Blitz", "Master"};
constexpr std::array<const char*, NbNiveauxAutomate> NomNiveauFichier{"Débutant", "Amateur", "Confirmé",
                                                                      "Expert"};

constexpr const char* CleGagnees = "Gagnees";
constexpr const char* ClePerdues = "Perdues";
constexpr const char* CleNulles = "Nulles";
constexpr const char* CleSommeMarges = "SommeMarges";
constexpr const char* CleMeilleureVictoire = "MeilleureVictoire";
constexpr const char* CleAvecRetours = "AvecRetours";
// Written once a game counts there, so that the file of someone who never had a warning holds
// what it held before.
constexpr const char* CleAvecAvertissements = "AvecAvertissements";
constexpr std::array<const char*, 7> Cles{CleGagnees,           ClePerdues,           CleNulles,
                                          CleSommeMarges,       CleMeilleureVictoire, CleAvecRetours,
                                          CleAvecAvertissements};

// What ReadString gives for a missing key: no value read from a line can hold a line break.
constexpr const char* Absente = "\n";

// The value of a key as written, or Absente.
std::string Lue(const TIniFile& Fichier, const std::string& Sec, const char* Cle) {
    return Fichier.ReadString(Sec, Cle, Absente);
}

std::string Section(int mode, int niveau) {
    return std::string(NomMode[mode]) + " " + NomNiveauFichier[niveau];
}

// A whole decimal number with an optional sign, in the range of T; nothing for anything else.
template <typename T> std::optional<T> Nombre(std::string_view Texte) {
    // from_chars takes a minus sign but no plus, and "+-1" is no number.
    if (Texte.starts_with('+') && !Texte.substr(1).starts_with('-'))
        Texte.remove_prefix(1);
    T Valeur{};
    const auto [Fin, Code] = std::from_chars(Texte.data(), Texte.data() + Texte.size(), Valeur);
    if (Texte.empty() || Code != std::errc() || Fin != Texte.data() + Texte.size())
        return std::nullopt;
    return Valeur;
}

// Counts that can stand together: a win always has a positive margin, and no other result has
// one.
bool Coherent(const TBilan& b) {
    if ((b.Gagnees == 0) != (b.MeilleureVictoire == 0))
        return false;
    // Only the wins add to the sum, and none by more than the best of them.
    if (b.SommeMarges > static_cast<long long>(b.Gagnees) * b.MeilleureVictoire)
        return false;
    // The count of games must itself be a count.
    return static_cast<long long>(b.Gagnees) + b.Perdues + b.Nulles <= INT_MAX;
}

// Reads one count into `Valeur`; a missing key leaves 0, as a file written before the key
// existed would. False for a value that is not a count.
bool LitCompte(const TIniFile& Fichier, const std::string& Sec, const char* Cle, int& Valeur) {
    const std::string Texte = Lue(Fichier, Sec, Cle);
    if (Texte == Absente)
        return true;
    const auto Lu = Nombre<int>(Texte);
    if (!Lu || *Lu < 0)
        return false;
    Valeur = *Lu;
    return true;
}

// The counts of one section, or nothing when one of them is damaged or they contradict each
// other.
std::optional<TBilan> LitBilan(const TIniFile& Fichier, const std::string& Sec) {
    TBilan b;
    if (!LitCompte(Fichier, Sec, CleGagnees, b.Gagnees) || !LitCompte(Fichier, Sec, ClePerdues, b.Perdues) ||
        !LitCompte(Fichier, Sec, CleNulles, b.Nulles) ||
        !LitCompte(Fichier, Sec, CleMeilleureVictoire, b.MeilleureVictoire) ||
        !LitCompte(Fichier, Sec, CleAvecRetours, b.AvecRetours) ||
        !LitCompte(Fichier, Sec, CleAvecAvertissements, b.AvecAvertissements))
        return std::nullopt;
    if (const std::string Texte = Lue(Fichier, Sec, CleSommeMarges); Texte != Absente) {
        const auto Somme = Nombre<long long>(Texte);
        if (!Somme)
            return std::nullopt;
        b.SommeMarges = *Somme;
    }
    if (!Coherent(b))
        return std::nullopt;
    return b;
}

bool EstVide(const TBilan& b) {
    return b == TBilan{};
}

bool SectionPresente(const TIniFile& Fichier, const std::string& Sec) {
    return std::ranges::any_of(Cles, [&](const char* Cle) { return Lue(Fichier, Sec, Cle) != Absente; });
}

} // namespace

double TBilan::MargeMoyenne() const {
    const int n = Jouees();
    return n == 0 ? 0.0 : static_cast<double>(SommeMarges) / n;
}

std::string CheminStatistiques() {
    return stRepDonnees + NomStatistiques;
}

std::optional<TPartieComptee> CompteResultat(TResultats& s, TModeJeu mode, int niveau, int scorePersonne,
                                             int scoreOrdinateur, bool coupsRepris, bool averti) {
    assert(mode == mjBlitz || mode == mjMaster);
    assert(niveau >= 0 && niveau < NbNiveauxAutomate);
    if ((mode != mjBlitz && mode != mjMaster) || niveau < 0 || niveau >= NbNiveauxAutomate)
        return std::nullopt;
    TBilan& b = s[mode][niveau];
    // A game replayed after taking moves back says little of how the person plays the level.
    if (coupsRepris) {
        ++b.AvecRetours;
        return std::nullopt;
    }
    // Nor does a game in which the tutor stopped an error.
    if (averti) {
        ++b.AvecAvertissements;
        return std::nullopt;
    }
    const int Marge = scorePersonne - scoreOrdinateur;
    const TPartieComptee Comptee{mode, niveau, Marge, b.MeilleureVictoire};
    if (Marge > 0) {
        ++b.Gagnees;
        if (Marge > b.MeilleureVictoire)
            b.MeilleureVictoire = Marge;
    } else if (Marge < 0) {
        ++b.Perdues;
    } else {
        ++b.Nulles;
    }
    b.SommeMarges += Marge;
    return Comptee;
}

void DeplaceVersRetours(TResultats& s, const TPartieComptee& partie) {
    if ((partie.Mode != mjBlitz && partie.Mode != mjMaster) || partie.Niveau < 0 ||
        partie.Niveau >= NbNiveauxAutomate)
        return;
    TBilan b = s[partie.Mode][partie.Niveau];
    int& Compte = partie.Marge > 0 ? b.Gagnees : partie.Marge < 0 ? b.Perdues : b.Nulles;
    if (Compte == 0)
        return;
    --Compte;
    b.SommeMarges -= partie.Marge;
    // When it was the best win, the best before it is the best again: no later win can be above.
    if (b.Gagnees == 0)
        b.MeilleureVictoire = 0;
    else if (partie.Marge == b.MeilleureVictoire && partie.MeilleureAvant > 0 &&
             b.SommeMarges <= static_cast<long long>(b.Gagnees) * partie.MeilleureAvant)
        b.MeilleureVictoire = partie.MeilleureAvant;
    ++b.AvecRetours;
    if (Coherent(b))
        s[partie.Mode][partie.Niveau] = b;
}

TResultats LitStatistiques(std::string* Message) {
    TResultats s{};
    try {
        const std::string Chemin = CheminStatistiques();
        SupprimeProvisoires(Chemin);
        const TIniFile Fichier(Chemin);
        bool Lisible = Fichier.ErreurLecture().empty();
        for (int mode = 0; mode < 2 && Lisible; ++mode)
            for (int niveau = 0; niveau < NbNiveauxAutomate && Lisible; ++niveau) {
                const auto Bilan = LitBilan(Fichier, Section(mode, niveau));
                Lisible = Bilan.has_value();
                if (Lisible)
                    s[mode][niveau] = *Bilan;
            }
        if (Lisible)
            return s;

        s = TResultats{};
        const std::string Nouveau = MetDeCote(Chemin);
        if (Message) {
            *Message = "Les statistiques étaient illisibles : elles repartent de zéro.";
            if (!Nouveau.empty())
                *Message += " L'ancien fichier a été mis de côté sous le nom « " + Nouveau + " ».";
            else
                *Message += " L'ancien fichier « " + Chemin + " » n'a pas pu être mis de côté.";
        }
    } catch (const std::exception&) {
        // Only memory can run out here; the results start afresh for this run, the file stays.
        s = TResultats{};
    }
    return s;
}

bool EcritStatistiques(const TResultats& s, std::string* Erreur, const TControleEtape& Controle) {
    const std::string Chemin = CheminStatistiques();
    std::string Raison;
    try {
        TIniFile Fichier(Chemin);
        Raison = Fichier.ErreurLecture();
        if (Raison.empty()) {
            for (int mode = 0; mode < 2; ++mode)
                for (int niveau = 0; niveau < NbNiveauxAutomate; ++niveau) {
                    const TBilan& b = s[mode][niveau];
                    const std::string Sec = Section(mode, niveau);
                    // A level never played takes no room, but a cleared one is written back as 0.
                    if (EstVide(b) && !SectionPresente(Fichier, Sec))
                        continue;
                    Fichier.WriteInteger(Sec, CleGagnees, b.Gagnees);
                    Fichier.WriteInteger(Sec, ClePerdues, b.Perdues);
                    Fichier.WriteInteger(Sec, CleNulles, b.Nulles);
                    Fichier.WriteString(Sec, CleSommeMarges, std::to_string(b.SommeMarges));
                    Fichier.WriteInteger(Sec, CleMeilleureVictoire, b.MeilleureVictoire);
                    Fichier.WriteInteger(Sec, CleAvecRetours, b.AvecRetours);
                    if (b.AvecAvertissements > 0 || Lue(Fichier, Sec, CleAvecAvertissements) != Absente)
                        Fichier.WriteInteger(Sec, CleAvecAvertissements, b.AvecAvertissements);
                }
            if (!Fichier.Modified() || RemplaceFichier(Chemin, Fichier.Text(), &Raison, Controle))
                return true;
        }
    } catch (const std::exception&) {
        Raison = RaisonInattendue;
    }
    if (Erreur)
        *Erreur = MessageNonEnregistre("Les statistiques n'ont pas pu être enregistrées", Chemin, Raison);
    return false;
}
