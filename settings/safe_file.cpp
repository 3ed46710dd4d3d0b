#include "settings/safe_file.h"

#include "settings/utf8_path.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// A replacement writes its new file beside the file it replaces, named as it with this suffix
// and a number.
constexpr std::string_view SuffixeProvisoire = ".tmp";

// A file set aside is named as it with this suffix, then "-2", "-3"... when the name is taken.
constexpr std::string_view SuffixeDeCote = ".illisible";
// Past this many files set aside, something is wrong with the folder: give up rather than loop.
constexpr int NbMaxDeCote = 1000;

std::FILE* CreeNouveauFichier(const fs::path& Chemin) {
    // "x": never reuse a file someone else is writing.
#ifdef _WIN32
    return _wfopen(Chemin.c_str(), L"wbx");
#else
    return std::fopen(Chemin.c_str(), "wbx");
#endif
}

int VersDisque(std::FILE* Fichier) {
#ifdef _WIN32
    return _commit(_fileno(Fichier));
#else
    return fsync(fileno(Fichier));
#endif
}

// The file a replacement replaces: what a link points to, not the link.
fs::path CibleReelle(const std::string& NomFichier) {
    fs::path Cible = CheminUtf8(NomFichier);
    std::error_code Code;
    if (fs::is_symlink(fs::symlink_status(Cible, Code))) {
        if (fs::path Lien = fs::canonical(Cible, Code); !Code)
            Cible = std::move(Lien);
    }
    return Cible;
}

bool EstProvisoire(std::string_view Nom, std::string_view Cible) {
    if (!Nom.starts_with(Cible) || !Nom.substr(Cible.size()).starts_with(SuffixeProvisoire))
        return false;
    const std::string_view Numero = Nom.substr(Cible.size() + SuffixeProvisoire.size());
    return !Numero.empty() && Numero.find_first_not_of("0123456789") == std::string_view::npos;
}

// The rename itself must reach the disk too, or a power cut could bring the old file back.
void SynchroniseDossier([[maybe_unused]] const fs::path& Dossier) {
#ifndef _WIN32
    const int Descripteur = open(Dossier.empty() ? "." : Dossier.c_str(), O_RDONLY | O_DIRECTORY);
    if (Descripteur >= 0) {
        fsync(Descripteur);
        close(Descripteur);
    }
#endif
}

// The steps after the first check; any error comes back through `Raison`.
bool Remplace(const fs::path& Cible, std::string_view Texte, std::string& Raison,
              const TControleEtape& Controle, TDurabilite Durabilite) {
    const auto Etape = [&](TEtapeEnregistrement Suivante) {
        if (!Controle || Controle(Suivante))
            return true;
        errno = EIO;
        return false;
    };
    std::error_code Code;

    fs::path Provisoire;
    std::FILE* Fichier = nullptr;
    for (int Essai = 0; Essai < 100 && !Fichier; ++Essai) {
        Provisoire = Cible;
        Provisoire += std::string(SuffixeProvisoire) + std::to_string(Essai);
        errno = 0;
        Fichier = Etape(eeCreation) ? CreeNouveauFichier(Provisoire) : nullptr;
        if (!Fichier && errno != EEXIST)
            break;
    }
    if (!Fichier) {
        Raison = RaisonEnFrancais(errno ? errno : EEXIST);
        return false;
    }

    const bool Ecrit = Etape(eeEcriture) &&
                       std::fwrite(Texte.data(), 1, Texte.size(), Fichier) == Texte.size() &&
                       Etape(eeVidage) && std::fflush(Fichier) == 0 &&
                       (Durabilite == drSysteme || (Etape(eeSynchronisation) && VersDisque(Fichier) == 0));
    const int CodeEcriture = errno;
    // A close that fails releases the stream all the same.
    const bool FermetureAdmise = Etape(eeFermeture);
    const bool Ferme = std::fclose(Fichier) == 0 && FermetureAdmise;
    const int CodeFermeture = FermetureAdmise ? errno : EIO;
    if (!Ecrit || !Ferme) {
        fs::remove(Provisoire, Code);
        Raison = RaisonEnFrancais(!Ecrit ? CodeEcriture : CodeFermeture);
        return false;
    }

    const fs::file_status Ancien = fs::status(Cible, Code);
    if (fs::exists(Ancien))
        fs::permissions(Provisoire, Ancien.permissions(), Code);
    if (Etape(eeRenommage))
        fs::rename(Provisoire, Cible, Code);
    else
        Code = std::make_error_code(std::errc::io_error);
    if (Code) {
        std::error_code Ignore;
        fs::remove(Provisoire, Ignore);
        Raison = RaisonEnFrancais(Code.value());
        return false;
    }
    if (Durabilite == drDisque)
        SynchroniseDossier(Cible.parent_path());
    return true;
}

} // namespace

std::string MessageNonEnregistre(const std::string& Quoi, const std::string& Chemin,
                                 const std::string& Raison) {
    return Quoi + " dans le fichier « " + Chemin + " » : " + Raison + ".";
}

