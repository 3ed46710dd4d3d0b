/*
 * Holds an INI file as a list of lines, each keeping its own ending, so that Text rebuilds the
 * file byte for byte except for the values written. The constructor reads and splits the file
 * once. Every lookup scans the lines again: TrouveSection finds the first matching header and
 * where its section ends, and TrouveCle looks for a key only inside that range. Valeur, the Read
 * methods and WriteString are built on those two. Writes change lines in memory and set FModifie,
 * and Save passes Text to RemplaceFichier only when something changed and the file was read
 * without error.
 */
#include "settings/ini_file.h"

#include "settings/utf8_path.h"

#include <charconv>
#include <climits>
#include <exception>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
// Used for new lines only when the file gives no ending of its own: an empty file, or one whose
// only line has no ending.
constexpr const char* FinDeLigneNative = "\r\n";
#else
constexpr const char* FinDeLigneNative = "\n";
#endif

constexpr std::string_view MarqueUtf8 = "\xEF\xBB\xBF";

// Trims spaces and tabs only, not other whitespace; " a b\t" gives "a b", and an all-blank text
// gives an empty view.
std::string_view SansBlancs(std::string_view Texte) {
    const auto Debut = Texte.find_first_not_of(" \t");
    if (Debut == std::string_view::npos)
        return {};
    const auto Fin = Texte.find_last_not_of(" \t");
    return Texte.substr(Debut, Fin - Debut + 1);
}

std::string Concatene(std::initializer_list<std::string_view> Parties) {
    std::string Texte;
    for (const std::string_view Partie : Parties)
        Texte.append(Partie);
    return Texte;
}

// Case folding covers ASCII A to Z only, so any other byte, UTF-8 included, must match exactly;
// "Options" matches "OPTIONS", and texts of different lengths fail at once.
bool MemeNom(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto Minuscule = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (Minuscule(a[i]) != Minuscule(b[i]))
            return false;
    }
    return true;
}

// The name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> NomSection(std::string_view Ligne) {
    Ligne = SansBlancs(Ligne);
    if (Ligne.empty() || Ligne.front() != '[')
        return std::nullopt;
    // The name ends at the first ']' and anything after it is ignored, so "[ Fenetre ] ;x" names
    // "Fenetre"; "[abc" without ']' is not a header.
    const auto Fermeture = Ligne.find(']');
    if (Fermeture == std::string_view::npos)
        return std::nullopt;
    return SansBlancs(Ligne.substr(1, Fermeture - 1));
}

bool EstCommentaire(std::string_view Ligne) {
    Ligne = SansBlancs(Ligne);
    return !Ligne.empty() && (Ligne.front() == ';' || Ligne.front() == '#');
}

// The key of a "key=value" line, or nothing for any other line.
std::optional<std::string_view> NomCle(std::string_view Ligne) {
    // Comments and headers are excluded first, so neither ";x=1" nor "[a=b]" is taken for a key.
    if (EstCommentaire(Ligne) || NomSection(Ligne))
        return std::nullopt;
    const auto Egal = Ligne.find('=');
    if (Egal == std::string_view::npos)
        return std::nullopt;
    // The key is the trimmed text before the first '='; "=5" has an empty key and is not a key
    // line.
    const std::string_view Cle = SansBlancs(Ligne.substr(0, Egal));
    if (Cle.empty())
        return std::nullopt;
    return Cle;
}

// Trace for " -0x1F ": blanks and sign removed, base 16 chosen, from_chars reads "1F" as 31, and
// the sign makes it -31.
std::optional<int> Entier(std::string_view Texte) {
    Texte = SansBlancs(Texte);
    bool Negatif = false;
    if (!Texte.empty() && (Texte.front() == '+' || Texte.front() == '-')) {
        Negatif = Texte.front() == '-';
        Texte.remove_prefix(1);
    }
    int Base = 10;
    // The size test leaves "0x" alone in base 10, where from_chars stops at 'x' and the text is
    // refused.
    if (Texte.size() > 2 && Texte[0] == '0' && (Texte[1] == 'x' || Texte[1] == 'X')) {
        Base = 16;
        Texte.remove_prefix(2);
    }
    // from_chars would take a second sign.
    if (Texte.empty() || Texte.front() == '-')
        return std::nullopt;
    // Reading into long long lets "-2147483648" pass: 2147483648 fits, is negated to INT_MIN, and
    // passes the range test. A number too large even for long long makes from_chars fail.
    long long Valeur = 0;
    const auto [Suite, Code] = std::from_chars(Texte.data(), Texte.data() + Texte.size(), Valeur, Base);
    if (Code != std::errc() || Suite != Texte.data() + Texte.size())
        return std::nullopt;
    if (Negatif)
        Valeur = -Valeur;
    if (Valeur < INT_MIN || Valeur > INT_MAX)
        return std::nullopt;
    return static_cast<int>(Valeur);
}

