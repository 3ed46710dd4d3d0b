// Work shared among threads: each item is done once whatever the number of threads, the progress
// is told on the calling thread, and an item that stops the work, a cancel or an exception
// leaves the items not yet taken alone; the exception comes back to the caller.
#include "ai/work_sharing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t NbItems = 40;

TEST(PartageEntreFils, EveryItemOnceUnlessStoppedCancelledOrThrown) {
    for (const int fils : {1, 2, 5}) {
        SCOPED_TRACE(testing::Message() << fils << " threads");
        const std::atomic<bool> jamais{false};
        std::vector<std::atomic<int>> faits(NbItems);
        std::vector<int> progres;
        const auto appelant = std::this_thread::get_id();
        PartageEntreFils(
            NbItems, fils, jamais,
            [&](std::size_t i) {
                ++faits[i];
                return true;
            },
            [&](int n) {
                EXPECT_EQ(std::this_thread::get_id(), appelant);
                progres.push_back(n);
            });
        for (std::size_t i = 0; i < NbItems; ++i)
            EXPECT_EQ(faits[i], 1) << "item " << i;
        std::vector<int> attendu(NbItems);
        std::iota(attendu.begin(), attendu.end(), 1);
        EXPECT_EQ(progres, attendu);

        // Item 10 stops the work, or cancels it, or throws: every item before it is done once, none
        // twice, and on one thread none after it; nothing is told past the stop.
        for (const int arret : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "way " << arret);
            std::atomic<bool> annule{false};
            std::vector<std::atomic<int>> pris(NbItems);
            int dits = 0;
            const auto travail = [&](std::size_t i) {
                ++pris[i];
                if (i != 10)
                    return true;
                if (arret == 2)
                    throw std::runtime_error("item 10");
                annule = arret == 1;
                return arret == 1;
            };
            const auto suivre = [&](int n) { dits = n; };
            if (arret == 2) {
                EXPECT_THROW(PartageEntreFils(NbItems, fils, annule, travail, suivre), std::runtime_error);
            } else {
                PartageEntreFils(NbItems, fils, annule, travail, suivre);
            }
            for (std::size_t i = 0; i < NbItems; ++i) {
                EXPECT_LE(pris[i], 1) << "item " << i;
                if (i <= 10 || fils == 1) {
                    EXPECT_EQ(pris[i], i <= 10 ? 1 : 0) << "item " << i;
                }
            }
            if (fils == 1) {
                EXPECT_LE(dits, 10);
            }
        }
    }
}

} // namespace
