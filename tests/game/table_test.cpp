// The table over random games of both modes: every moment a file can hold, at every turn, read
// back and loaded, then played on with random commands, undo and redo among them. A model of the
// record kept here foretells each command's answer and the file the table then makes; every rule
// of the game holds after each command, and the game left at the end reads back as itself. And a
// game the turn refuses is not loaded, the table keeping its own.
#include "game/game_file.h"
#include "game/record.h"
#include "game/table.h"
#include "game/turn.h"
#include "tests/game/fixtures.h"
#include "tests/support/model_invariants.h"
#include "tests/support/random_game.h"
#include "tests/support/table_hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Alea = std::mt19937_64;

// Seed 0 has two people at the table, 1 and 2 a person and the computer on either side, so that
// undo meets moves of both kinds.
constexpr unsigned NbGraines = 3;
constexpr int NbCommandes = 12;

// A game and the table over it, which holds it by reference: they move together.
struct TTableDeJeu {
    TPartie Jeu;
    TTable Table{Jeu};
    explicit TTableDeJeu(TModeJeu mode) : Jeu(mode) {}
};

// Everything of a table that a refused command or a refused game must leave as it was, the moves
// that redo would play again included.
struct TEtatTable {
    TPartieFichier Fichier;
    TPositionTable Position;
    Instantane Jeu;
    std::vector<TCoupJoue> Historique;
    bool Annulable;
    bool Retablissable;

    explicit TEtatTable(const TTable& t)
        : Fichier(t.Fichier()), Position(t.Position()), Jeu(t.Jeu()), Historique(t.Historique()),
          Annulable(t.PeutAnnuler()), Retablissable(t.PeutRetablir()) {}
    bool operator==(const TEtatTable&) const = default;
};

// A file in short, for a failure message: the moves, the moment and the flags.
std::string Resume(const TPartieFichier& f) {
    std::string s = f.Mode == mjBlitz ? "blitz" : "master";
    for (const TIdJoueur j : {jGauche, jDroite})
        s += f.Joueurs[j].Automate ? " computer" : " person";
    s += f.CoupsRepris ? ", taken back" : "";
    s += f.Averti ? ", warned:" : ":";
    for (const TCoupJoue& c : f.Coups)
        s += ' ' + std::to_string(c.De) + '/' + std::to_string(c.Face) +
             (c.Passe() ? std::string("-") : '@' + std::to_string(c.x) + std::to_string(c.y)) +
             (c.Personne ? "" : "c");
    constexpr std::array<const char*, 4> Moments{"result", "rolling", "stopped ", "picked "};
    s += std::string(", moment ") + Moments[f.Moment];
    if (f.Moment == mfDeArrete)
        s += std::to_string(f.FaceArretee);
    if (f.Moment == mfDePris)
        s += std::to_string(f.DePris);
    return s;
}

bool ACase(const TPartie& p, int face) {
    for (int x = 0; x < TailleGrille; ++x)
        for (int y = 0; y < TailleGrille; ++y)
            if (Permise(p, face, x, y))
                return true;
    return false;
}

// What the table must hold, foretold from the commands given: the file it makes, whether the
// verdict is given, the face the test last turned the rolling die to, and the files that undo
// left for redo, the last on top.
struct TModele {
    TPartieFichier Fichier;
    bool Verdict = false;
    std::optional<std::uint8_t> FaceMontree;
    std::vector<std::pair<TPartieFichier, bool>> Retablir;
};

// The model of a table that has just loaded g: after the 36th move the result is the verdict.
TModele Charge(const TPartieFichier& g) {
    TModele m;
    m.Fichier = CommeLaTable(g);
    m.Verdict = g.Coups.size() == NbTours;
    return m;
}

// The move a person would take back: one he chose. A die passed in Blitz was no choice, its stop
// passed it.
bool EstUnChoix(const TCoupJoue& c, TModeJeu mode) {
    return c.Personne && (mode == mjMaster || !c.Passe());
}

