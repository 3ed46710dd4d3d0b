/*
 * Tests TIniFile's reading of integers and booleans, its matching of section and key names, and
 * its edits in place. Read tests write a file into a temporary folder and query a TIniFile built
 * on it. Write tests save and compare the exact bytes, down to line endings, byte order mark and
 * untouched lines. Saving an unchanged file must keep the same inode, and saving through a link
 * must rewrite its target with the target's permissions.
 */
#include "settings/ini_file.h"
#include "tests/settings/temp_folder.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace {

struct TCasEntier {
    const char* Valeur;
    int Attendu; // with a default of 7
};

// Accepted: surrounding spaces, one sign, then decimal or 0x/0X hexadecimal with the sign before
// the prefix. Leftover characters, an empty value or a value outside int give the default. For
// example, "0x100000000" is 4294967296, past INT_MAX, so 7, while "-2147483648" fits exactly as
// INT_MIN.
const TCasEntier CasEntiers[] = {
    {"12", 12},
    {" 12 ", 12},
    {"-3", -3},
    {"+4", 4},
    {"0x1F", 31},
    {"0X1f", 31},
    {"-0x2", -2},
    {"0", 0},
    {"2147483647", INT_MAX},
    {"-2147483648", INT_MIN},
    {"2147483648", 7},
    {"99999999999999999999", 7},
    {"0x100000000", 7},
    {"", 7},
    {"abc", 7},
    {"12abc", 7},
    {"1.5", 7},
    {"0x", 7},
    {"0xG", 7},
    {"--5", 7},
    {"0x-1", 7},
    {"- 5", 7},
    {"$1F", 7},
};

// The file is rewritten and a new TIniFile is built for each case, so no case sees another's
// value.
TEST(LectureEntier, DecimalOrHexadecimalElseTheDefault) {
    TDossierTemporaire Dossier;
    for (const TCasEntier& Cas : CasEntiers) {
        EcritTexte(Dossier / "f.ini", std::string("[S]\nK=") + Cas.Valeur + "\n");
        EXPECT_EQ(TIniFile(Dossier / "f.ini").ReadInteger("S", "K", 7), Cas.Attendu)
            << '"' << Cas.Valeur << '"';
    }
}

TEST(Lecture, MissingFileSectionOrKeyGivesTheDefault) {
    TDossierTemporaire Dossier;
    // A missing file acts as an empty one: every read gives its default.
    EXPECT_EQ(TIniFile(Dossier / "absent.ini").ReadInteger("S", "K", 5), 5);
    EXPECT_TRUE(TIniFile(Dossier / "absent.ini").ReadBool("S", "K", true));
    // A comment, the same key in another section, another key, and a bare "K" without '=' in the
    // section asked for.
    EcritTexte(Dossier / "f.ini", "; rien\n[Autre]\nK=1\n[S]\nJ=1\nK\n");
    const TIniFile Fichier(Dossier / "f.ini");
    EXPECT_EQ(Fichier.ReadInteger("Absente", "K", 5), 5);
    EXPECT_EQ(Fichier.ReadInteger("S", "Absente", 5), 5);
    EXPECT_EQ(Fichier.ReadInteger("S", "K", 5), 5) << "a line without '=' is no key";
}

TEST(Lecture, NamesIgnoreCaseAndTheFirstOccurrenceWins) {
    TDossierTemporaire Dossier;
    // A UTF-8 byte order mark and CRLF endings: neither may end up in the section name or the
    // value read.
    EcritTexte(Dossier / "f.ini",
               "\xEF\xBB\xBF[oPtIoNs]\r\n  couljrg = 3 \r\nCOULJRG=5\r\n[Options]\r\nMode=1\r\n");
    const TIniFile Fichier(Dossier / "f.ini");
    // Section and key match whatever their case, and the first couljrg (3) wins over COULJRG=5.
    EXPECT_EQ(Fichier.ReadInteger("Options", "CoulJrG", 0), 3);
    EXPECT_FALSE(Fichier.ReadBool("Options", "Mode", false)) << "only the first [Options] is read";
}

