/*
 * Builds and fills the statistics dialog: for each mode a title, a grid of level rows by seven
 * labelled columns, and a progress curve beside it, all in a scroll area above an Effacer/Fermer
 * button box. The constructor creates every label once and keeps them in cases_ and
 * titresAvertissements_; Remplit only sets their text and visibility from statistiques_, so Efface
 * goes through it too. The main window's menu handler reads results and history from disk, pauses
 * the automaton while the modal dialog runs, and lets a review written meanwhile redraw the
 * curves.
 */
#include "ui/statistics_dialog.h"

#include "ui/automaton_player.h"
#include "ui/drawing.h"
#include "ui/fonts.h"
#include "ui/history_review.h"
#include "ui/main_f.h"
#include "ui/progress_curve.h"
#include "ui/screen_fit.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int PoliceTitrePx = 19;
constexpr int PoliceTablePx = 14;
constexpr int Espacement = 12;

// The order must match the seven strings of LigneDeBilan, since Remplit writes ligne[c] into the
// cell of column c.
constexpr std::array<const char*, 7> Colonnes{"Gagnées",
                                              "Perdues",
                                              "Nulles",
                                              "Marge moyenne",
                                              "Meilleure victoire",
                                              "Avec coups repris",
                                              "Avec avertissements"};
// Index of "Avec avertissements" in Colonnes, also used to hide that column's cells.
constexpr int ColonneAvertissements = 6;
constexpr const char* NoteRetours = "Les parties où des coups ont été repris sont comptées à part.";
constexpr const char* NoteAvertissements = "Les parties où des coups ont été repris, et celles où un "
                                           "avertissement a été donné, sont comptées à part.";
// The loops index this, cases_, courbes_ and titresAvertissements_ by mode from mjBlitz to
// mjMaster, so those two values must be 0 and 1.
constexpr std::array<const char*, 2> Modes{"Mode Blitz", "Mode Master"};

// The label is created without a parent; adding it to a layout reparents it to the dialog, which
// then owns it.
QLabel* Etiquette(const QString& texte, int px, QColor couleur, Qt::Alignment alignement) {
    auto* label = new QLabel(texte);
    label->setFont(PoliceFenetre(px));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, couleur);
    label->setPalette(palette);
    label->setAlignment(alignement);
    return label;
}

} // namespace

namespace {

// A mean margin as the review writes points: a French comma, the typographic minus, "+" before a
// gain, and one decimal always so that the column reads evenly; rounded once, so never "−0,0".
QString MargeEnMots(double marge) {
    // Rounding first decides the sign: −0.04 rounds to −0.0, which is neither above nor below
    // zero, so it reads "0,0"; 1.25 gives 13 / 10 and reads "+1,3".
    const double arrondie = std::round(marge * 10) / 10;
    const QString chiffres = QString::number(std::abs(arrondie), 'f', 1).replace('.', ',');
    if (arrondie > 0)
        return "+" + chiffres;
    return arrondie < 0 ? QString::fromUtf8("−") + chiffres : chiffres;
}

} // namespace

// The mean margin is not computed when no game was played, and a level with no win shows a dash
// rather than "+0".
QStringList LigneDeBilan(const TBilan& b) {
    return {QString::number(b.Gagnees),
            QString::number(b.Perdues),
            QString::number(b.Nulles),
            b.Jouees() == 0 ? QString::fromUtf8("–") : MargeEnMots(b.MargeMoyenne()),
            b.MeilleureVictoire > 0 ? QString("+%1").arg(b.MeilleureVictoire) : QString::fromUtf8("–"),
            QString::number(b.AvecRetours),
            QString::number(b.AvecAvertissements)};
}

