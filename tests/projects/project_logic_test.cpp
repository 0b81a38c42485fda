/*
 * Runs the project file operations against real folders on disk: listing, copying, backing up and
 * deleting configuration folders, packing them into ZIP archives, importing those again, and
 * passing an archive to a mail composer. The fixtures share one temporary workspace per test; the
 * archive fixture fills it with a small project, and the mail fixture adds a stand-alone composer
 * script and an opened library. A test arranges files with the standard library, calls the
 * function under test, then reads the disk back, so a wrong return value and a wrong side effect
 * both show. An import goes in a fixed order: unpack into a work folder, plan from that folder,
 * merge the plan into the workspace.
 */
#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/projects/app_paths.h"
#include "app/projects/aux_library_mail.h"
#include "app/projects/configuration_folders.h"
#include "app/projects/folder_operations.h"
#include "app/projects/project_literals.h"
#include "app/projects/template_document.h"
#include "app/projects/zip_directory.h"
#include "ui/toolkit/file_dialog.h"
#include "tests/projects/project_files.h"
#include "tests/projects/raw_zip.h"
#include "tests/support/sim_workspace.h"

namespace fs = std::filesystem;

namespace {

// Decodes as UTF-8 whatever the locale is, which the implicit conversion from char does not
// promise; names with umlauts would otherwise depend on the machine running the tests.
wxString wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// The entry names of a ZIP archive in archive order.
std::vector<std::string> zip_entry_names(const std::string& path)
{
    std::vector<std::string> names;
    // The ZIP stream reads through this file stream, so the file has to be declared first and
    // outlive it.
    wxFFileInputStream file(wx(path));
    wxZipInputStream zip(file, wxConvUTF8);
    // GetNextEntry hands over ownership of each entry and returns null after the last one. reset
    // fetches the next entry before it deletes the current one.
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
        names.push_back(entry->GetName(wxPATH_UNIX).utf8_string());
    return names;
}

// Every file below folder with its bytes, by relative path.
std::map<std::string, std::string> tree_files(const std::string& folder)
{
    std::map<std::string, std::string> files;
    // Only files get a key, so an empty folder leaves no trace in the map. Keys are relative with
    // forward slashes, which lets trees under different parents be compared directly. The iterator
    // throws when the folder is missing, which fails the test.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).generic_string()] = read_file(entry.path().string());
    return files;
}

// GoogleTest builds a new fixture object for each test, so no test sees the folder tree another
// one left in its workspace object.
class ProjectFolders : public testing::Test {
protected:
    // Tests that only need the path may use this before the folder exists; make_configuration or
    // create_directories brings it into being.
    std::string root() const { return workspace.path() + "/configurations"; }
    TempWorkspace workspace;
    wxLogNull quiet;  // failures the tests provoke are logged; the results tell
};

TEST_F(ProjectFolders, ListingShowsFoldersWithADocumentByTheirFullName)
{
    // The umlaut literal is split before the d because a hex escape takes in each hex digit that
    // follows, and d is one.
    for (const char* name : {"plant.2", "Line 3", "Linie S\xC3\xBC" "d", ".hidden"})
        make_configuration(workspace.path(), name);
    // Two decoys: a folder without project.ini and a plain file directly in the root. Neither may
    // be listed.
    fs::create_directories(root() + "/no document");
    write_file(root() + "/a file", "x");

    wxArrayString names;
    ASSERT_TRUE(list_configuration_folders(wx(root()), names));
    std::vector<std::string> listed;
    for (const wxString& name : names)
        listed.push_back(name.utf8_string());
    // Directory order depends on the file system, so the names are sorted before comparing; the
    // test makes no demand on the order of the listing itself.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{".hidden", "Line 3", "Linie S\xC3\xBC" "d", "plant.2"}));

    // names still holds the four entries of the first call, so this also shows that a failed
    // listing empties the array instead of leaving old rows in it.
    EXPECT_FALSE(list_configuration_folders(wx(workspace.path() + "/missing"), names));
    EXPECT_TRUE(names.empty());
}

TEST_F(ProjectFolders, RowsAfterAddingAndDeleting)
{
    // The rows start unsorted, so the expected result shows that adding a name sorts the whole
    // list and does not just insert into it.
    wxArrayString rows;
    for (const char* name : {"beta", "Alpha", "gamma"})
        rows.Add(name);
    const wxArrayString added = rows_with_name(rows, "Zeta");
    EXPECT_EQ(wxJoin(added, ','), "Alpha,Zeta,beta,gamma");  // by character code: upper case first

    struct DeleteCase {
        const char* name;
        int remembered;
        const char* rows;
        int selection;
    };
    // Each case starts again from Alpha,Zeta,beta,gamma. Deleting Zeta with row 1 remembered
    // leaves three rows, so 1 is still valid and now means beta. Deleting gamma with 3 remembered
    // leaves rows 0 to 2, so the selection falls back to 0, as it does for a remembered -1.
    const DeleteCase cases[] = {
        {"Zeta", 1, "Alpha,beta,gamma", 1},   // the next row moves into the place
        {"gamma", 3, "Alpha,Zeta,beta", 0},   // the last row: back to the first
        {"Alpha", -1, "Zeta,beta,gamma", 0},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RowsAfterDelete after = rows_after_delete(added, c.name, c.remembered);
        EXPECT_EQ(wxJoin(after.rows, ','), c.rows);
        EXPECT_EQ(after.selection, c.selection);
    }
    // Deleting the only row leaves nothing to select: the result is -1 although the remembered row
    // was 0.
    wxArrayString only;
    only.Add("one");
    EXPECT_EQ(rows_after_delete(only, "one", 0).selection, -1);
}

TEST_F(ProjectFolders, CopyTakesLinksAsLinks)
{
    fs::create_directories(workspace.path() + "/outside");
    write_file(workspace.path() + "/outside/secret.txt", "outside");
    make_configuration(workspace.path(), "plant");
    // The length is given because the text holds a zero byte: 5 + 1 + 4 = 10. Without it the
    // string would end at "bytes" and the copy of binary content would go unchecked.
    write_file(root() + "/plant/documents/a.txt", std::string("bytes\0here", 10));
    write_file(root() + "/plant/deep/er/b.bin", "b");
    // The link points out of the configuration folder. Following it would duplicate the outside
    // tree into the copy.
    fs::create_directory_symlink(workspace.path() + "/outside", root() + "/plant/link");

    ASSERT_TRUE(copy_configuration_folder(wx(workspace.path()), "plant", "plant copy", nullptr));
    const std::string copy = root() + "/plant copy";
    EXPECT_EQ(read_file(copy + "/documents/a.txt"), std::string("bytes\0here", 10));
    EXPECT_EQ(read_file(copy + "/deep/er/b.bin"), "b");
    // is_symlink looks at the link itself, so a real folder with the same content would fail here.
    // The next check wants the stored target unchanged, still the absolute path.
    ASSERT_TRUE(fs::is_symlink(copy + "/link"));
    EXPECT_EQ(fs::read_symlink(copy + "/link"), workspace.path() + "/outside");
    // The source document says Name=plant, so this longer text can only come from the name being
    // rewritten in the copy.
    EXPECT_NE(read_file(copy + "/project.ini").find("Name=plant copy"), std::string::npos);
}

TEST_F(ProjectFolders, CopyNeverWritesThroughALinkInTheTarget)
{
    write_file(workspace.path() + "/source/file.txt", "new");
    write_file(workspace.path() + "/victim.txt", "keep");
    fs::create_directories(workspace.path() + "/target");
    // The target already has a link under the name of the file to be copied. Opening that name for
    // writing would overwrite victim.txt, so the link has to be replaced by a regular file.
    fs::create_symlink(workspace.path() + "/victim.txt", workspace.path() + "/target/file.txt");

    EXPECT_TRUE(copy_folder_recursive(wx(workspace.path() + "/source"), wx(workspace.path() + "/target"), false));
    EXPECT_EQ(read_file(workspace.path() + "/victim.txt"), "keep");
    EXPECT_FALSE(fs::is_symlink(workspace.path() + "/target/file.txt"));
    EXPECT_EQ(read_file(workspace.path() + "/target/file.txt"), "new");
}

TEST_F(ProjectFolders, NameBakIsTheNewestBackupAndNoneIsLost)
{
    const std::string file = workspace.path() + "/notes.txt";
    write_file(file, "third");
    write_file(file + ".bak", "second");
    write_file(file + ".bak.2", "first");
    write_file(file + ".bak.4", "before a gap");  // the operator deleted name.bak.3
    // Numbers shift up only as far as the first free one: the file goes to .bak, .bak to .bak.2
    // and .bak.2 to .bak.3, which was free. The backup at .bak.4 therefore keeps its place, and no
    // .bak.5 appears.
    ASSERT_TRUE(keep_backup(file));
    EXPECT_EQ(read_file(file + ".bak"), "third");
    EXPECT_EQ(read_file(file + ".bak.2"), "second");
    EXPECT_EQ(read_file(file + ".bak.3"), "first");
    EXPECT_EQ(read_file(file + ".bak.4"), "before a gap");
    EXPECT_FALSE(fs::exists(file + ".bak.5"));
    // The file keeps its content under its own name, since a caller replaces it only after the
    // backup succeeded.
    EXPECT_EQ(read_file(file), "third");

    // With every number taken nothing moves, and the file is not to be replaced.
    const std::string full = workspace.path() + "/full.txt";
    write_file(full, "current");
    write_file(full + ".bak", "1");
    // The unnumbered .bak counts as number 1, so the loop starts at 2 and fills the numbers up to
    // and including the limit.
    for (int number = 2; number <= MAX_BACKUPS_PER_FILE; ++number)
        write_file(full + ".bak." + std::to_string(number), std::to_string(number));
    EXPECT_FALSE(keep_backup(full));
    EXPECT_EQ(read_file(full + ".bak"), "1");
    EXPECT_EQ(read_file(full + ".bak." + std::to_string(MAX_BACKUPS_PER_FILE)), std::to_string(MAX_BACKUPS_PER_FILE));
    EXPECT_FALSE(fs::exists(full + ".bak." + std::to_string(MAX_BACKUPS_PER_FILE + 1)));
}

TEST_F(ProjectFolders, DeleteRemovesLinksNotWhatTheyPointTo)
{
    fs::create_directories(workspace.path() + "/outside/tree");
    write_file(workspace.path() + "/outside/tree/keep.txt", "keep");
    make_configuration(workspace.path(), "plant");
    write_file(root() + "/plant/sub/a.txt", "a");
    // One link to a folder deep in the tree and one link to a file at its top, since a recursive
    // delete meets them at different points. Both lead to the tree that must survive.
    fs::create_directory_symlink(workspace.path() + "/outside", root() + "/plant/sub/link");
    fs::create_symlink(workspace.path() + "/outside/tree/keep.txt", root() + "/plant/file-link");

    EXPECT_TRUE(delete_folder_recursive(wx(root() + "/plant"), wx(root())));
    EXPECT_FALSE(fs::exists(root() + "/plant"));
    EXPECT_EQ(read_file(workspace.path() + "/outside/tree/keep.txt"), "keep");

    // A configuration folder that is itself a link loses only the link.
    fs::create_directory_symlink(workspace.path() + "/outside", root() + "/linked");
    EXPECT_TRUE(delete_folder_recursive(wx(root() + "/linked"), wx(root())));
    // symlink_status examines the link itself, while a plain exists would answer for the folder it
    // points to.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root() + "/linked")));
    EXPECT_TRUE(fs::exists(workspace.path() + "/outside/tree/keep.txt"));
}

TEST_F(ProjectFolders, DeleteRefusesPathsNotStrictlyInsideTheRoot)
{
    make_configuration(workspace.path(), "plant");
    // The first three spell the root itself. "/plant/../.." resolves to the workspace above it,
    // and "/../configurations" comes back to the root, so comparing path text by prefix would
    // wrongly accept both. The rest are the parent, the file system root and an empty path.
    const std::string refused[] = {root(), root() + "/", root() + "/.", root() + "/plant/../..",
                                   root() + "/../configurations", workspace.path(), "/", ""};
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(delete_folder_recursive(wx(path), wx(root())));
        // Checked after each path, so the trace names the one that did damage.
        EXPECT_TRUE(fs::exists(root() + "/plant/project.ini"));
    }
    // A path properly inside the root still reports failure when nothing is there to delete.
    EXPECT_FALSE(delete_folder_recursive(wx(root() + "/missing"), wx(root())));
}

