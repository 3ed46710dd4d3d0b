// The tutor: before a person's die goes down on a cell that the review would call an error, the
// game asks him first. The verdict is the review's own (JugeCoup, by the review's search within
// the same budget), so a move it lets through is never an error in the review, and a move it
// questions always is. Its search starts as soon as the person's choice is open, on a worker
// thread as the hint's does: in Blitz once his die stopped on its face, in Master once his turn
// opened, one search there valuing every die and every cell. A placement asked for before the
// answer waits for it. The window asks the question (main_f_tutor.cpp).
#pragma once

#include "ai/analysis_search.h"
#include "ai/etat.h"
#include "game/base.h"
#include "game/table.h"
#include "ui/worker_search.h"

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class TTuteur : public QObject {
    Q_OBJECT
public:
    // It watches the position `table` holds, searches within `budget` (the review's, read at each
    // search) and calls `reponse` on the window's thread once a search's values are in.
    TTuteur(QObject* parent, const TTable& table, const TBudgetAnalyse& budget,
            std::function<void()> reponse);
    ~TTuteur() override;

    // Looks at the moment of the game after a step: with `actif` (the option on) and a person's
    // choice open, the search of that choice starts unless it is already searched or under way;
    // anything else drops the search, its values and a placement waiting.
    void Suit(bool actif);
    // Drops the search under way, its values, the placement waiting and the ring.
    void Annule();

    // The search of the choice open is under way or its values are in.
    bool Veille() const { return moment_.has_value(); }
    bool Cherche() const { return recherche_.EnCours(); }

    // The review's verdict on the die of the turn going on (x, y): none while the values are
    // still searched; not judged (Juge false) when the choice open is not the one searched.
    std::optional<TJugementCoup> Juge(int x, int y) const;
    // In Master, the cell the review would give the die in hand, its face `face`, in the position
    // as the turn opened: (x, y) itself when it is as good as the best shown. None for no cell.
    std::optional<std::pair<int, int>> MeilleureCaseDuDe(int face, int x, int y) const;

    // A placement asked for while the values were searched: it goes on, or is questioned, when
    // they come. One at a time: a press while one waits is not taken.
    void MetEnAttente(int x, int y) { attente_ = std::pair{x, y}; }
    bool PoseEnAttente() const { return attente_.has_value(); }
    std::optional<std::pair<int, int>> PrendPoseEnAttente() { return std::exchange(attente_, std::nullopt); }

    // The better cell, ringed on the board while the question stands; -1 for none.
    int xConseil = -1;
    int yConseil = -1;

    // Waits for the search under way and takes its answer at once. For tests.
    void AttendLaReponse();

private:
    // What makes one choice open differ from another: the position as the turn opened, the player
    // to move and, in Blitz, the face his die stopped on.
    struct TMoment {
        std::size_t Coups = 0;
        TTour Tour = 0;
        TIdJoueur Trait = jIndefini;
        TModeJeu Mode = mjBlitz;
        std::uint8_t Face = 0;
        std::uint64_t Cle = 0;
        bool operator==(const TMoment&) const = default;
    };
    // The person's choice open now, none when there is none.
    std::optional<TMoment> MomentOuvert() const;

    const TTable& table_;
    const TBudgetAnalyse& budget_;
    std::function<void()> reponse_;
    TRechercheDeFond recherche_{*this};
    std::optional<TMoment> moment_; // the choice searched
    TEtatJeu ouverture_;            // its position as the turn opened
    std::optional<TValeursRacine> valeurs_;
    std::optional<std::pair<int, int>> attente_;
};