// Whether the table takes `c`, given on game p, and if so what it then holds; m is left as it was
// for a command refused.
bool Prevoit(TModele& m, const TPartie& p, const TCommande& c) {
    TPartieFichier& f = m.Fichier;
    const std::size_t n = f.Coups.size();
    const bool blitz = f.Mode == mjBlitz;
    const TIdJoueur aJouer = n % 2 == 0 ? jGauche : jDroite; // on the open turn, number n + 1
    const auto joue = [&](TNumDe de, std::uint8_t face, int x, int y) {
        const bool personne = !f.Joueurs[ProprietaireDe(de)].Automate;
        f.Coups.push_back({de, face, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), personne});
        f.Moment = mfResultat;
        f.FaceArretee = 0;
        f.DePris = ndIndefini;
        m.Retablir.clear();
    };
    // The die stopped or picked waits for its cell, or is passed at once when it has none.
    const auto tient = [&](TNumDe de, std::uint8_t face) {
        if (!ACase(p, face)) {
            joue(de, face, -1, -1);
        } else if (blitz) {
            f.Moment = mfDeArrete;
            f.FaceArretee = face;
        } else {
            f.Moment = mfDePris;
            f.DePris = de;
        }
    };
    switch (c.Genre) {
    case TGenreCommande::TourneDe:
        if (!blitz || f.Moment != mfDeLance || c.Valeur < 1 || c.Valeur > NbFaces)
            return false;
        m.FaceMontree = static_cast<std::uint8_t>(c.Valeur);
        return true;
    case TGenreCommande::ArreteDe: {
        if (!blitz || f.Moment != mfDeLance)
            return false;
        const auto de = static_cast<TNumDe>(n + 1);
        tient(de, m.FaceMontree.value_or(p.Des[de]->FFace));
        return true;
    }
    case TGenreCommande::ChoisitDe: {
        const auto de = static_cast<TNumDe>(c.Valeur);
        const bool attend =
            c.Valeur >= ndG01 && c.Valeur <= NbDes && ProprietaireDe(de) == aJouer &&
            std::none_of(f.Coups.begin(), f.Coups.end(), [de](const TCoupJoue& k) { return k.De == de; });
        if (blitz || f.Moment != mfDeLance || !attend)
            return false;
        tient(de, FaceImprimee(de));
        return true;
    }
    case TGenreCommande::Pose: {
        if ((f.Moment != mfDeArrete && f.Moment != mfDePris) || !DansGrille(c.x, c.y))
            return false;
        const TNumDe de = blitz ? static_cast<TNumDe>(n + 1) : f.DePris;
        const std::uint8_t face = blitz ? f.FaceArretee : FaceImprimee(de);
        if (!Permise(p, face, c.x, c.y))
            return false;
        joue(de, face, c.x, c.y);
        return true;
    }
    case TGenreCommande::Ok:
        if (f.Moment != mfResultat || m.Verdict)
            return false;
        if (n == NbTours) {
            m.Verdict = true;
        } else {
            f.Moment = mfDeLance;
            m.FaceMontree.reset();
        }
        return true;
    case TGenreCommande::Annule: {
        // Back to the moment the person was about to make his last choice: his die stopped on the
        // same face in Blitz, no die picked yet in Master.
        const auto choix = std::find_if(f.Coups.rbegin(), f.Coups.rend(),
                                        [&](const TCoupJoue& k) { return EstUnChoix(k, f.Mode); });
        if (choix == f.Coups.rend())
            return false;
        f.CoupsRepris = true;
        m.Retablir.emplace_back(f, m.Verdict);
        const TCoupJoue repris = *choix;
        f.Coups.erase(std::prev(choix.base()), f.Coups.end());
        f.Moment = blitz ? mfDeArrete : mfDeLance;
        f.FaceArretee = blitz ? repris.Face : 0;
        f.DePris = ndIndefini;
        m.Verdict = false;
        m.FaceMontree.reset();
        return true;
    }
    case TGenreCommande::Retablit:
        if (m.Retablir.empty())
            return false;
        std::tie(f, m.Verdict) = m.Retablir.back();
        m.Retablir.pop_back();
        m.FaceMontree.reset();
        return true;
    }
    return false;
}

