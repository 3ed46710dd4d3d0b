/*
 * Runs the review of a played game in the background and shows its result in a black dialog. The
 * constructor builds a stack of two pages, progress first and result second. It then starts a
 * timer that reads a counter shared with the search, and launches the search. The completion
 * callback hands the result to Termine, which either warns and rejects or fills the curve, the two
 * summaries and the move list, then turns to the result page. The curve and the list both lead to
 * ChoisitCoup, which keeps them on the same move and reports it through CoupChoisi. PlaceACote
 * sizes the dialog and puts it beside a region to avoid, scrolling its content when the screen is
 * short.
 */
#include "ui/review_dialog.h"

#include "ai/analysis_words.h"
#include "ui/drawing.h"
#include "ui/fonts.h"
#include "ui/review_curve.h"
#include "ui/review_texts.h"
#include "ui/screen_fit.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int PoliceTitrePx = 19;
constexpr int PoliceTextePx = 14;
constexpr int Espacement = 10;
constexpr int IntervalleProgression = 100; // ms: the bar follows each move closely
constexpr int LignesVisibles = 10;
const QColor Gris(0xA0, 0xA0, 0xA0);

QString Texte(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The label is created without a parent; the layout it is added to reparents it. Its colour is set
// through WindowText in its own palette, so it overrides the dialog's white.
QLabel* Etiquette(const QString& texte, int px, QColor couleur) {
    auto* label = new QLabel(texte);
    label->setFont(PoliceFenetre(px));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, couleur);
    label->setPalette(palette);
    return label;
}

// Shows the move being worked on, one past those done, capped at the total: with 40 moves, 0 done
// reads "coup 1 sur 40" and 40 done reads "coup 40 sur 40", not 41.
QString TexteProgression(int fait, int total) {
    return Texte("Analyse du coup %1 sur %2...").arg(std::min(fait + 1, total)).arg(total);
}

} // namespace

