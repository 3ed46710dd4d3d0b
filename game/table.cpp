#include "game/table.h"

#include "game/turn.h"

#include <cassert>

TTable::TTable(TPartie& partie) : p_(partie) {}

void TTable::Nouvelle(TModeJeu mode, std::string date) {
    p_.Nouvelle(mode);
    historique_.clear();
    coupsJoues_ = 0;
    retablir_.clear();
    verdict_ = false;
    coupsRepris_ = false;
    averti_ = false;
    aCompter_ = false;
    compte_ = true;
    comptePropre_ = false;
    repriseDepuis_ = false;
    revue_.reset();
    date_ = std::move(date);
    etape_ = {geTour, p_.JrCrt};
}

// While the review shows a move, the game is only looked at: nothing is played on it but the
// table's own replays.
bool TTable::EnJeu() const {
    return !revue_ || rejeu_;
}

TMomentTable TTable::Moment() const {
    switch (p_.PhCrt) {
    case phResultatPose:
        return verdict_ ? mtVerdict : mtResultat;
    case phPoseDe:
        return p_.FMode == mjBlitz ? mtDeArrete : mtDePris;
    case phLanceDes:
        return mtDeLance;
    default:
        return mtRepos;
    }
}

TPositionTable TTable::Position() const {
    TPositionTable position;
    position.Coups = coupsJoues_;
    position.Moment = Moment();
    if (position.Moment == mtDeArrete)
        position.Face = p_.Des[p_.DeCrt]->FFace;
    else if (position.Moment == mtDePris)
        position.De = p_.DeCrt;
    return position;
}

bool TTable::EnCours() const {
    const TMomentTable m = Moment();
    return m != mtRepos && m != mtVerdict;
}

bool TTable::TourneDe(std::uint8_t face) {
    if (!EnJeu())
        return false;
    if (Moment() != mtDeLance || p_.FMode != mjBlitz || p_.DeCrt == ndIndefini || face < 1 || face > NbFaces)
        return false;
    p_.Des[p_.DeCrt]->Change(face);
    return true;
}

bool TTable::ArreteDe() {
    if (!EnJeu())
        return false;
    if (Moment() != mtDeLance || p_.FMode != mjBlitz || p_.DeCrt == ndIndefini)
        return false;
    if (StoppeDe(p_) == 0)
        Passe();
    else
        etape_ = {geAPlacer, p_.JrCrt};
    return true;
}

bool TTable::ChoisitDe(TNumDe de) {
    if (!EnJeu())
        return false;
    if (Moment() != mtDeLance || p_.FMode != mjMaster || !PrendDe(p_, de))
        return false;
    if (p_.MarqueCasesJouables() == 0)
        Passe();
    else
        etape_ = {geAPlacer, p_.JrCrt};
    return true;
}

bool TTable::Pose(int x, int y) {
    if (!EnJeu())
        return false;
    if (p_.PhCrt != phPoseDe || p_.DeCrt == ndIndefini || !DansGrille(x, y) || !p_.Jouable[x][y])
        return false;
    Enregistre(x, y);
    const TIdJoueur j = p_.JrCrt;
    const TResultatPose r = PlaceDe(p_, static_cast<TCoordonnee>(x), static_cast<TCoordonnee>(y));
    etape_ = {gePose, j};
    if (r.Prises) {
        etape_.Prises = r.Prises->Des(p_.Des, jIndefini);
        etape_.PrisesAdverses = r.Prises->Des(p_.Des, Adversaire[j]);
        etape_.Points = r.Prises->Score(p_.Des, j, jIndefini);
    }
    etape_.Suite = r.Suite;
    return true;
}

void TTable::Passe() {
    Enregistre(-1, -1);
    PasseTour(p_);
    etape_ = {gePasse, p_.JrCrt};
}

bool TTable::Ok() {
    if (!EnJeu())
        return false;
    if (Moment() != mtResultat)
        return false;
    if (p_.JoueurSuivant()) {
        etape_ = {geTour, p_.JrCrt};
        return true;
    }
    verdict_ = true;
    etape_ = {geVerdict, jIndefini};
    aCompter_ = !rejeu_ && (compte_ || repriseDepuis_);
    return true;
}

