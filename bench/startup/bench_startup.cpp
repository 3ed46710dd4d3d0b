// Start-up time and memory of the game against a bare Qt window, under a running X server
// (Xvfb): each program is launched in turn, the time from launch to its window being mapped is
// taken from the server's own notification, and its resident memory is read once the window
// is up, the game's after a new game has started and its die has been stopped.
//
//   bench_startup PROGRAM BARE_WINDOW [ROUNDS]
//
// The two programs alternate so that a slow moment of the machine weighs on both alike.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

// About the height of a menu bar in the desktop font, above the client area.
constexpr int BarreDeMenus = 25;

struct TMesure {
    double Millisecondes = 0;
    long KiloOctets = 0;
};

long MemoireResidente(pid_t pid) {
    std::ifstream statut("/proc/" + std::to_string(pid) + "/status");
    for (std::string ligne; std::getline(statut, ligne);)
        if (ligne.rfind("VmRSS:", 0) == 0)
            return std::strtol(ligne.c_str() + 6, nullptr, 10);
    return 0;
}

void Attend(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Pending events are handled by the program before the next measure is taken.
void Touche(Display* d, KeySym modificateur, KeySym touche) {
    const KeyCode m = XKeysymToKeycode(d, modificateur);
    const KeyCode k = XKeysymToKeycode(d, touche);
    if (modificateur)
        XTestFakeKeyEvent(d, m, True, CurrentTime);
    XTestFakeKeyEvent(d, k, True, CurrentTime);
    XTestFakeKeyEvent(d, k, False, CurrentTime);
    if (modificateur)
        XTestFakeKeyEvent(d, m, False, CurrentTime);
    XFlush(d);
}

void Clic(Display* d, Window w, int x, int y) {
    XWindowAttributes a;
    Window enfant;
    int rx = 0;
    int ry = 0;
    XGetWindowAttributes(d, w, &a);
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &enfant);
    XTestFakeMotionEvent(d, -1, rx, ry, CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
}

TMesure Mesure(Display* d, const char* programme, bool jeu) {
    // Drop what earlier programs left in the queue.
    XSync(d, True);
    TMesure m;
    const auto debut = Horloge::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(programme, programme, static_cast<char*>(nullptr));
        _exit(127);
    }
    Window fenetre = 0;
    for (XEvent e;;) {
        XNextEvent(d, &e);
        if (e.type == MapNotify && !e.xmap.override_redirect) {
            fenetre = e.xmap.window;
            break;
        }
    }
    m.Millisecondes = std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
    Attend(400);
    if (jeu) {
        XSetInputFocus(d, fenetre, RevertToParent, CurrentTime);
        Touche(d, XK_Control_L, XK_n); // a new game: the die rolls
        Attend(300);
        Clic(d, fenetre, 448, 144 + BarreDeMenus); // STOP: the die stops, its cells are marked
        Attend(300);
    } else {
        Attend(600);
    }
    m.KiloOctets = MemoireResidente(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return m;
}

double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_startup PROGRAM BARE_WINDOW [ROUNDS]\n");
        return 1;
    }
    int tours = 15;
    if (argc > 3) {
        const std::string_view texte(argv[3]);
        const auto lu = std::from_chars(texte.data(), texte.data() + texte.size(), tours);
        if (lu.ec != std::errc() || lu.ptr != texte.data() + texte.size() || tours < 1) {
            std::fprintf(stderr, "bench_startup: ROUNDS must be a positive number\n");
            return 1;
        }
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "bench_startup: no X display (run it under Xvfb with DISPLAY set)\n");
        return 1;
    }
    int evenement;
    int erreur;
    int majeure;
    int mineure;
    if (!XTestQueryExtension(d, &evenement, &erreur, &majeure, &mineure)) {
        std::fprintf(stderr, "bench_startup: the X server lacks the XTEST extension\n");
        return 1;
    }
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    std::vector<double> tJeu;
    std::vector<double> tNue;
    std::vector<double> mJeu;
    std::vector<double> mNue;
    for (int i = 0; i < tours; ++i) {
        const TMesure j = Mesure(d, argv[1], true);
        const TMesure n = Mesure(d, argv[2], false);
        tJeu.push_back(j.Millisecondes);
        tNue.push_back(n.Millisecondes);
        mJeu.push_back(static_cast<double>(j.KiloOctets));
        mNue.push_back(static_cast<double>(n.KiloOctets));
    }
    const double tj = Mediane(tJeu);
    const double tn = Mediane(tNue);
    const double mj = Mediane(mJeu);
    const double mn = Mediane(mNue);
    std::printf("start-up to a mapped window (median of %d): game %.1f ms, bare window %.1f ms, ratio %.2f\n",
                tours, tj, tn, tj / tn);
    std::printf("resident memory (median): game in play %.1f MB, bare window %.1f MB, ratio %.2f\n",
                mj / 1024, mn / 1024, mj / mn);
    XCloseDisplay(d);
    return 0;
}