// total_ is read from coups in the initialiser list, before the body moves coups into the search
// lambda.
TFormAnalyse::TFormAnalyse(QWidget* parent, TModeJeu mode, std::vector<TCoupJoue> coups,
                           const TJoueursAnalyse& joueurs, const TBudgetAnalyse& budget)
    : QDialog(parent), mode_(mode), joueurs_(joueurs), total_(static_cast<int>(coups.size())) {
    setObjectName("FormAnalyse");
    setWindowTitle(Texte("Analyse de la partie"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::AlternateBase, QColor(0x18, 0x18, 0x18));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x50, 0x50, 0x50));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(palette);

    // On a screen too small for it the dialog scrolls, its buttons always in view.
    auto* cadre = new QVBoxLayout(this);
    // The content is stretched to the area's width and the horizontal bar is off, so only vertical
    // scrolling ever happens.
    defilement_ = new QScrollArea(this);
    defilement_->setFrameShape(QFrame::NoFrame);
    defilement_->setWidgetResizable(true);
    defilement_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* contenu = new QWidget;
    contenu->setPalette(palette);
    auto* colonne = new QVBoxLayout(contenu);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(Espacement);
    colonne->addWidget(Etiquette(
        Texte(mode == mjBlitz ? "Analyse de la partie (mode Blitz)" : "Analyse de la partie (mode Master)"),
        PoliceTitrePx, Qt::white));
    // Page 0 is the progress page and page 1 the result page; Termine switches by index, so the
    // order of addWidget matters.
    pages_ = new QStackedWidget(this);
    colonne->addWidget(pages_);

    // While the analysis runs: where it is, and a way out.
    auto* attente = new QWidget;
    auto* colonneAttente = new QVBoxLayout(attente);
    texteProgression_ = Etiquette(TexteProgression(0, total_), PoliceTextePx, Qt::white);
    progression_ = new QProgressBar;
    progression_->setObjectName("ProgressionAnalyse");
    // The maximum is at least 1 because a 0..0 range would turn the bar into a busy indicator for
    // a game without moves.
    progression_->setRange(0, std::max(1, total_));
    progression_->setValue(0);
    progression_->setTextVisible(false);
    progression_->setFixedHeight(PoliceTextePx);
    progression_->setStyleSheet("QProgressBar { border: 1px solid #808080; background: #202020; }"
                                "QProgressBar::chunk { background: #C0C0C0; }");
    // The stretches above and below keep the text and bar centred in the page's height.
    colonneAttente->addStretch();
    colonneAttente->addWidget(texteProgression_);
    colonneAttente->addWidget(progression_);
    colonneAttente->addStretch();
    pages_->addWidget(attente);

    // Once done: the curve, the totals and the moves.
    auto* resultat = new QWidget;
    auto* colonneResultat = new QVBoxLayout(resultat);
    colonneResultat->setContentsMargins(0, 0, 0, 0);
    colonneResultat->setSpacing(Espacement);
    colonneResultat->addWidget(Etiquette(
        Texte("Marge attendue à la fin, du côté de %1 :").arg(joueurs.Noms[jGauche]), PoliceTextePx, Gris));
    courbe_ = new TCourbeAnalyse;
    // A press on the curve takes the same path as a choice in the list.
    courbe_->Choisi = [this](int coup) { ChoisitCoup(coup); };
    colonneResultat->addWidget(courbe_);
    for (TIdJoueur j : {jGauche, jDroite}) {
        bilans_[j] = Etiquette(QString(), PoliceTextePx, Qt::white);
        bilans_[j]->setObjectName(QString("Bilan%1").arg(static_cast<int>(j)));
        bilans_[j]->setWordWrap(true);
        // Two lines are kept from the start: the dialog is sized before the sentences exist.
        bilans_[j]->setMinimumHeight(2 * QFontMetrics(bilans_[j]->font()).lineSpacing());
        bilans_[j]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        colonneResultat->addWidget(bilans_[j]);
    }
    liste_ = new QTreeWidget;
    liste_->setObjectName("ListeCoups");
    liste_->setRootIsDecorated(false);
    liste_->setAlternatingRowColors(true);
    liste_->setUniformRowHeights(true);
    liste_->setFont(PoliceFenetre(PoliceTextePx));
    liste_->setPalette(palette);
    liste_->setHeaderLabels(TitresAnalyse(mode));
    // Every column fits its contents except the judgement, which takes the spare width; the last
    // section is not stretched, so the judgement column keeps that width.
    liste_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    liste_->header()->setSectionResizeMode(caJugement, QHeaderView::Stretch);
    liste_->header()->setStretchLastSection(false);
    liste_->header()->setStyleSheet("QHeaderView::section { background: #303030; color: white; border: none;"
                                    " border-right: 1px solid black; padding: 2px 4px; }");
    // Ten rows of text plus a fixed 40 pixels are kept for the list, whatever its contents.
    liste_->setMinimumHeight(LignesVisibles * QFontMetrics(liste_->font()).height() + 40);
    // A null current item is ignored. Rows are added in move order, so an item's row is its move
    // index.
    connect(liste_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            ChoisitCoup(liste_->indexOfTopLevelItem(item));
    });
    colonneResultat->addWidget(liste_);
    colonneResultat->addWidget(
        Etiquette(Texte("Choisissez un coup : le plateau le montre, le dé joué marqué d'un point\n"
                        "et le coup de l'Expert cerclé."),
                  PoliceTextePx, Gris));
    pages_->addWidget(resultat);

    // Cancel while the analysis runs, Close once it is shown.
    auto* boutons = new QDialogButtonBox(this);
    // Kept so that HauteurBoutons can measure the button box.
    boutons_ = boutons;
    annuler_ = boutons->addButton(Texte("&Annuler"), QDialogButtonBox::RejectRole);
    annuler_->setObjectName("ButtonAnnuler");
    // Cancel goes through Annule rather than straight to reject, so the search and the timer stop
    // first.
    connect(annuler_, &QPushButton::clicked, this, &TFormAnalyse::Annule);
    fermer_ = boutons->addButton(Texte("&Fermer"), QDialogButtonBox::AcceptRole);
    fermer_->setObjectName("ButtonFermer");
    // Hidden until Termine swaps it in for Cancel.
    fermer_->hide();
    connect(fermer_, &QPushButton::clicked, this, &QDialog::accept);
    defilement_->setWidget(contenu);
    cadre->addWidget(defilement_);
    cadre->addWidget(boutons);

    minuteur_ = new QTimer(this);
    minuteur_->setInterval(IntervalleProgression);
    connect(minuteur_, &QTimer::timeout, this, &TFormAnalyse::AfficheProgression);
    minuteur_->start();

    // The result lives in a shared object captured by both callbacks, so it outlives the
    // constructor. The worker fills it and the completion callback reads it.
    auto reponse = std::make_shared<TResultatAnalyse>();
    recherche_.Lance(
        [mode, coups = std::move(coups), budget, fait = fait_, reponse](const std::atomic<bool>& stop) {
            *reponse = AnalysePartieAvec(budget, mode, coups, stop, [fait](int n, int) { fait->store(n); });
        },
        [this, reponse] { Termine(*reponse); });
}

