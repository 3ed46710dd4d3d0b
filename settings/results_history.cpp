// The file of the history, one line a game after a first line naming the format:
//
//   dorvane-history 1
//   12 2026-03-14 21:05 blitz expert won +12 clean 1.83 2
//   13 2026-03-14 21:40 master debutant lost -5 taken-back pending dorvane-game 1|mode master|...
//
// A line gives the game's number, the date and time of its verdict, its mode, the computer's
// level, the person's result (won, lost, drawn) and margin (his score minus the computer's, its
// sign agreeing with the result), whether moves were taken back (clean, taken-back); then, once
// the review is done, the person's mean loss per move in points and his number of errors; until
// then "pending" and the game as a game file writes it (tools/arena/GAME_FILE.md), its lines
// joined by "|", without its date. Lines that are empty or start with "#" are ignored. Words are
// the game file's where it has them, so that the two read alike.
#include "settings/results_history.h"

#include "game/game_file.h"
#include "settings/data_folder.h"
#include "settings/safe_file.h"
#include "settings/utf8_path.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <climits>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view MotFichier = "dorvane-history";
constexpr int Version = 1;
constexpr std::array<std::string_view, 2> MotsModes{"blitz", "master"}; // by TModeJeu
constexpr std::array<std::string_view, NbNiveauxAutomate> MotsNiveaux{"debutant", "amateur", "confirme",
                                                                      "expert"};
constexpr std::array<std::string_view, 3> MotsResultats{"won", "lost", "drawn"}; // by TResultatPartie
constexpr std::array<std::string_view, 2> MotsRepris{"clean", "taken-back"};
constexpr std::string_view MotAttente = "pending";
// For a person who opens the file: what its lines say.
constexpr std::string_view Legende =
    "# Vos parties contre l'ordinateur, une ligne par partie : numéro, date, mode, niveau, résultat,\n"
    "# marge, coups repris ou non, puis votre perte moyenne par coup et vos erreurs selon l'analyse\n"
    "# (ou la partie elle-même tant qu'elle attend son analyse).\n";
// A game file's lines are joined by this, which none of its words holds.
constexpr char SeparateurLignes = '|';

// Bounds of what a game can give: beyond them a number was mistyped.
constexpr int MargeMax = 10'000;
constexpr double PerteMax = 1'000;
constexpr int DecimalesPerte = 2;
// Far more games than a life of play; past it the file is no history.
constexpr std::uintmax_t TailleMax = std::uintmax_t{16} * 1024 * 1024;

std::string_view Mot(std::string_view& reste) {
    const std::size_t fin = std::min(reste.find(' '), reste.size());
    const std::string_view mot = reste.substr(0, fin);
    reste.remove_prefix(std::min(fin + 1, reste.size()));
    return mot;
}

template <std::size_t N>
std::optional<int> Indice(const std::array<std::string_view, N>& mots, std::string_view mot) {
    const auto trouve = std::find(mots.begin(), mots.end(), mot);
    return trouve == mots.end() ? std::nullopt : std::optional<int>(static_cast<int>(trouve - mots.begin()));
}

// A whole number: digits, after a sign when `signe` allows one.
std::optional<int> Entier(std::string_view texte, bool signe = false) {
    if (signe && texte.starts_with('+') && !texte.substr(1).starts_with('-'))
        texte.remove_prefix(1);
    if (!signe && texte.starts_with('-'))
        return std::nullopt;
    int valeur = 0;
    const auto [fin, code] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (texte.empty() || code != std::errc() || fin != texte.data() + texte.size())
        return std::nullopt;
    return valeur;
}

bool Chiffres(std::string_view texte) {
    return !texte.empty() && texte.find_first_not_of("0123456789") == std::string_view::npos;
}

