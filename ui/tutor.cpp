/*
 * Runs the review's root search for a person's open choice ahead of his placement, and answers
 * with the review's verdict. Suit compares the moment open now with the one searched and starts or
 * drops the background search. The completion callback stores the values and calls reponse_. Juge
 * and MeilleureCaseDuDe then read those values against ouverture_, the position as the turn
 * opened, and Annule clears search, values, waiting placement and ring together.
 */
#include "ui/tutor.h"

#include "ai/analysis.h"

#include <memory>

TTuteur::TTuteur(QObject* parent, const TTable& table, const TBudgetAnalyse& budget,
                 std::function<void()> reponse)
    : QObject(parent), table_(table), budget_(budget), reponse_(std::move(reponse)) {}

TTuteur::~TTuteur() {
    // The search is stopped first because its completion captures this and writes valeurs_.
    recherche_.Arrete();
}

std::optional<TTuteur::TMoment> TTuteur::MomentOuvert() const {
    const TPartie& p = table_.Jeu();
    // A move shown by the review is only looked at; the computer is never questioned.
    if (table_.RevueActive() || p.JrCrt == jIndefini || p.Jr[p.JrCrt]->Automate)
        return std::nullopt;
    const TMomentTable m = table_.Moment();
    // In Blitz the choice opens once the die has stopped on its face; in Master, both while the
    // dice are thrown and once one is taken.
    const bool ouvert = p.FMode == mjBlitz ? m == mtDeArrete : m == mtDeLance || m == mtDePris;
    if (!ouvert)
        return std::nullopt;
    const TEtatJeu e = AvantLeChoix(EtatDePartie(p));
    return TMoment{table_.NbCoupsJoues(),
                   p.TrCrt,
                   p.JrCrt,
                   p.FMode,
                   p.FMode == mjBlitz ? e.FaceDe : std::uint8_t{0},
                   e.Cle};
}

void TTuteur::Suit(bool actif) {
    const std::optional<TMoment> moment = actif ? MomentOuvert() : std::nullopt;
    // An optional holding the same moment means that choice is already searched or under way, so
    // nothing restarts.
    if (moment && moment == moment_)
        return;
    Annule();
    if (!moment)
        return;
    moment_ = moment;
    ouverture_ = AvantLeChoix(EtatDePartie(table_.Jeu()));
    auto valeurs = std::make_shared<TValeursRacine>();
    // The worker gets copies of the position, face and budget, and writes only into its own shared
    // buffer; the window thread moves that buffer into valeurs_ when the search finishes.
    recherche_.Lance(
        [etat = ouverture_, face = moment->Face, budget = budget_, valeurs](const std::atomic<bool>& annule) {
            *valeurs = ValeursDuTour(etat, face, annule, budget);
        },
        [this, valeurs] {
            valeurs_ = std::move(*valeurs);
            reponse_();
        });
}

void TTuteur::Annule() {
    recherche_.Arrete();
    moment_.reset();
    valeurs_.reset();
    attente_.reset();
    xConseil = yConseil = -1;
}

std::optional<TJugementCoup> TTuteur::Juge(int x, int y) const {
    // When the moment has changed, the result is a default verdict rather than none, so the caller
    // does not wait for values that will not come.
    if (!moment_ || MomentOuvert() != moment_)
        return TJugementCoup{};
    if (!valeurs_)
        return std::nullopt;
    const TPartie& p = table_.Jeu();
    if (p.DeCrt == ndIndefini || !DansGrille(x, y))
        return TJugementCoup{};
    const TCoupJoue c{p.DeCrt, p.Des[p.DeCrt]->FFace, static_cast<std::int8_t>(x),
                      static_cast<std::int8_t>(y)};
    return JugeCoup(ouverture_, *valeurs_, c);
}

std::optional<std::pair<int, int>> TTuteur::MeilleureCaseDuDe(int face, int x, int y) const {
    if (!valeurs_ || !DansGrille(x, y))
        return std::nullopt;
    const TValeurCoup* meilleur = nullptr;
    const TValeurCoup* joue = nullptr;
    for (const TValeurCoup& k : valeurs_->Coups) {
        // Other faces and passes (a negative Case) are skipped, so only cells this die could take
        // compete.
        if (k.Face != face || k.Case < 0)
            continue;
        if (k.Case == IndexCase(x, y))
            joue = &k;
        if (!meilleur || k.Valeur > meilleur->Valeur)
            meilleur = &k;
    }
    if (!meilleur)
        return std::nullopt;
    // As the review shows values: a cell only as good as his is no better one.
    if (joue && ArrondiAnalyse(meilleur->Valeur - joue->Valeur) <= 0)
        meilleur = joue;
    return std::pair{XCase(meilleur->Case), YCase(meilleur->Case)};
}

void TTuteur::AttendLaReponse() {
    recherche_.Attend();
}
