/*
 * Reads a game file into text for the reader, bounded to TailleMaxFichierPartie bytes. Each
 * failure becomes a French sentence for the player through RaisonIllisible or MessageTropGrand.
 * LitFichierPartie rejects a folder, opens the file in binary mode and reads at most one byte past
 * the limit. It sets Lu only when every step passed.
 */
#include "settings/game_file_disk.h"

#include "game/game_file.h"
#include "settings/utf8_path.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

struct TFermeFichier {
    // Nothing was written: a failed close of a file read loses nothing.
    void operator()(std::FILE* f) const { (void)std::fclose(f); }
};

std::FILE* OuvreEnLecture(const fs::path& Chemin) {
#ifdef _WIN32
    // _wfopen takes the path's wide native form, so non-ASCII names open on Windows.
    return _wfopen(Chemin.c_str(), L"rb");
#else
    return std::fopen(Chemin.c_str(), "rb");
#endif
}

} // namespace

// ENOTDIR is reported as missing, like ENOENT: some component of the path is not a folder. Any
// other code gets the system's own text in parentheses.
std::string RaisonIllisible(int CodeErreur) {
    switch (CodeErreur) {
    case ENOENT:
    case ENOTDIR:
        return "Ce fichier n'existe pas.";
    case EISDIR:
        return "C'est un dossier, pas un fichier.";
    case EACCES:
    case EPERM:
        return "Vous n'avez pas le droit de lire ce fichier.";
    default:
        return "Ce fichier ne peut pas être lu (" + std::generic_category().message(CodeErreur) + ").";
    }
}

TFichierPartieLu LitFichierPartie(const std::string& Chemin) {
    TFichierPartieLu Lecture;
    try {
        const fs::path Fichier = CheminUtf8(Chemin);
        std::error_code Code;
        // With the error_code overload, a missing file gives a status that is not a folder, and
        // the open that follows reports the cause.
        const fs::file_status Etat = fs::status(Fichier, Code);
        // A folder opens for reading on some systems and fails only at the first read.
        if (fs::is_directory(Etat)) {
            Lecture.Erreur = RaisonIllisible(EISDIR);
            return Lecture;
        }
        // errno is cleared so that a stale value is not blamed; if fopen fails without setting it,
        // ENOENT is assumed.
        errno = 0;
        const std::unique_ptr<std::FILE, TFermeFichier> Flux(OuvreEnLecture(Fichier));
        if (!Flux) {
            Lecture.Erreur = RaisonIllisible(errno != 0 ? errno : ENOENT);
            return Lecture;
        }
        // The buffer holds one byte past the limit, so a file that fills it is known to be too
        // large without reading the rest.
        std::string Texte(TailleMaxFichierPartie + 1, '\0');
        const std::size_t Lus = std::fread(Texte.data(), 1, Texte.size(), Flux.get());
        if (std::ferror(Flux.get())) {
            Lecture.Erreur = RaisonIllisible(errno != 0 ? errno : EIO);
            return Lecture;
        }
        if (Lus > TailleMaxFichierPartie) {
            // What was read stops one byte past the limit: the size is the file system's.
            const std::uintmax_t Taille = fs::is_regular_file(Etat) ? fs::file_size(Fichier, Code) : 0;
            Lecture.Erreur =
                MessageTropGrand(fs::is_regular_file(Etat) && !Code && Taille > TailleMaxFichierPartie
                                     ? std::optional<std::uintmax_t>(Taille)
                                     : std::nullopt);
            return Lecture;
        }
        // A zero-byte file ends here with empty text and Lu set.
        Texte.resize(Lus);
        Lecture.Texte = std::move(Texte);
        Lecture.Lu = true;
    } catch (const std::exception&) {
        // Only memory can run out here.
        Lecture = TFichierPartieLu{};
        // The reset drops any text already read, so Lu stays false.
        Lecture.Erreur = RaisonIllisible(ENOMEM);
    }
    return Lecture;
}