std::string MessageErreur(const std::string& NomFichier, const std::string& Raison) {
    return MessageNonEnregistre("Les réglages n'ont pas pu être enregistrés", NomFichier, Raison);
}

} // namespace

TIniFile::TIniFile(std::string NomFichier) : FNomFichier(std::move(NomFichier)) {
    const fs::path Chemin = CheminUtf8(FNomFichier);
    std::error_code Code;
    // The error_code overload keeps a missing or unreachable path from throwing; Code then says
    // why.
    const fs::file_status Etat = fs::status(Chemin, Code);
    std::string Contenu;
    if (fs::exists(Etat)) {
        std::ifstream Flux;
        // Only a regular file is opened. A folder of that name leaves the stream closed and is
        // reported as unreadable.
        if (fs::is_regular_file(Etat))
            Flux.open(Chemin, std::ios::binary);
        if (!Flux.is_open()) {
            FErreurLecture = "le fichier existe mais ne peut pas être lu";
        } else {
            std::ostringstream Tampon;
            Tampon << Flux.rdbuf();
            if (Flux.bad())
                FErreurLecture = "le fichier existe mais ne peut pas être lu";
            else
                Contenu = std::move(Tampon).str();
        }
    } else if (Code && Code != std::errc::no_such_file_or_directory && Code != std::errc::not_a_directory) {
        FErreurLecture = RaisonEnFrancais(Code.value());
    }

    std::string_view Reste = Contenu;
    // The mark is set aside so the first line's header or key still parses, and Text puts it back
    // in front.
    if (Reste.starts_with(MarqueUtf8)) {
        FMarque = MarqueUtf8;
        Reste.remove_prefix(MarqueUtf8.size());
    }
    // Example: "a\r\nb" gives the lines {"a", "\r\n"} and {"b", ""}, and the first line's ending
    // becomes FFinDeLigne.
    while (!Reste.empty()) {
        const auto Saut = Reste.find('\n');
        std::string_view Ligne = Reste.substr(0, Saut);
        std::string_view Fin;
        if (Saut == std::string_view::npos) {
            Reste = {};
        } else {
            Reste.remove_prefix(Saut + 1);
            Fin = "\n";
            if (Ligne.ends_with('\r')) {
                Ligne.remove_suffix(1);
                Fin = "\r\n";
            }
        }
        if (FFinDeLigne.empty())
            FFinDeLigne = Fin;
        FLignes.push_back({std::string(Ligne), std::string(Fin)});
    }
    if (FFinDeLigne.empty())
        FFinDeLigne = std::string(FinDeLigneNative);
}

std::optional<TIniFile::TSection> TIniFile::TrouveSection(std::string_view Section) const {
    for (std::size_t i = 0; i < FLignes.size(); ++i) {
        const auto Nom = NomSection(FLignes[i].Texte);
        if (!Nom || !MemeNom(*Nom, Section))
            continue;
        // Example: with the lines "[A]", "x=1", "[B]", looking for "a" gives {0, 2}. Only the
        // first matching header counts, so the keys of a later repeat of the section are never
        // seen.
        std::size_t Fin = i + 1;
        while (Fin < FLignes.size() && !NomSection(FLignes[Fin].Texte))
            ++Fin;
        return TSection{i, Fin};
    }
    return std::nullopt;
}

