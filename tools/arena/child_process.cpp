/*
 * Starts a shell command with its standard input and output joined to two pipes, then trades
 * newline-ended lines with it. Lance builds the pipes and spawns /bin/sh -c in a new process
 * group. Ecrit and Lit use the ends the parent keeps, and Lit holds any bytes past the returned
 * line in Recu for the next call. Arrete closes the input, waits, kills the group and reaps the
 * shell. Lance calls Arrete first, so one object can run program after program.
 */
#include "tools/arena/child_process.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ; // NOLINT(readability-redundant-declaration): POSIX leaves it undeclared

namespace {

using Horloge = std::chrono::steady_clock;

// Lit returns at most this many characters as one line; longer output comes back in pieces of this
// size.
constexpr std::size_t LigneMax = 4096;

// Always leaves fd at -1, so closing the same descriptor a second time does nothing.
void Ferme(int& fd) {
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// Whether the program has ended, without reaping it: its process group stays reserved until
// it is reaped, so that ending the group cannot reach anyone else's.
bool Fini(int pid) {
    siginfo_t info{};
    // si_pid stays zero when WNOHANG finds nothing to report, so this check tells an ended child
    // from a running one.
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

} // namespace

bool TProcessus::Lance(const std::string& commande) {
    // Ends any program left from an earlier Lance, so its pid and descriptors are not lost.
    Arrete(0);
    // Close-on-exec, so that no other program started meanwhile by another job holds them open.
    std::array<int, 2> versLui{-1, -1};
    std::array<int, 2> deLui{-1, -1};
    if (pipe2(versLui.data(), O_CLOEXEC) != 0)
        return false;
    if (pipe2(deLui.data(), O_CLOEXEC) != 0) {
        Ferme(versLui[0]);
        Ferme(versLui[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made at 0 and 1 do not inherit close-on-exec, so they survive exec while the pipe
    // ends themselves close.
    posix_spawn_file_actions_adddup2(&actions, versLui[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, deLui[1], STDOUT_FILENO);
    posix_spawnattr_t attributs;
    posix_spawnattr_init(&attributs);
    // Its own process group; and a broken pipe kills it as usual, though the arena ignores it.
    sigset_t defaut;
    sigemptyset(&defaut);
    sigaddset(&defaut, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributs, &defaut);
    // Group 0 makes the child's pid its group id, which is what kill(-Pid) in Arrete targets.
    posix_spawnattr_setpgroup(&attributs, 0);
    posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
    std::string sh = "/bin/sh";
    std::string option = "-c";
    // argv needs non-const char*, so the strings are copied into locals that live until
    // posix_spawn returns.
    std::string texte = commande;
    std::array<char*, 4> argv{sh.data(), option.data(), texte.data(), nullptr};
    pid_t pid = -1;
    const int erreur = posix_spawn(&pid, sh.c_str(), &actions, &attributs, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributs);
    // The child's ends are closed here whether or not the spawn worked; while the parent held the
    // write end, Lit would never see end of file.
    Ferme(versLui[0]);
    Ferme(deLui[1]);
    if (erreur != 0) {
        Ferme(versLui[1]);
        Ferme(deLui[0]);
        return false;
    }
    Pid = pid;
    Entree = versLui[1];
    Sortie = deLui[0];
    Recu.clear();
    return true;
}

bool TProcessus::Ecrit(std::string_view ligne) {
    if (Entree < 0)
        return false;
    // If write takes only part of the line, the loop goes on from offset fait until all of it is
    // sent.
    std::string texte(ligne);
    texte += '\n';
    std::size_t fait = 0;
    while (fait < texte.size()) {
        const ssize_t n = write(Entree, texte.data() + fait, texte.size() - fait);
        if (n < 0 && errno == EINTR)
            continue;
        // A zero write or any error other than EINTR, such as a broken pipe after the program
        // ended, means it no longer reads.
        if (n <= 0)
            return false;
        fait += static_cast<std::size_t>(n);
    }
    return true;
}

TProcessus::TLecture TProcessus::Lit(double secondes, std::string& ligne) {
    // The deadline is fixed once, so retries after EINTR and several reads share one budget.
    const auto limite = Horloge::now() + std::chrono::duration_cast<Horloge::duration>(
                                             std::chrono::duration<double>(secondes));
    while (true) {
        // Buffered data is served before polling; with Recu "ok\nmove" this returns "ok" and keeps
        // "move".
        if (const std::size_t fin = Recu.find('\n'); fin != std::string::npos || Recu.size() >= LigneMax) {
            // With no newline, fin is npos and LigneMax wins: 5000 bytes return 4096 characters
            // and keep 904, dropping no newline.
            const std::size_t n = std::min(fin, LigneMax);
            ligne = Recu.substr(0, n);
            Recu.erase(0, n == fin ? n + 1 : n);
            return TLecture::Ligne;
        }
        if (Sortie < 0)
            return TLecture::Fin;
        // Rounding up keeps 0.3 ms left from becoming a zero poll; the cap fits poll's int
        // argument.
        const auto reste = std::chrono::ceil<std::chrono::milliseconds>(limite - Horloge::now()).count();
        if (reste <= 0)
            return TLecture::Delai;
        pollfd attente{Sortie, POLLIN, 0};
        const int pret = poll(&attente, 1, static_cast<int>(std::min<long long>(reste, 1 << 30)));
        if (pret < 0 && errno == EINTR)
            continue;
        if (pret == 0)
            return TLecture::Delai;
        std::array<char, 1024> tampon{};
        const ssize_t n = pret < 0 ? -1 : read(Sortie, tampon.data(), tampon.size());
        if (n < 0 && errno == EINTR)
            continue;
        // A read of zero bytes is end of file: the program closed its output.
        if (n <= 0)
            return TLecture::Fin;
        Recu.append(tampon.data(), static_cast<std::size_t>(n));
    }
}

void TProcessus::Arrete(double secondes) {
    // Closing its input first lets a program that reads until end of file exit by itself.
    Ferme(Entree);
    if (Pid > 0) {
        const auto limite = Horloge::now() + std::chrono::duration_cast<Horloge::duration>(
                                                 std::chrono::duration<double>(secondes));
        // With secondes at 0 the loop does not run and the group is killed at once.
        while (!Fini(Pid) && Horloge::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Sent even when the shell has ended, to reach what it started; its group id cannot be
        // reused until the reap below.
        kill(-Pid, SIGKILL);
        while (waitpid(Pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        Pid = -1;
    }
    Ferme(Sortie);
    Recu.clear();
}
