// Work shared among threads: independent items, each thread taking the next one not yet taken,
// while the calling thread waits and tells the progress. What an item gives must depend on the
// item alone, never on the thread that takes it, so that the results are those of one thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

// Calls travail(i) for each i from 0 to n - 1 on `fils` threads (on fewer if the system starts
// fewer, on the calling thread if it starts none), items taken in order. No item is taken once
// `annule` is set or an item's travail has returned false. Meanwhile `progres(faits)` is called on
// the calling thread once for each item done, counting from 1, until then. An exception thrown by
// an item stops the others from taking more, and is thrown again here once every thread is done.
void PartageEntreFils(std::size_t n, int fils, const std::atomic<bool>& annule,
                      const std::function<bool(std::size_t)>& travail,
                      const std::function<void(int)>& progres);
