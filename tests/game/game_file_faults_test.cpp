// The game file's faults: a table of faulty files, each refused with its line and a message
// that says what is wrong, and a whole game read with its result checked.
#include "game/game_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

constexpr const char* EnTeteBlitz = "dorvane-game 1\nmode blitz\nleft blue person\nright red computer\n";
// The same header in mode Master, for the cases whose rules differ by mode.
constexpr const char* EnTeteMaster = "dorvane-game 1\nmode master\nleft blue person\nright red computer\n";

// A whole Blitz game, which the left player lost 14 to 43; its moves start on line 8.
constexpr const char* PartieFinie =
    "dorvane-game 1\nmode blitz\nleft blue person\nright red computer\nlevel confirme\n"
    "date 2026-12-13 06:10\nresult 14 43\n"
    "1 4 1 0\n2 1 2 5\n3 2 4 4\n4 4 3 2\n5 4 4 3\n6 5 2 0\n7 1 3 0\n8 6 0 0\n9 3 3 5\n"
    "10 3 2 1\n11 2 2 3\n12 3 0 4\n13 3 5 3\n14 1 1 1\n15 3 1 2\n16 6 4 2\n17 4 1 5\n18 5 0 5\n"
    "19 6 3 1\n20 4 1 5\n21 3 2 1\n22 3 4 0\n23 1 0 3\n24 1 5 2\n25 1 pass\n26 1 pass\n27 1 pass\n"
    "28 2 1 0\n29 2 0 1\n30 5 5 4\n31 3 0 4\n32 2 5 5\n33 3 5 3\n34 6 1 3\n35 3 1 2\n36 3 pass\n";

// Replaces only the first match. A text not found is reported and the file is returned unchanged,
// so a case cannot silently test the untouched game.
std::string Remplace(std::string texte, const std::string& avant, const std::string& apres) {
    const std::size_t k = texte.find(avant);
    EXPECT_NE(k, std::string::npos) << avant;
    return k == std::string::npos ? texte : texte.replace(k, avant.size(), apres);
}

// The largest file allowed is read like any other: a whole game with a comment that brings it to
// exactly the limit.
TEST(FichierPartie, AFileOfExactlyTheLargestSizeIsRead) {
    // The opening "#" turns the filler into a comment. The dashes plus the final newline bring the
    // size to exactly the limit: debut.size() + (limit - debut.size() - 1) + 1.
    const std::string debut = std::string(PartieFinie) + "#";
    const std::string texte = debut + std::string(TailleMaxFichierPartie - debut.size() - 1, '-') + "\n";
    ASSERT_EQ(texte.size(), TailleMaxFichierPartie);
    const TLecturePartie lu = LitPartie(texte);
    ASSERT_TRUE(lu.Partie) << lu.Erreur;
    // Writing the game back gives PartieFinie without the comment, so comments are dropped on
    // reading.
    EXPECT_EQ(EcritPartie(*lu.Partie), PartieFinie);
    // The added newline makes the file one byte over the limit, which is refused.
    EXPECT_FALSE(LitPartie(texte + "\n").Partie) << "one byte more is too large";
}

// Sizes are written as French writes numbers: thousands apart, by a narrow no-break space.
TEST(FichierPartie, SizesAreGroupedInThousands) {
    // Digits are grouped by three from the right with U+202F: 65536 gives 65 and 536, 1048790
    // gives 1, 048 and 790. Numbers under 1000 get no separator.
    EXPECT_EQ(NombreEnFrancais(0), "0");
    EXPECT_EQ(NombreEnFrancais(999), "999");
    EXPECT_EQ(NombreEnFrancais(65536), "65\u202F536");
    EXPECT_EQ(NombreEnFrancais(1048790), "1\u202F048\u202F790");
    // With no size given, the message gives the limit as a bound ("plus de") instead of the file's
    // size.
    EXPECT_EQ(MessageTropGrand(std::nullopt),
              "Ce fichier est trop grand pour être une partie de Dorvane (plus de 65\u202F536 octets).");
}

