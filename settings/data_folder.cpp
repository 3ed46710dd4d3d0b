/*
 * Chooses the data folder stRepDonnees. It is a per-user folder that the platform's environment
 * variables point to, created when missing. When no variable gives one, or the folder cannot be
 * made, it is the program's own folder. ResoutRepertoire takes the layout, the environment reader,
 * the separator and the folder operations as parameters. InitialiseRepertoire wires in the native
 * ones, LitEnvironnement and the real file system, while other callers may pass their own.
 * RepertoireProgramme's result and each folder Utilise accepts end with one separator, so names
 * are appended directly.
 */
#include "settings/data_folder.h"

#include "settings/utf8_path.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <vector>
#include <windows.h>
#endif

// Empty until InitialiseRepertoire, and emptied again by LibereRepertoire.
std::string stRepDonnees;

namespace {

#ifdef _WIN32
// The native layout and separator are fixed at compile time; ResoutRepertoire itself takes both as
// parameters.
constexpr TDisposition DispositionNative = dpWindows;
constexpr char SeparateurNatif = '\\';
#else
constexpr TDisposition DispositionNative = dpUnix;
constexpr char SeparateurNatif = '/';
#endif

// A variable given as "C:\Users\x\" or "/home/x/" must not double the separator it is joined with.
std::string SansSeparateurFinal(std::string Chemin, char Separateur) {
    // Both the given separator and '/' are stripped, repeatedly: "/home/x//" gives "/home/x". A
    // root "/" becomes empty, and Joint then yields "/.config/...".
    while (!Chemin.empty() && (Chemin.back() == Separateur || Chemin.back() == '/'))
        Chemin.pop_back();
    return Chemin;
}

// Each name is preceded by a separator and none is added at the end: Joint("/home/x/", {"a", "b"},
// '/') gives "/home/x/a/b".
std::string Joint(std::string Base, std::initializer_list<const char*> Noms, char Separateur) {
    Base = SansSeparateurFinal(std::move(Base), Separateur);
    for (const char* Nom : Noms) {
        Base += Separateur;
        Base += Nom;
    }
    return Base;
}

std::string Utilise(const std::string& Dossier, char Separateur, const std::string& RepProgramme,
                    const TDossiers& Dossiers) {
    // Cree runs only when the folder is missing. If both fail, the caller's RepProgramme is used
    // as it was given.
    if (Dossiers.Existe(Dossier) || Dossiers.Cree(Dossier))
        return Dossier + Separateur;
    return RepProgramme;
}

std::string ResoutWindows(const TLectureEnvironnement& Environnement, char Separateur,
                          const std::string& RepProgramme, const TDossiers& Dossiers) {
    // When LOCALAPPDATA is set but its folder cannot be made, the result is RepProgramme;
    // USERPROFILE is not tried.
    if (const std::string Local = Environnement("LOCALAPPDATA"); !Local.empty())
        return Utilise(Joint(Local, {"Tessarine", "Dorvane"}, Separateur), Separateur, RepProgramme,
                       Dossiers);
    // Reached only when LOCALAPPDATA is unset or empty.
    if (const std::string Profil = Environnement("USERPROFILE"); !Profil.empty())
        return Utilise(
            Joint(Profil, {"Local Settings", "Application Data", "Tessarine", "Dorvane"}, Separateur),
            Separateur, RepProgramme, Dossiers);
    return RepProgramme;
}

std::string ResoutUnix(const TLectureEnvironnement& Environnement, char Separateur,
                       const std::string& RepProgramme, const TDossiers& Dossiers) {
    // A relative XDG_CONFIG_HOME is invalid by its own rules and is ignored.
    if (const std::string Config = Environnement("XDG_CONFIG_HOME");
        !Config.empty() && Config.front() == Separateur)
        return Utilise(Joint(Config, {"Tessarine", "Dorvane"}, Separateur), Separateur, RepProgramme,
                       Dossiers);
    // Reached only when XDG_CONFIG_HOME is unset, empty or relative. A usable XDG_CONFIG_HOME
    // whose folder cannot be made goes to RepProgramme, not here.
    if (const std::string Maison = Environnement("HOME"); !Maison.empty())
        return Utilise(Joint(Maison, {".config", "Tessarine", "Dorvane"}, Separateur), Separateur,
                       RepProgramme, Dossiers);
    return RepProgramme;
}

} // namespace