// The search is stopped before the members go, since its completion callback captures this.
TFormAnalyse::~TFormAnalyse() {
    recherche_.Arrete();
}

// Reads the count written by the search; the text shows one past it, as TexteProgression explains.
void TFormAnalyse::AfficheProgression() {
    const int fait = fait_->load();
    progression_->setValue(fait);
    texteProgression_->setText(TexteProgression(fait, total_));
}

// The timer is stopped along with the search, so no progress update reaches the closing dialog.
void TFormAnalyse::Annule() {
    recherche_.Arrete();
    minuteur_->stop();
    reject();
}

// The button box's hinted height plus one layout spacing; a negative spacing, meaning one
// inherited from the style, counts as zero.
int TFormAnalyse::HauteurBoutons() const {
    return boutons_->sizeHint().height() + std::max(0, layout()->spacing());
}

void TFormAnalyse::AttendLAnalyse() {
    recherche_.Attend();
}

// With no analysis, the reason in r.Erreur is shown and the dialog rejected. Otherwise the bar is
// filled, the curve drawn, and each summary and move row built before the result page is shown.
void TFormAnalyse::Termine(const TResultatAnalyse& r) {
    minuteur_->stop();
    if (!r.Analyse) {
        // A record the review cannot take is told, and nothing is left open.
        QMessageBox::warning(
            this, windowTitle(),
            Texte("Cette partie ne peut pas être analysée.\n%1").arg(QString::fromStdString(r.Erreur)));
        reject();
        return;
    }
    // ChoisitCoup refuses every move until this is set.
    analyse_ = r.Analyse;
    progression_->setValue(total_);
    courbe_->Montre(*analyse_, joueurs_.Couleurs);
    for (TIdJoueur j : {jGauche, jDroite}) {
        // The plain sentence is kept for Bilan; the label shows it HTML-escaped after a square in
        // the player's colour.
        textesBilans_[j] =
            QString::fromStdString(PhraseBilan(joueurs_.Noms[j].toStdString(), analyse_->Bilans[j], mode_));
        bilans_[j]->setText(QString("<span style=\"color:%1\">&#9632;</span> %2")
                                .arg(Rgb(joueurs_.Couleurs[j]).name(), textesBilans_[j].toHtmlEscaped()));
    }
    for (std::size_t i = 0; i < analyse_->Coups.size(); ++i) {
        const TAnalyseCoup& k = analyse_->Coups[i];
        // LigneAnalyse numbers moves from 1 while the row index counts from 0.
        auto* item = new QTreeWidgetItem(
            liste_, LigneAnalyse(k, static_cast<int>(i) + 1, joueurs_.Noms[k.Joueur], mode_));
        // The player's colour is lightened by 30% so that dark colours stay readable on black.
        item->setForeground(caJoueur, Rgb(joueurs_.Couleurs[k.Joueur]).lighter(130));
        // From the loss column on, the loss and dice columns are right-aligned and the others
        // left-aligned.
        for (int c = caPerte; c < liste_->columnCount(); ++c)
            item->setTextAlignment(c, c == caPerte || c == caDes ? Qt::AlignRight : Qt::AlignLeft);
        // A move marked as an error is bold in every column.
        if (k.Erreur()) {
            QFont gras = liste_->font();
            gras.setBold(true);
            for (int c = 0; c < liste_->columnCount(); ++c)
                item->setFont(c, gras);
        }
    }
    pages_->setCurrentIndex(1);
    annuler_->hide();
    fermer_->show();
    fermer_->setDefault(true);
    // Not the list: focus would make its first move current, and the board would leave the
    // game's end before anything was chosen.
    fermer_->setFocus();
}