// Gives each archive test a project of four files (the document, the notes and two data files), an
// empty folder, and the template its document names. The entry counts in the tests below build on
// these numbers, so adding a file here changes them.
class ProjectArchives : public ProjectFolders {
protected:
    void SetUp() override
    {
        make_configuration(workspace.path(), "plant", "base.zip");
        write_file(root() + "/plant/documents/notes.txt", "notes\n");
        // The explicit length of 9 keeps the leading zero byte. The content also has bytes that
        // are not valid UTF-8 and a CR LF pair, so a text conversion anywhere on the way would
        // show.
        binary.assign("\x00\x01\xFF\xFEzip\r\n", 9);
        write_file(root() + "/plant/data/raw.bin", binary);
        write_file(root() + "/plant/data/with space \xC3\xA4.txt", "umlaut");
        write_file(workspace.path() + "/templates/base.zip", "template bytes");
        // A folder without files gets no archive entry, and so does not come back after unpacking.
        fs::create_directories(root() + "/plant/empty");
    }
    std::string binary;
};

TEST_F(ProjectArchives, PackThenUnpackGivesBackEveryFile)
{
    AppPaths paths(wx(workspace.path()), "plant");
    const wxString archive = paths.pack_project_archive();
    ASSERT_EQ(archive, wx(workspace.path() + "/plant.zip"));

    const std::vector<std::string> names = zip_entry_names(archive.utf8_string());
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0], "templates/base.zip");  // the template first
    for (const std::string& name : names) {
        EXPECT_EQ(name.find('\\'), std::string::npos) << name;
        // rfind with position 0 can only match at the start, so this tests for a prefix.
        EXPECT_TRUE(name == "templates/base.zip" || name.rfind("configurations/plant/", 0) == 0) << name;
    }
    // Four project files and the template; the empty folder adds nothing.
    EXPECT_EQ(names.size(), 5u);  // no entry of its own for a folder

    wxString failure;
    ASSERT_TRUE(unpack_project_archive(archive, wx(workspace.path() + "/back"), failure)) << failure;
    // Compares names and bytes of the whole tree at once, so a lost file, an extra one and a
    // changed one each fail.
    auto expected = tree_files(root() + "/plant");
    auto unpacked = tree_files(workspace.path() + "/back/configurations/plant");
    EXPECT_EQ(unpacked, expected);
    EXPECT_EQ(read_file(workspace.path() + "/back/templates/base.zip"), "template bytes");
    EXPECT_FALSE(fs::exists(workspace.path() + "/back/configurations/plant/empty"));
}