TEST(Lecture, BooleansAreIntegersTrueWhenNotZero) {
    TDossierTemporaire Dossier;
    EcritTexte(Dossier / "f.ini", "[S]\nZero=0\nUn=1\nDeux=2\nMoins=-1\nHexa=0x0\nMot=oui\n");
    const TIniFile Fichier(Dossier / "f.ini");
    EXPECT_FALSE(Fichier.ReadBool("S", "Zero", true));
    EXPECT_TRUE(Fichier.ReadBool("S", "Un", false));
    EXPECT_TRUE(Fichier.ReadBool("S", "Deux", false));
    EXPECT_TRUE(Fichier.ReadBool("S", "Moins", false));
    EXPECT_FALSE(Fichier.ReadBool("S", "Hexa", true));
    // "oui" is not an integer, so the default comes back, hence the opposite results for the two
    // defaults.
    EXPECT_TRUE(Fichier.ReadBool("S", "Mot", true));
    EXPECT_FALSE(Fichier.ReadBool("S", "Mot", false));
}

// What a file becomes after some writes: everything not written keeps its bytes.
struct TCasEcriture {
    const char* Nom;
    const char* Avant; // nullptr: no file
    // Run on one TIniFile before a single Save.
    std::function<void(TIniFile&)> Ecritures;
    const char* Apres;
};

// Untouched bytes stay as they were. A changed value keeps its key's spelling and spacing. A new
// key goes after its section's last key, before comments and blank lines. A new section goes at
// the end, and a last line lacking an ending gets one before anything is added.
const TCasEcriture CasEcritures[] = {
    {"NewFile", nullptr,
     [](TIniFile& f) {
         // Sections and keys come out in the order first written, so z follows x in [A] even
         // though [B] was written between them.
         f.WriteInteger("A", "x", -12);
         f.WriteBool("B", "y", true);
         f.WriteBool("A", "z", false);
     },
     "[A]\nx=-12\nz=0\n[B]\ny=1\n"},
    {"ValueReplacedInPlaceKeepingSpellingAndSpacing", "[a]\n  Cle =  0x3\n",
     [](TIniFile& f) { f.WriteInteger("A", "CLE", 4); }, "[a]\n  Cle =  4\n"},
    {"SameValueLeavesTheLineAlone", "[A]\nK = 4   \n", [](TIniFile& f) { f.WriteInteger("A", "K", 4); },
     "[A]\nK = 4   \n"},
    {"NewKeyAfterTheLastKeyOfItsSection", "[A]\nK=1\n; note\n\n[B]\nL=2\n",
     [](TIniFile& f) { f.WriteInteger("A", "N", 3); }, "[A]\nK=1\nN=3\n; note\n\n[B]\nL=2\n"},
    {"NewKeyInAnEmptySection", "[A]\n\n[B]\n", [](TIniFile& f) { f.WriteInteger("A", "N", 3); },
     "[A]\nN=3\n\n[B]\n"},
    {"CrLfFileGetsCrLfLines", "[A]\r\nK=1\r\n",
     [](TIniFile& f) {
         f.WriteInteger("A", "K", 2);
         f.WriteInteger("A", "N", 3);
         f.WriteInteger("C", "M", 4);
     },
     "[A]\r\nK=2\r\nN=3\r\n[C]\r\nM=4\r\n"},
    {"LastLineWithoutLineEnd", "[A]\nK=1", [](TIniFile& f) { f.WriteInteger("B", "N", 3); },
     "[A]\nK=1\n[B]\nN=3\n"},
    {"ByteOrderMarkAndLinesBeforeAnySectionKept", "\xEF\xBB\xBF; en-tête\nlibre=1\n[A]\nK=1\n",
     [](TIniFile& f) {
         // This libre is above any section, not in [A], so writing it adds a new key to [A].
         f.WriteInteger("A", "libre", 5);
         f.WriteInteger("A", "K", 6);
     },
     "\xEF\xBB\xBF; en-tête\nlibre=1\n[A]\nK=6\nlibre=5\n"},
    // Each line keeps its own ending; new lines take the first line's.
    {"MixedLineEndsKeptLineByLine", "[A]\r\nK=1\nL=2\r\n; note\n[B]\nM=1",
     [](TIniFile& f) { f.WriteInteger("A", "K", 5); }, "[A]\r\nK=5\nL=2\r\n; note\n[B]\nM=1"},
    {"NewLinesInAMixedFileTakeTheFirstLinesEnding", "[A]\nK=1\r\n[B]\r\nM=1",
     [](TIniFile& f) {
         // The first line ends in \n, so the added lines do too, although [B] uses \r\n.
         f.WriteInteger("B", "N", 3);
         f.WriteInteger("C", "P", 4);
     },
     "[A]\nK=1\r\n[B]\r\nM=1\nN=3\n[C]\nP=4\n"},
    {"CommentedKeyIsNotTheKey", "[A]\n;K=1\n#K=2\n", [](TIniFile& f) { f.WriteInteger("A", "K", 3); },
     "[A]\nK=3\n;K=1\n#K=2\n"},
};