bool RemplaceFichier(const std::string& NomFichier, std::string_view Texte, std::string* Raison,
                     const TControleEtape& Controle, TDurabilite Durabilite) {
    std::string Cause;
    try {
        if (Remplace(CibleReelle(NomFichier), Texte, Cause, Controle, Durabilite))
            return true;
    } catch (const fs::filesystem_error& e) {
        Cause = RaisonEnFrancais(e.code().value());
    } catch (const std::exception&) {
        Cause = RaisonInattendue;
    }
    if (Raison)
        *Raison = std::move(Cause);
    return false;
}

void SupprimeProvisoires(const std::string& NomFichier) {
    try {
        const fs::path Cible = CibleReelle(NomFichier);
        const std::string NomCible = TexteUtf8(Cible.filename());
        std::vector<fs::path> Restes;
        std::error_code Code;
        fs::directory_iterator Entree(Cible.has_parent_path() ? Cible.parent_path() : fs::path("."), Code);
        for (; !Code && Entree != fs::directory_iterator(); Entree.increment(Code)) {
            // Only what a replacement makes: a link or a folder of that name is someone else's.
            std::error_code Ignore;
            if (EstProvisoire(TexteUtf8(Entree->path().filename()), NomCible) &&
                Entree->symlink_status(Ignore).type() == fs::file_type::regular)
                Restes.push_back(Entree->path());
        }
        for (const fs::path& Reste : Restes)
            fs::remove(Reste, Code);
    } catch (const std::exception&) {
        // Only memory can run out here; the files then wait for the next start.
    }
}

std::string MetDeCote(const std::string& NomFichier) {
    try {
        const fs::path Chemin = CheminUtf8(NomFichier);
        std::error_code Code;
        if (!fs::exists(fs::symlink_status(Chemin, Code)))
            return {};
        for (int Numero = 1; Numero <= NbMaxDeCote; ++Numero) {
            std::string Nom = NomFichier + std::string(SuffixeDeCote);
            if (Numero > 1)
                Nom.append("-").append(std::to_string(Numero));
            // A rename would replace a file already set aside: the older one would be lost.
            const fs::file_status Etat = fs::symlink_status(CheminUtf8(Nom), Code);
            if (fs::exists(Etat))
                continue;
            if (Etat.type() != fs::file_type::not_found)
                return {};
            fs::rename(Chemin, CheminUtf8(Nom), Code);
            if (Code)
                return {};
            SynchroniseDossier(Chemin.parent_path());
            return Nom;
        }
    } catch (const std::exception&) {
        // Only memory can run out here; the file stays where it is.
    }
    return {};
}

// The system's own text would follow its language, which is often not the user's; these are
// the causes a person can act on, and the code for the rest.
std::string RaisonEnFrancais(int CodeErreur) {
    switch (CodeErreur) {
    case EACCES:
    case EPERM:
        return "l'accès est refusé";
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return "le disque est plein";
    case EFBIG:
        return "le fichier dépasse la taille permise";
    case EROFS:
        return "le disque est en lecture seule";
    case ENOENT:
        return "le dossier n'existe pas";
    case ENOTDIR:
        return "un élément du chemin n'est pas un dossier";
    case EISDIR:
        return "un dossier porte déjà ce nom";
    case ENAMETOOLONG:
        return "le chemin est trop long";
    case EEXIST:
        return "aucun fichier provisoire n'a pu être créé";
    case EIO:
        return "le disque ne répond pas correctement";
    default:
        return "erreur du système n° " + std::to_string(CodeErreur);
    }
}

TContenuFichier LitFichierBorne(const std::string& Chemin, std::size_t TailleMax) {
    TContenuFichier Contenu;
    std::error_code Code;
    const fs::file_status Etat = fs::status(CheminUtf8(Chemin), Code);
    if (!fs::exists(Etat)) {
        // A folder that cannot be searched is not the same as a file that is not there.
        if (Code && Code != std::errc::no_such_file_or_directory && Code != std::errc::not_a_directory) {
            Contenu.Present = true;
            Contenu.Erreur = "le fichier ne peut pas être lu (" + RaisonEnFrancais(Code.value()) + ")";
        }
        return Contenu;
    }
    Contenu.Present = true;
    std::ifstream Flux;
    if (fs::is_regular_file(Etat))
        Flux.open(CheminUtf8(Chemin), std::ios::binary);
    if (!Flux.is_open()) {
        Contenu.Erreur = "le fichier existe mais ne peut pas être lu";
        return Contenu;
    }
    // One byte past the limit says enough.
    Contenu.Texte.resize(TailleMax + 1);
    Flux.read(Contenu.Texte.data(), static_cast<std::streamsize>(Contenu.Texte.size()));
    const auto Lus = static_cast<std::size_t>(Flux.gcount());
    if (Flux.bad())
        Contenu.Erreur = "le fichier existe mais ne peut pas être lu";
    else
        Contenu.TropGrand = Lus > TailleMax;
    Contenu.Texte.resize(Contenu.Erreur.empty() && !Contenu.TropGrand ? Lus : 0);
    return Contenu;
}
