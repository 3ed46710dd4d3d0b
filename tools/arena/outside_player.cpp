/*
 * Drives an outside program as an arena player through TProcessus and the line protocol. Demarre
 * starts it and requires "ok" to the greeting. Every message goes through Envoie, which keeps the
 * first failed write in Panne instead of failing at once. Choisit sends the request, reads one
 * line within Delai, parses it and checks it with Illegalite, turning any failure, including one
 * held in Panne, into a forfeit reason. Abandonne stops the program so the next Nouvelle starts a
 * fresh one.
 */
#include "tools/arena/outside_player.h"

#include "tools/arena/protocol.h"

#include <optional>
#include <sstream>
#include <vector>

namespace {

// An answer quoted in a message: shortened, and with any control character shown as '?'.
std::string Cite(std::string_view ligne) {
    // A 100-character answer is quoted as its first 60 characters followed by ... inside the
    // quotes.
    constexpr std::size_t Longueur = 60;
    std::string c(ligne.substr(0, Longueur));
    for (char& x : c)
        if (static_cast<unsigned char>(x) < 0x20 || x == 0x7F)
            x = '?';
    return '"' + c + (ligne.size() > Longueur ? "...\"" : "\"");
}

std::string Secondes(double s) {
    std::ostringstream texte;
    texte << s << " s";
    return texte.str();
}

} // namespace

std::string Illegalite(const TPartie& p, const TReponse& r) {
    const std::string de = "die " + std::to_string(r.De);
    // In Blitz only the turn's die may be named; otherwise any waiting die of the mover, its range
    // checked before p.Des is indexed.
    if (p.FMode == mjBlitz) {
        if (r.De != p.DeCrt)
            return de + " is not the die of the turn";
    } else if (r.De < ndG01 || r.De > NbDes || p.Des[static_cast<std::size_t>(r.De)]->Jr != p.JrCrt ||
               p.Des[static_cast<std::size_t>(r.De)]->Etat != edEnAttente) {
        return de + " is not one of the player's waiting dice";
    }
    const auto d = static_cast<TNumDe>(r.De);
    if (!r.Passe) {
        if (r.x < 0 || r.x >= TailleGrille || r.y < 0 || r.y >= TailleGrille)
            return "there is no such cell";
        if (!p.EstJouable(d, static_cast<TCoordonnee>(r.x), static_cast<TCoordonnee>(r.y)))
            return "the cell is not open to the " + de;
        return "";
    }
    // A pass is legal only when no cell of the grid is open to the die.
    for (TCoordonnee x = 0; x < TailleGrille; ++x)
        for (TCoordonnee y = 0; y < TailleGrille; ++y)
            if (p.EstJouable(d, x, y))
                return "the " + de + " has an open cell";
    return "";
}

TJoueurExterne::TJoueurExterne(std::string_view nom, double delai)
    : Commande(nom.substr(PrefixeExterne.size())), Delai(delai) {}

TJoueurExterne::~TJoueurExterne() {
    // When the program is not running or the write fails, Programme's own destructor ends it
    // without waiting.
    if (Programme.EnMarche() && Programme.Ecrit("quit"))
        Programme.Arrete(Delai);
}

bool TJoueurExterne::Demarre(std::string& faute) {
    Panne.clear();
    if (!Programme.Lance(Commande)) {
        faute = "could not be started";
        return false;
    }
    std::string ligne;
    const bool ecrit = Programme.Ecrit(Salut);
    // A failed greeting write is treated like a program that ended before answering.
    const TProcessus::TLecture l = ecrit ? Programme.Lit(Delai, ligne) : TProcessus::TLecture::Fin;
    if (l == TProcessus::TLecture::Ligne && Mots(ligne) == std::vector<std::string_view>{"ok"})
        return true;
    const std::string salut = '"' + std::string(Salut) + '"';
    if (l == TProcessus::TLecture::Ligne)
        faute = "answered " + Cite(ligne) + " to " + salut + R"(, not "ok")";
    else if (l == TProcessus::TLecture::Delai)
        faute = "did not answer " + salut + " within " + Secondes(Delai);
    else
        faute = "ended before answering " + salut;
    // A program that failed the greeting is ended at once, so the next Demarre starts it anew.
    Programme.Arrete(0);
    return false;
}

void TJoueurExterne::Envoie(std::string_view ligne) {
    // Once Panne is set, later messages are not sent and the first failure stays the one reported.
    if (Panne.empty() && !Programme.Ecrit(ligne))
        Panne = "no longer reads its input (it may have ended)";
}

void TJoueurExterne::Nouvelle(TModeJeu mode, TIdJoueur siege, std::uint64_t graine) {
    Panne.clear();
    // The program is started only when not running, as before the first game or after Abandonne; a
    // failure waits in Panne until Choisit forfeits with it.
    if (!Programme.EnMarche() && !Demarre(Panne))
        return;
    Envoie(LigneNouvelle(mode, siege, graine));
}

bool TJoueurExterne::Choisit(const TPartie& p, std::uint64_t /*graine*/, TCoupAutomate& coup,
                             std::string& faute) {
    const std::string demande = LigneDemande(p);
    Envoie(demande);
    std::string ligne;
    // Nothing is read when the request could not be sent.
    if (Panne.empty()) {
        switch (Programme.Lit(Delai, ligne)) {
        case TProcessus::TLecture::Ligne:
            break;
        case TProcessus::TLecture::Delai:
            Panne = "no answer to \"" + demande + "\" within " + Secondes(Delai);
            break;
        case TProcessus::TLecture::Fin:
            Panne = "closed its output or ended before answering \"" + demande + "\"";
            break;
        }
    }
    if (!Panne.empty()) {
        faute = Panne;
        return false;
    }
    const std::optional<TReponse> r = LitReponse(ligne);
    if (!r) {
        faute = "answer " + Cite(ligne) + " to \"" + demande + "\" is not a move";
        return false;
    }
    if (const std::string raison = Illegalite(p, *r); !raison.empty()) {
        faute = "answer " + Cite(ligne) + " is not a legal move (" + raison + ")";
        return false;
    }
    // Reset first, so a pass leaves x and y at their defaults.
    coup = {};
    coup.De = static_cast<TNumDe>(r->De);
    coup.Passe = r->Passe;
    if (!r->Passe) {
        coup.x = static_cast<int>(r->x);
        coup.y = static_cast<int>(r->y);
    }
    return true;
}

void TJoueurExterne::Joue(const TCoupJoue& coup) {
    Envoie(LigneCoup(coup));
}

void TJoueurExterne::Fin(int moi, int lui) {
    Envoie(LigneFin(moi, lui));
}

void TJoueurExterne::Abandonne() {
    // Ended without waiting; Panne is cleared because the next Nouvelle starts a new program.
    Programme.Arrete(0);
    Panne.clear();
}