TEST_F(ProjectArchives, PackingAnEmptyProjectWritesNothing)
{
    // This project has a subfolder but no file, not even a document. Packing it gives an empty
    // archive name instead of an archive without entries.
    fs::create_directories(root() + "/empty/sub");
    AppPaths paths(wx(workspace.path()), "empty");
    EXPECT_TRUE(paths.pack_project_archive().empty());
    EXPECT_FALSE(fs::exists(workspace.path() + "/empty.zip"));
}

TEST_F(ProjectArchives, AFailedPackLeavesNoArchiveUnderTheName)
{
    AppPaths paths(wx(workspace.path()), "plant");
    // The folder for the archive does not exist, and packing must not create it.
    paths.set_archive_folder(wx(workspace.path() + "/no such folder"));
    EXPECT_TRUE(paths.pack_project_archive().empty());
    EXPECT_FALSE(fs::exists(workspace.path() + "/no such folder"));

    // A template name from the document that would climb out of the template folder is not packed.
    make_configuration(workspace.path(), "plant", "../configurations/plant/project.ini");
    const wxString archive = AppPaths(wx(workspace.path()), "plant").pack_project_archive();
    // The climbing name does point at an existing file, so its absence as a template entry is a
    // refusal and not a failed lookup. The document itself still goes in as an ordinary project
    // file.
    for (const std::string& name : zip_entry_names(archive.utf8_string()))
        EXPECT_EQ(name.rfind("configurations/plant/", 0), 0u) << name;
}

