// The words of the review of a game: a player's totals in one sentence, and each move, its cost
// and the better move in the columns of the dialog's list.
#pragma once

#include "ai/analysis.h"

#include <QString>
#include <QStringList>

// Points as the review writes them (PointsEnMots), with the typographic minus.
QString PointsAnalyse(double points, bool signe = false);
// The same in the list's columns: one decimal always (PointsEnColonne).
QString PointsColonne(double points, bool signe = false);

// The cell (x, y) as the list names it: a letter for the column, from the left, and a digit for
// the row, from the top ("C4").
QString NomCase(int x, int y);

// A move in a few words: "4 en C3", or "4 passé" for a die that had nowhere to go.
QString TexteCoup(int face, int x, int y);

// The columns of the list of moves.
enum TColonneAnalyse : std::uint8_t { caTour, caJoueur, caCoup, caPerte, caJugement, caMeilleur, caDes };
// Their titles; Blitz shows every one, Master all but the dice's. `serres`: the long ones on two
// lines, for a list narrowed to stand beside the board.
QStringList TitresAnalyse(TModeJeu mode, bool serres = false);
// What the list shows for move `numero` (from 1) played by `joueur`.
QStringList LigneAnalyse(const TAnalyseCoup& k, int numero, const QString& joueur, TModeJeu mode);