TFormStatistiques::TFormStatistiques(QWidget* parent, const TResultats& statistiques)
    : QDialog(parent), statistiques_(statistiques) {
    setObjectName("FormStatistiques");
    setWindowTitle(QString::fromUtf8("Statistiques contre l'ordinateur"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    // On a screen too small for them the tables and curves scroll, the buttons always in view.
    auto* cadre = new QVBoxLayout(this);
    defilement_ = new QScrollArea(this);
    defilement_->setFrameShape(QFrame::NoFrame);
    // A resizable widget follows the scroll area's width, so the grids and curves stretch with the
    // dialog.
    defilement_->setWidgetResizable(true);
    auto* contenu = new QWidget;
    contenu->setPalette(palette);
    auto* colonne = new QVBoxLayout(contenu);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(Espacement);
    for (int m = mjBlitz; m <= mjMaster; ++m) {
        colonne->addWidget(Etiquette(QString::fromUtf8(Modes[m]), PoliceTitrePx, Qt::white, Qt::AlignLeft));
        auto* grille = new QGridLayout;
        grille->setHorizontalSpacing(Espacement);
        for (int c = 0; c < static_cast<int>(Colonnes.size()); ++c) {
            QLabel* titre = Etiquette(QString::fromUtf8(Colonnes[c]), PoliceTablePx,
                                      Couleur(cGris).lighter(250), Qt::AlignRight);
            grille->addWidget(titre, 0, c + 1);
            // The header is kept so that Remplit can hide the warnings column.
            if (c == ColonneAvertissements)
                titresAvertissements_[m] = titre;
        }
        for (int n = 0; n < NbNiveauxAutomate; ++n) {
            grille->addWidget(
                Etiquette(QString::fromUtf8(NomNiveau[n]), PoliceTablePx, Qt::white, Qt::AlignLeft), n + 1,
                0);
            for (int c = 0; c < static_cast<int>(Colonnes.size()); ++c) {
                QLabel* cellule = Etiquette(QString(), PoliceTablePx, Qt::white, Qt::AlignRight);
                // The name holds mode, level and column as digits, so mode 0, level 1, column 3
                // gives "Case013".
                cellule->setObjectName(QString("Case%1%2%3").arg(m).arg(n).arg(c));
                grille->addWidget(cellule, n + 1, c + 1);
                cases_[m][n][c] = cellule;
            }
        }
        // The person's progress in the mode, beside its table.
        // The row's spacing is left alone: the table takes its own between its lines from it.
        auto* ligne = new QHBoxLayout;
        ligne->addLayout(grille);
        ligne->setAlignment(grille, Qt::AlignTop);
        ligne->addSpacing(Espacement);
        courbes_[m] = new TCourbeProgres(static_cast<TModeJeu>(m));
        // Stretch factor 1 gives the curve the row's spare width, so the table keeps its natural
        // size.
        ligne->addWidget(courbes_[m], 1, Qt::AlignTop);
        colonne->addLayout(ligne);
    }
    note_ = Etiquette(QString(), PoliceTablePx, Couleur(cGris).lighter(250), Qt::AlignLeft);
    note_->setObjectName("LabelNote");
    colonne->addWidget(note_);

    auto* boutons = new QDialogButtonBox(this);
    QPushButton* efface = boutons->addButton(QString::fromUtf8("&Effacer"), QDialogButtonBox::ResetRole);
    efface->setObjectName("ButtonEffacer");
    QPushButton* ferme = boutons->addButton(QString::fromUtf8("&Fermer"), QDialogButtonBox::AcceptRole);
    ferme->setObjectName("ButtonFermer");
    ferme->setDefault(true);
    // Efface itself does not ask; the confirmation lives here so that other callers can clear the
    // tables directly.
    connect(efface, &QPushButton::clicked, this, [this] {
        if (QMessageBox::question(
                this, windowTitle(),
                QString::fromUtf8("Effacer toutes les statistiques ? Elles repartiront de zéro.\n"
                                  "Les courbes de vos progrès sont gardées.")) == QMessageBox::Yes)
            Efface();
    });
    connect(ferme, &QPushButton::clicked, this, &QDialog::accept);
    defilement_->setWidget(contenu);
    cadre->addWidget(defilement_);
    cadre->addWidget(boutons);
    // Filling comes before sizing because the size hint of the content depends on the texts now in
    // the labels.
    Remplit();
    // The buttons sit outside the scroll area, so their height is added separately to the size
    // wanted.
    AjusteALEcran(boutons->sizeHint().height());
}

void TFormStatistiques::AjusteALEcran(int hauteurBoutons) {
    const QScreen* ecran = screen();
    if (!ecran)
        return;
    // Its whole content where the screen has room for it, else as much as fits, scrolling: a
    // dialog is otherwise kept to two thirds of the screen, where the curves would be squeezed.
    const QSize libre = ecran->availableGeometry().size().shrunkBy(CadreEstime);
    // The size wanted is the content's hint plus the outer layout's margins, the button row and
    // one layout spacing between the scroll area and the buttons.
    QSize voulue = defilement_->widget()->sizeHint().grownBy(layout()->contentsMargins()) +
                   QSize(0, hauteurBoutons + layout()->spacing());
    const int barre = defilement_->verticalScrollBar()->sizeHint().width();
    // A vertical bar appears when the height overflows and takes width; a horizontal one takes
    // height. The same thickness is used for both.
    if (voulue.height() > libre.height())
        voulue.rwidth() += barre;
    if (voulue.width() > libre.width())
        voulue.rheight() += barre;
    resize(voulue.boundedTo(libre));
}

QString TFormStatistiques::Case(TModeJeu mode, int niveau, int colonne) const {
    return cases_[mode][niveau][colonne]->text();
}

bool TFormStatistiques::AvertissementsMontres() const {
    // The Blitz header stands for both modes because Remplit hides and shows them together.
    return !titresAvertissements_[mjBlitz]->isHidden();
}

void TFormStatistiques::Efface() {
    // The table is emptied on screen even when writing to disk fails; the failure is only
    // reported.
    statistiques_ = TResultats{};
    std::string erreur;
    if (!EcritStatistiques(statistiques_, &erreur))
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(erreur));
    Remplit();
}

void TFormStatistiques::MontreHistorique(const THistorique& historique) {
    for (TCourbeProgres* courbe : courbes_)
        courbe->Montre(historique);
}

void TFormStatistiques::Remplit() {
    for (int m = mjBlitz; m <= mjMaster; ++m)
        for (int n = 0; n < NbNiveauxAutomate; ++n) {
            const QStringList ligne = LigneDeBilan(statistiques_[m][n]);
            for (int c = 0; c < ligne.size(); ++c)
                cases_[m][n][c]->setText(ligne[c]);
        }
    bool avertissements = false;
    // One warning at any level of either mode shows the column in both tables, and the note
    // changes with it.
    for (const auto& niveaux : statistiques_)
        for (const TBilan& b : niveaux)
            avertissements = avertissements || b.AvecAvertissements > 0;
    for (int m = mjBlitz; m <= mjMaster; ++m) {
        titresAvertissements_[m]->setHidden(!avertissements);
        for (int n = 0; n < NbNiveauxAutomate; ++n)
            cases_[m][n][ColonneAvertissements]->setHidden(!avertissements);
    }
    note_->setText(QString::fromUtf8(avertissements ? NoteAvertissements : NoteRetours));
}

void TFormMain::MenuItemStatistiquesClick() {
    // The automaton is paused for the whole modal dialog and resumed only after the dialog is
    // destroyed at the end of the block.
    Automate->Annule();
    std::string message;
    const TResultats s = LitStatistiques(&message);
    // A read problem is reported, but the dialog still opens with whatever was read.
    if (!message.empty())
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(message));
    TLectureHistorique historique = LitHistorique();
    if (!historique.Message.empty())
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(historique.Message));
    {
        TFormStatistiques dialogue(this, s);
        dialogue.MontreHistorique(historique.Entrees);
        // A game whose review ends while the dialog is open gets its point at once.
        RevueHistorique->Ecrite = [&dialogue] { dialogue.MontreHistorique(LitHistorique().Entrees); };
        dialogue.exec();
        RevueHistorique->Ecrite = nullptr;
    }
    Automate->Reprend();
}