// The game of f played with the turn's steps alone, without a table, up to its moment; the
// rolling die of Blitz shows `roule`.
void JoueAuxEtapes(TPartie& q, const TPartieFichier& f, std::uint8_t roule) {
    q.Nouvelle(f.Mode);
    for (std::size_t i = 0; i < f.Coups.size(); ++i) {
        if (i > 0)
            q.JoueurSuivant();
        ASSERT_TRUE(RejoueCoup(q, f.Coups[i])) << "move " << i + 1;
    }
    if (f.Moment == mfResultat)
        return;
    if (!f.Coups.empty())
        q.JoueurSuivant();
    if (f.Mode == mjBlitz) {
        q.Des[q.DeCrt]->Change(f.Moment == mfDeArrete ? f.FaceArretee : roule);
        if (f.Moment == mfDeArrete)
            StoppeDe(q);
    } else if (f.Moment == mfDePris) {
        ASSERT_TRUE(PrendDe(q, f.DePris));
        q.MarqueCasesJouables();
    }
}

// A game's state but for its suite records: a record whose line is no longer full says nothing,
// and a game built again may keep one from before; the model checker holds the standing ones.
Instantane SansSuites(const TPartie& p) {
    Instantane i(p);
    i.Suites.clear();
    return i;
}

// How the table departs from the model, "" when it does not. `rejoue`: the table has just built
// its game again for undo or redo, which must then be the game of its file played anew (a load
// is held to that by the game file's tests).
std::string Ecart(const TTable& t, const TModele& m, bool rejoue) {
    if (std::string faute = ViolationModele(t.Jeu()); !faute.empty())
        return faute;
    const TPartieFichier f = t.Fichier();
    if (!(f == m.Fichier))
        return "the table holds\n  " + Resume(f) + "\nand should hold\n  " + Resume(m.Fichier);
    if (t.Finie() != m.Verdict)
        return m.Verdict ? "no verdict" : "a verdict too soon";
    if (t.PeutRetablir() != !m.Retablir.empty())
        return "redo is offered when it should not be, or not when it should";
    if (rejoue) {
        const TPartie& p = t.Jeu();
        const bool roule = f.Mode == mjBlitz && f.Moment == mfDeLance && !m.Verdict;
        TPartie q(f.Mode);
        JoueAuxEtapes(q, f, roule ? m.FaceMontree.value_or(p.Des[p.DeCrt]->FFace) : 1);
        if (!(SansSuites(p) == SansSuites(q)))
            return "the game is not the game of its file played anew";
    }
    return "";
}

// Mostly a move of play that the moment allows, undo and redo often, and now and then any
// command at all with any values, whose answer the model foretells.
TCommande Tire(const TTable& t, Alea& alea) {
    const std::vector<TCommande> jeu = CommandesDeJeu(t);
    const auto r = alea() % 12;
    if (r < 2)
        return {TGenreCommande::Annule};
    if (r < 3)
        return {TGenreCommande::Retablit};
    if (r < 5 || jeu.empty()) {
        TCommande c;
        c.Genre = static_cast<TGenreCommande>(alea() % NbGenresCommandes);
        c.Valeur = static_cast<int>(c.Genre == TGenreCommande::TourneDe ? alea() % (NbFaces + 2)
                                                                        : alea() % (NbDes + 2));
        c.x = static_cast<int>(alea() % (TailleGrille + 2)) - 1;
        c.y = static_cast<int>(alea() % (TailleGrille + 2)) - 1;
        return c;
    }
    return jeu[alea() % jeu.size()];
}

// The header of seed `graine`: the types of the sides from its bits, the colours, level and date
// at random.
TPartieFichier EnTete(TModeJeu mode, unsigned graine, Alea& alea) {
    TPartieFichier f;
    f.Mode = mode;
    f.Joueurs[jGauche] = {static_cast<std::uint8_t>(alea() % 10), (graine & 1U) != 0};
    f.Joueurs[jDroite] = {static_cast<std::uint8_t>(alea() % 10), (graine & 2U) != 0};
    f.Niveau = static_cast<int>(alea() % 4);
    f.Date = alea() % 2 == 0 ? "" : "2026-12-13 06:10";
    f.CoupsRepris = graine == 2; // the others start with nothing taken back
    f.Averti = graine == 1;      // and only one with a warning shown
    return f;
}