// "YYYY-MM-DD HH:MM", each part in its range.
bool DateValide(std::string_view jour, std::string_view heure) {
    if (jour.size() != 10 || jour[4] != '-' || jour[7] != '-' || heure.size() != 5 || heure[2] != ':')
        return false;
    const auto partie = [](std::string_view t, std::size_t debut, std::size_t n, int min, int max) {
        const std::string_view p = t.substr(debut, n);
        const auto v = Chiffres(p) ? Entier(p) : std::nullopt;
        return v && *v >= min && *v <= max;
    };
    return partie(jour, 0, 4, 0, 9999) && partie(jour, 5, 2, 1, 12) && partie(jour, 8, 2, 1, 31) &&
           partie(heure, 0, 2, 0, 23) && partie(heure, 3, 2, 0, 59);
}

// A mean loss as the file writes it: digits, a point, digits; nothing else (no exponent, no
// "inf").
std::optional<double> Perte(std::string_view texte) {
    const std::size_t point = texte.find('.');
    if (point == std::string_view::npos || !Chiffres(texte.substr(0, point)) ||
        !Chiffres(texte.substr(point + 1)))
        return std::nullopt;
    double valeur = 0;
    const auto [fin, code] =
        std::from_chars(texte.data(), texte.data() + texte.size(), valeur, std::chars_format::fixed);
    if (code != std::errc() || fin != texte.data() + texte.size() || valeur > PerteMax)
        return std::nullopt;
    return valeur;
}

// The file's figures are to two decimals: a mean kept reads back as itself.
double Arrondie(double perte) {
    const double facteur = std::pow(10.0, DecimalesPerte);
    return std::round(perte * facteur) / facteur;
}

std::string TextePerte(double perte) {
    std::array<char, 32> tampon{};
    const auto [fin, code] = std::to_chars(tampon.data(), tampon.data() + tampon.size(), Arrondie(perte),
                                           std::chars_format::fixed, DecimalesPerte);
    return code == std::errc() ? std::string(tampon.data(), fin) : std::string("0.00");
}

// The person's side of a game against the computer, jIndefini when it is not one.
TIdJoueur Personne(const TPartieFichier& p) {
    if (p.Joueurs[jGauche].Automate == p.Joueurs[jDroite].Automate)
        return jIndefini;
    return p.Joueurs[jGauche].Automate ? jDroite : jGauche;
}

std::string TexteAttente(TPartieFichier partie) {
    partie.Date.clear();
    partie.Moment = mfResultat;
    std::string texte = EcritPartie(partie);
    while (!texte.empty() && texte.back() == '\n')
        texte.pop_back();
    std::replace(texte.begin(), texte.end(), '\n', SeparateurLignes);
    return texte;
}

// The game of a pending entry: one the game file's reader accepts, whole, against the computer,
// of the entry's mode and level, and ending on the entry's margin.
std::optional<TPartieFichier> PartieAttente(std::string_view texte, const TEntreeHistorique& e) {
    std::string lignes(texte);
    std::replace(lignes.begin(), lignes.end(), SeparateurLignes, '\n');
    TLecturePartie lecture = LitPartie(lignes + '\n');
    if (!lecture.Partie)
        return std::nullopt;
    const TPartieFichier& p = *lecture.Partie;
    const TIdJoueur personne = Personne(p);
    if (p.Coups.size() != static_cast<std::size_t>(NbTours) || personne == jIndefini || p.Mode != e.Mode ||
        p.Niveau != e.Niveau)
        return std::nullopt;
    TPartie jeu(p.Mode);
    JouePartie(jeu, p);
    if (jeu.Score(personne) - jeu.Score(Adversaire[personne]) != e.Marge)
        return std::nullopt;
    // The entry's date is the game's.
    lecture.Partie->Date.clear();
    return std::move(lecture.Partie);
}

