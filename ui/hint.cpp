#include "ui/hint.h"

#include "ai/automate.h"
#include "ai/etat.h"
#include "ui/automaton_player.h"
#include "ui/main_f.h"
#include "ui/random_face.h"

TIndice::TIndice(TFormMain& fenetre) : QObject(&fenetre), fenetre_(fenetre) {}

TIndice::~TIndice() {
    recherche_.Arrete();
}

void TIndice::Annule() {
    const bool montrait = montre_;
    recherche_.Arrete();
    montre_ = false;
    de_ = ndIndefini;
    x_ = y_ = -1;
    if (montrait)
        fenetre_.AfficheIndice();
}

void TIndice::DePris(TNumDe de) {
    if (montre_ && Partie && de_ != ndIndefini && de != ndIndefini &&
        Partie->Des[de]->Jr == Partie->Des[de_]->Jr && Partie->Des[de]->FFace == Partie->Des[de_]->FFace)
        de_ = de;
    else
        Annule();
}

void TIndice::Demande() {
    Annule();
    if (!Partie)
        return;
    const TEtatJeu etat = EtatDePartie(*Partie);
    tour_ = Partie->TrCrt;
    phase_ = Partie->PhCrt;
    deCrt_ = Partie->DeCrt;
    const std::uint64_t graine = TireGraine();
    auto resultat = std::make_shared<TCoupAutomate>();
    // The strongest level, through the same search the computer at the table calls.
    recherche_.Lance(
        [etat, graine, cherche = fenetre_.Automate->Recherche, resultat](const std::atomic<bool>& annule) {
            *resultat = cherche(etat, nvExpert, graine, annule);
        },
        [this, resultat] { Reponse(*resultat); });
}

void TIndice::Reponse(const TCoupAutomate& coup) {
    if (!Partie)
        return;
    if (coup.De == ndIndefini || Partie->TrCrt != tour_ || Partie->PhCrt != phase_ || Partie->DeCrt != deCrt_)
        return;
    montre_ = true;
    de_ = coup.De;
    x_ = coup.Passe ? -1 : coup.x;
    y_ = coup.Passe ? -1 : coup.y;
    fenetre_.AfficheIndice();
}

void TIndice::AttendLaReponse() {
    recherche_.Attend();
}