// The 36 moves of a random game, each counted a person's as its side's type says.
std::vector<TCoupJoue> PartieAuHasard(const TPartieFichier& entete, Alea& alea) {
    std::vector<TCoupJoue> coups;
    TPartie p(entete.Mode);
    JouePartie(p, entete.Mode, FacesDe(alea), TJoueurNote<Alea>{{alea, true}, coups});
    for (TCoupJoue& c : coups)
        c.Personne = !entete.Joueurs[ProprietaireDe(c.De)].Automate;
    return coups;
}

// Every moment a file can hold after these moves, each with whether the reader takes it: the
// result; then, when a turn is left, its die rolling, stopped on each face (Blitz) or each waiting
// die picked (Master), taken only when the die would have an open cell. `ouverte`: the game after
// the moves, the next turn open.
std::vector<std::pair<TPartieFichier, bool>> Moments(const TPartieFichier& f, const TPartie& ouverte) {
    std::vector<std::pair<TPartieFichier, bool>> moments{{f, true}};
    if (f.Coups.size() == NbTours)
        return moments;
    TPartieFichier g = f;
    g.Moment = mfDeLance;
    moments.emplace_back(g, true);
    if (f.Mode == mjBlitz) {
        g.Moment = mfDeArrete;
        for (int face = 1; face <= NbFaces; ++face) {
            g.FaceArretee = static_cast<std::uint8_t>(face);
            moments.emplace_back(g, ACase(ouverte, face));
        }
    } else {
        g.Moment = mfDePris;
        for (int k = 0; k < NbDesEnAttente(ouverte); ++k) {
            g.DePris = DeEnAttente(ouverte, k);
            moments.emplace_back(g, ACase(ouverte, FaceImprimee(g.DePris)));
        }
    }
    return moments;
}

// What the commands went through, so that a property that held only because nothing happened
// shows up.
struct TBilan {
    int Charges = 0;
    int MomentsRefuses = 0;
    int Refus = 0;
    int Annules = 0;
    int Retablis = 0;
    int Passes = 0;
    int Verdicts = 0;
};

class TableTest : public ::testing::TestWithParam<TModeJeu> {};