std::optional<TEntreeHistorique> LitLigne(std::string_view ligne) {
    TEntreeHistorique e;
    const auto numero = Entier(Mot(ligne));
    const std::string_view jour = Mot(ligne);
    const std::string_view heure = Mot(ligne);
    const auto mode = Indice(MotsModes, Mot(ligne));
    const auto niveau = Indice(MotsNiveaux, Mot(ligne));
    const auto resultat = Indice(MotsResultats, Mot(ligne));
    const auto marge = Entier(Mot(ligne), true);
    const auto repris = Indice(MotsRepris, Mot(ligne));
    if (!numero || *numero < 1 || !DateValide(jour, heure) || !mode || !niveau || !resultat || !marge ||
        std::abs(*marge) > MargeMax || !repris)
        return std::nullopt;
    e.Numero = *numero;
    e.Date = std::string(jour) + " " + std::string(heure);
    e.Mode = static_cast<TModeJeu>(*mode);
    e.Niveau = *niveau;
    e.Marge = *marge;
    e.CoupsRepris = *repris == 1;
    if (e.Resultat() != *resultat)
        return std::nullopt;
    const std::string_view suite = Mot(ligne);
    if (suite == MotAttente) {
        e.EnAttente = PartieAttente(ligne, e);
        if (!e.EnAttente)
            return std::nullopt;
        return e;
    }
    const auto perte = Perte(suite);
    const std::string_view texteErreurs = Mot(ligne);
    const auto erreurs = Chiffres(texteErreurs) ? Entier(texteErreurs) : std::nullopt;
    if (!perte || !erreurs || *erreurs > NbTours || !ligne.empty())
        return std::nullopt;
    e.Bilan = TBilanPersonne{*perte, *erreurs};
    return e;
}

// The text of the file, or why it could not be read; nothing when there is no file.
TContenuFichier LitContenu(const std::string& chemin) {
    TContenuFichier contenu = LitFichierBorne(chemin, TailleMax);
    if (contenu.TropGrand)
        contenu.Erreur = "le fichier est bien trop grand pour un historique";
    return contenu;
}

} // namespace

std::string CheminHistorique() {
    return stRepDonnees + NomHistorique;
}

TEntreeHistorique EntreeEnAttente(const std::string& date, const TPartieFichier& partie, int marge) {
    TEntreeHistorique e;
    e.Date = date;
    e.Mode = partie.Mode;
    e.Niveau = partie.Niveau;
    e.Marge = marge;
    e.CoupsRepris = partie.CoupsRepris;
    e.EnAttente = partie;
    e.EnAttente->Date.clear();
    e.EnAttente->Moment = mfResultat;
    return e;
}

int AjouteAHistorique(THistorique& h, TEntreeHistorique entree) {
    int plusHaut = 0;
    for (const TEntreeHistorique& e : h)
        plusHaut = std::max(plusHaut, e.Numero);
    entree.Numero = plusHaut < INT_MAX ? plusHaut + 1 : INT_MAX;
    h.push_back(std::move(entree));
    return h.back().Numero;
}

TEntreeHistorique* EntreeDe(THistorique& h, int numero, const std::string& date) {
    const auto trouve = std::find_if(
        h.begin(), h.end(), [&](const TEntreeHistorique& e) { return e.Numero == numero && e.Date == date; });
    return trouve == h.end() ? nullptr : &*trouve;
}

std::string TexteHistorique(const THistorique& h) {
    std::string texte = std::string(MotFichier) + " " + std::to_string(Version) + "\n" + std::string(Legende);
    for (const TEntreeHistorique& e : h) {
        assert(e.Bilan.has_value() != e.EnAttente.has_value());
        texte += std::to_string(e.Numero) + " " + e.Date + " " + std::string(MotsModes[e.Mode == mjMaster]) +
                 " " +
                 std::string(
                     MotsNiveaux[static_cast<std::size_t>(std::clamp(e.Niveau, 0, NbNiveauxAutomate - 1))]) +
                 " " + std::string(MotsResultats[e.Resultat()]) + " " + (e.Marge > 0 ? "+" : "") +
                 std::to_string(e.Marge) + " " + std::string(MotsRepris[e.CoupsRepris]) + " ";
        if (e.EnAttente)
            texte += std::string(MotAttente) + " " + TexteAttente(*e.EnAttente);
        else if (e.Bilan)
            texte += TextePerte(e.Bilan->PerteMoyenne) + " " + std::to_string(e.Bilan->Erreurs);
        texte += "\n";
    }
    return texte;
}