// The file's 36 moves must all be read; the result line is checked against the scores they
// produce.
TEST(FichierPartie, TheWholeGameIsReadAndItsResultChecked) {
    const TLecturePartie lu = LitPartie(PartieFinie);
    ASSERT_TRUE(lu.Partie) << lu.Erreur;
    EXPECT_EQ(lu.Partie->Coups.size(), std::size_t{NbTours});
    // Writing the read game reproduces the text byte for byte, so header order and move format are
    // fixed.
    EXPECT_EQ(EcritPartie(*lu.Partie), PartieFinie);
}

struct FichierFautif {
    const char* Nom;
    std::string Texte;
    // Zero for faults of the whole file that have no line of their own: empty, too large, or a
    // missing header line.
    int Ligne;
    // Compared whole, so any change to a message, its punctuation or its spaces fails the case.
    std::string Erreur;
};

// gtest prints a failing case by its name instead of its bytes.
void PrintTo(const FichierFautif& f, std::ostream* os) {
    *os << f.Nom;
}

// Each instance is one faulty text with the exact line and message expected.
class FichierFautifTest : public ::testing::TestWithParam<FichierFautif> {};

TEST_P(FichierFautifTest, IsRefusedWithItsLineAndWhatIsWrong) {
    const TLecturePartie lu = LitPartie(GetParam().Texte);
    // A refused file yields no game at all, never a partial one.
    EXPECT_FALSE(lu.Partie);
    EXPECT_EQ(lu.Erreur, GetParam().Erreur);
    EXPECT_EQ(lu.Ligne, GetParam().Ligne);
}

// Held as std::string so the cases below can build their texts with +.
const std::string B = EnTeteBlitz;
const std::string M = EnTeteMaster;
const std::string Finie = PartieFinie;
// Shared by every malformed move line, with the line number put in front of it.
const std::string FormeCoup = "coup mal formé ; on attend « DÉ FACE X Y » ou « DÉ FACE pass ».";

INSTANTIATE_TEST_SUITE_P(
    Fautes, FichierFautifTest,
    ::testing::Values(
        // The file as a whole
        FichierFautif{"Empty", "", 0, "Ce fichier est vide."},
        FichierFautif{
            "Huge", B + std::string(TailleMaxFichierPartie, '#'), 0,
            "Ce fichier est trop grand pour être une partie de Dorvane (65\u202F598 octets, au plus "
            "65\u202F536)."},
        FichierFautif{
            "OneByteTooMany", std::string(TailleMaxFichierPartie + 1, '#'), 0,
            "Ce fichier est trop grand pour être une partie de Dorvane (65\u202F537 octets, au plus "
            "65\u202F536)."},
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
            "warned, moment, result) ni un coup « DÉ FACE X Y »."},
        FichierFautif{"WarnedWithAWord", B + "warned twice\n", 5,
                      "Ligne 5 : ligne mal formée ; on attend « warned » seul."},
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
                      "Ligne 5 : la case « 6 0 » est hors du plateau ; X et Y vont de 0 à 5."},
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
        FichierFautif{
            "CellTaken", B + "1 5 2 3\n2 4 2 3\n", 6,
            "Ligne 6 : le dé 2 ne peut pas aller en C4 (« 2 3 » dans le fichier) : la case est prise par le "
            "dé 1."},
        FichierFautif{
            "FaceInTheRow", B + "1 5 2 3\n2 5 0 3\n", 6,
            "Ligne 6 : le dé 2 ne peut pas aller en A4 (« 0 3 » dans le fichier) : la rangée montre déjà "
            "un 5."},
        FichierFautif{
            "FaceInTheColumn", B + "1 5 2 3\n2 5 2 0\n", 6,
            "Ligne 6 : le dé 2 ne peut pas aller en C1 (« 2 0 » dans le fichier) : la colonne montre déjà "
            "un 5."},
        FichierFautif{
            "PassWithAnOpenCell", B + "1 5 pass\n", 5,
            "Ligne 5 : le dé 1 ne peut pas passer : la case A1 (« 0 0 » dans le fichier) lui est ouverte."},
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