TEST_P(TableTest, EveryMomentOfAFileLoadsAndPlaysOnAsTheRecordSays) {
    const TModeJeu mode = GetParam();
    const TModeJeu autre = mode == mjBlitz ? mjMaster : mjBlitz;
    TBilan bilan;
    for (unsigned graine = 0; graine < NbGraines; ++graine) {
        Alea alea(graine + 1000U * mode);
        const TPartieFichier entete = EnTete(mode, graine, alea);
        const std::vector<TCoupJoue> coups = PartieAuHasard(entete, alea);
        ASSERT_EQ(coups.size(), NbTours);
        // The last table that played, for the moments the reader refuses to be refused there.
        auto usagee = std::make_unique<TTableDeJeu>(mode);
        usagee->Table.Nouvelle(mode);
        TPartie ouverte(mode);
        ouverte.Nouvelle(mode);
        for (std::size_t k = 0; k <= NbTours; ++k) {
            if (k > 0) {
                ASSERT_TRUE(RejoueCoup(ouverte, coups[k - 1]));
                ouverte.JoueurSuivant();
            }
            TPartieFichier f = entete;
            f.Coups.assign(coups.begin(), coups.begin() + static_cast<std::ptrdiff_t>(k));
            for (const auto& [g, lisible] : Moments(f, ouverte)) {
                const std::string texte = EcritPartie(g);
                SCOPED_TRACE("seed " + std::to_string(graine) + ", " + std::to_string(k) + " moves, " +
                             Resume(g));
                const TLecturePartie lu = LitPartie(texte);
                if (!lisible) {
                    EXPECT_FALSE(lu.Partie) << texte;
                    const TEtatTable avant(usagee->Table);
                    EXPECT_FALSE(usagee->Table.Charge(g, true));
                    EXPECT_TRUE(TEtatTable(usagee->Table) == avant);
                    ++bilan.MomentsRefuses;
                    continue;
                }
                ASSERT_TRUE(lu.Partie) << lu.Erreur << '\n' << texte;
                ASSERT_TRUE(*lu.Partie == g) << texte;

                // A fresh table over the window's one game, which played a game of the other mode.
                auto table = std::make_unique<TTableDeJeu>(autre);
                table->Table.Nouvelle(autre);
                TTable& t = table->Table;
                ASSERT_TRUE(t.Charge(*lu.Partie, false));
                TModele m = Charge(g);
                ASSERT_EQ(Ecart(t, m, false), "");
                ++bilan.Charges;

                std::string donnees; // the commands so far, to replay a failure
                for (int pas = 0; pas < NbCommandes; ++pas) {
                    const TCommande c = Tire(t, alea);
                    donnees += ' ' + Decrit(c);
                    if (!Prevoit(m, table->Jeu, c)) {
                        const TEtatTable avant(t);
                        ASSERT_FALSE(Donne(t, c)) << "commands:" << donnees;
                        ASSERT_TRUE(TEtatTable(t) == avant) << "commands:" << donnees;
                        ++bilan.Refus;
                        continue;
                    }
                    ASSERT_TRUE(Donne(t, c)) << "commands:" << donnees;
                    const bool rejoue =
                        c.Genre == TGenreCommande::Annule || c.Genre == TGenreCommande::Retablit;
                    ASSERT_EQ(Ecart(t, m, rejoue), "") << "commands:" << donnees;
                    bilan.Annules += c.Genre == TGenreCommande::Annule;
                    bilan.Retablis += c.Genre == TGenreCommande::Retablit;
                    const bool prend =
                        c.Genre == TGenreCommande::ArreteDe || c.Genre == TGenreCommande::ChoisitDe;
                    bilan.Passes += prend && t.Moment() == mtResultat;
                    bilan.Verdicts += c.Genre == TGenreCommande::Ok && t.Finie();
                }

                // The game as it now stands is a file the reader takes back as it is.
                const TPartieFichier fin = t.Fichier();
                const TLecturePartie relu = LitPartie(EcritPartie(fin));
                ASSERT_TRUE(relu.Partie) << relu.Erreur << "\ncommands:" << donnees;
                EXPECT_TRUE(*relu.Partie == fin) << "commands:" << donnees;
                // Loaded again on the table that played, nothing of its play is left.
                ASSERT_TRUE(t.Charge(*lu.Partie, false));
                EXPECT_EQ(Ecart(t, Charge(g), false), "") << "commands:" << donnees;
                usagee = std::move(table);
            }
        }
    }
    EXPECT_GT(bilan.MomentsRefuses, 0);
    EXPECT_GT(bilan.Refus, 100);
    EXPECT_GT(bilan.Annules, 100);
    EXPECT_GT(bilan.Retablis, 20);
    EXPECT_GT(bilan.Passes, 0);
    EXPECT_GT(bilan.Verdicts, 0);
    RecordProperty("loads", bilan.Charges);
    RecordProperty("undos", bilan.Annules);
    RecordProperty("redos", bilan.Retablis);
    RecordProperty("refused_moments", bilan.MomentsRefuses);
    RecordProperty("refused_commands", bilan.Refus);
    RecordProperty("passes", bilan.Passes);
    RecordProperty("verdicts", bilan.Verdicts);
}

// A game the turn refuses, at one of its moves or at its moment: the move of the file made
// wrong in one way, on the game before it (the turn of that move open). False where the way does
// not apply to that move.
struct TFaute {
    const char* Nom;
    std::function<bool(TPartieFichier& f, const TPartie& avant)> Fausse;
};

