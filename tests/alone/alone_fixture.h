// The real window with the computer's pauses set to nothing, and what the screen shows at a
// moment of the game, for comparing two moments.
#pragma once

#include "tests/support/window_fixture.h"
#include "ui/automaton_player.h"
#include "ui/hint.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <array>
#include <random>

// The game and the screen: messages, button, roll, every caption and the blinking stars.
struct Vue {
    Instantane Jeu;
    std::vector<QString> Legendes;
    std::array<bool, 4> Etoiles{};
    bool operator==(const Vue&) const = default;
};

// A failure shows the two moments as a person would compare them.
inline void PrintTo(const Vue& v, std::ostream* os) {
    const Instantane& j = v.Jeu;
    *os << "turn " << int(j.TrCrt) << " player " << int(j.JrCrt) << " die " << int(j.DeCrt) << " phase "
        << int(j.PhCrt) << " mode " << int(j.FMode) << " button " << int(j.Bouton) << " rolling " << j.Roule
        << "\n  board:";
    for (int y = 0; y < TailleGrille; ++y)
        for (int x = 0; x < TailleGrille; ++x)
            *os << (x == 0 ? " /" : " ") << int(j.Gr[x][y]) << (j.Jouable[x][y] ? "*" : "");
    for (int n = ndG01; n <= NbDes; ++n) {
        const auto& [etat, face, x, y, vq, tour] = j.Des[n];
        *os << (n % 6 == 1 ? "\n  dice:" : "") << " " << n << ":" << int(etat) << "/" << int(face) << "@" << x
            << "," << y << "v" << int(vq) << "t" << int(tour);
    }
    *os << "\n  messages: \"" << j.stMsg[1].toStdString() << "\" \"" << j.stMsg[2].toStdString()
        << "\"\n  captions:";
    for (const QString& l : v.Legendes)
        *os << " \"" << l.toStdString() << "\"";
    *os << "\n  stars:";
    for (bool e : v.Etoiles)
        *os << " " << e;
}

// While it lives, answers every message box as soon as it shows, and keeps their texts.
class Repondeur {
public:
    Repondeur() {
        minuteur_.setInterval(5);
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Textes << box->text();
                box->accept();
            }
        });
        minuteur_.start();
    }
    QString Texte() const { return Textes.join("\n"); }
    QStringList Textes;

private:
    QTimer minuteur_;
};

class SeulTest : public FenetreTest {
public:
    void SetUp() override {
        FenetreTest::SetUp();
        CouleurJoueur = {cNoir, cBleu, cRouge};
        Fenetre->Automate->Delais = {0, 0, 0};
    }
    TJoueurAutomate& A() { return *Fenetre->Automate; }
    TIndice& I() { return *Fenetre->Indice; }
    // Takes every step the computer has scheduled, as the timers would.
    void JoueTout() {
        for (int pas = 0; pas < 1000 && A().Occupe(); ++pas)
            A().ExecuteEnAttente();
    }
    void Touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
        QTest::keyClick(Fenetre.get(), touche, modificateurs);
    }
    // The die rolls for a few ticks of its timer, as it does on screen before STOP.
    void Roule(int ticks = 3) {
        for (int i = 0; i < ticks; ++i)
            Fenetre->TimerDeTimer();
    }
    bool Finie() const { return Partie->PhCrt == phResultatPose && Fenetre->EtatBouton() == ebIndefini; }
    // A person's next step, drawn at random: OK, STOP after a few ticks, a die picked or a marked
    // cell pressed.
    void PasAuHasard(std::mt19937_64& alea) {
        if (Bouton() == ebOK) {
            Ok();
        } else if (Bouton() == ebStop) {
            Roule(1 + static_cast<int>(alea() % 4));
            Stop();
        } else if (Partie->PhCrt == phLanceDes) {
            ChoisitPlace(Partie->JrCrt, 1 + static_cast<int>(alea() % NbEnAttente(Partie->JrCrt)));
        } else if (const auto marquees = CasesMarquees(); !marquees.empty()) {
            ChoisitCase(marquees[alea() % marquees.size()]);
        }
    }
    // One step of a random game, as a person or the computer takes it.
    void UnPas(std::mt19937_64& alea) {
        if (A().JoueLeTour())
            A().ExecuteEnAttente();
        else
            PasAuHasard(alea);
    }
    bool Actif(const char* action) const { return Composant<QAction>(action)->isEnabled(); }

    Vue Capture() const {
        Vue e{Photo(), {}, {}};
        // A rolling die shows whatever face the last tick drew: no moment of the game fixes it.
        if (e.Jeu.Roule && Partie->DeCrt != ndIndefini)
            std::get<1>(e.Jeu.Des[Partie->DeCrt]) = 0;
        for (const char* nom : {"Label1DRAJ", "Label2DRAJ", "Label1DC", "Label2DC", "Label1DNJ", "Label2DNJ"})
            e.Legendes.push_back(Legende(nom));
        int i = 0;
        for (const char* nom : {"Timer1SM", "Timer1SP", "Timer2SM", "Timer2SP"})
            e.Etoiles[static_cast<std::size_t>(i++)] = Minuteur(nom)->isActive();
        return e;
    }

    // The pixel at (x, y) of board cell (cx, cy), as painted now.
    QColor PixelCase(int cx, int cy, int x, int y) {
        return Pixel(Peint("PaintBoxGrille"), cx * TailleCase + x, cy * TailleCase + y);
    }
    QImage Peint(const QString& zone) { return Composant(zone)->grab().toImage(); }
};

// Where the marks are drawn in a 64-pixel cell.
inline constexpr int CoinDernierDe = TailleCase - 9; // the dot of the die placed last
inline constexpr int HautAnneauIndice = 7 + 1;       // the top of the hint's ring, centred across