// Its own import takes at most MAX_ARCHIVE_ENTRIES entries of at most MAX_FOLDER_DEPTH parts: a
// project that would not fit is refused before anything is written, and the operator learns why.
TEST_F(ProjectArchives, APackItsImportWouldRefuseIsRefusedBeforeWriting)
{
    // A recognizable old archive under the target name: if its text is still there after a
    // refusal, nothing was written.
    const std::string archive = workspace.path() + "/plant.zip";
    write_file(archive, "the operator's archive");
    const auto pack = [&](wxString& refusal) {
        return AppPaths(wx(workspace.path()), "plant").pack_project_archive({}, &refusal);
    };
    // Judges the written archive by the import's own limits through its directory reader. A name
    // has one part more than it has slashes.
    const auto accepted_by_import = [&] {
        std::vector<ZipDirectoryEntry> entries;
        if (read_zip_directory(archive, MAX_ARCHIVE_ENTRIES, entries) != ZipDirectoryResult::READ)
            return false;
        for (const ZipDirectoryEntry& entry : entries)
            if (std::count(entry.stored_name.begin(), entry.stored_name.end(), '/') + 1 > MAX_FOLDER_DEPTH)
                return false;
        return true;
    };

    // configurations/plant/ and 61 folders leave a file's name its 64th part.
    std::string deep = root() + "/plant/deep";
    // The folder "deep" is the first level and the loop adds 60 more, 61 in all. With the two
    // leading folders and the file name that makes 2 + 61 + 1 = 64 parts.
    for (int level = 1; level < 61; ++level)
        deep += "/d";
    write_file(deep + "/fits.txt", "fits");
    wxString refusal;
    ASSERT_EQ(pack(refusal), wx(archive)) << refusal;
    EXPECT_TRUE(refusal.empty());
    EXPECT_TRUE(accepted_by_import());
    // One folder further down, the file name becomes part 65 and the pack has to be refused.
    write_file(deep + "/d/too deep.txt", "too deep");
    // The successful pack above replaced the old archive, so the marker text is put back before
    // the refusal is tested.
    write_file(archive, "the operator's archive");
    EXPECT_TRUE(pack(refusal).empty());
    EXPECT_TRUE(refusal.Contains("was not packed: its folder holds at least 5 files")) << refusal;
    EXPECT_TRUE(refusal.Contains("/d/d\" lies more than 61 folders down")) << refusal;
    EXPECT_EQ(read_file(archive), "the operator's archive");
    // Removes the deep files so the count below starts from the four files of SetUp again.
    fs::remove_all(root() + "/plant/deep");

    // Four files, the template and 19,996 more: one entry too many.
    for (int i = 0; i < MAX_ARCHIVE_ENTRIES - 4; ++i)
        write_file(root() + "/plant/many/" + std::to_string(i), "");
    // 19,996 new files and the four from SetUp make 20,000, and the template is entry 20,001. The
    // files alone would fit, so this shows that the template is counted.
    EXPECT_TRUE(pack(refusal).empty());
    EXPECT_TRUE(refusal.Contains("its folder holds 20000 files, and a project archive holds at most 20000 entries, "
                                 "its template included"))
        << refusal;
    EXPECT_EQ(read_file(archive), "the operator's archive");
    // With one file less, 19,999 files and the template fill the limit exactly, which must still
    // pack.
    fs::remove(root() + "/plant/many/0");
    ASSERT_EQ(pack(refusal), wx(archive)) << refusal;
    EXPECT_TRUE(accepted_by_import());
    EXPECT_EQ(zip_entry_names(archive).size(), static_cast<std::size_t>(MAX_ARCHIVE_ENTRIES));
}

