// What must hold after any event: the rules of the game, checked by the shared model checker,
// and a window that shows one state of the turn controller's table.
#pragma once

#include "tests/support/model_invariants.h"
#include "tests/support/window_fixture.h"

#include <QRegularExpression>

#include <sstream>
#include <string>

enum class EtatControleur { Inconnu, Repos, Roulement, Choix, Placement, Resultat, Fin };

inline const char* NomEtat(EtatControleur e) {
    switch (e) {
    case EtatControleur::Repos:
        return "Idle";
    case EtatControleur::Roulement:
        return "Rolling";
    case EtatControleur::Choix:
        return "Choosing";
    case EtatControleur::Placement:
        return "Placing";
    case EtatControleur::Resultat:
        return "Result";
    case EtatControleur::Fin:
        return "Over";
    default:
        return "none of the table";
    }
}

// The row of the controller's table that the game, the button and the die timer show.
inline EtatControleur EtatAffiche(const TFormMain& f) {
    const TPartie& p = *Partie;
    const TEtatBouton b = f.EtatBouton();
    const bool roule = f.TimerDe->isActive();
    const bool de = p.DeCrt != ndIndefini;
    const TEtatDe etat = de ? p.Des[p.DeCrt]->Etat : edEnAttente;
    bool marque = false;
    for (const auto& colonne : p.Jouable)
        for (bool m : colonne)
            marque = marque || m;

    if (p.PhCrt == phIndefinie && b == ebIndefini && !roule && !de && p.TrCrt == 0)
        return EtatControleur::Repos;
    if (p.PhCrt == phLanceDes && b == ebStop && roule && p.FMode == mjBlitz && de && etat == edLance)
        return EtatControleur::Roulement;
    if (p.PhCrt == phLanceDes && b == ebIndefini && !roule && p.FMode == mjMaster && !de)
        return EtatControleur::Choix;
    if (p.PhCrt == phPoseDe && b == ebIndefini && !roule && de && etat == edLance && marque)
        return EtatControleur::Placement;
    if (p.PhCrt == phResultatPose && b == ebOK && !roule && de && (etat == edPose || etat == edNonJoue))
        return EtatControleur::Resultat;
    if (p.PhCrt == phResultatPose && b == ebIndefini && !roule && p.TrCrt == NbTours)
        return EtatControleur::Fin;
    return EtatControleur::Inconnu;
}

// --- What the window shows, read against the game -----------------------------------------

inline bool LigneOuColonnePleine(const TPartie& p, int x, int y) {
    bool ligne = true, colonne = true;
    for (int i = 0; i < TailleGrille; ++i) {
        ligne = ligne && p.Gr[i][y] != ndIndefini;
        colonne = colonne && p.Gr[x][i] != ndIndefini;
    }
    return ligne || colonne;
}

// A person is invited to act as the mode asks; the computer's turn names it and its level.
inline QString Invite(const TFormMain& f, TIdJoueur j) {
    const char* couleur = NomCouleur[CouleurJoueur[j]];
    if (Partie->Jr[j]->Automate)
        return QString::asprintf(InviteAutomate, couleur, NomNiveau[f.NiveauAutomate]);
    return QString::asprintf(InviteMode[Partie->FMode], couleur);
}

// The texts a player reads once his die is placed: the suite first, then the captures.
inline bool ResultatExplique(const TPartie& p, const QString& message) {
    const auto texte = [](const char* t) { return QString::fromUtf8(t); };
    static const QRegularExpression capture(
        "^Vous avez capturé (\\d+) dé(s?) dont\r(\\d+) adverse(s?)\rrapportant (\\d+) point(s?)\\.$");
    const TDe& d = *p.Des[p.DeCrt];
    if (d.Etat == edNonJoue)
        return message == texte(TexteImpossible);
    QString reste = message;
    const bool suite = LigneOuColonnePleine(p, d.x, d.y);
    bool ok = reste.startsWith(texte(TexteSuite)) == suite;
    if (suite)
        reste.remove(0, texte(TexteSuite).size());
    const auto m = capture.match(reste);
    if (!m.hasMatch())
        return ok && reste == texte(TexteAucunPoint);
    const int n = m.captured(1).toInt(), na = m.captured(3).toInt(), pts = m.captured(5).toInt();
    return ok && n >= 1 && na <= n && pts >= n && (m.captured(2) == "s") == (n > 1) &&
           (m.captured(4) == "s") == (na > 1) && (m.captured(6) == "s") == (pts > 1);
}