class Ecriture : public testing::TestWithParam<TCasEcriture> {};

TEST_P(Ecriture, TouchesOnlyTheKeysWritten) {
    const TCasEcriture& Cas = GetParam();
    TDossierTemporaire Dossier;
    const std::string Chemin = Dossier / "f.ini";
    if (Cas.Avant)
        EcritTexte(Chemin, Cas.Avant);
    TIniFile Fichier(Chemin);
    Cas.Ecritures(Fichier);
    std::string Erreur;
    ASSERT_TRUE(Fichier.Save(&Erreur)) << Erreur;
    EXPECT_EQ(LitTexte(Chemin), Cas.Apres);
    // A single entry in the folder: the save left no extra file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dossier.Chemin()), {}), 1)
        << "no file left over";
}

INSTANTIATE_TEST_SUITE_P(Cas, Ecriture, testing::ValuesIn(CasEcritures),
                         [](const auto& Info) { return std::string(Info.param.Nom); });

TEST(Enregistrement, AnUnchangedFileIsNotRewritten) {
    TDossierTemporaire Dossier;
    const std::string Chemin = Dossier / "f.ini";
    EcritTexte(Chemin, "[A]\nK=1\n");
    struct stat Avant {};
    ASSERT_EQ(stat(Chemin.c_str(), &Avant), 0);
    TIniFile Fichier(Chemin);
    // Writing the value already there leaves Modified false, so Save has nothing to write.
    Fichier.WriteInteger("A", "K", 1);
    EXPECT_FALSE(Fichier.Modified());
    EXPECT_TRUE(Fichier.Save());
    struct stat Apres {};
    ASSERT_EQ(stat(Chemin.c_str(), &Apres), 0);
    // A save that wrote a new file and renamed it over the old one would change the inode.
    EXPECT_EQ(Apres.st_ino, Avant.st_ino);
}

TEST(Enregistrement, KeepsThePermissionsAndFollowsALink) {
    TDossierTemporaire Dossier;
    const std::string Vrai = Dossier / "vrai.ini";
    const std::string Lien = Dossier / "lien.ini";
    EcritTexte(Vrai, "[A]\nK=1\n");
    std::filesystem::permissions(Vrai,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::create_symlink(Vrai, Lien);
    TIniFile Fichier(Lien);
    Fichier.WriteInteger("A", "K", 2);
    ASSERT_TRUE(Fichier.Save());
    // The link must still be a link: the save wrote through it to Vrai instead of replacing it
    // with a plain file.
    EXPECT_TRUE(std::filesystem::is_symlink(Lien));
    EXPECT_EQ(LitTexte(Vrai), "[A]\nK=2\n");
    // Owner read and write only, as set before the save.
    EXPECT_EQ(std::filesystem::status(Vrai).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

} // namespace