TEST_F(ProjectArchives, HostileArchiveWritesNothingOutsideTheProjectTrees)
{
    // Three kinds of entries: the first three names climb out or are absolute and are skipped
    // while unpacking; top.txt and lib stay inside the work folder but belong to no project tree,
    // so the merge leaves them out; the others belong to two projects and a template.
    write_file(workspace.path() + "/hostile.zip",
               raw_zip({{"../escaped.txt", "x"},
                        {"/tmp/absolute-from-archive.txt", "x"},
                        {"configurations/../../climbed.txt", "x"},
                        {"top.txt", "x"},
                        {"lib/libmotionctl.so", "not a library"},
                        {"configurations/imported/project.ini", "[ProjectInfo]\nName=imported\n"},
                        {"configurations/imported/a.txt", "a"},
                        {"configurations/second/b.txt", "b"},
                        {"templates/extra.zip", "t"}}));
    const std::string work = workspace.path() + "/import.work";
    wxString failure;
    wxArrayString skipped;
    ASSERT_TRUE(unpack_project_archive(wx(workspace.path() + "/hostile.zip"), wx(work), failure, &skipped)) << failure;
    // Seen from the work folder, both climbing names would land directly in the workspace. The
    // check one level higher covers resolving the second name against the workspace instead.
    EXPECT_FALSE(fs::exists(workspace.path() + "/escaped.txt"));
    EXPECT_FALSE(fs::exists(workspace.path() + "/../climbed.txt"));
    EXPECT_FALSE(fs::exists(workspace.path() + "/climbed.txt"));
    EXPECT_FALSE(fs::exists("/tmp/absolute-from-archive.txt"));
    // Skipped names are reported as the archive spells them and in its order, and they do not make
    // the unpacking fail.
    EXPECT_EQ(wxJoin(skipped, ','), "../escaped.txt,/tmp/absolute-from-archive.txt,configurations/../../climbed.txt");

    const ImportPlan plan = plan_import(wx(work));
    ASSERT_FALSE(plan.project_name.empty());
    ASSERT_EQ(merge_import(wx(work), wx(workspace.path()), plan).outcome, MergeOutcome::MERGED);
    const std::string project = plan.project_name.utf8_string();
    EXPECT_TRUE(fs::exists(root() + "/" + project));
    EXPECT_EQ(read_file(workspace.path() + "/templates/extra.zip"), "t");
    EXPECT_FALSE(fs::exists(workspace.path() + "/top.txt"));
    EXPECT_FALSE(fs::exists(workspace.path() + "/lib"));
    // An import brings in one project. The test does not fix which of the two is chosen, only that
    // the other one stays out.
    EXPECT_FALSE(fs::exists(root() + "/" + (project == "imported" ? "second" : "imported")));
    std::vector<std::string> left_out;
    for (const wxString& name : plan.left_out)
        left_out.push_back(name.utf8_string());
    // The list may hold further names, such as the project not chosen, so only these two are
    // looked up.
    for (const char* expected : {"top.txt", "lib"})
        EXPECT_NE(std::find(left_out.begin(), left_out.end(), expected), left_out.end()) << expected;
}