// Starts from the content's size hint plus the layout margins and the buttons, adds a scroll bar's
// width when the height does not fit, and caps both sides at the screen less CadreEstime. With a
// hint 600 high and 40 for the buttons on a screen with 500 free, the bar's width is added and the
// height is cut to 500.
void TFormAnalyse::PlaceACote(const QRect& aEviter) {
    const QScreen* ecran = screen();
    // Without a screen the dialog is neither resized nor moved.
    if (!ecran)
        return;
    const QRect dispo = ecran->availableGeometry();
    // Its whole content when the screen has room for it, else as much as fits, scrolling.
    const QMargins marges = layout()->contentsMargins();
    QSize voulue = defilement_->widget()->sizeHint().grownBy(marges) + QSize(0, HauteurBoutons());
    const QSize libre = dispo.size().shrunkBy(CadreEstime);
    const int barre =
        voulue.height() > libre.height() ? defilement_->verticalScrollBar()->sizeHint().width() : 0;
    voulue.rwidth() += barre;
    voulue = voulue.boundedTo(libre);
    // Narrower, the list of moves scrolls sideways; nothing else of the content can give way.
    const int minimale =
        defilement_->widget()->minimumSizeHint().width() + marges.left() + marges.right() + barre;
    // The frame the window manager adds is not known before the dialog shows: room is left for
    // a title bar and borders.
    const QRect place = ::PlaceACote(voulue, minimale, aEviter, dispo, Espacement);
    // The rectangle found includes the estimated frame, which is taken off again before resize.
    const QSize taille = place.size().shrunkBy(CadreEstime);
    // Narrowed, the list's long titles take two lines, so that its columns keep their words.
    liste_->setHeaderLabels(TitresAnalyse(mode_, taille.width() < voulue.width()));
    resize(taille);
    move(place.topLeft());
}

// Moves outside the analysis, or before it exists, are ignored. When the list's current row
// differs, the call only moves it, and currentItemChanged calls back with the row now matching.
// That second pass scrolls to the row and tells CoupChoisi, so the callback fires once per choice
// from either side.
void TFormAnalyse::ChoisitCoup(int coup) {
    if (!analyse_ || coup < 0 || coup >= static_cast<int>(analyse_->Coups.size()))
        return;
    coupMontre_ = coup;
    courbe_->Selectionne(coup);
    if (liste_->currentItem() != liste_->topLevelItem(coup)) {
        liste_->setCurrentItem(liste_->topLevelItem(coup));
        return; // the list's own signal comes back here
    }
    liste_->scrollToItem(liste_->topLevelItem(coup));
    if (CoupChoisi)
        CoupChoisi(coup, analyse_->Coups[static_cast<std::size_t>(coup)]);
}

// The plain sentence built in Termine, without the colour square or HTML.
QString TFormAnalyse::Bilan(TIdJoueur j) const {
    return textesBilans_[j];
}