// The first die of j still waiting, or the first he has played, ndIndefini when there is none.
TNumDe PremierDe(const TPartie& p, TIdJoueur j, bool enAttente) {
    for (int d = ndG01; d <= NbDes; ++d)
        if (p.Des[d]->Jr == j && (p.Des[d]->Etat == edEnAttente) == enAttente && d != p.DeCrt)
            return static_cast<TNumDe>(d);
    return ndIndefini;
}

const std::vector<TFaute>& Fautes() {
    static const std::vector<TFaute> fautes{
        {"DieOfTheOpponent",
         [](TPartieFichier& f, const TPartie& p) {
             const TNumDe de = PremierDe(p, Adversaire[p.JrCrt], true);
             f.Coups.back().De = de;
             f.Coups.back().Face = FaceImprimee(de);
             return de != ndIndefini;
         }},
        {"DieAlreadyPlayed",
         [](TPartieFichier& f, const TPartie& p) {
             const TNumDe de = PremierDe(p, p.JrCrt, false);
             f.Coups.back().De = de;
             f.Coups.back().Face = FaceImprimee(de);
             return de != ndIndefini;
         }},
        {"NoFace",
         [](TPartieFichier& f, const TPartie&) {
             f.Coups.back().Face = 0;
             return true;
         }},
        {"FaceTheDieDoesNotShow",
         [](TPartieFichier& f, const TPartie&) {
             // A Blitz die may show any of the six faces, a Master die only its printed one.
             TCoupJoue& c = f.Coups.back();
             c.Face = static_cast<std::uint8_t>(f.Mode == mjBlitz ? NbFaces + 1 : c.Face % NbFaces + 1);
             return true;
         }},
        {"OccupiedCell",
         [](TPartieFichier& f, const TPartie& p) {
             for (int x = 0; x < TailleGrille; ++x)
                 for (int y = 0; y < TailleGrille; ++y)
                     if (p.Gr[x][y] != ndIndefini) {
                         f.Coups.back().x = static_cast<std::int8_t>(x);
                         f.Coups.back().y = static_cast<std::int8_t>(y);
                         return true;
                     }
             return false;
         }},
        {"CellTheFaceForbids",
         [](TPartieFichier& f, const TPartie& p) {
             TCoupJoue& c = f.Coups.back();
             for (int x = 0; x < TailleGrille; ++x)
                 for (int y = 0; y < TailleGrille; ++y)
                     if (p.Gr[x][y] == ndIndefini && !Permise(p, c.Face, x, y)) {
                         c.x = static_cast<std::int8_t>(x);
                         c.y = static_cast<std::int8_t>(y);
                         return true;
                     }
             return false;
         }},
        {"CellOffTheBoard",
         [](TPartieFichier& f, const TPartie&) {
             f.Coups.back().x = TailleGrille;
             f.Coups.back().y = 0;
             return true;
         }},
        {"PassedWithACellOpen",
         [](TPartieFichier& f, const TPartie&) {
             TCoupJoue& c = f.Coups.back();
             const bool place = !c.Passe();
             c.x = c.y = -1;
             return place;
         }},
        {"PlacedWithNoCellOpen",
         [](TPartieFichier& f, const TPartie&) {
             TCoupJoue& c = f.Coups.back();
             const bool passe = c.Passe();
             c.x = c.y = 0;
             return passe;
         }},
        {"MoveAfterTheLast",
         [](TPartieFichier& f, const TPartie&) {
             f.Coups.push_back(f.Coups.front());
             return f.Coups.size() > NbTours;
         }},
        {"MomentOfTheOtherMode",
         [](TPartieFichier& f, const TPartie&) {
             f.Moment = f.Mode == mjBlitz ? mfDePris : mfDeArrete;
             f.FaceArretee = 1;
             f.DePris = ndD18;
             return f.Coups.size() < NbTours;
         }},
        {"MomentAfterTheEnd",
         [](TPartieFichier& f, const TPartie&) {
             f.Moment = mfDeLance;
             return f.Coups.size() == NbTours;
         }},
    };
    return fautes;
}