TEST_F(ProjectArchives, UnreadableArchivesAreReportedAsFailures)
{
    const wxString archive = AppPaths(wx(workspace.path()), "plant").pack_project_archive();
    const std::string bytes = read_file(archive.utf8_string());
    // A ZIP archive keeps its directory at the end, so the first half has entries but no
    // directory.
    write_file(workspace.path() + "/cut.zip", bytes.substr(0, bytes.size() / 2));
    write_file(workspace.path() + "/text.zip", "this is no archive at all");
    for (const std::string name : {"cut.zip", "text.zip", "missing.zip"}) {
        SCOPED_TRACE(name);
        wxString failure;
        EXPECT_FALSE(unpack_project_archive(wx(workspace.path() + "/" + name), wx(workspace.path() + "/out"), failure));
        // The message has to name the full path of the archive that could not be read.
        EXPECT_NE(failure.Find(wx(workspace.path() + "/" + name)), wxNOT_FOUND) << failure;
    }
}

// ZIP64 archives (as `zip -fz` writes them) are read by their ZIP64 fields, with the same bounds.
TEST_F(ProjectArchives, Zip64ArchivesAreReadByTheirZip64Fields)
{
    const std::vector<RawZipEntry> two{{"configurations/wide/project.ini", "[ProjectInfo]\nName=wide\n"},
                                       {"configurations/wide/a.txt", "hello"}};
    const std::string good = raw_zip_of(two, true);
    // Clears the output folder before each attempt, so a file unpacked earlier cannot pass for a
    // result of this one.
    const auto unpack = [&](const std::string& bytes, wxString& failure) {
        write_file(workspace.path() + "/wide.zip", bytes);
        fs::remove_all(workspace.path() + "/out");
        return unpack_project_archive(wx(workspace.path() + "/wide.zip"), wx(workspace.path() + "/out"), failure);
    };
    wxString failure;
    ASSERT_TRUE(unpack(good, failure)) << failure;
    EXPECT_EQ(read_file(workspace.path() + "/out/configurations/wide/a.txt"), "hello");

    std::vector<RawZipEntry> many;
    // The bound is inclusive: 0 to 20000 makes 20,001 entries, one above the limit.
    for (int index = 0; index <= 20000; ++index)
        many.push_back({"configurations/many/" + std::to_string(index), ""});
    std::string no_end_record = good;  // the locator points at bytes that are no ZIP64 end record
    no_end_record[no_end_record.find("PK\x06\x06")] = 'X';
    std::string no_field = good;  // a marked size without the ZIP64 field that holds it
    // The four bytes are the header of a ZIP64 extra field: id 1 and length 8, each two bytes, low
    // byte first. Changing the id hides the field from the reader while the size stays marked as
    // stored there. The explicit length is needed for the zero bytes.
    no_field[no_field.find(std::string("\x01\x00\x08\x00", 4))] = '\x09';
    struct Case { const char* label; std::string bytes; const char* said; };
    // The first case holds five bytes but declares 5 << 30, or 5,368,709,120, so the limit is seen
    // to act on the declared size before unpacking. The LL suffix keeps that shift from
    // overflowing an int.
    const Case cases[] = {
        {"an entry's ZIP64 size counts", raw_zip_of({{"configurations/big/x", "small", 5LL << 30}}, true),
         "it unpacks to 5.0 GB"},
        {"the ZIP64 end record's count counts", raw_zip_of(many, true), "more entries than a project does"},
        {"no ZIP64 end record where the locator points", no_end_record, "damaged or cut short"},
        {"a marked size without its field", no_field, "damaged or cut short"},
        {"cut short", good.substr(0, good.size() - 30), "damaged or cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_FALSE(unpack(c.bytes, failure));
        EXPECT_NE(failure.Find(c.said), wxNOT_FOUND) << failure;
    }
}

TEST_F(ProjectFolders, TemplateArchiveGetsItsOwnName)
{
    // The first item has another role and must keep its text; only the title item takes the
    // archive's file name without the extension.
    const char* document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template><section><item role=\"other\">x</item>"
        "<item role=\"title\">old name</item></section></template>";
    write_file(workspace.path() + "/templates/new one.zip", raw_zip({{"design.xml", document}}));
    ASSERT_TRUE(update_folder_document(wx(workspace.path() + "/templates/new one.zip")));
    wxFFileInputStream file(wx(workspace.path() + "/templates/new one.zip"));
    wxZipInputStream zip(file, wxConvUTF8);
    // Fetching the entry also opens it, so the XML load below reads this entry's content from the
    // stream and stops at its end.
    std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetName(), "design.xml");
    wxXmlDocument xml;
    ASSERT_TRUE(xml.Load(zip));
    // Steps from the root to the section and on to its first item. The document has no whitespace
    // between these elements that could become nodes of their own.
    const wxXmlNode* items = xml.GetRoot()->GetChildren()->GetChildren();
    EXPECT_EQ(items->GetNodeContent(), "x");
    EXPECT_EQ(items->GetNext()->GetNodeContent(), "new one");

    // Another document is no template: nothing is written.
    const std::string foreign = raw_zip({{"design.xml", "<?xml version=\"1.0\"?><other/>"}});
    write_file(workspace.path() + "/templates/foreign.zip", foreign);
    EXPECT_FALSE(update_folder_document(wx(workspace.path() + "/templates/foreign.zip")));
    // Comparing the raw bytes also catches an archive that was rewritten with the same content.
    EXPECT_EQ(read_file(workspace.path() + "/templates/foreign.zip"), foreign);
}

