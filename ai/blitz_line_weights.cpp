// The lines' table of the learned Blitz value, taken into the program as the training wrote it
// (ai/blitz_line_weights.bin, NbPoidsLignes floats). At 3.5 MB it is far too large for source
// text that the compiler would have to read; the assembler copies the file's bytes as they are.
// Being read-only data of the program, its pages are read from the disk only once a computer
// plays Blitz, so a game between two people does not hold it in memory.
#include "ai/blitz_evaluation.h"

// NOLINTNEXTLINE(hicpp-no-assembler): the one way to take a data file in whole before C++26's #embed
__asm__(".section .rodata\n"
        ".balign 64\n"
        ".globl PoidsLignesBlitz\n"
        "PoidsLignesBlitz:\n"
        ".incbin \"" DORVANE_POIDS_LIGNES "\"\n"
        ".globl PoidsLignesBlitzFin\n"
        "PoidsLignesBlitzFin:\n"
        ".previous\n");
