#include "ui/automaton_player.h"

#include "ui/main_f.h"
#include "ui/random_face.h"

TJoueurAutomate::TJoueurAutomate(TFormMain& fenetre) : QObject(&fenetre), fenetre_(fenetre) {
    minuteur_.setSingleShot(true);
    connect(&minuteur_, &QTimer::timeout, this, &TJoueurAutomate::Execute);
}

TJoueurAutomate::~TJoueurAutomate() {
    Annule();
}

bool TJoueurAutomate::JoueLeTour() const {
    if (!Partie || Partie->JrCrt == jIndefini)
        return false;
    const bool ouvert = Partie->PhCrt == phLanceDes || Partie->PhCrt == phPoseDe;
    return ouvert && Partie->Jr[Partie->JrCrt]->Automate;
}

bool TJoueurAutomate::Occupe() const {
    return etape_ != eAucune;
}

void TJoueurAutomate::Annule() {
    ArreteEtape();
    tourCoup_ = 0;
    deCoup_ = ndIndefini;
    xCoup_ = yCoup_ = -1;
}

void TJoueurAutomate::ArreteEtape() {
    minuteur_.stop();
    etape_ = eAucune;
    recherche_.Arrete();
}

void TJoueurAutomate::Reprend() {
    ArreteEtape();
    if (!Partie || Partie->JrCrt == jIndefini)
        return;
    const TPartie& p = *Partie;
    const bool automate = p.Jr[p.JrCrt]->Automate;
    switch (p.PhCrt) {
    case phLanceDes:
        if (!automate)
            return;
        if (p.FMode == mjBlitz) {
            if (fenetre_.EtatBouton() == ebStop)
                Planifie(eStop, Delais.Roulement);
        } else if (p.DeCrt == ndIndefini) {
            LanceRecherche();
        }
        break;
    case phPoseDe:
        if (!automate)
            return;
        if (tourCoup_ == p.TrCrt && deCoup_ == p.DeCrt && DansGrille(xCoup_, yCoup_) &&
            p.Jouable[xCoup_][yCoup_])
            Planifie(ePose, Delais.Pose);
        else
            LanceRecherche();
        break;
    case phResultatPose:
        // Between two computers nobody would press OK.
        if (fenetre_.EtatBouton() == ebOK && automate && p.Jr[Adversaire[p.JrCrt]]->Automate)
            Planifie(eOk, Delais.Ok);
        break;
    default:
        break;
    }
}

void TJoueurAutomate::Planifie(TEtape etape, int delai) {
    etape_ = etape;
    minuteur_.start(delai);
}

void TJoueurAutomate::Execute() {
    const TEtape etape = etape_;
    etape_ = eAucune;
    switch (etape) {
    case eStop:
        fenetre_.ArreteDe();
        break;
    case eChoixDe:
        fenetre_.ChoisitDe(deCoup_);
        break;
    case ePose:
        fenetre_.ChoisitCase(xCoup_, yCoup_);
        break;
    case eOk:
        fenetre_.PasseAuTourSuivant();
        break;
    default:
        return;
    }
    Reprend();
}

void TJoueurAutomate::LanceRecherche() {
    const TEtatJeu etat = EtatDePartie(*Partie);
    const int niveau = fenetre_.NiveauAutomate;
    const std::uint64_t graine = TireGraine();
    auto resultat = std::make_shared<TCoupAutomate>();
    etape_ = eRecherche;
    recherche_.Lance(
        [etat, niveau, graine, cherche = Recherche, resultat](const std::atomic<bool>& annule) {
            *resultat = cherche(etat, niveau, graine, annule);
        },
        [this, resultat] { RechercheTerminee(*resultat); });
}

void TJoueurAutomate::RechercheTerminee(const TCoupAutomate& coup) {
    if (etape_ != eRecherche || !Partie)
        return;
    etape_ = eAucune;
    tourCoup_ = Partie->TrCrt;
    deCoup_ = coup.De;
    xCoup_ = coup.x;
    yCoup_ = coup.y;
    // In mode Master the die is picked first and shown; the placement follows after a pause.
    if (Partie->PhCrt == phLanceDes && Partie->FMode == mjMaster && coup.De != ndIndefini)
        Planifie(eChoixDe, 0);
    else
        Reprend();
}

void TJoueurAutomate::ExecuteEnAttente() {
    if (etape_ == eRecherche) {
        recherche_.Attend();
    } else if (etape_ != eAucune) {
        minuteur_.stop();
        Execute();
    }
}