std::optional<THistorique> LitTexteHistorique(const std::string& texte, std::string* Erreur) {
    THistorique h;
    std::string_view reste = texte;
    int numeroLigne = 0;
    const auto faute = [&](const std::string& cause) -> std::optional<THistorique> {
        if (Erreur)
            *Erreur = "ligne " + std::to_string(numeroLigne) + " : " + cause;
        return std::nullopt;
    };
    while (!reste.empty()) {
        const std::size_t fin = std::min(reste.find('\n'), reste.size());
        std::string_view ligne = reste.substr(0, fin);
        reste.remove_prefix(std::min(fin + 1, reste.size()));
        ++numeroLigne;
        if (ligne.ends_with('\r'))
            ligne.remove_suffix(1);
        if (numeroLigne == 1) {
            std::string_view mots = ligne;
            const std::string_view genre = Mot(mots);
            if (genre != MotFichier)
                return faute("ce n'est pas un historique de Dorvane");
            if (Entier(mots) != Version)
                return faute("il vient d'une autre version de Dorvane");
            continue;
        }
        if (ligne.find_first_not_of(' ') == std::string_view::npos || ligne.starts_with('#'))
            continue;
        std::optional<TEntreeHistorique> e = LitLigne(ligne);
        if (!e)
            return faute("elle ne décrit pas une partie");
        h.push_back(std::move(*e));
    }
    return h;
}

TLectureHistorique LitHistorique() {
    TLectureHistorique lecture;
    try {
        const std::string chemin = CheminHistorique();
        SupprimeProvisoires(chemin);
        const TContenuFichier contenu = LitContenu(chemin);
        if (!contenu.Present)
            return lecture;
        std::string cause = contenu.Erreur;
        // An empty file holds no game: nothing to set aside.
        if (cause.empty() && contenu.Texte.empty())
            return lecture;
        if (cause.empty()) {
            if (std::optional<THistorique> h = LitTexteHistorique(contenu.Texte, &cause)) {
                lecture.Entrees = std::move(*h);
                return lecture;
            }
        }
        const std::string nouveau = MetDeCote(chemin);
        lecture.Message = "L'historique de vos parties était illisible (" + cause + ") : il repart de zéro.";
        if (!nouveau.empty()) {
            lecture.Message += " L'ancien fichier a été mis de côté sous le nom « " + nouveau + " ».";
        } else {
            lecture.Message += " L'ancien fichier « " + chemin +
                               " » n'a pas pu être mis de côté : aucune partie n'y sera ajoutée tant qu'il "
                               "est là.";
            lecture.Bloque = true;
        }
    } catch (const std::exception&) {
        // Only memory can run out here; the history is empty for now and the file stays as it is.
        lecture = TLectureHistorique{};
        lecture.Bloque = true;
    }
    return lecture;
}

bool EcritHistorique(const THistorique& h, std::string* Erreur, const TControleEtape& Controle) {
    const std::string chemin = CheminHistorique();
    std::string raison;
    try {
        if (RemplaceFichier(chemin, TexteHistorique(h), &raison, Controle))
            return true;
    } catch (const std::exception&) {
        raison = RaisonInattendue;
    }
    if (Erreur)
        *Erreur =
            MessageNonEnregistre("L'historique de vos parties n'a pas pu être enregistré", chemin, raison);
    return false;
}

bool ModifieHistorique(const std::function<bool(THistorique&)>& change, std::string* Messages,
                       const TControleEtape& Controle) {
    std::string dire;
    bool ecrit = true;
    try {
        TLectureHistorique lecture = LitHistorique();
        dire = lecture.Message;
        if (lecture.Bloque) {
            ecrit = false;
        } else if (change(lecture.Entrees)) {
            std::string erreur;
            ecrit = EcritHistorique(lecture.Entrees, &erreur, Controle);
            if (!ecrit)
                dire += (dire.empty() ? "" : "\n\n") + erreur;
        }
    } catch (const std::exception&) {
        ecrit = false;
    }
    if (Messages)
        *Messages = std::move(dire);
    return ecrit;
}
