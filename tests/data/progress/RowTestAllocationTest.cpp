// The test of one row that the grid's filter runs on every row allocates
// nothing, once each thread's buffers are grown, placeholders and all:
// counted by an operator new of this program's own.
#include "data/progress/Acceptances.h"
#include "data/progress/Navigation.h"
#include "data/table/TranslationTable.h"

#include "EntryTable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> counting{false};
std::atomic<std::size_t> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using namespace torvel::data;

TEST(RowTest, AllocatesNothingPerRow) {
    const TranslationTable table = torvel::test::tableOf({
        {"A", "Open", "Ouvrir"},
        {"B", "Save", ""},
        {"", "Blank line", ""},
        {"C_WITH_A_LONG_IDENTIFIER_BEYOND_ANY_SMALL_STRING", "Copy", "Copy"},
        {"D", "Name:", "Nom"},
        {"E", "&File", "Fichier"},
        {"F", "  Indented", "Indenté"},
        {"G", "Close", "Fermer"},
        {"H", "Open %s", "Ouvrir %s"},
        {"I", "%d of %s", "%s de %d"},
        {"J", "%1 of %2", "%2 sur %1"},
        {"K", "Open {0}", "Ouvrir"},
        {"L", "%1$s and %2$d files", "%2$d fichiers et %1$s"},
        {"M", "%lld bytes", "%d octets"},
    });
    Acceptances acceptances;
    ASSERT_TRUE(acceptances.accept(table, 4));
    ASSERT_TRUE(acceptances.accept(table, 5));
    std::size_t needed = 0;
    for (std::size_t row = 1; row < table.rowCount(); ++row) needed += needsWork(table, row, acceptances);

    allocations = 0;
    counting = true;
    std::size_t again = 0;
    for (std::size_t row = 1; row < table.rowCount(); ++row) again += needsWork(table, row, acceptances);
    counting = false;
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(again, needed);
    EXPECT_EQ(needed, 6u);  // B, E, F, I, K and M
}

}  // namespace
