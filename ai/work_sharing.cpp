/*
 * Spreads n numbered items over worker threads while the calling thread reports progress. Each
 * thread takes the next index from a shared atomic counter and runs the work on it; the work
 * returning false or throwing stops every thread after its current item. The first exception is
 * kept and rethrown once all threads have stopped. The caller waits on a condition variable for
 * counts of finished items, and returns when no thread is still active.
 */
#include "ai/work_sharing.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

class TPartage {
public:
    TPartage(std::size_t n, const std::atomic<bool>& annule, const std::function<bool(std::size_t)>& travail)
        : N(n), Annule(annule), Travail(travail) {}

    // Takes items until none is left or the work stops.
    void Travaille() {
        while (!Annule.load() && !Arret.load()) {
            // fetch_add hands each index to exactly one thread; any index from N on ends that
            // thread.
            const std::size_t i = Suivant.fetch_add(1);
            if (i >= N)
                break;
            bool suite = false;
            try {
                // A throw leaves suite false, so it stops the work like a false result.
                suite = Travail(i);
            } catch (...) {
                const std::scoped_lock verrou(Verrou);
                if (!Exception)
                    Exception = std::current_exception();
            }
            if (!suite)
                Arret = true;
            {
                const std::scoped_lock verrou(Verrou);
                // Counted under the lock so that the waiting predicate in Suit sees it.
                ++Faits;
            }
            Change.notify_one();
        }
        // Leaving lowers the active count and wakes Suit, which returns once it reaches zero.
        Compte(-1);
        Change.notify_one();
    }

    void Compte(int actifs) {
        const std::scoped_lock verrou(Verrou);
        Actifs += actifs;
    }

    // Tells `progres` of each item done until every thread has stopped.
    void Suit(const std::function<void(int)>& progres) {
        int dits = 0;
        std::unique_lock verrou(Verrou);
        for (;;) {
            Change.wait(verrou, [&] { return Faits > dits || Actifs == 0; });
            const int faits = Faits;
            const bool fini = Actifs == 0;
            // Progress runs unlocked, so workers keep counting meanwhile.
            verrou.unlock();
            // After a cancel or stop no more progress is told, but dits still catches up with
            // faits.
            while (progres && dits < faits && !Annule.load() && !Arret.load())
                progres(++dits);
            dits = faits;
            verrou.lock();
            if (fini)
                return;
        }
    }

    const std::size_t N;
    const std::atomic<bool>& Annule;
    const std::function<bool(std::size_t)>& Travail;
    std::atomic<std::size_t> Suivant{0};
    std::atomic<bool> Arret{false};
    std::mutex Verrou;
    std::condition_variable Change;
    int Faits = 0;  // items done, whatever became of them
    int Actifs = 0; // threads still taking items
    std::exception_ptr Exception;
};

} // namespace

void PartageEntreFils(std::size_t n, int fils, const std::atomic<bool>& annule,
                      const std::function<bool(std::size_t)>& travail,
                      const std::function<void(int)>& progres) {
    TPartage partage(n, annule, travail);
    std::vector<std::thread> travailleurs;
    travailleurs.reserve(static_cast<std::size_t>(std::max(1, fils)));
    // The threads are waited for whatever happens here, the progress's own exceptions too.
    struct TAttente {
        TPartage& P;
        std::vector<std::thread>& T;
        // Also runs when Suit or progres throws: the workers stop after their current item before
        // they are joined.
        ~TAttente() {
            P.Arret = true;
            for (std::thread& t : T)
                t.join();
        }
    } attente{partage, travailleurs};
    for (int i = 0; i < std::max(1, fils); ++i) {
        // Counted before the thread starts, so its own Compte(-1) cannot take Actifs below the
        // threads still running.
        partage.Compte(+1);
        try {
            travailleurs.emplace_back([&partage] { partage.Travaille(); });
        } catch (...) {
            // Fewer threads than asked: those started take every item between them.
            partage.Compte(-1);
            break;
        }
    }
    // No thread could start, so the caller does every item itself.
    if (travailleurs.empty()) {
        partage.Compte(+1);
        partage.Travaille();
    }
    partage.Suit(progres);
    // Suit returns only once every thread has left Travaille, so Exception is no longer written.
    if (partage.Exception)
        std::rethrow_exception(partage.Exception);
}
