// The game file written, and a game read played on the game object; the colour words that the
// writer and the reader share.
#include "game/game_file.h"

#include "game/game_file_words.h"
#include "game/table.h"
#include "game/turn.h"

#include <algorithm>
#include <cassert>
#include <initializer_list>

namespace {

// By colour number, in the order of the window's colour table.
constexpr std::array<std::string_view, NbCouleursFichier> MotsCouleurs{
    "black", "blue", "magenta", "orange", "red", "yellow", "green", "purple", "white", "grey"};

// Joins the words with single spaces and ends the line with a newline: {"a", "b"} appends "a b\n".
// The reader splits on single spaces, so this is the form it accepts.
void AjouteLigne(std::string& texte, std::initializer_list<std::string_view> mots) {
    bool premier = true;
    for (const std::string_view mot : mots) {
        if (!premier)
            texte += ' ';
        texte += mot;
        premier = false;
    }
    texte += '\n';
}

} // namespace

std::string_view MotCouleur(int couleur) {
    // A number outside 0 to NbCouleursFichier - 1 gives an empty view.
    return couleur >= 0 && couleur < NbCouleursFichier ? MotsCouleurs[static_cast<std::size_t>(couleur)]
                                                       : std::string_view{};
}

// The inverse of MotCouleur: the word's index in the table, matched exactly and with case.
std::optional<std::uint8_t> CouleurDuMot(std::string_view mot) {
    const auto* const trouve = std::find(MotsCouleurs.begin(), MotsCouleurs.end(), mot);
    if (trouve == MotsCouleurs.end())
        return std::nullopt;
    return static_cast<std::uint8_t>(trouve - MotsCouleurs.begin());
}

std::string ListeCouleurs() {
    std::string liste;
    for (std::size_t i = 0; i < MotsCouleurs.size(); ++i) {
        if (i > 0)
            liste += i + 1 == MotsCouleurs.size() ? " ou " : ", ";
        liste += MotsCouleurs[i];
    }
    return liste;
}

std::string EcritPartie(const TPartieFichier& partie) {
    assert(partie.Niveau >= 0 && partie.Niveau < static_cast<int>(MotsNiveaux.size()));
    std::string texte;
    const std::string version = std::to_string(VersionFichierPartie);
    AjouteLigne(texte, {MotFichier, version});
    // MotsModes is indexed by a bool, 0 for Blitz and 1 for Master; the reader maps index 0 back
    // to mjBlitz.
    AjouteLigne(texte, {MotsEnTete[leMode], MotsModes[partie.Mode == mjMaster]});
    for (const TIdJoueur j : {jGauche, jDroite}) {
        const TJoueurFichier& joueur = partie.Joueurs[j];
        assert(joueur.Couleur < NbCouleursFichier);
        AjouteLigne(texte, {MotsEnTete[j == jGauche ? leGauche : leDroite], MotCouleur(joueur.Couleur),
                            MotsTypes[joueur.Automate]});
    }
    AjouteLigne(
        texte,
        {MotsEnTete[leNiveau],
         MotsNiveaux[static_cast<std::size_t>(std::clamp(partie.Niveau, 0, int{MotsNiveaux.size()} - 1))]});
    // Date, taken-back and warned are written only when set, and absent lines leave the reader's
    // defaults in place.
    if (!partie.Date.empty())
        AjouteLigne(texte, {MotsEnTete[leDate], partie.Date});
    if (partie.CoupsRepris)
        AjouteLigne(texte, {MotsEnTete[leRepris]});
    if (partie.Averti)
        AjouteLigne(texte, {MotsEnTete[leAverti]});
    const std::string_view moment = MotsMoments[partie.Moment];
    // mfResultat is the default of TPartieFichier, so it gets no line; each other moment writes
    // its word and, for stopped and picked, its number.
    if (partie.Moment == mfDeLance)
        AjouteLigne(texte, {MotsEnTete[leMoment], moment});
    else if (partie.Moment == mfDeArrete)
        AjouteLigne(texte, {MotsEnTete[leMoment], moment, std::to_string(partie.FaceArretee)});
    else if (partie.Moment == mfDePris)
        AjouteLigne(texte, {MotsEnTete[leMoment], moment, std::to_string(partie.DePris)});
    // The result is computed, not stored: a game of NbTours moves is replayed on a new TPartie and
    // its scores are written. The reader makes the same replay and compares against it.
    if (partie.Coups.size() == NbTours) {
        TPartie p(partie.Mode);
        JouePartie(p, partie);
        AjouteLigne(texte, {MotsEnTete[leResultat], std::to_string(p.Score(jGauche)),
                            std::to_string(p.Score(jDroite))});
    }
    // A pass is written as "DIE FACE pass", and a placed die as "DIE FACE X Y".
    for (const TCoupJoue& c : partie.Coups) {
        const std::string de = std::to_string(c.De);
        const std::string face = std::to_string(c.Face);
        if (c.Passe())
            AjouteLigne(texte, {de, face, MotPasse});
        else
            AjouteLigne(texte, {de, face, std::to_string(c.x), std::to_string(c.y)});
    }
    return texte;
}

// A game that LitPartie did not check could still hold a move the turn refuses: the replay stops
// there rather than go on from a turn left half played.
void JouePartie(TPartie& p, const TPartieFichier& partie) {
    TTable table(p);
    // joue is read only by the assert, hence [[maybe_unused]] for builds where NDEBUG removes the
    // assert.
    [[maybe_unused]] const bool joue = table.Charge(partie, false);
    assert(joue || !"a move of the file is refused");
}