std::optional<TFinDePartie> TTable::FinACompter() {
    if (!aCompter_)
        return std::nullopt;
    aCompter_ = false;
    TFinDePartie fin;
    fin.Mode = p_.FMode;
    for (TIdJoueur j : {jGauche, jDroite})
        fin.Scores[j] = p_.Score(j);
    fin.CoupsRepris = coupsRepris_;
    fin.Averti = averti_;
    // Counted once already: only the column it counts in changes, once.
    fin.Reprise = !compte_;
    comptePropre_ = compte_ && !coupsRepris_ && !averti_;
    repriseDepuis_ = false;
    compte_ = false;
    return fin;
}

void TTable::Enregistre(int x, int y) {
    // A move played again is the recorded one; it only counts again. The record is never read
    // past its end: a replay that went astray records what was played.
    if (rejeu_ && coupsJoues_ < historique_.size()) {
        assert(historique_[coupsJoues_] == CoupDuTour(p_, x, y, historique_[coupsJoues_].Personne));
        ++coupsJoues_;
        return;
    }
    historique_.resize(coupsJoues_);
    historique_.push_back(CoupDuTour(p_, x, y, !p_.Jr[p_.JrCrt]->Automate));
    ++coupsJoues_;
    retablir_.clear();
}

// A die passed in Blitz was no choice: its stop passed it. Taking it back would stop it on the
// same face and pass it again, so a person's move to take back is a placement there.
bool TTable::EstUnChoix(const TCoupJoue& coup) const {
    return coup.Personne && (p_.FMode == mjMaster || !coup.Passe());
}

bool TTable::PeutAnnuler() const {
    if (Moment() == mtRepos || revue_)
        return false;
    for (std::size_t i = 0; i < coupsJoues_; ++i)
        if (EstUnChoix(historique_[i]))
            return true;
    return false;
}

bool TTable::PeutRetablir() const {
    return Moment() != mtRepos && !revue_ && !retablir_.empty();
}

// Back to the moment the person was about to make his last move, with every computer move
// made since: in Blitz his die stopped on the face it showed, in Master no die picked yet.
// Between two people that is simply the last move.
bool TTable::Annule() {
    if (!PeutAnnuler())
        return false;
    std::size_t k = coupsJoues_ - 1;
    while (!EstUnChoix(historique_[k]))
        --k;
    TPositionTable cible;
    cible.Coups = k;
    cible.Moment = p_.FMode == mjBlitz ? mtDeArrete : mtDeLance;
    cible.Face = historique_[k].Face;
    retablir_.push_back(Position());
    coupsRepris_ = true;
    repriseDepuis_ = repriseDepuis_ || comptePropre_;
    Rejoue(cible);
    return true;
}

bool TTable::Retablit() {
    if (!PeutRetablir())
        return false;
    const TPositionTable cible = retablir_.back();
    retablir_.pop_back();
    Rejoue(cible);
    return true;
}

// The moves before the turn on view are played on the game alone; that turn is played through
// the table's own steps, so that what the last step reports is what it reported in play.
void TTable::Rejoue(const TPositionTable& cible) {
    rejeu_ = true;
    p_.Nouvelle(p_.FMode);
    verdict_ = false;
    const bool finDeTour = cible.Moment == mtResultat || cible.Moment == mtVerdict;
    const std::size_t muets = finDeTour ? cible.Coups - 1 : cible.Coups;
    for (std::size_t i = 0; i < muets; ++i) {
        [[maybe_unused]] const bool rejoue = RejoueCoup(p_, historique_[i]);
        assert(rejoue);
        p_.JoueurSuivant();
    }
    coupsJoues_ = muets;
    etape_ = {geTour, p_.JrCrt};
    const auto rejoueLeTour = [this](const TCoupJoue& coup) {
        if (p_.FMode == mjBlitz)
            TourneDe(coup.Face) && ArreteDe();
        else
            ChoisitDe(coup.De);
        if (!coup.Passe())
            Pose(coup.x, coup.y);
    };
    switch (cible.Moment) {
    case mtResultat:
        rejoueLeTour(historique_[muets]);
        break;
    case mtVerdict:
        rejoueLeTour(historique_[muets]);
        Ok();
        break;
    case mtDeArrete:
        TourneDe(cible.Face) && ArreteDe();
        break;
    case mtDePris:
        ChoisitDe(cible.De);
        break;
    default:
        break;
    }
    rejeu_ = false;
}