// Whether the messages of both players are those of the state of the table.
inline bool MessagesExpliques(const TFormMain& f, EtatControleur etat) {
    const TPartie& p = *Partie;
    const TIdJoueur j = p.JrCrt;
    const TIdJoueur a = Adversaire[j];
    const QString mien = j != jIndefini ? f.stMsg[j] : QString();
    const auto texte = [](const char* t) { return QString::fromUtf8(t); };
    switch (etat) {
    case EtatControleur::Repos:
        return f.stMsg[jGauche] == texte(TexteBienvenue) && f.stMsg[jDroite].isEmpty();
    case EtatControleur::Roulement:
    case EtatControleur::Choix:
        return mien == Invite(f, j) && f.stMsg[a].isEmpty();
    case EtatControleur::Placement:
        // The computer's invitation stays until its die is down.
        if (p.Jr[j]->Automate)
            return mien == Invite(f, j) && f.stMsg[a].isEmpty();
        return (mien == texte(TextePlacez) || mien == texte(TexteChoixIncorrect)) && f.stMsg[a].isEmpty();
    case EtatControleur::Resultat:
        return ResultatExplique(p, mien) && f.stMsg[a].isEmpty();
    case EtatControleur::Fin: {
        const int g = p.Score(jGauche), d = p.Score(jDroite);
        const QString vg = texte(g > d ? TexteGagne : g < d ? TextePerdu : TexteEgalite);
        const QString vd = texte(d > g ? TexteGagne : d < g ? TextePerdu : TexteEgalite);
        return f.stMsg[jGauche] == vg && f.stMsg[jDroite] == vd;
    }
    default:
        return true;
    }
}

// The counters' captions and the suite stars of both players, against the game's counts.
inline std::string LegendesEtEtoiles(const TFormMain& f) {
    const TPartie& p = *Partie;
    std::ostringstream e;
    for (TIdJoueur k : {jGauche, jDroite}) {
        const QString chiffre = QString::number(k);
        const struct {
            TCompteur c;
            const char* debut;
        } legendes[] = {{cDRAJ, "Reste à jouer ("}, {cDC, "Dés capturés ("}, {cDNJ, "Dés non joués ("}};
        for (const auto& l : legendes) {
            const auto* label = f.findChild<QLabel*>("Label" + chiffre + SuffixeCompteur[l.c]);
            const QString attendue = LegendeAttendue(l.debut, p.Compte(k, l.c), p.Score(k, l.c));
            if (label->text() != attendue)
                e << "caption \"" << label->text().toStdString() << "\" for \"" << attendue.toStdString()
                  << "\"; ";
        }
        for (TCompteur c : {cSM, cSP}) {
            const auto* timer = f.findChild<TTimer*>("Timer" + chiffre + SuffixeCompteur[c]);
            if (timer->isActive() != (p.Compte(k, c) > 0))
                e << "star " << chiffre.toStdString() << SuffixeCompteur[c] << " blinks " << timer->isActive()
                  << " for " << p.Compte(k, c) << " suites; ";
        }
    }
    return e.str();
}

// The first thing the window shows that its state does not explain, or an empty text. The
// captions and stars are checked once a game has been started (`partieLancee`): before it
// the labels keep their design captions.
inline std::string ViolationFenetre(const TFormMain& f, bool partieLancee) {
    const TPartie& p = *Partie;
    std::ostringstream e;
    const EtatControleur etat = EtatAffiche(f);
    if (etat == EtatControleur::Inconnu) {
        e << "state of no row: phase " << int{p.PhCrt} << ", button " << int{f.EtatBouton()} << ", timer "
          << f.TimerDe->isActive() << ", die " << int{p.DeCrt} << "; ";
        return e.str();
    }
    if (!MessagesExpliques(f, etat))
        e << NomEtat(etat) << " shows the messages \"" << f.stMsg[jGauche].toStdString() << "\" and \""
          << f.stMsg[jDroite].toStdString() << "\"; ";
    if (partieLancee)
        e << LegendesEtEtoiles(f);
    return e.str();
}