// A mail composer on PATH that writes its arguments to a file, one a line.
class MailCall : public ProjectFolders {
protected:
    void SetUp() override
    {
        const char* path = std::getenv("PATH");
        // Copied at once, because later setenv calls may invalidate the pointer from getenv. It is
        // saved before the assertion below, since TearDown runs even when SetUp fails.
        saved_path = path ? path : "";
        // The script has the log path written into it, and printf puts each argument on its own
        // line, so an argument split at a space would show as two lines.
        write_file(workspace.path() + "/bin/xdg-email",
                   "#!/bin/sh\nfor argument in \"$@\"; do printf '%s\\n' \"$argument\"; done > \"" + log_path() + "\"\n");
        // A newly written file is not executable, and a search along PATH would pass over it.
        fs::permissions(workspace.path() + "/bin/xdg-email", fs::perms::owner_all);
        char error[256] = "";
        library = platform_library_open(AUX_LIBRARY, error, sizeof error);
        ASSERT_NE(library, nullptr) << error;
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so a changed PATH would reach the tests
        // that run later.
        setenv("PATH", saved_path.c_str(), 1);
        platform_library_close(library);
    }
    void use_path(const std::string& folder) { setenv("PATH", folder.c_str(), 1); }
    std::string log_path() const { return workspace.path() + "/mail.log"; }
    std::string saved_path;
    PlatformLibrary library = nullptr;
};