TEST_P(TableTest, AGameTheTurnRefusesIsNotLoadedAndTheTableKeepsItsOwn) {
    const TModeJeu mode = GetParam();
    Alea alea(7);
    const TPartieFichier entete = EnTete(mode, 0, alea);
    const std::vector<TCoupJoue> coups = PartieAuHasard(entete, alea);
    // A table in the middle of a game of its own, with a move taken back that redo would replay.
    TTableDeJeu table(mode == mjBlitz ? mjMaster : mjBlitz);
    TPartieFichier propre = entete;
    propre.Coups.assign(coups.begin(), coups.begin() + 10);
    ASSERT_TRUE(table.Table.Charge(propre, true));
    ASSERT_TRUE(table.Table.Annule());
    const TEtatTable avant(table.Table);

    std::vector<int> appliquees(Fautes().size());
    TPartie ouverte(mode);
    ouverte.Nouvelle(mode);
    for (std::size_t k = 1; k <= NbTours; ++k) {
        TPartieFichier f = entete;
        f.Coups.assign(coups.begin(), coups.begin() + static_cast<std::ptrdiff_t>(k));
        {
            TTableDeJeu essai(mode);
            ASSERT_TRUE(essai.Table.Charge(f, true)) << "the game itself, " << k << " moves";
        }
        for (std::size_t i = 0; i < Fautes().size(); ++i) {
            TPartieFichier faux = f;
            if (!Fautes()[i].Fausse(faux, ouverte))
                continue;
            ++appliquees[i];
            EXPECT_FALSE(table.Table.Charge(faux, true)) << Fautes()[i].Nom << ": " << Resume(faux);
            ASSERT_TRUE(TEtatTable(table.Table) == avant) << Fautes()[i].Nom << ": " << Resume(faux);
        }
        ASSERT_TRUE(RejoueCoup(ouverte, coups[k - 1]));
        ouverte.JoueurSuivant();
    }
    for (std::size_t i = 0; i < Fautes().size(); ++i)
        EXPECT_GT(appliquees[i], 0) << Fautes()[i].Nom << " was never tried";
    EXPECT_TRUE(table.Table.Retablit()) << "redo survives the refusals";
}

// A move shown by the review is only looked at: every command of play is refused while it stands,
// and the game comes back whole, its undo and redo included.
TEST_P(TableTest, TheReviewShowsAMoveAndGivesTheGameBackWhole) {
    const TModeJeu mode = GetParam();
    Alea alea(11);
    const TPartieFichier entete = EnTete(mode, 0, alea);
    const std::vector<TCoupJoue> coups = PartieAuHasard(entete, alea);
    TTableDeJeu table(mode);
    TPartieFichier f = entete;
    f.Coups.assign(coups.begin(), coups.begin() + 10);
    ASSERT_TRUE(table.Table.Charge(f, true));
    ASSERT_TRUE(table.Table.Annule());
    const TEtatTable avant(table.Table);
    for (const std::size_t montre : {std::size_t{3}, std::size_t{0}}) {
        table.Table.MontreCoup(montre);
        ASSERT_TRUE(table.Table.RevueActive());
        EXPECT_EQ(table.Table.NbCoupsJoues(), montre + 1);
        EXPECT_EQ(table.Table.Moment(), mtResultat);
        for (const TCommande& c : CommandesDeJeu(table.Table))
            EXPECT_FALSE(Donne(table.Table, c)) << Decrit(c) << " played over the review";
        EXPECT_FALSE(table.Table.Ok());
        EXPECT_FALSE(table.Table.PeutAnnuler());
        EXPECT_FALSE(table.Table.PeutRetablir());
        EXPECT_EQ(ViolationModele(table.Jeu), "");
    }
    table.Table.RendPartie();
    EXPECT_FALSE(table.Table.RevueActive());
    EXPECT_TRUE(TEtatTable(table.Table) == avant);
}

INSTANTIATE_TEST_SUITE_P(Modes, TableTest, ::testing::Values(mjBlitz, mjMaster),
                         [](const auto& i) { return i.param == mjBlitz ? "Blitz" : "Master"; });

} // namespace
