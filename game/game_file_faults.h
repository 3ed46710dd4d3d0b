// What the reader of the game file finds wrong: its messages, in French, and the account of a
// move that the turn refuses. Private to game_file_read.cpp and game_file_faults.cpp.
#pragma once

#include "game/base.h"
#include "game/game_file_words.h"
#include "game/record.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// ---------------------------------------------------------------------------------------------
// Every message of the reader. "{}" stands for each value given, in turn; a message about one
// line gets "Ligne N : " before it, one about the file as a whole starts with a capital.

namespace msg {
// The size is the file's own, grouped in thousands as French writes numbers; when the system
// does not give it, only that it is larger.
inline constexpr std::string_view TropGrand =
    "Ce fichier est trop grand pour être une partie de Dorvane ({} octets, au plus {}).";
inline constexpr std::string_view TropGrandSansTaille =
    "Ce fichier est trop grand pour être une partie de Dorvane (plus de {} octets).";
inline constexpr std::string_view Vide = "Ce fichier est vide.";
inline constexpr std::string_view PasUnePartie =
    "ce n'est pas une partie de Dorvane : la première ligne serait « dorvane-game 1 ».";
inline constexpr std::string_view VersionRecente =
    "ce fichier vient d'une version plus récente de Dorvane (version {}).";
inline constexpr std::string_view VersionInconnue =
    "version de fichier inconnue ({}) ; cette version de Dorvane lit la version 1.";
inline constexpr std::string_view Utf8 = "le texte n'est pas de l'UTF-8 valide.";
inline constexpr std::string_view Controle =
    "caractère de contrôle (tabulation ?) ; les mots sont séparés par une seule espace.";
inline constexpr std::string_view Espaces = "espace en trop ; les mots sont séparés par une seule espace.";
inline constexpr std::string_view Coupe = " Le fichier semble coupé au milieu de cette ligne.";
inline constexpr std::string_view MotInconnu =
    "« {} » n'est ni une ligne d'en-tête (mode, left, right, level, date, taken-back, warned, "
    "moment, result) ni un coup « DÉ FACE X Y ».";
inline constexpr std::string_view EnTeteTardif =
    "la ligne « {} » est d'en-tête : elle doit venir avant le premier coup (ligne {}).";
inline constexpr std::string_view EnTeteDouble = "la ligne « {} » est déjà donnée (ligne {}).";
inline constexpr std::string_view MalFormee = "ligne mal formée ; on attend {}.";
inline constexpr std::string_view ValeurInconnue = "« {} » n'est pas {} ; on attend {}.";
inline constexpr std::string_view SansMode =
    "Ce fichier ne dit pas le mode de jeu : il y manque la ligne « mode blitz » ou « mode master ».";
inline constexpr std::string_view SansJoueur =
    "Ce fichier ne dit pas qui joue à {} : il y manque la ligne « {} COULEUR person » "
    "ou « {} COULEUR computer ».";
inline constexpr std::string_view CoupMalForme =
    "coup mal formé ; on attend « DÉ FACE X Y » ou « DÉ FACE pass ».";
inline constexpr std::string_view PasDeDe = "il n'y a pas de dé {} ; les dés vont de 1 à 36.";
inline constexpr std::string_view PasDeFace = "un dé n'a pas de face {} ; les faces vont de 1 à 6.";
// A cell of the board is named as the players know it ("A4"), followed by the file's own
// numbers, which are the ones to mend; a cell off the board has only the file's numbers.
inline constexpr std::string_view HorsPlateau =
    "la case « {} {} » est hors du plateau ; X et Y vont de 0 à 5.";
inline constexpr std::string_view CoupDeTrop = "la partie est finie après le 36e tour ; ce coup est de trop.";
inline constexpr std::string_view PasLeDeDuTour = "au tour {}, c'est le dé {} qui est lancé, pas le dé {}.";
inline constexpr std::string_view PasSonDe =
    "au tour {}, c'est au joueur de {} de jouer ; le dé {} est à celui de {}.";
inline constexpr std::string_view DejaJoue = "le dé {} a déjà été joué.";
inline constexpr std::string_view PasSaFace =
    "le dé {} montre un {}, pas un {} : en Master, un dé garde sa face.";
inline constexpr std::string_view CasePrise =
    "le dé {} ne peut pas aller en {} (« {} {} » dans le fichier) : la case est prise par le dé {}.";
inline constexpr std::string_view RangeeVue =
    "le dé {} ne peut pas aller en {} (« {} {} » dans le fichier) : la rangée montre déjà un {}.";
inline constexpr std::string_view ColonneVue =
    "le dé {} ne peut pas aller en {} (« {} {} » dans le fichier) : la colonne montre déjà un {}.";
inline constexpr std::string_view PasseOuverte =
    "le dé {} ne peut pas passer : la case {} (« {} {} » dans le fichier) lui est ouverte.";
inline constexpr std::string_view CoupRefuse = "ce coup n'est pas permis à ce moment de la partie.";
inline constexpr std::string_view PasFinie =
    "la partie n'est pas finie ({} coups sur 36) : elle n'a pas encore de résultat.";
inline constexpr std::string_view MauvaisResultat =
    "le résultat ne correspond pas aux coups : ils donnent {} à {}, pas {} à {}.";
inline constexpr std::string_view MomentApresFin =
    "la partie est finie : il n'y a plus de tour où placer « moment {} ».";
inline constexpr std::string_view PrisSansCase =
    "le dé {} n'a aucune case ouverte : pris, il passerait aussitôt.";
inline constexpr std::string_view ArreteSansCase =
    "un dé arrêté sur {} n'aurait aucune case ouverte : il passerait aussitôt.";
inline constexpr std::string_view MomentDuMode = "« moment {} » ne va qu'avec le mode {}.";
} // namespace msg

// The shape each header line takes, for a line that has another.
inline constexpr std::array<std::string_view, NbLignesEnTete> FormesEnTete{
    "« mode blitz » ou « mode master »",
    "« left COULEUR person » ou « left COULEUR computer »",
    "« right COULEUR person » ou « right COULEUR computer »",
    "« level debutant », « level amateur », « level confirme » ou « level expert »",
    "« date » et le texte de la date",
    "« taken-back » seul",
    "« warned » seul",
    "« moment result », « moment rolling », « moment stopped FACE » ou « moment picked DÉ »",
    "« result POINTS_GAUCHE POINTS_DROITE »",
};

inline constexpr std::array<const char*, 3> NomsCotes{"", "gauche", "droite"}; // by TIdJoueur

// The message `modele` with each "{}" replaced by the next of `valeurs`.
std::string FormeMessage(std::string_view modele, std::initializer_list<std::string> valeurs);
// A word of the file quoted in a message, cut short on a character boundary when it is long.
std::string CiteMot(std::string_view mot);
// The offset of the first byte that does not belong to a well-formed UTF-8 sequence (no overlong
// form, no surrogate, nothing past U+10FFFF), npos when there is none.
std::size_t PremierOctetInvalide(std::string_view s);
// Why the player to move in a Master turn may not take die d, "" when he may.
std::string RefusDuDe(const TPartie& p, TNumDe d);
// Why the open turn of p refuses move c, "" when it takes it. RejoueCoup only says no; this
// says which rule, from the board as it stands before the move.
std::string RefusDuCoup(const TPartie& p, const TCoupJoue& c);
