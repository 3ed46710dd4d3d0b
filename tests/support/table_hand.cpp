/*
 * Turns a command value into the matching call on the table and into a readable text, brings a
 * saved game file to the form the table gives back once loaded, and lists the moves of play the
 * table's moment allows. A drawn command from CommandesDeJeu can be passed to Donne and named by
 * Decrit when a check fails.
 */
#include "tests/support/table_hand.h"

#include "tests/support/model_invariants.h"

// A Genre outside the seven cases gives false without touching the table.
bool Donne(TTable& table, const TCommande& c) {
    switch (c.Genre) {
    case TGenreCommande::TourneDe:
        return table.TourneDe(static_cast<std::uint8_t>(c.Valeur));
    case TGenreCommande::ArreteDe:
        return table.ArreteDe();
    case TGenreCommande::ChoisitDe:
        return table.ChoisitDe(static_cast<TNumDe>(c.Valeur));
    case TGenreCommande::Pose:
        return table.Pose(c.x, c.y);
    case TGenreCommande::Ok:
        return table.Ok();
    case TGenreCommande::Annule:
        return table.Annule();
    case TGenreCommande::Retablit:
        return table.Retablit();
    }
    return false;
}

TPartieFichier CommeLaTable(TPartieFichier f) {
    for (TJoueurFichier& j : f.Joueurs)
        j.Couleur = 0;
    // The level is reset to a default-built file's own level.
    f.Niveau = TPartieFichier{}.Niveau;
    // With no move recorded, a result moment is read back as an open roll.
    if (f.Coups.empty() && f.Moment == mfResultat)
        f.Moment = mfDeLance;
    return f;
}

std::string Decrit(const TCommande& c) {
    switch (c.Genre) {
    case TGenreCommande::TourneDe:
        return "TourneDe(" + std::to_string(c.Valeur) + ")";
    case TGenreCommande::ArreteDe:
        return "ArreteDe()";
    case TGenreCommande::ChoisitDe:
        return "ChoisitDe(" + std::to_string(c.Valeur) + ")";
    case TGenreCommande::Pose:
        return "Pose(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
    case TGenreCommande::Ok:
        return "Ok()";
    case TGenreCommande::Annule:
        return "Annule()";
    case TGenreCommande::Retablit:
        return "Retablit()";
    }
    return "?";
}

std::vector<TCommande> CommandesDeJeu(const TTable& table) {
    const TPartie& p = table.Jeu();
    std::vector<TCommande> commandes;
    switch (table.Moment()) {
    // Blitz gives every face from 1 to NbFaces plus the stop; Master gives each waiting die of the
    // current player.
    case mtDeLance:
        if (p.FMode == mjBlitz) {
            for (int face = 1; face <= NbFaces; ++face)
                commandes.push_back({TGenreCommande::TourneDe, face});
            commandes.push_back({TGenreCommande::ArreteDe});
        } else {
            for (int d = ndG01; d <= NbDes; ++d)
                if (p.Des[d]->Jr == p.JrCrt && p.Des[d]->Etat == edEnAttente)
                    commandes.push_back({TGenreCommande::ChoisitDe, d});
        }
        break;
    case mtDeArrete:
    case mtDePris:
        // Every cell the model's rule allows for the current die's face; other moments yield an
        // empty list.
        for (int x = 0; x < TailleGrille; ++x)
            for (int y = 0; y < TailleGrille; ++y)
                if (Permise(p, p.Des[p.DeCrt]->FFace, x, y))
                    commandes.push_back({TGenreCommande::Pose, 0, x, y});
        break;
    case mtResultat:
        commandes.push_back({TGenreCommande::Ok});
        break;
    default:
        break;
    }
    return commandes;
}
