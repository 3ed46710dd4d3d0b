// Creation and reset of the game, and the sequence of turns and phases.
#include "game/base.h"

#include <cassert>

// The global game object; a unique_ptr, so it is null until something assigns it.
std::unique_ptr<TPartie> Partie;

// Jr is fixed from the die's number and is not changed here; everything else is set by Initialise,
// so a new die and a reset die start alike.
TDe::TDe(TNumDe NumDe) : Id(NumDe), Jr(ProprietaireDe(NumDe)) {
    assert(NumDe != ndIndefini);
    Initialise();
}

// Off the board at (-1, -1), waiting, won by its own owner, and showing the face that FaceImprimee
// gives for its number.
void TDe::Initialise() {
    Vq = Jr;
    x = -1;
    y = -1;
    Etat = edEnAttente;
    Tour = 0;
    FFace = FaceImprimee(Id);
}

void TDe::Change(std::uint8_t Face) {
    assert(Face >= 1 && Face <= NbFaces);
    FFace = Face;
}

// Creates both players, every die from ndG01 to NbDes indexed by its number, and one suite record
// for each orientation and position up to TailleGrille.
TPartie::TPartie(TModeJeu ModeJeu) : FMode(ModeJeu), Gr{}, Jouable{}, Scores{} {
    InitialiseGrille();
    for (auto p : {jGauche, jDroite})
        Jr[p] = std::make_unique<TJoueur>(p);
    for (int n = ndG01; n <= NbDes; ++n)
        Des[n] = std::make_unique<TDe>(static_cast<TNumDe>(n));
    for (auto o : {oHorizontale, oVerticale})
        for (int Pos = 0; Pos < TailleGrille; ++Pos)
            Suites[o][Pos] = std::make_unique<TSuiteDes>(o, static_cast<TCoordonnee>(Pos));
}

// Players first, then dice in number order, then suite records, as they were created.
TPartie::~TPartie() {
    for (auto& j : Jr)
        j.reset();
    for (auto& d : Des)
        d.reset();
    for (auto& ligne : Suites)
        for (auto& s : ligne)
            s.reset();
}

void TPartie::InitialiseGrille() {
    for (auto& colonne : Gr)
        colonne.fill(ndIndefini);
}

void TPartie::InitialiseMarquage() {
    // Jouable and Scores hold one value per cell; they go back to false and 0.
    for (auto& colonne : Jouable)
        colonne.fill(false);
    for (auto& colonne : Scores)
        colonne.fill(0);
}

// The marks describe the current die only, so a new game must not inherit those of an
// abandoned turn. The suite records are kept: none stands on an empty board.
void TPartie::Initialise() {
    InitialiseGrille();
    InitialiseMarquage();
    for (int n = ndG01; n <= NbDes; ++n)
        Des[n]->Initialise();
    // TrCrt at 0 and JrCrt at jIndefini let the JoueurSuivant call in Nouvelle open turn 1 and
    // give it to jGauche, since any player other than jGauche is followed by jGauche.
    TrCrt = 0;
    JrCrt = jIndefini;
    DeCrt = ndIndefini;
    PhCrt = phIndefinie;
}

// In Blitz the dice come in number order: each call takes die DeCrt + 1, sets it rolling, and
// refuses once DeCrt has reached NbDes. In Master no die is chosen here and only the turn count,
// up to NbTours, bounds the game. Either way the phase returns to phLanceDes.
bool TPartie::DeSuivant() {
    if (FMode == mjBlitz) {
        if (DeCrt >= NbDes)
            return false;
        DeCrt = static_cast<TNumDe>(DeCrt + 1);
        Des[DeCrt]->Etat = edLance;
    } else {
        if (TrCrt >= NbTours)
            return false;
        DeCrt = ndIndefini;
    }
    PhCrt = phLanceDes;
    return true;
}

bool TPartie::JoueurSuivant() {
    // TrCrt and JrCrt change only when DeSuivant opened a die or a turn; at the end of the game
    // nothing changes and false is returned.
    if (!DeSuivant())
        return false;
    TrCrt = static_cast<TTour>(TrCrt + 1);
    JrCrt = JrCrt == jGauche ? jDroite : jGauche;
    return true;
}

void TPartie::Nouvelle(TModeJeu ModeJeu) {
    FMode = ModeJeu;
    Initialise();
    JoueurSuivant();
}

void TPartie::ChangeEtatDe(TNumDe NumDe, TEtatDe NvEtat) {
    assert(NumDe != ndIndefini);
    // The die is stamped with the current turn, so Tour records when it last changed state.
    Des[NumDe]->Etat = NvEtat;
    Des[NumDe]->Tour = TrCrt;
}

void TPartie::PoseDe(TNumDe NumDe, int xPose, int yPose) {
    assert(NumDe != ndIndefini && DansGrille(xPose, yPose));
    assert(Gr[xPose][yPose] == ndIndefini);
    ChangeEtatDe(NumDe, edPose);
    TDe& d = *Des[NumDe];
    d.x = xPose;
    d.y = yPose;
    d.Tour = TrCrt;
    Gr[xPose][yPose] = NumDe;
    // The marks computed for this die no longer hold once it is placed, so they are cleared.
    InitialiseMarquage();
    PhCrt = phPoseDe;
}

void TPartie::PasseDe(TNumDe NumDe) {
    assert(NumDe != ndIndefini);
    ChangeEtatDe(NumDe, edNonJoue);
    // Vq becomes the opponent of the player to move, so the die no longer counts as won by its
    // owner.
    Des[NumDe]->Vq = Adversaire[JrCrt];
    Des[NumDe]->Tour = TrCrt;
}

void TPartie::CaptureDe(TNumDe NumDe) {
    assert(NumDe != ndIndefini);
    TDe& d = *Des[NumDe];
    assert(d.Etat == edPose && DansGrille(d.x, d.y) && Gr[d.x][d.y] == NumDe);
    // x and y are read from the die before being reset to -1, so the grid cell can be emptied
    // first.
    ChangeEtatDe(NumDe, edCapture);
    Gr[d.x][d.y] = ndIndefini;
    d.Vq = JrCrt;
    d.x = -1;
    d.y = -1;
    d.Tour = TrCrt;
}

void TPartie::PhaseSuivante() {
    // Steps one phase and stops at phResultatPose; further calls leave the phase there.
    if (PhCrt < phResultatPose)
        PhCrt = static_cast<TPhaseJeu>(PhCrt + 1);
}
