// The game file: random games of both modes written, read back equal and replayed to the very
// position they were written from, at every turn and every moment; what the reader accepts of
// people's editing; and a message for each fault it finds.
#include "game/game_file.h"
#include "game/turn.h"
#include "tests/game/fixtures.h"
#include "tests/support/model_invariants.h"
#include "tests/support/random_game.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

// A game that differs is shown as its file.
void PrintTo(const TPartieFichier& f, std::ostream* os) {
    *os << '\n' << EcritPartie(f);
}

namespace {

using Alea = std::mt19937_64;

// A random hand that keeps its moves as the file records them and stops after `Arret` of them.
struct TJoueurEnregistre {
    TJoueurAuHasard<Alea> Main;
    const TPartieFichier& Fichier;
    std::size_t Arret;
    std::vector<TCoupJoue> Coups;

    TNumDe ChoisitDe(const TPartie& p) { return Main.ChoisitDe(p); }
    TCase ChoisitCase(const TPartie& p, int marquees) { return Main.ChoisitCase(p, marquees); }
    bool FinTour(const TPartie& p, const TTourJoue& t) {
        Coups.push_back(CoupDuTour(p, t.Case.x, t.Case.y, !Fichier.Joueurs[p.JrCrt].Automate));
        return Coups.size() < Arret;
    }
};

// Everything of the header drawn at random, the date with the spaces people may type.
TPartieFichier EnTeteAuHasard(TModeJeu mode, Alea& alea) {
    TPartieFichier f;
    f.Mode = mode;
    for (const TIdJoueur j : {jGauche, jDroite})
        f.Joueurs[j] = {static_cast<std::uint8_t>(alea() % 10), alea() % 2 == 0};
    f.Niveau = static_cast<int>(alea() % 4);
    constexpr std::array<const char*, 3> Dates{"", "2026-12-13 06:10", "  le 13 décembre,  au soir "};
    f.Date = Dates[alea() % Dates.size()];
    f.CoupsRepris = alea() % 2 == 0;
    return f;
}

// The file of `f` is read back equal, and its game played on a fresh game object stands exactly
// as `attendu`, the game it was written from.
void VerifieAllerRetour(const TPartieFichier& f, const TPartie& attendu) {
    const std::string texte = EcritPartie(f);
    const TLecturePartie lu = LitPartie(texte);
    ASSERT_TRUE(lu.Partie) << lu.Erreur << '\n' << texte;
    EXPECT_EQ(*lu.Partie, f);
    TPartie rejouee(f.Mode == mjBlitz ? mjMaster : mjBlitz);
    JouePartie(rejouee, *lu.Partie);
    EXPECT_EQ(Instantane(rejouee), Instantane(attendu)) << texte;
    EXPECT_EQ(ViolationModele(rejouee), "") << texte;
}

// A waiting die of the player to move, drawn at random among those that have an open cell.
bool Ouvert(const TPartie& p, TNumDe d) {
    for (int x = 0; x < TailleGrille; ++x)
        for (int y = 0; y < TailleGrille; ++y)
            if (Permise(p, p.Des[d]->FFace, x, y))
                return true;
    return false;
}

TNumDe DeAvecCase(const TPartie& p, Alea& alea) {
    std::vector<TNumDe> des;
    for (int k = 0; k < NbDesEnAttente(p); ++k)
        if (Ouvert(p, DeEnAttente(p, k)))
            des.push_back(DeEnAttente(p, k));
    return des.empty() ? ndIndefini : des[alea() % des.size()];
}

// A waiting die of the player to move that has no open cell, ndIndefini when there is none.
TNumDe DeSansCase(const TPartie& p) {
    for (int k = 0; k < NbDesEnAttente(p); ++k)
        if (!Ouvert(p, DeEnAttente(p, k)))
            return DeEnAttente(p, k);
    return ndIndefini;
}

class AllerRetourTest : public ::testing::TestWithParam<TModeJeu> {};

TEST_P(AllerRetourTest, EveryMomentOfRandomGamesIsReadBackAndReplayedAsPlayed) {
    const TModeJeu mode = GetParam();
    for (unsigned graine = 1; graine <= 8; ++graine)
        for (std::size_t k = 0; k <= NbTours; ++k) {
            Alea entete(graine * 100 + k);
            TPartieFichier f = EnTeteAuHasard(mode, entete);
            // The same seed plays the same game, here stopped after k moves.
            Alea alea(graine);
            TPartie p(mode);
            TJoueurEnregistre joueur{{alea, true}, f, k, {}};
            if (k == 0) {
                p.Nouvelle(mode);
            } else {
                JouePartie(p, mode, FacesDe(alea), joueur);
            }
            ASSERT_EQ(joueur.Coups.size(), k);
            f.Coups = joueur.Coups;
            SCOPED_TRACE("seed " + std::to_string(graine) + ", " + std::to_string(k) + " moves");
            VerifieAllerRetour(f, p);
            if (k == NbTours)
                continue;
            if (k > 0) {
                ASSERT_TRUE(p.JoueurSuivant());
            }
            f.Moment = mfDeLance;
            VerifieAllerRetour(f, p);
            if (mode == mjBlitz) {
                f.Moment = mfDeArrete;
                f.FaceArretee = static_cast<std::uint8_t>(alea() % NbFaces + 1);
                p.Des[p.DeCrt]->Change(f.FaceArretee);
                StoppeDe(p);
            } else {
                // A die with no open cell is passed as soon as it is picked: never a moment to keep.
                f.Moment = mfDePris;
                if (const TNumDe bloque = DeSansCase(p); bloque != ndIndefini) {
                    f.DePris = bloque;
                    const std::string attendu = " : le dé " + std::to_string(bloque) +
                                                " n'a aucune case ouverte : pris, il passerait aussitôt.";
                    EXPECT_TRUE(LitPartie(EcritPartie(f)).Erreur.ends_with(attendu)) << EcritPartie(f);
                }
                f.DePris = DeAvecCase(p, alea);
                if (f.DePris == ndIndefini)
                    continue;
                ASSERT_TRUE(PrendDe(p, f.DePris));
                p.MarqueCasesJouables();
            }
            VerifieAllerRetour(f, p);
        }
}

INSTANTIATE_TEST_SUITE_P(Modes, AllerRetourTest, ::testing::Values(mjBlitz, mjMaster),
                         [](const auto& i) { return i.param == mjBlitz ? "Blitz" : "Master"; });

// The reader's own account of a move must agree with the turn's steps: it refuses exactly the
// moves that RejoueCoup refuses, and names the rule each time.
TEST_P(AllerRetourTest, TheReaderRefusesExactlyTheMovesTheTurnRefuses) {
    const TModeJeu mode = GetParam();
    int refuses = 0;
    int acceptes = 0;
    for (unsigned graine = 1; graine <= 4; ++graine) {
        Alea alea(graine);
        TPartieFichier f = EnTeteAuHasard(mode, alea);
        TPartie jeu(mode);
        TJoueurEnregistre joueur{{alea, false}, f, NbTours, {}};
        JouePartie(jeu, mode, FacesDe(alea), joueur);
        for (std::size_t k = 0; k < NbTours; ++k) {
            f.Coups.assign(joueur.Coups.begin(), joueur.Coups.begin() + static_cast<std::ptrdiff_t>(k));
            for (int essai = 0; essai < 12; ++essai) {
                // Mostly the die that the game expects, so that the cells and faces get tried.
                TCoupJoue c = joueur.Coups[k];
                if (essai % 4 == 3)
                    c.De = static_cast<TNumDe>(alea() % NbDes + 1);
                if (essai % 3 == 0)
                    c.Face = static_cast<std::uint8_t>(alea() % NbFaces + 1);
                const bool passe = alea() % 6 == 0;
                c.x = static_cast<std::int8_t>(passe ? -1 : static_cast<int>(alea() % TailleGrille));
                c.y = static_cast<std::int8_t>(passe ? -1 : static_cast<int>(alea() % TailleGrille));
                c.Personne = !f.Joueurs[ProprietaireDe(c.De)].Automate;
                TPartieFichier essaye = f;
                essaye.Coups.push_back(c);
                TPartie q(mode);
                JouePartie(q, f);
                if (k > 0)
                    q.JoueurSuivant();
                const bool permis = RejoueCoup(q, c);
                const TLecturePartie lu = LitPartie(
                    EcritPartie(f) + std::to_string(c.De) + ' ' + std::to_string(c.Face) + ' ' +
                    (c.Passe() ? std::string("pass") : std::to_string(c.x) + ' ' + std::to_string(c.y)) +
                    '\n');
                ASSERT_EQ(lu.Partie.has_value(), permis) << lu.Erreur << '\n' << EcritPartie(essaye);
                EXPECT_EQ(lu.Erreur.find("n'est pas permis"), std::string::npos) << lu.Erreur;
                (permis ? acceptes : refuses)++;
            }
        }
    }
    EXPECT_GT(acceptes, 50);
    EXPECT_GT(refuses, 50);
}

// ---------------------------------------------------------------------------------------------
// What people may do to a file by hand

TPartieFichier PartieCourte() {
    TPartieFichier f;
    f.Joueurs[jGauche] = {1, false};
    f.Joueurs[jDroite] = {4, true};
    f.Coups = {{ndG01, 5, 2, 3, true}, {ndD01, 4, 0, 0, false}};
    return f;
}

TEST(FichierPartie, TheWriterWritesTheHeaderItNeedsThenOneMoveALine) {
    EXPECT_EQ(EcritPartie(PartieCourte()), "dorvane-game 1\n"
                                           "mode blitz\n"
                                           "left blue person\n"
                                           "right red computer\n"
                                           "level confirme\n"
                                           "1 5 2 3\n"
                                           "2 4 0 0\n");
    TPartieFichier f = PartieCourte();
    f.Mode = mjMaster;
    f.Joueurs[jGauche] = {9, true};
    f.Niveau = 3;
    f.Date = "2026-12-13 06:10";
    f.CoupsRepris = true;
    f.Coups = {{ndG02, 2, 5, 5, false}, {ndD01, 1, 0, 5, false}, {ndG01, 1, 3, 2, false}};
    f.Moment = mfDePris;
    f.DePris = ndD18;
    EXPECT_EQ(EcritPartie(f), "dorvane-game 1\n"
                              "mode master\n"
                              "left grey computer\n"
                              "right red computer\n"
                              "level expert\n"
                              "date 2026-12-13 06:10\n"
                              "taken-back\n"
                              "moment picked 36\n"
                              "3 2 5 5\n"
                              "2 1 0 5\n"
                              "1 1 3 2\n");
}

TEST(FichierPartie, CommentsBlankLinesLineEndsAndTheOrderOfTheHeaderChangeNothing) {
    const std::vector<std::string> textes{
        "dorvane-game 1\r\nmode blitz\r\nleft blue person\r\nright red computer\r\n1 5 2 3\r\n2 4 0 0\r\n",
        "dorvane-game 1\n# Our game of Sunday\n\nmode blitz\n   \nleft blue person\nright red computer\n"
        "# turn 1\n1 5 2 3\n\n# turn 2\n2 4 0 0\n\n# the end\n",
        "\xEF\xBB\xBF"
        "dorvane-game 1\nmode blitz\nleft blue person\nright red computer\n1 5 2 3\n2 4 0 0",
        "dorvane-game 1\nmoment result\nright red computer\nlevel confirme\nleft blue person\nmode blitz\n"
        "1 5 2 3\n2 4 0 0\n",
    };
    for (const std::string& texte : textes) {
        const TLecturePartie lu = LitPartie(texte);
        ASSERT_TRUE(lu.Partie) << lu.Erreur << '\n' << texte;
        EXPECT_EQ(*lu.Partie, PartieCourte()) << texte;
    }
}

TEST(FichierPartie, AGameJustBegunHasNoMove) {
    TPartieFichier f = PartieCourte();
    f.Coups.clear();
    const TLecturePartie lu = LitPartie(EcritPartie(f));
    ASSERT_TRUE(lu.Partie) << lu.Erreur;
    EXPECT_EQ(*lu.Partie, f);
}

// ---------------------------------------------------------------------------------------------
// Faulty files

constexpr const char* EnTeteBlitz = "dorvane-game 1\nmode blitz\nleft blue person\nright red computer\n";
constexpr const char* EnTeteMaster = "dorvane-game 1\nmode master\nleft blue person\nright red computer\n";

// A whole Blitz game, which the left player lost 14 to 43; its moves start on line 8.
constexpr const char* PartieFinie =
    "dorvane-game 1\nmode blitz\nleft blue person\nright red computer\nlevel confirme\n"
    "date 2026-12-13 06:10\nresult 14 43\n"
    "1 4 1 0\n2 1 2 5\n3 2 4 4\n4 4 3 2\n5 4 4 3\n6 5 2 0\n7 1 3 0\n8 6 0 0\n9 3 3 5\n"
    "10 3 2 1\n11 2 2 3\n12 3 0 4\n13 3 5 3\n14 1 1 1\n15 3 1 2\n16 6 4 2\n17 4 1 5\n18 5 0 5\n"
    "19 6 3 1\n20 4 1 5\n21 3 2 1\n22 3 4 0\n23 1 0 3\n24 1 5 2\n25 1 pass\n26 1 pass\n27 1 pass\n"
    "28 2 1 0\n29 2 0 1\n30 5 5 4\n31 3 0 4\n32 2 5 5\n33 3 5 3\n34 6 1 3\n35 3 1 2\n36 3 pass\n";

std::string Remplace(std::string texte, const std::string& avant, const std::string& apres) {
    const std::size_t k = texte.find(avant);
    EXPECT_NE(k, std::string::npos) << avant;
    return k == std::string::npos ? texte : texte.replace(k, avant.size(), apres);
}

TEST(FichierPartie, TheWholeGameIsReadAndItsResultChecked) {
    const TLecturePartie lu = LitPartie(PartieFinie);
    ASSERT_TRUE(lu.Partie) << lu.Erreur;
    EXPECT_EQ(lu.Partie->Coups.size(), std::size_t{NbTours});
    EXPECT_EQ(EcritPartie(*lu.Partie), PartieFinie);
}

struct FichierFautif {
    const char* Nom;
    std::string Texte;
    int Ligne;
    std::string Erreur;
};

void PrintTo(const FichierFautif& f, std::ostream* os) {
    *os << f.Nom;
}

class FichierFautifTest : public ::testing::TestWithParam<FichierFautif> {};

TEST_P(FichierFautifTest, IsRefusedWithItsLineAndWhatIsWrong) {
    const TLecturePartie lu = LitPartie(GetParam().Texte);
    EXPECT_FALSE(lu.Partie);
    EXPECT_EQ(lu.Erreur, GetParam().Erreur);
    EXPECT_EQ(lu.Ligne, GetParam().Ligne);
}

const std::string B = EnTeteBlitz;
const std::string M = EnTeteMaster;
const std::string Finie = PartieFinie;
const std::string FormeCoup = "coup mal formé ; on attend « DÉ FACE X Y » ou « DÉ FACE pass ».";

INSTANTIATE_TEST_SUITE_P(
    Fautes, FichierFautifTest,
    ::testing::Values(
        // The file as a whole
        FichierFautif{"Empty", "", 0, "Ce fichier est vide."},
        FichierFautif{"Huge", B + std::string(TailleMaxFichierPartie, '#'), 0,
                      "Ce fichier est trop grand pour être une partie de Dorvane (" +
                          std::to_string(B.size() + TailleMaxFichierPartie) + " octets, au plus 65536)."},
        FichierFautif{
            "NotAGame", "[Options]\nCoulJrG=1\n", 1,
            "Ligne 1 : ce n'est pas une partie de Dorvane : la première ligne serait « dorvane-game 1 »."},
        FichierFautif{
            "CommentFirst", "# a game\n" + B, 1,
            "Ligne 1 : ce n'est pas une partie de Dorvane : la première ligne serait « dorvane-game 1 »."},
        FichierFautif{"NewerVersion", "dorvane-game 2\nmode blitz\n", 1,
                      "Ligne 1 : ce fichier vient d'une version plus récente de Dorvane (version 2)."},
        FichierFautif{
            "VersionZero", "dorvane-game 0\n", 1,
            "Ligne 1 : version de fichier inconnue (0) ; cette version de Dorvane lit la version 1."},
        FichierFautif{"CutUtf8InAComment", B + "1 5 2 3\n# caf\xC3\n", 6,
                      "Ligne 6 : le texte n'est pas de l'UTF-8 valide."},
        FichierFautif{"SurrogateInTheDate", B + "date \xED\xA0\x80\n", 5,
                      "Ligne 5 : le texte n'est pas de l'UTF-8 valide."},
        FichierFautif{
            "MissingMode", "dorvane-game 1\nleft blue person\nright red computer\n1 5 2 3\n", 0,
            "Ce fichier ne dit pas le mode de jeu : il y manque la ligne « mode blitz » ou « mode master »."},
        FichierFautif{
            "MissingRight", "dorvane-game 1\nmode blitz\nleft blue person\n", 0,
            "Ce fichier ne dit pas qui joue à droite : il y manque la ligne « right COULEUR person » ou "
            "« right COULEUR computer »."},
        // The shape of a line
        FichierFautif{"TruncatedLastLine", B + "1 5 2 3\n2 4 1", 6,
                      "Ligne 6 : " + FormeCoup + " Le fichier semble coupé au milieu de cette ligne."},
        FichierFautif{"ExtraWord", B + "1 5 2 3 4\n", 5, "Ligne 5 : " + FormeCoup},
        FichierFautif{"NotANumber", B + "1 five 2 3\n", 5, "Ligne 5 : " + FormeCoup},
        FichierFautif{"NegativeDie", B + "-1 5 2 3\n", 5, "Ligne 5 : " + FormeCoup},
        FichierFautif{"PassWithACell", B + "1 5 pass 3\n", 5, "Ligne 5 : " + FormeCoup},
        FichierFautif{"DoubleSpace", B + "1 5  2 3\n", 5,
                      "Ligne 5 : espace en trop ; les mots sont séparés par une seule espace."},
        FichierFautif{
            "Tab", B + "1\t5 2 3\n", 5,
            "Ligne 5 : caractère de contrôle (tabulation ?) ; les mots sont séparés par une seule espace."},
        FichierFautif{"ModeAlone", "dorvane-game 1\nmode\n", 2,
                      "Ligne 2 : ligne mal formée ; on attend « mode blitz » ou « mode master »."},
        FichierFautif{"ResultOfOneScore", B + "result 45\n", 5,
                      "Ligne 5 : ligne mal formée ; on attend « result POINTS_GAUCHE POINTS_DROITE »."},
        FichierFautif{"StoppedWithoutFace", B + "moment stopped\n", 5,
                      "Ligne 5 : ligne mal formée ; on attend « moment result », « moment rolling », "
                      "« moment stopped FACE » ou « moment picked DÉ »."},
        FichierFautif{
            "UnknownColour", "dorvane-game 1\nmode blitz\nleft pink person\n", 3,
            "Ligne 3 : « pink » n'est pas une couleur ; on attend black, blue, magenta, orange, red, "
            "yellow, green, purple, white ou grey."},
        FichierFautif{
            "UnknownLevel", B + "level facile\n", 5,
            "Ligne 5 : « facile » n'est pas un niveau ; on attend debutant, amateur, confirme ou expert."},
        FichierFautif{
            "UnknownWord", B + "undo 3\n", 5,
            "Ligne 5 : « undo » n'est ni une ligne d'en-tête (mode, left, right, level, date, taken-back, "
            "moment, result) ni un coup « DÉ FACE X Y »."},
        FichierFautif{
            "HeaderAfterTheMoves", B + "1 5 2 3\nlevel expert\n", 6,
            "Ligne 6 : la ligne « level » est d'en-tête : elle doit venir avant le premier coup (ligne 5)."},
        FichierFautif{"HeaderTwice", B + "mode master\n", 5,
                      "Ligne 5 : la ligne « mode » est déjà donnée (ligne 2)."},
        // The values of a move
        FichierFautif{"DieThirtySeven", B + "37 5 2 3\n", 5,
                      "Ligne 5 : il n'y a pas de dé 37 ; les dés vont de 1 à 36."},
        FichierFautif{"FaceSeven", B + "1 7 2 3\n", 5,
                      "Ligne 5 : un dé n'a pas de face 7 ; les faces vont de 1 à 6."},
        FichierFautif{"OffTheBoard", B + "1 5 6 0\n", 5,
                      "Ligne 5 : la case (6, 0) est hors du plateau ; X et Y vont de 0 à 5."},
        // The rules
        FichierFautif{"BlitzDieOutOfTurn", B + "1 5 2 3\n3 4 0 0\n", 6,
                      "Ligne 6 : au tour 2, c'est le dé 2 qui est lancé, pas le dé 3."},
        FichierFautif{
            "MasterOpponentsDie", M + "2 1 0 0\n", 5,
            "Ligne 5 : au tour 1, c'est au joueur de gauche de jouer ; le dé 2 est à celui de droite."},
        FichierFautif{"MasterDieTwice", M + "1 1 0 0\n2 1 5 5\n1 1 3 3\n", 7,
                      "Ligne 7 : le dé 1 a déjà été joué."},
        FichierFautif{"MasterFaceNotTheDies", M + "3 5 0 0\n", 5,
                      "Ligne 5 : le dé 3 montre un 2, pas un 5 : en Master, un dé garde sa face."},
        FichierFautif{"CellTaken", B + "1 5 2 3\n2 4 2 3\n", 6,
                      "Ligne 6 : le dé 2 ne peut pas aller en (2, 3) : la case est prise par le dé 1."},
        FichierFautif{"FaceInTheRow", B + "1 5 2 3\n2 5 0 3\n", 6,
                      "Ligne 6 : le dé 2 ne peut pas aller en (0, 3) : la rangée montre déjà un 5."},
        FichierFautif{"FaceInTheColumn", B + "1 5 2 3\n2 5 2 0\n", 6,
                      "Ligne 6 : le dé 2 ne peut pas aller en (2, 0) : la colonne montre déjà un 5."},
        FichierFautif{"PassWithAnOpenCell", B + "1 5 pass\n", 5,
                      "Ligne 5 : le dé 1 ne peut pas passer : la case (0, 0) lui est ouverte."},
        FichierFautif{"MoveAfterTheLast", Finie + "1 4 0 0\n", 44,
                      "Ligne 44 : la partie est finie après le 36e tour ; ce coup est de trop."},
        // The result and the moment
        FichierFautif{
            "ResultMismatch", Remplace(Finie, "result 14 43", "result 43 14"), 7,
            "Ligne 7 : le résultat ne correspond pas aux coups : ils donnent 14 à 43, pas 43 à 14."},
        FichierFautif{
            "ResultBeforeTheEnd", Remplace(Finie, "36 3 pass\n", ""), 7,
            "Ligne 7 : la partie n'est pas finie (35 coups sur 36) : elle n'a pas encore de résultat."},
        FichierFautif{"MomentAfterTheEnd", Remplace(Finie, "result", "moment rolling\nresult"), 7,
                      "Ligne 7 : la partie est finie : il n'y a plus de tour où placer « moment rolling »."},
        FichierFautif{"StoppedInMaster", M + "moment stopped 3\n", 5,
                      "Ligne 5 : « moment stopped » ne va qu'avec le mode blitz."},
        FichierFautif{"PickedInBlitz", B + "moment picked 3\n", 5,
                      "Ligne 5 : « moment picked » ne va qu'avec le mode master."},
        FichierFautif{"StoppedOnSeven", B + "moment stopped 7\n", 5,
                      "Ligne 5 : un dé n'a pas de face 7 ; les faces vont de 1 à 6."},
        FichierFautif{
            "PickedTheOpponentsDie", M + "moment picked 3\n1 1 0 0\n", 5,
            "Ligne 5 : au tour 2, c'est au joueur de droite de jouer ; le dé 3 est à celui de gauche."}),
    [](const auto& i) { return std::string(i.param.Nom); });

} // namespace
