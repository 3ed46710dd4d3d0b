#include "ui/hint.h"

#include "ai/automate.h"
#include "ai/etat.h"
#include "ui/automaton_player.h"
#include "ui/main_f.h"
#include "ui/random_face.h"

TIndice::TIndice(TFormMain& fenetre) : QObject(&fenetre), fenetre_(fenetre) {}

TIndice::~TIndice() {
    Arrete();
}

// A stale search may still post its answer; the generation tells it apart.
void TIndice::Arrete() {
    ++generation_;
    enCours_ = false;
    if (annule_)
        *annule_ = true;
    if (recherche_.joinable())
        recherche_.join();
}

void TIndice::Annule() {
    const bool montrait = montre_;
    Arrete();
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
    const quint64 generation = ++generation_;
    annule_ = std::make_shared<std::atomic<bool>>(false);
    resultat_ = std::make_shared<TCoupAutomate>();
    enCours_ = true;
    // The strongest level, through the same search the computer at the table calls.
    recherche_ = std::thread([this, etat, graine, generation, cherche = fenetre_.Automate->Recherche,
                              annule = annule_, resultat = resultat_] {
        *resultat = cherche(etat, nvExpert, graine, *annule);
        if (!*annule)
            QMetaObject::invokeMethod(
                this, [this, generation] { Reponse(generation); }, Qt::QueuedConnection);
    });
}

void TIndice::Reponse(quint64 generation) {
    if (generation != generation_ || !enCours_ || !Partie)
        return;
    enCours_ = false;
    if (recherche_.joinable())
        recherche_.join();
    const TCoupAutomate coup = *resultat_;
    if (coup.De == ndIndefini || Partie->TrCrt != tour_ || Partie->PhCrt != phase_ || Partie->DeCrt != deCrt_)
        return;
    montre_ = true;
    de_ = coup.De;
    x_ = coup.Passe ? -1 : coup.x;
    y_ = coup.Passe ? -1 : coup.y;
    fenetre_.AfficheIndice();
}

void TIndice::AttendLaReponse() {
    if (enCours_)
        Reponse(generation_);
}