std::optional<std::size_t> TIniFile::TrouveCle(const TSection& Section, std::string_view Ident) const {
    for (std::size_t i = Section.Entete + 1; i < Section.Fin; ++i) {
        const auto Cle = NomCle(FLignes[i].Texte);
        if (Cle && MemeNom(*Cle, Ident))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> TIniFile::Valeur(std::string_view Section, std::string_view Ident) const {
    const auto Sec = TrouveSection(Section);
    if (!Sec)
        return std::nullopt;
    const auto Ligne = TrouveCle(*Sec, Ident);
    if (!Ligne)
        return std::nullopt;
    const std::string_view Texte = FLignes[*Ligne].Texte;
    // The '=' is surely there, since TrouveCle returns only lines NomCle accepted. The value
    // starts after the first '=', so "k = a=b " gives "a=b".
    return std::string(SansBlancs(Texte.substr(Texte.find('=') + 1)));
}

std::string TIniFile::ReadString(std::string_view Section, std::string_view Ident,
                                 const std::string& Default) const {
    return Valeur(Section, Ident).value_or(Default);
}

int TIniFile::ReadInteger(std::string_view Section, std::string_view Ident, int Default) const {
    const auto Texte = Valeur(Section, Ident);
    // A value that is present but not a number also gives Default.
    return Texte ? Entier(*Texte).value_or(Default) : Default;
}

bool TIniFile::ReadBool(std::string_view Section, std::string_view Ident, bool Default) const {
    // "Mode=2" reads true, and "Mode=yes" fails as an integer and gives Default.
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view Section, std::string_view Ident, std::string_view Value) {
    const auto Sec = TrouveSection(Section);
    if (!Sec) {
        // The last line gets an ending first, or the new header would be joined to it.
        if (!FLignes.empty() && FLignes.back().Fin.empty())
            FLignes.back().Fin = FFinDeLigne;
        FLignes.push_back({Concatene({"[", Section, "]"}), FFinDeLigne});
        FLignes.push_back({Concatene({Ident, "=", Value}), FFinDeLigne});
        FModifie = true;
        return;
    }
    if (const auto Ligne = TrouveCle(*Sec, Ident)) {
        std::string& Texte = FLignes[*Ligne].Texte;
        // Keep the key as it is spelled and spaced in the file, and replace only the value.
        auto DebutValeur = Texte.find('=') + 1;
        while (DebutValeur < Texte.size() && (Texte[DebutValeur] == ' ' || Texte[DebutValeur] == '\t'))
            ++DebutValeur;
        // An equal value leaves FModifie alone, so writing back unchanged options does not rewrite
        // the file. Value itself is not trimmed, so a Value with surrounding blanks never matches.
        if (SansBlancs(std::string_view(Texte).substr(DebutValeur)) == Value)
            return;
        // npos is the count here: the value runs to the end of the line.
        Texte.replace(DebutValeur, std::string::npos, Value); // NOLINT(readability-suspicious-call-argument)
        FModifie = true;
        return;
    }
    // Apres starts at the header, so in a section without keys the new key goes right after the
    // header. Otherwise it goes after the last key, before any trailing comments or blank lines.
    std::size_t Apres = Sec->Entete;
    for (std::size_t i = Sec->Entete + 1; i < Sec->Fin; ++i)
        if (NomCle(FLignes[i].Texte))
            Apres = i;
    if (FLignes[Apres].Fin.empty())
        FLignes[Apres].Fin = FFinDeLigne;
    FLignes.insert(FLignes.begin() + static_cast<std::ptrdiff_t>(Apres + 1),
                   {Concatene({Ident, "=", Value}), FFinDeLigne});
    FModifie = true;
}

void TIniFile::WriteInteger(std::string_view Section, std::string_view Ident, int Value) {
    WriteString(Section, Ident, std::to_string(Value));
}

void TIniFile::WriteBool(std::string_view Section, std::string_view Ident, bool Value) {
    WriteString(Section, Ident, Value ? "1" : "0");
}

std::string TIniFile::Text() const {
    std::string Texte = FMarque;
    for (const TLigne& Ligne : FLignes) {
        Texte += Ligne.Texte;
        Texte += Ligne.Fin;
    }
    return Texte;
}

bool TIniFile::Save(std::string* Erreur, const TControleEtape& Controle) {
    // A read error is tested before FModifie, so an existing file that could not be read is never
    // replaced by the partial text in memory.
    std::string Raison = FErreurLecture;
    if (Raison.empty()) {
        if (!FModifie)
            return true;
        try {
            if (RemplaceFichier(FNomFichier, Text(), &Raison, Controle)) {
                // FModifie is cleared only on success, so a later Save tries again.
                FModifie = false;
                return true;
            }
        } catch (const std::exception&) {
            Raison = RaisonInattendue;
        }
    }
    if (Erreur)
        *Erreur = MessageErreur(FNomFichier, Raison);
    return false;
}
