/*
 * Runs one search at a time: Lance drops the previous one and starts a thread, which posts Livre
 * to the window's event loop; Livre joins the thread and calls the stored answer only if its
 * generation is still current.
 */
#include "ui/worker_search.h"

#include <utility>

void TRechercheDeFond::Lance(TTravail travail, TFin fin) {
    Arrete();
    // Each start and each drop raises the generation, so an answer posted by an older thread fails
    // the check in Livre.
    const quint64 generation = ++generation_;
    annule_ = std::make_shared<std::atomic<bool>>(false);
    fin_ = std::move(fin);
    enCours_ = true;
    // The flag is captured by shared pointer, so the thread keeps its own flag after annule_ is
    // replaced.
    fil_ = std::thread([this, travail = std::move(travail), generation, annule = annule_] {
        travail(*annule);
        if (!*annule)
            QMetaObject::invokeMethod(
                &contexte_, [this, generation] { Livre(generation); }, Qt::QueuedConnection);
    });
}

void TRechercheDeFond::Arrete() {
    ++generation_;
    enCours_ = false;
    fin_ = nullptr;
    if (annule_)
        *annule_ = true;
    if (fil_.joinable())
        fil_.join();
}

void TRechercheDeFond::Livre(quint64 generation) {
    if (generation != generation_ || !enCours_)
        return;
    enCours_ = false;
    if (fil_.joinable())
        fil_.join();
    // The answer may start the next search, which replaces fin_.
    if (TFin fin = std::exchange(fin_, nullptr))
        fin();
}

void TRechercheDeFond::Attend() {
    // The queued Livre posted later finds enCours_ false and returns.
    if (enCours_)
        Livre(generation_);
}