TDossiers DossiersReels() {
    return {
        [](const std::string& Chemin) {
            std::error_code Erreur;
            // The error_code overload turns a lookup failure into false instead of a throw.
            return std::filesystem::is_directory(CheminUtf8(Chemin), Erreur);
        },
        [](const std::string& Chemin) {
            std::error_code Erreur;
            std::filesystem::create_directories(CheminUtf8(Chemin), Erreur);
            // create_directories returns false for a folder that already exists, so success is
            // judged by the error code and a fresh is_directory instead.
            return !Erreur && std::filesystem::is_directory(CheminUtf8(Chemin), Erreur);
        },
    };
}

std::string ResoutRepertoire(TDisposition Disposition, const TLectureEnvironnement& Environnement,
                             char Separateur, const std::string& RepProgramme, const TDossiers& Dossiers) {
    // Any layout other than dpWindows is resolved as Unix.
    return Disposition == dpWindows ? ResoutWindows(Environnement, Separateur, RepProgramme, Dossiers)
                                    : ResoutUnix(Environnement, Separateur, RepProgramme, Dossiers);
}

std::string LitEnvironnement(const char* Nom) {
#ifdef _WIN32
    const std::wstring NomLarge = std::filesystem::path(Nom).wstring();
    const wchar_t* Valeur = _wgetenv(NomLarge.c_str());
    // _wgetenv reads non-ASCII values, which TexteUtf8 then gives as UTF-8. An unset variable
    // yields an empty string, which the resolvers treat like an empty one.
    return Valeur ? TexteUtf8(std::filesystem::path(Valeur)) : std::string();
#else
    // Read at start-up, before any thread exists; nothing in the program sets the environment.
    const char* Valeur = std::getenv(Nom); // NOLINT(concurrency-mt-unsafe)
    return Valeur ? std::string(Valeur) : std::string();
#endif
}

std::string RepertoireProgramme() {
    std::filesystem::path Programme;
#ifdef _WIN32
    std::vector<wchar_t> Tampon(MAX_PATH);
    for (;;) {
        // A length equal to the buffer size means the path was cut, so the buffer doubles from
        // MAX_PATH and the call is retried. A length of 0 is a failure and leaves Programme empty.
        const DWORD Longueur = GetModuleFileNameW(nullptr, Tampon.data(), static_cast<DWORD>(Tampon.size()));
        if (Longueur == 0)
            break;
        if (Longueur < Tampon.size()) {
            Programme = std::filesystem::path(std::wstring(Tampon.data(), Longueur));
            break;
        }
        Tampon.resize(Tampon.size() * 2);
    }
#else
    std::error_code Erreur;
    // A failed read_symlink leaves Programme empty, and the working folder is then used.
    Programme = std::filesystem::read_symlink("/proc/self/exe", Erreur);
#endif
    std::filesystem::path Dossier = Programme.parent_path();
    if (Dossier.empty()) {
        // Without the program's path, the working folder is the closest thing to "beside it".
        std::error_code Erreur;
        Dossier = std::filesystem::current_path(Erreur);
    }
    // "./" is used when even current_path fails. Otherwise one separator is ensured: "/opt/jeu/"
    // becomes "/opt/jeu" and then "/opt/jeu/".
    return Dossier.empty() ? std::string(".") + SeparateurNatif
                           : SansSeparateurFinal(TexteUtf8(Dossier), SeparateurNatif) + SeparateurNatif;
}

void InitialiseRepertoire(const std::string& RepProgramme) {
    stRepDonnees = ResoutRepertoire(DispositionNative, LitEnvironnement, SeparateurNatif, RepProgramme);
}

void InitialiseRepertoire() {
    InitialiseRepertoire(RepertoireProgramme());
}

void LibereRepertoire() {
    stRepDonnees.clear();
}
