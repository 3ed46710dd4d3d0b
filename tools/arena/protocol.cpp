/*
 * Builds and parses the one-line messages exchanged with an outside player. Every reader splits
 * its line into words with Mots and reads numeric words with Nombre, then checks the word count
 * and the leading keyword before it fills its result. The writers emit the same shapes the readers
 * accept, so a move that LigneCoup writes with in-range values reads back through LitCoup. A reply
 * written by LigneReponse reads back through LitReponse.
 */
#include "tools/arena/protocol.h"

#include <algorithm>
#include <charconv>

// Runs of space, tab and carriage return separate words, so "  go\t3 " gives {"go", "3"}; the
// views point into `ligne`, which must outlive them.
std::vector<std::string_view> Mots(std::string_view ligne) {
    std::vector<std::string_view> mots;
    std::size_t i = 0;
    while (i < ligne.size()) {
        const std::size_t debut = ligne.find_first_not_of(" \t\r", i);
        if (debut == std::string_view::npos)
            break;
        // For the last word find_first_of returns npos, and min clamps it to the line's length, so
        // substr takes the rest of the line.
        const std::size_t fin = std::min(ligne.find_first_of(" \t\r", debut), ligne.size());
        mots.push_back(ligne.substr(debut, fin - debut));
        i = fin;
    }
    return mots;
}

std::optional<long long> Nombre(std::string_view mot) {
    long long n = 0;
    const auto [fin, erreur] = std::from_chars(mot.data(), mot.data() + mot.size(), n);
    // from_chars takes a leading minus but no plus sign or spaces. The end-pointer check refuses
    // trailing text such as "3x", and a value too large for long long is an error rather than a
    // wrapped number.
    if (erreur != std::errc{} || fin != mot.data() + mot.size() || mot.empty())
        return std::nullopt;
    return n;
}

std::string LigneNouvelle(TModeJeu mode, TIdJoueur siege, std::uint64_t graine) {
    return std::string("new ") + (mode == mjBlitz ? "blitz " : "master ") +
           (siege == jGauche ? "left " : "right ") + std::to_string(graine);
}

std::string LigneCoup(const TCoupJoue& coup) {
    std::string l = "move " + std::to_string(int{coup.De}) + ' ' + std::to_string(int{coup.Face});
    return coup.Passe() ? l + " pass"
                        : l + ' ' + std::to_string(int{coup.x}) + ' ' + std::to_string(int{coup.y});
}

std::string LigneDemande(const TPartie& p) {
    // A Blitz game with no die chosen yet also gets a bare "go"; otherwise DeCrt must index a die
    // in p.Des.
    if (p.FMode == mjMaster || p.DeCrt == ndIndefini)
        return "go";
    return "go " + std::to_string(int{p.DeCrt}) + ' ' + std::to_string(int{p.Des[p.DeCrt]->FFace});
}

std::string LigneFin(int moi, int lui) {
    return "end " + std::to_string(moi) + ' ' + std::to_string(lui);
}

std::optional<TReponse> LitReponse(std::string_view ligne) {
    const std::vector<std::string_view> m = Mots(ligne);
    // Three words are valid only for a pass and four only for a cell. The die and the cell are
    // kept as written, negative or not, for the caller's rule checks.
    if (m.size() < 3 || m.size() > 4 || m[0] != "play")
        return std::nullopt;
    TReponse r;
    const auto de = Nombre(m[1]);
    if (!de)
        return std::nullopt;
    r.De = *de;
    if (m.size() == 3) {
        r.Passe = m[2] == "pass";
        // A three-word line whose last word is not "pass", such as "play 3 4", is refused.
        return r.Passe ? std::optional(r) : std::nullopt;
    }
    const auto x = Nombre(m[2]);
    const auto y = Nombre(m[3]);
    if (!x || !y)
        return std::nullopt;
    r.x = *x;
    r.y = *y;
    return r;
}

std::string LigneReponse(const TReponse& r) {
    const std::string l = "play " + std::to_string(r.De);
    return r.Passe ? l + " pass" : l + ' ' + std::to_string(r.x) + ' ' + std::to_string(r.y);
}

std::optional<TCoupJoue> LitCoup(std::string_view ligne) {
    const std::vector<std::string_view> m = Mots(ligne);
    if (m.size() < 4 || m.size() > 5 || m[0] != "move")
        return std::nullopt;
    const auto de = Nombre(m[1]);
    const auto face = Nombre(m[2]);
    // The range checks come before the narrowing casts below, so an out-of-range value cannot wrap
    // into a valid-looking die or face.
    if (!de || !face || *de < 1 || *de > NbDes || *face < 1 || *face > NbFaces)
        return std::nullopt;
    TCoupJoue c;
    c.De = static_cast<TNumDe>(*de);
    c.Face = static_cast<std::uint8_t>(*face);
    c.Personne = false;
    if (m.size() == 4)
        return m[3] == "pass" ? std::optional(c) : std::nullopt;
    const auto x = Nombre(m[3]);
    const auto y = Nombre(m[4]);
    // Both coordinates must lie in 0..TailleGrille-1, so "move 3 5 -1 2" is refused.
    const auto dedans = [](std::optional<long long> v) { return v && *v >= 0 && *v < TailleGrille; };
    if (!dedans(x) || !dedans(y))
        return std::nullopt;
    c.x = static_cast<std::int8_t>(*x);
    c.y = static_cast<std::int8_t>(*y);
    return c;
}
