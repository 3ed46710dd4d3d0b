// The game's progress at the table: the game, the record of its moves, the moment of the turn
// and the moves taken back that redo plays again, with the commands that change them. The
// window turns presses and ticks into these commands and paints what the table holds; the file
// reader replays a file through them, so a file it accepts is a game the window can show.
#pragma once

#include "game/base.h"
#include "game/game_file.h"
#include "game/record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Where the turn on view stands: idle before the first game, the result of the last move
// shown (OK to press), the verdict after the last OK, the die of the turn rolling (Blitz) or
// still to pick (Master), stopped on a face (Blitz) or picked (Master), to be placed.
enum TMomentTable : std::uint8_t { mtRepos, mtResultat, mtVerdict, mtDeLance, mtDeArrete, mtDePris };

// A moment of the game to come back to: the moves in effect and the moment of the turn.
struct TPositionTable {
    std::size_t Coups = 0;
    TMomentTable Moment = mtDeLance;
    std::uint8_t Face = 0;  // mtDeArrete: the face the die stopped on
    TNumDe De = ndIndefini; // mtDePris: the die picked

    bool operator==(const TPositionTable&) const = default;
};

// What the last step did, for the players to be told: the turn opened, the die stopped or
// picked with a cell open, placed (with its captures and suite) or passed, or the verdict.
enum TGenreEtape : std::uint8_t { geAucune, geTour, geAPlacer, gePose, gePasse, geVerdict };

struct TEtapeTable {
    TGenreEtape Genre = geAucune;
    TIdJoueur Joueur = jIndefini; // who took the step
    // A placement: the dice it captured, those of the opponent among them, the points they
    // brought, and whether it filled its row or column.
    int Prises = 0;
    int PrisesAdverses = 0;
    int Points = 0;
    bool Suite = false;
};

// A game played to its verdict, as the results against the computer count it. A game counted
// with no move taken back and no warning, whose moves were then taken back and which was played to a verdict
// again, comes once more as `Reprise`: it leaves the clean results for those with moves taken
// back, still one game; its Scores are then the new ones, which count for nothing.
struct TFinDePartie {
    TModeJeu Mode = mjBlitz;
    std::array<int, 3> Scores{}; // by TIdJoueur
    bool CoupsRepris = false;
    bool Averti = false; // a person was warned before an error
    bool Reprise = false;
};

class TTable {
public:
    // The table moves `partie`, which outlives it.
    explicit TTable(TPartie& partie);

    TPartie& Jeu() { return p_; }
    const TPartie& Jeu() const { return p_; }

    // The commands. Each returns false, with nothing changed, when it is not the moment for it.
    // A new game in `mode`, its first turn open; `date` as the file writes it.
    void Nouvelle(TModeJeu mode, std::string date = {});
    // Blitz: the rolling die shows `face` (a tick of the roll).
    bool TourneDe(std::uint8_t face);
    // Blitz: the rolling die stops on the face it shows. With no open cell it is passed at once.
    bool ArreteDe();
    // Master: the player to move picks `de`. With no open cell it is passed at once.
    bool ChoisitDe(TNumDe de);
    // The die of the turn goes on (x, y), a marked cell.
    bool Pose(int x, int y);
    // OK: the next turn opens, or the verdict is given after the last.
    bool Ok();
    // A recorded move played again as its steps take it, on the turn open (the die rolling or to
    // pick): false when the turn refuses it or does not end as recorded (placed or passed).
    bool JoueCoup(const TCoupJoue& coup);
    // After the moves of a file, its moment reached: the result kept (the verdict after the last
    // move), or the next turn opened, its die stopped on `face` or `de` picked. False when the
    // game cannot stand there: a die stopped or picked with no open cell is passed at once.
    bool AtteintMoment(TMomentFichier moment, std::uint8_t face, TNumDe de);
    // Back to the moment the last person to choose was about to make his last move; redo goes
    // forward again to where undo left.
    bool PeutAnnuler() const;
    bool PeutRetablir() const;
    bool Annule();
    bool Retablit();
    // A game read from a file or kept by the last run, shown where it was left. `compte` when
    // its end counts in the results. False, with the table as it was, for a game whose moves or
    // moment the turn refuses.
    bool Charge(const TPartieFichier& partie, bool compte);
    // The review: move `coup` (from 0) shown as it stood once played, then the game given back
    // where it was. Nothing of it is recorded.
    void MontreCoup(std::size_t coup);
    void RendPartie();
    bool RevueActive() const { return revue_.has_value(); }

    // What it holds.
    TMomentTable Moment() const;
    TPositionTable Position() const;
    const TEtapeTable& DerniereEtape() const { return etape_; }
    // The moves in order; those from NbCoupsJoues on were taken back.
    const std::vector<TCoupJoue>& Historique() const { return historique_; }
    std::size_t NbCoupsJoues() const { return coupsJoues_; }
    bool CoupsRepris() const { return coupsRepris_; }
    // A person was warned before an error in this game: it is counted apart from the clean ones,
    // whatever happens to it afterwards (the mark is kept through undo and in its file).
    void MarqueAvertissement() { averti_ = true; }
    bool Averti() const { return averti_; }
    const std::string& Date() const { return date_; }
    // Started and not yet given its verdict.
    bool EnCours() const;
    bool Finie() const { return Moment() == mtVerdict; }
    // The game as a file holds it: mode, types of the players, date, the moves in effect and the
    // moment. Colours and level are the window's to fill in.
    TPartieFichier Fichier() const;
    // Once, after a verdict reached in play: the game to count in the results; or, after a
    // verdict reached again in play once moves of a game counted clean were taken back, that
    // game as a Reprise.
    std::optional<TFinDePartie> FinACompter();

private:
    // The move now made by the die of the turn, recorded unless it is being played again.
    void Enregistre(int x, int y);
    void Passe();
    void Rejoue(const TPositionTable& cible);
    // The game of a file played from a new game; false where the turn refuses it.
    bool JoueFichier(const TPartieFichier& partie);
    bool EstUnChoix(const TCoupJoue& coup) const;
    bool EnJeu() const;

    TPartie& p_;
    std::vector<TCoupJoue> historique_;
    std::size_t coupsJoues_ = 0;
    std::vector<TPositionTable> retablir_; // the positions before each undo, the last on top
    bool rejeu_ = false;                   // moves played again are not recorded anew
    bool verdict_ = false;
    bool coupsRepris_ = false;
    bool averti_ = false;
    bool aCompter_ = false;      // a verdict reached in play, not yet counted
    bool compte_ = true;         // this game's end counts in the results
    bool comptePropre_ = false;  // counted with no move taken back and no warning
    bool repriseDepuis_ = false; // and moves were taken back since
    std::string date_;
    TEtapeTable etape_;
    std::optional<TPositionTable> revue_; // where the game was before the review showed a move
};
