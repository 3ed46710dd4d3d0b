// The faults of a game file put into words, and the rules a move of the file is checked
// against before the turn's steps play it.
#include "game/game_file_faults.h"

#include "game/cell_name.h"
#include "game/game_file.h"
#include "game/rules.h"

namespace {

std::string Nb(int n) {
    return std::to_string(n);
}

// The face on a cell, 0 when it is empty.
int FaceSur(const TPartie& p, int x, int y) {
    return p.Gr[x][y] == ndIndefini ? 0 : int{p.Des[p.Gr[x][y]]->FFace};
}

} // namespace

// Puts a narrow no-break space (U+202F) before each group of three digits counted from the right:
// 65536 has five digits, so the space goes before index 2, giving "65 536".
std::string NombreEnFrancais(std::uintmax_t n) {
    const std::string chiffres = std::to_string(n);
    std::string texte;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        if (i > 0 && (chiffres.size() - i) % 3 == 0)
            texte += "\u202F";
        texte += chiffres[i];
    }
    return texte;
}

std::string MessageTropGrand(std::optional<std::uintmax_t> taille) {
    const std::string limite = NombreEnFrancais(TailleMaxFichierPartie);
    // With a size, the message shows both it and the limit; without one, only the limit, grouped
    // the same way.
    return taille ? FormeMessage(msg::TropGrand, {NombreEnFrancais(*taille), limite})
                  : FormeMessage(msg::TropGrandSansTaille, {limite});
}

// Scans the template once: each "{}" takes the next value and both braces are skipped. Once the
// values run out, any remaining "{}" is copied as it stands, and surplus values are ignored: "a {}
// b {}" with {"1"} gives "a 1 b {}".
std::string FormeMessage(std::string_view modele, std::initializer_list<std::string> valeurs) {
    std::string texte;
    const auto* valeur = valeurs.begin();
    for (std::size_t i = 0; i < modele.size(); ++i) {
        if (modele.substr(i, 2) == "{}" && valeur != valeurs.end()) {
            texte += *valeur++;
            ++i;
        } else {
            texte += modele[i];
        }
    }
    return texte;
}

std::string CiteMot(std::string_view mot) {
    constexpr std::size_t Longueur = 24;
    if (mot.size() <= Longueur)
        return std::string(mot);
    // When byte 24, the first one dropped, is a continuation byte (10xxxxxx), the cut moves back
    // to the lead byte of its character, so a multi-byte character is never split before the
    // ellipsis.
    std::size_t k = Longueur;
    while (k > 0 && (static_cast<unsigned char>(mot[k]) & 0xC0U) == 0x80U)
        --k;
    return std::string(mot.substr(0, k)) + "…";
}

// Walks one sequence at a time. The lead byte sets how many continuation bytes follow: C2–DF one,
// E0–EF two, F0–F4 three. C0, C1, F5 and above, and a stray continuation byte are refused
// outright, since C0 and C1 could only start overlong forms. The offset returned is always that of
// the lead byte.
std::size_t PremierOctetInvalide(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t suite = 0; // bytes after the first
        unsigned bas = 0x80;   // the range of the second byte
        unsigned haut = 0xBF;
        if (c >= 0xC2 && c <= 0xDF)
            suite = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            suite = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            suite = 3;
        else
            return i;
        // Four lead bytes narrow the second byte: E0 needs A0 or more (no overlong three-byte
        // form), ED at most 9F (no surrogate), F0 at least 90 (no overlong four-byte form), F4 at
        // most 8F (nothing past U+10FFFF).
        if (c == 0xE0)
            bas = 0xA0;
        else if (c == 0xED)
            haut = 0x9F;
        else if (c == 0xF0)
            bas = 0x90;
        else if (c == 0xF4)
            haut = 0x8F;
        // The text ends inside the sequence, so the lead byte is reported.
        if (s.size() - i <= suite)
            return i;
        for (std::size_t k = 1; k <= suite; ++k) {
            const unsigned o = static_cast<unsigned char>(s[i + k]);
            if (k == 1 ? o < bas || o > haut : o < 0x80 || o > 0xBF)
                return i;
        }
        i += suite + 1;
    }
    return std::string_view::npos;
}

std::string RefusDuDe(const TPartie& p, TNumDe d) {
    // Ownership is checked before state, so a die of the other side is reported as such even when
    // it was already played.
    if (ProprietaireDe(d) != p.JrCrt)
        return FormeMessage(msg::PasSonDe,
                            {Nb(p.TrCrt), NomsCotes[p.JrCrt], Nb(d), NomsCotes[ProprietaireDe(d)]});
    if (p.Des[d]->Etat != edEnAttente)
        return FormeMessage(msg::DejaJoue, {Nb(d)});
    return "";
}

std::string RefusDuCoup(const TPartie& p, const TCoupJoue& c) {
    // Checks in order. In Blitz the die must be the one rolled, DeCrt. In Master the die must pass
    // RefusDuDe and keep its printed face. The board checks follow in both modes.
    if (p.FMode == mjBlitz && c.De != p.DeCrt)
        return FormeMessage(msg::PasLeDeDuTour, {Nb(p.TrCrt), Nb(p.DeCrt), Nb(c.De)});
    if (p.FMode == mjMaster) {
        if (std::string refus = RefusDuDe(p, c.De); !refus.empty())
            return refus;
        if (c.Face != FaceImprimee(c.De))
            return FormeMessage(msg::PasSaFace, {Nb(c.De), Nb(FaceImprimee(c.De)), Nb(c.Face)});
    }
    // FacesDeLigne is given a reader of the faces along row y or column x, in which an empty cell
    // reads 0.
    const auto rangee = [&](int y) { return FacesDeLigne([&](int i) { return FaceSur(p, i, y); }); };
    const auto colonne = [&](int x) { return FacesDeLigne([&](int i) { return FaceSur(p, x, i); }); };
    // A pass is refused while any empty cell shows the face in neither its row nor its column, and
    // the first such cell is named, scanning columns first.
    if (c.Passe()) {
        for (int x = 0; x < TailleGrille; ++x)
            for (int y = 0; y < TailleGrille; ++y)
                if (p.Gr[x][y] == ndIndefini && !FaceMontree(rangee(y), c.Face) &&
                    !FaceMontree(colonne(x), c.Face))
                    return FormeMessage(msg::PasseOuverte, {Nb(c.De), NomDeCase(x, y), Nb(x), Nb(y)});
        return "";
    }
    const std::string cellule = NomDeCase(c.x, c.y);
    // For a placement the cell must be empty, then its row and then its column must not already
    // show the face; the first rule broken is the one reported.
    if (p.Gr[c.x][c.y] != ndIndefini)
        return FormeMessage(msg::CasePrise, {Nb(c.De), cellule, Nb(c.x), Nb(c.y), Nb(p.Gr[c.x][c.y])});
    if (FaceMontree(rangee(c.y), c.Face))
        return FormeMessage(msg::RangeeVue, {Nb(c.De), cellule, Nb(c.x), Nb(c.y), Nb(c.Face)});
    if (FaceMontree(colonne(c.x), c.Face))
        return FormeMessage(msg::ColonneVue, {Nb(c.De), cellule, Nb(c.x), Nb(c.y), Nb(c.Face)});
    return "";
}
