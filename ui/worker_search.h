// A search run on a worker thread while the window goes on painting, its answer handed back on
// the window's thread through the event loop. The computer at the table, the hint and the review
// of a game each hold one. Dropping a search sets its cancel flag and waits for the thread, so
// nothing of it runs afterwards; a generation number tells a dropped search's late answer apart.
#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class TRechercheDeFond {
public:
    // Runs on the worker thread; returns soon after the flag becomes true.
    using TTravail = std::function<void(const std::atomic<bool>& annule)>;
    // Runs on the window's thread once the work is done, unless the search was dropped.
    using TFin = std::function<void()>;

    // Answers are posted to `contexte`, whose thread takes them; they are dropped with it.
    explicit TRechercheDeFond(QObject& contexte) : contexte_(contexte) {}
    ~TRechercheDeFond() { Arrete(); }
    TRechercheDeFond(const TRechercheDeFond&) = delete;
    TRechercheDeFond& operator=(const TRechercheDeFond&) = delete;

    // Starts `travail`, after dropping the search under way.
    void Lance(TTravail travail, TFin fin);
    // Drops the search under way: nothing of it is delivered.
    void Arrete();
    // Waits for the search under way and delivers its answer at once. For tests.
    void Attend();
    // A search was started and its answer not yet delivered.
    bool EnCours() const { return enCours_; }

private:
    void Livre(quint64 generation);

    QObject& contexte_;
    quint64 generation_ = 0;
    std::thread fil_;
    std::shared_ptr<std::atomic<bool>> annule_;
    TFin fin_;
    bool enCours_ = false;
};