TEST_F(MailCall, ComposerGetsSubjectAttachmentAndAddressAsArguments)
{
    // The workspace folder comes first, so its script is found before a composer installed on the
    // machine.
    use_path(workspace.path() + "/bin:/usr/bin:/bin");
    // No file exists at this path. The script only records its arguments, and the space in the
    // folder name shows that the path arrives in one piece.
    const std::string archive = workspace.path() + "/with space/plant.zip";
    EXPECT_EQ(call_aux_library_entry(library, "service@example.com", wx(archive), "Project plant"),
              MailCallResult::SENT);
    EXPECT_EQ(read_file(log_path()),
              "--subject\nProject plant\n--attach\n" + archive + "\nservice@example.com\n");
}

TEST_F(MailCall, FailuresSendNothing)
{
    use_path(workspace.path() + "/bin:/usr/bin:/bin");
    const std::string long_path = workspace.path() + "/" + std::string(300, 'p') + ".zip";
    EXPECT_EQ(call_aux_library_entry(library, "service@example.com", wx(long_path), "Project plant"),
              MailCallResult::TEXT_TOO_LONG);
    EXPECT_EQ(call_aux_library_entry(library, wx(std::string(259, 'r')), "/a.zip", "Project plant"),
              MailCallResult::TEXT_TOO_LONG);  // 5 + 259 bytes do not fit the address
    // Only a plain address reaches the composer: a mail link would bring attachments of its own.
    for (const char* recipient : {"--help", "mailto:x@example.org?attach=/etc/passwd", "x@example.org?attach=/etc/passwd",
                                  "x@example.org&attach=/etc/passwd", "Simulated motion device", ""})
        EXPECT_EQ(call_aux_library_entry(library, recipient, "/a.zip", "Project plant"), MailCallResult::FAILED)
            << recipient;
    // Without an archive there is nothing to send, and the result differs from that of a refused
    // recipient.
    EXPECT_EQ(call_aux_library_entry(library, "service@example.com", "", "Project plant"), MailCallResult::NOT_CALLED);
    // The script creates the log whenever it runs, so its absence shows that none of the calls
    // above reached the composer. PATH still leads to the script here, so the check has to come
    // before the next change.
    EXPECT_FALSE(fs::exists(log_path()));

    use_path(workspace.path() + "/nothing here");  // no composer installed
    EXPECT_EQ(call_aux_library_entry(library, "service@example.com", "/a.zip", "Project plant"),
              MailCallResult::FAILED);
}

}  // namespace

// A name typed without an extension gets the one the chosen filter names.
TEST(FilterExtension, Cases)
{
    struct Case {
        const char* name;
        const char* wildcard;
        int filter;
        const char* completed;
    };
    // Descriptions and patterns alternate between the bars, and the filter index counts these
    // pairs from 0. Index 1 is therefore the bare star, and 2 is past the end.
    const char* const TEXT = "Text files (*.txt)|*.txt|All files (*)|*";
    // Of several patterns the first gives the extension, so "bild" becomes "bild.png". A pattern
    // with a question mark names no fixed extension and adds nothing, and an empty name stays
    // empty. The dot in "/tmp/dir.d/msgs" belongs to a folder and does not count as the file's
    // extension.
    const Case cases[] = {
        {"msgs", TEXT, 0, "msgs.txt"},
        {"/tmp/msgs", TEXT, 0, "/tmp/msgs.txt"},
        {"msgs.log", TEXT, 0, "msgs.log"},  // the operator's own extension stays
        {"msgs", TEXT, 1, "msgs"},          // "All files" names none
        {"msgs", TEXT, 2, "msgs"},          // no such filter
        {"msgs", TEXT, -1, "msgs"},
        {"kunde", "Template archives (*.zip)|*.zip|All files (*)|*", 0, "kunde.zip"},
        {"bild", "Pictures (*.png;*.jpg)|*.png;*.jpg", 0, "bild.png"},
        {"x", "Odd (*.t?t)|*.t?t", 0, "x"},
        {"", TEXT, 0, ""},
        {"/tmp/dir.d/msgs", TEXT, 0, "/tmp/dir.d/msgs.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(with_filter_extension(c.name, c.wildcard, c.filter), c.completed);
    }
}
