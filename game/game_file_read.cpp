// The reader of the game file: its lines, its header, and every move played on a game of its
// own, with a message that names the line and says what is wrong there.
#include "game/game_file.h"

#include "game/game_file_faults.h"
#include "game/game_file_words.h"
#include "game/table.h"
#include "game/turn.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

std::string Nb(int n) {
    return std::to_string(n);
}

// A decimal number of at most nine digits, nothing else.
std::optional<int> Nombre(std::string_view mot) {
    // Nine digits at most keeps n within int, since 999 999 999 is below 2^31 - 1. A sign, a space
    // or an empty word gives none, so "-1" is not a number here.
    if (mot.empty() || mot.size() > 9)
        return std::nullopt;
    int n = 0;
    for (const char c : mot) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The index of mot in a table of words, matched exactly; header words map to enum values such as
// TLigneEnTete or TMomentFichier through this index.
template <std::size_t N>
std::optional<std::size_t> Rang(const std::array<std::string_view, N>& mots, std::string_view mot) {
    const auto* const trouve = std::find(mots.begin(), mots.end(), mot);
    return trouve == mots.end() ? std::nullopt : std::optional<std::size_t>(trouve - mots.begin());
}

// Splits at every single space and keeps empty words: "a  b" gives "a", "", "b", and a trailing
// space gives a final empty word. LitLigne refuses those empty words everywhere but on the date
// line.
std::vector<std::string_view> Mots(std::string_view ligne) {
    std::vector<std::string_view> mots;
    for (std::size_t debut = 0;;) {
        const std::size_t fin = ligne.find(' ', debut);
        mots.push_back(
            ligne.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
        if (fin == std::string_view::npos)
            return mots;
        debut = fin + 1;
    }
}

// Reads a file line by line into Partie and plays each move on Jeu through Table as soon as it is
// read, so a fault stops reading at its own line. None of its state is ever reset, so LitPartie
// uses a new reader for each file.
class TLecteur {
public:
    TLecturePartie Lit(std::string_view texte);

private:
    // Filled as the lines are read, and moved into Lecture only once every check has passed.
    TPartieFichier Partie;
    std::unique_ptr<TPartie> Jeu;              // from the first move, or the end of the header
    std::unique_ptr<TTable> Table;             // plays the moves on Jeu as the window would
    std::array<int, NbLignesEnTete> LigneDe{}; // the line of each header line, 0 when absent
    int PremierCoup = 0;                       // the line of the first move
    std::array<int, 3> Resultat{};             // the scores of the result line, by player
    int Ligne = 0;                             // the line being read
    bool Coupee = false;                       // it is the last and has no line end
    // What Lit returns; Refuse writes the error and its line into it.
    TLecturePartie Lecture;

    bool Refuse(int ligne, const std::string& message);
    bool Syntaxe(const std::string& message);
    bool LitLigne(std::string_view ligne);
    bool LitPremiere(std::string_view ligne);
    bool LitEnTete(TLigneEnTete quoi, std::string_view ligne, const std::vector<std::string_view>& mots);
    bool LitJoueur(TIdJoueur j, const std::vector<std::string_view>& mots);
    bool LitMoment(const std::vector<std::string_view>& mots);
    bool LitCoup(const std::vector<std::string_view>& mots);
    bool OuvreJeu();
    bool VerifieResultat();
    bool VerifieMoment();
};

bool TLecteur::Refuse(int ligne, const std::string& message) {
    Lecture.Ligne = ligne;
    Lecture.Erreur = ligne > 0 ? "Ligne " + Nb(ligne) + " : " + message : message;
    return false;
}

// A line whose words are not of the expected shape; when it is the last and ends without a line
// end, the file was most likely cut short while it was written.
bool TLecteur::Syntaxe(const std::string& message) {
    return Refuse(Ligne, Coupee ? message + std::string(msg::Coupe) : message);
}

TLecturePartie TLecteur::Lit(std::string_view texte) {
    // The order of checks is size, then UTF-8 over the raw bytes, then the byte order mark and
    // emptiness, then the lines; the first fault ends the reading.
    if (texte.size() > TailleMaxFichierPartie) {
        Refuse(0, MessageTropGrand(texte.size()));
        return Lecture;
    }
    if (const std::size_t k = PremierOctetInvalide(texte); k != std::string_view::npos) {
        Refuse(1 + static_cast<int>(
                       std::count(texte.begin(), texte.begin() + static_cast<std::ptrdiff_t>(k), '\n')),
               std::string(msg::Utf8));
        return Lecture;
    }
    // A byte order mark, which some editors put first, says nothing more than UTF-8.
    if (texte.starts_with("\xEF\xBB\xBF"))
        texte.remove_prefix(3);
    // Tested after the mark is removed, so a file holding only a byte order mark counts as empty.
    if (texte.empty()) {
        Refuse(0, std::string(msg::Vide));
        return Lecture;
    }
    // A final newline ends the loop without an extra empty line; only a last line with no newline
    // sets Coupee.
    for (std::size_t debut = 0; debut < texte.size();) {
        const std::size_t fin = texte.find('\n', debut);
        Coupee = fin == std::string_view::npos;
        std::string_view ligne = texte.substr(debut, Coupee ? std::string_view::npos : fin - debut);
        debut = Coupee ? texte.size() : fin + 1;
        ++Ligne;
        // CRLF line ends are accepted by dropping the carriage return; any other control character
        // is refused in LitLigne.
        if (ligne.ends_with('\r'))
            ligne.remove_suffix(1);
        if (!LitLigne(ligne))
            return Lecture;
    }
    // The checks of the whole game, in the order of their lines.
    if (!OuvreJeu())
        return Lecture;
    // Whichever of the moment and result lines comes first in the file is checked first, so the
    // error reported is the earliest one. When neither line is present both are 0, and both checks
    // return true.
    if (LigneDe[leMoment] < LigneDe[leResultat] ? !VerifieMoment() || !VerifieResultat()
                                                : !VerifieResultat() || !VerifieMoment())
        return Lecture;
    Lecture.Partie = std::move(Partie);
    return Lecture;
}

bool TLecteur::LitLigne(std::string_view ligne) {
    // The version line must come first, with no comment or blank line before it; after it, lines
    // starting with '#' and blank lines are skipped.
    if (Ligne == 1)
        return LitPremiere(ligne);
    if (ligne.starts_with('#') || ligne.find_first_not_of(' ') == std::string_view::npos)
        return true;
    if (std::any_of(ligne.begin(), ligne.end(), [](char c) {
            const auto o = static_cast<unsigned char>(c);
            return o < 0x20 || o == 0x7F;
        }))
        return Syntaxe(std::string(msg::Controle));
    // premier is cut before splitting, so the date line is recognised even when its free text
    // holds runs of spaces.
    const std::string_view premier = ligne.substr(0, ligne.find(' '));
    const std::vector<std::string_view> mots = Mots(ligne);
    // The date is free text, spaces included.
    if (premier != MotsEnTete[leDate] &&
        std::any_of(mots.begin(), mots.end(), [](std::string_view m) { return m.empty(); }))
        return Syntaxe(std::string(msg::Espaces));
    // A line that starts like a number is taken for a move, so that a bad number is told as such.
    if (!premier.empty() && ((premier[0] >= '0' && premier[0] <= '9') || premier[0] == '-'))
        return LitCoup(mots);
    const std::optional<std::size_t> quoi = Rang(MotsEnTete, premier);
    if (!quoi)
        return Syntaxe(FormeMessage(msg::MotInconnu, {CiteMot(premier)}));
    // Header lines must all come before the first move; a known header word after it is refused,
    // with the line of that first move.
    if (PremierCoup > 0)
        return Refuse(Ligne, FormeMessage(msg::EnTeteTardif, {std::string(premier), Nb(PremierCoup)}));
    if (LigneDe[*quoi] > 0)
        return Refuse(Ligne, FormeMessage(msg::EnTeteDouble, {std::string(premier), Nb(LigneDe[*quoi])}));
    // Each header word is recorded with its line, which refuses a second copy and lets Lit order
    // the final checks.
    LigneDe[*quoi] = Ligne;
    return LitEnTete(static_cast<TLigneEnTete>(*quoi), ligne, mots);
}

// Only "<MotFichier> 1" passes. Any other line of MotFichier, a space and digits only is a
// version: leading zeros are dropped, and more than one significant digit or a single digit above
// 1 is called newer. "12" is newer, while "0" and "01" are unknown. Everything else is not a game
// file.
bool TLecteur::LitPremiere(std::string_view ligne) {
    const std::string debut = std::string(MotFichier) + ' ';
    if (ligne == debut + std::to_string(VersionFichierPartie))
        return true;
    const std::string_view version = ligne.substr(std::min(ligne.size(), debut.size()));
    if (!ligne.starts_with(debut) || version.empty() ||
        !std::all_of(version.begin(), version.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return Refuse(Ligne, std::string(msg::PasUnePartie));
    const std::size_t chiffre = version.find_first_not_of('0');
    const std::string_view valeur = chiffre == std::string_view::npos ? "" : version.substr(chiffre);
    const bool recente = valeur.size() > 1 || (valeur.size() == 1 && valeur[0] > '1');
    return Refuse(Ligne,
                  FormeMessage(recente ? msg::VersionRecente : msg::VersionInconnue, {CiteMot(version)}));
}

bool TLecteur::LitEnTete(TLigneEnTete quoi, std::string_view ligne,
                         const std::vector<std::string_view>& mots) {
    // A line of the wrong shape gets the expected shape of its header kind; a line of the right
    // shape with an unknown word gets ValeurInconnue listing the accepted words.
    const auto malFormee = [&] {
        return Syntaxe(FormeMessage(msg::MalFormee, {std::string(FormesEnTete[quoi])}));
    };
    switch (quoi) {
    case leMode: {
        if (mots.size() != 2)
            return malFormee();
        const std::optional<std::size_t> mode = Rang(MotsModes, mots[1]);
        if (!mode)
            return Syntaxe(
                FormeMessage(msg::ValeurInconnue, {CiteMot(mots[1]), "un mode de jeu", "blitz ou master"}));
        // Index 0 of MotsModes is Blitz, matching the writer, which indexes the table by Mode ==
        // mjMaster.
        Partie.Mode = *mode == 0 ? mjBlitz : mjMaster;
        return true;
    }
    case leGauche:
    case leDroite:
        return mots.size() == 3 ? LitJoueur(quoi == leGauche ? jGauche : jDroite, mots) : malFormee();
    case leNiveau: {
        if (mots.size() != 2)
            return malFormee();
        const std::optional<std::size_t> niveau = Rang(MotsNiveaux, mots[1]);
        if (!niveau)
            return Syntaxe(FormeMessage(msg::ValeurInconnue, {CiteMot(mots[1]), "un niveau",
                                                              "debutant, amateur, confirme ou expert"}));
        Partie.Niveau = static_cast<int>(*niveau);
        return true;
    }
    case leDate:
        // The date is everything after "date " as written, spaces included. "date" alone gives an
        // empty date, the same as no date line, and the writer then leaves it out.
        Partie.Date =
            ligne.size() > MotsEnTete[leDate].size() ? ligne.substr(MotsEnTete[leDate].size() + 1) : "";
        return true;
    case leRepris:
        if (mots.size() != 1)
            return malFormee();
        Partie.CoupsRepris = true;
        return true;
    case leAverti:
        if (mots.size() != 1)
            return malFormee();
        Partie.Averti = true;
        return true;
    case leMoment:
        return LitMoment(mots);
    case leResultat: {
        // The scores are only parsed here. VerifieResultat compares them with the played game once
        // every move is read.
        const std::optional<int> gauche = mots.size() == 3 ? Nombre(mots[1]) : std::nullopt;
        const std::optional<int> droite = mots.size() == 3 ? Nombre(mots[2]) : std::nullopt;
        if (!gauche || !droite)
            return malFormee();
        Resultat[jGauche] = *gauche;
        Resultat[jDroite] = *droite;
        return true;
    }
    }
    return malFormee();
}

bool TLecteur::LitJoueur(TIdJoueur j, const std::vector<std::string_view>& mots) {
    // Called only with exactly three words; index 1 of MotsTypes sets Automate.
    const std::optional<std::uint8_t> couleur = CouleurDuMot(mots[1]);
    if (!couleur)
        return Syntaxe(FormeMessage(msg::ValeurInconnue, {CiteMot(mots[1]), "une couleur", ListeCouleurs()}));
    const std::optional<std::size_t> type = Rang(MotsTypes, mots[2]);
    if (!type)
        return Syntaxe(
            FormeMessage(msg::ValeurInconnue, {CiteMot(mots[2]), "un type de joueur", "person ou computer"}));
    Partie.Joueurs[j] = {*couleur, *type == 1};
    return true;
}

bool TLecteur::LitMoment(const std::vector<std::string_view>& mots) {
    // A known moment word is tested before the word count, so "moment later" is reported as an
    // unknown moment and a bare "moment" as a malformed line.
    const std::optional<std::size_t> moment = mots.size() >= 2 ? Rang(MotsMoments, mots[1]) : std::nullopt;
    if (mots.size() >= 2 && !moment)
        return Syntaxe(FormeMessage(msg::ValeurInconnue, {CiteMot(mots[1]), "un moment de la partie",
                                                          "result, rolling, stopped FACE ou picked DÉ"}));
    // An absent moment compares unequal to both, so avecNombre is false. Stopped and picked need a
    // number as a third word, and the others take none.
    const bool avecNombre = moment == mfDeArrete || moment == mfDePris;
    const std::optional<int> n = avecNombre && mots.size() == 3 ? Nombre(mots[2]) : std::nullopt;
    if (!moment || mots.size() != (avecNombre ? 3U : 2U) || (avecNombre && !n))
        return Syntaxe(FormeMessage(msg::MalFormee, {std::string(FormesEnTete[leMoment])}));
    Partie.Moment = static_cast<TMomentFichier>(*moment);
    // Only the range is checked here, a face from 1 to NbFaces or a die from 1 to NbDes; whether
    // it fits the turn is left to VerifieMoment.
    if (Partie.Moment == mfDeArrete) {
        if (*n < 1 || *n > NbFaces)
            return Refuse(Ligne, FormeMessage(msg::PasDeFace, {Nb(*n)}));
        Partie.FaceArretee = static_cast<std::uint8_t>(*n);
    } else if (Partie.Moment == mfDePris) {
        if (*n < 1 || *n > NbDes)
            return Refuse(Ligne, FormeMessage(msg::PasDeDe, {Nb(*n)}));
        Partie.DePris = static_cast<TNumDe>(*n);
    }
    return true;
}

bool TLecteur::LitCoup(const std::vector<std::string_view>& mots) {
    // Each numeric word goes through Nombre, and anything else becomes -1, so one test catches
    // missing, signed and non-numeric words.
    const auto nombre = [&](std::size_t i) { return i < mots.size() ? Nombre(mots[i]).value_or(-1) : -1; };
    // A pass is exactly three words ending in MotPasse; with four words x and y are read, and with
    // three words and no pass they stay -1, so the move is malformed.
    const bool passe = mots.size() == 3 && mots[2] == MotPasse;
    const int de = nombre(0);
    const int face = nombre(1);
    const int x = mots.size() == 4 ? nombre(2) : -1;
    const int y = mots.size() == 4 ? nombre(3) : -1;
    if (mots.size() < 3 || mots.size() > 4 || de < 0 || face < 0 || (!passe && (x < 0 || y < 0)))
        return Syntaxe(std::string(msg::CoupMalForme));
    // After the shape come the ranges of die, face and cell, then the opening of the game, then
    // the rules of the turn.
    if (de < 1 || de > NbDes)
        return Refuse(Ligne, FormeMessage(msg::PasDeDe, {Nb(de)}));
    if (face < 1 || face > NbFaces)
        return Refuse(Ligne, FormeMessage(msg::PasDeFace, {Nb(face)}));
    if (!passe && !DansGrille(x, y))
        return Refuse(Ligne, FormeMessage(msg::HorsPlateau, {Nb(x), Nb(y)}));
    // Kept for EnTeteTardif, which refuses any header line after it.
    if (PremierCoup == 0)
        PremierCoup = Ligne;
    if (!OuvreJeu())
        return false;
    if (Partie.Coups.size() >= NbTours)
        return Refuse(Ligne, std::string(msg::CoupDeTrop));
    // The result of the move before is acknowledged: the turn of this one opens.
    if (!Partie.Coups.empty() && !Table->Ok())
        return Refuse(Ligne, std::string(msg::CoupRefuse));
    TCoupJoue c;
    c.De = static_cast<TNumDe>(de);
    c.Face = static_cast<std::uint8_t>(face);
    c.x = static_cast<std::int8_t>(passe ? -1 : x);
    c.y = static_cast<std::int8_t>(passe ? -1 : y);
    // The side that owns the die decides Personne through its header type, so a computer side's
    // moves get false.
    c.Personne = !Partie.Joueurs[ProprietaireDe(c.De)].Automate;
    // RefusDuCoup runs first to name the broken rule from the board as it stands before the move;
    // a refusal from JoueCoup gets only the general message.
    if (const std::string refus = RefusDuCoup(*Jeu, c); !refus.empty())
        return Refuse(Ligne, refus);
    if (!Table->JoueCoup(c))
        return Refuse(Ligne, std::string(msg::CoupRefuse));
    // Only moves the table played are kept, so Coups stays a list that replays.
    Partie.Coups.push_back(c);
    return true;
}

// The game the moves are played on, once the header has said all it must.
bool TLecteur::OuvreJeu() {
    // Built once; later calls return at once, so both LitCoup and Lit may call it.
    if (Jeu)
        return true;
    if (LigneDe[leMode] == 0)
        return Refuse(0, std::string(msg::SansMode));
    for (const TIdJoueur j : {jGauche, jDroite})
        if (LigneDe[j == jGauche ? leGauche : leDroite] == 0) {
            const std::string mot(MotsEnTete[j == jGauche ? leGauche : leDroite]);
            return Refuse(0, FormeMessage(msg::SansJoueur, {NomsCotes[j], mot, mot}));
        }
    Jeu = std::make_unique<TPartie>(Partie.Mode);
    Table = std::make_unique<TTable>(*Jeu);
    // The player types are copied onto the game before Table->Nouvelle starts it.
    for (const TIdJoueur j : {jGauche, jDroite})
        Jeu->Jr[j]->Automate = Partie.Joueurs[j].Automate;
    Table->Nouvelle(Partie.Mode);
    return true;
}

// Without a result line there is nothing to check. A result needs all NbTours moves, and both
// scores must equal those of the played game: "result 40 38" against played scores of 40 and 36 is
// refused, with both pairs quoted.
bool TLecteur::VerifieResultat() {
    const int ligne = LigneDe[leResultat];
    if (ligne == 0)
        return true;
    if (Partie.Coups.size() < NbTours)
        return Refuse(ligne, FormeMessage(msg::PasFinie, {Nb(static_cast<int>(Partie.Coups.size()))}));
    const int gauche = Jeu->Score(jGauche);
    const int droite = Jeu->Score(jDroite);
    if (gauche != Resultat[jGauche] || droite != Resultat[jDroite])
        return Refuse(ligne,
                      FormeMessage(msg::MauvaisResultat,
                                   {Nb(gauche), Nb(droite), Nb(Resultat[jGauche]), Nb(Resultat[jDroite])}));
    return true;
}

// After the moves, the game stands at the next turn's opening, or at the end of the game.
bool TLecteur::VerifieMoment() {
    // The moment needs a turn still to come: stopped goes only with Blitz and picked only with
    // Master. The last result is acknowledged with Ok, as LitCoup does before each move, then the
    // die is picked, or turned to the stored face and stopped.
    const int ligne = LigneDe[leMoment];
    if (Partie.Moment == mfResultat)
        return true;
    const std::string mot(MotsMoments[Partie.Moment]);
    if (Partie.Coups.size() >= NbTours)
        return Refuse(ligne, FormeMessage(msg::MomentApresFin, {mot}));
    if (Partie.Moment == mfDeArrete && Partie.Mode != mjBlitz)
        return Refuse(ligne, FormeMessage(msg::MomentDuMode, {mot, "blitz"}));
    if (Partie.Moment == mfDePris && Partie.Mode != mjMaster)
        return Refuse(ligne, FormeMessage(msg::MomentDuMode, {mot, "master"}));
    // The next turn opens, as the window would show it.
    if (!Partie.Coups.empty() && !Table->Ok())
        return Refuse(ligne, std::string(msg::CoupRefuse));
    if (Partie.Moment == mfDePris) {
        if (const std::string refus = RefusDuDe(*Jeu, Partie.DePris); !refus.empty())
            return Refuse(ligne, refus);
        if (!Table->ChoisitDe(Partie.DePris))
            return Refuse(ligne, std::string(msg::CoupRefuse));
        // The turn passes such a die at once: it is never left in hand.
        if (Table->Moment() != mtDePris)
            return Refuse(ligne, FormeMessage(msg::PrisSansCase, {Nb(Partie.DePris)}));
    } else if (Partie.Moment == mfDeArrete) {
        // TourneDe sets the face and ArreteDe stops the die; either one refusing gives the general
        // message.
        if (!Table->TourneDe(Partie.FaceArretee) || !Table->ArreteDe())
            return Refuse(ligne, std::string(msg::CoupRefuse));
        if (Table->Moment() != mtDeArrete)
            return Refuse(ligne, FormeMessage(msg::ArreteSansCase, {Nb(Partie.FaceArretee)}));
    }
    return true;
}

} // namespace

TLecturePartie LitPartie(std::string_view texte) {
    // A new TLecteur for each call, since a reader's state is never reset.
    return TLecteur().Lit(texte);
}