bool TTable::JoueCoup(const TCoupJoue& coup) {
    if (Moment() != mtDeLance || coup.Face < 1 || coup.Face > NbFaces)
        return false;
    const std::size_t avant = coupsJoues_;
    if (p_.FMode == mjBlitz) {
        if (coup.De != p_.DeCrt || !TourneDe(coup.Face) || !ArreteDe())
            return false;
    } else if (coup.De == ndIndefini || FaceImprimee(coup.De) != coup.Face || !ChoisitDe(coup.De)) {
        return false;
    }
    // A die with an open cell waits for its placement; one without was passed by its step.
    if (!coup.Passe() && !Pose(coup.x, coup.y))
        return false;
    return coupsJoues_ == avant + 1 && historique_[avant].Passe() == coup.Passe();
}

bool TTable::AtteintMoment(TMomentFichier moment, std::uint8_t face, TNumDe de) {
    if (moment == mfResultat) {
        // After the 36th move the result is the verdict.
        return coupsJoues_ != NbTours || Ok();
    }
    if (coupsJoues_ > 0 && !Ok())
        return false;
    switch (moment) {
    case mfDeArrete:
        return TourneDe(face) && ArreteDe() && Moment() == mtDeArrete;
    case mfDePris:
        return ChoisitDe(de) && Moment() == mtDePris;
    default:
        return Moment() == mtDeLance;
    }
}

bool TTable::JoueFichier(const TPartieFichier& partie) {
    for (TIdJoueur j : {jGauche, jDroite})
        p_.Jr[j]->Automate = partie.Joueurs[j].Automate;
    Nouvelle(partie.Mode, partie.Date);
    // The end of a game read is no result of this table's.
    compte_ = false;
    for (std::size_t i = 0; i < partie.Coups.size(); ++i)
        if ((i > 0 && !Ok()) || !JoueCoup(partie.Coups[i]))
            return false;
    if (!AtteintMoment(partie.Moment, partie.FaceArretee, partie.DePris))
        return false;
    coupsRepris_ = partie.CoupsRepris;
    averti_ = partie.Averti;
    return true;
}

bool TTable::Charge(const TPartieFichier& partie, bool compte) {
    // Played on a game of its own first, so that a game the turn refuses leaves this one as it was.
    {
        TPartie essai(partie.Mode);
        TTable verifie(essai);
        if (!verifie.JoueFichier(partie))
            return false;
    }
    [[maybe_unused]] const bool joue = JoueFichier(partie);
    assert(joue);
    compte_ = compte;
    return true;
}

void TTable::MontreCoup(std::size_t coup) {
    if (coup >= coupsJoues_ && !revue_)
        return;
    if (!revue_)
        revue_ = Position();
    if (coup >= revue_->Coups)
        return;
    Rejoue({coup + 1, mtResultat});
}

void TTable::RendPartie() {
    if (!revue_)
        return;
    const TPositionTable avant = *revue_;
    revue_.reset();
    Rejoue(avant);
}

TPartieFichier TTable::Fichier() const {
    TPartieFichier f;
    f.Mode = p_.FMode;
    for (TIdJoueur j : {jGauche, jDroite})
        f.Joueurs[j].Automate = p_.Jr[j]->Automate;
    f.Date = date_;
    f.CoupsRepris = coupsRepris_;
    f.Averti = averti_;
    f.Coups.assign(historique_.begin(), historique_.begin() + static_cast<std::ptrdiff_t>(coupsJoues_));
    // Each move counts as its side's type says now, as the file will read it back.
    for (TCoupJoue& c : f.Coups)
        c.Personne = !f.Joueurs[ProprietaireDe(c.De)].Automate;
    const TPositionTable position = Position();
    switch (position.Moment) {
    case mtDeLance:
        f.Moment = mfDeLance;
        break;
    case mtDeArrete:
        f.Moment = mfDeArrete;
        f.FaceArretee = position.Face;
        break;
    case mtDePris:
        f.Moment = mfDePris;
        f.DePris = position.De;
        break;
    default:
        f.Moment = mfResultat;
        break;
    }
    return f;
}
