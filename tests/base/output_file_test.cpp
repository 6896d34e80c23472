/*
 * Tests OutputFile, which writes to a separate path and puts the result at the target only on
 * Commit, and the helpers built on it. Each test works in a per-process folder that SetUp empties
 * and TearDown deletes, and Names lists that folder so any temporary left behind fails the test.
 * The cases cover replacing with the earlier permissions, refusing unwritable paths before
 * writing, following symlinks, writing devices and FIFOs directly, stream targets, file size
 * limits and signals in a child process, and the all-or-nothing CommitTogether.
 */
#include "base/output_file.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace amplora::base {
namespace {
namespace fs = std::filesystem;

// Reads the whole file as bytes; a missing file gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class OutputFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("amplora_output_file_" + std::to_string(getpid()));
        // Removing first clears whatever an earlier run with the same pid left behind.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The names in the folder, so a left-over temporary file is seen.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Makes the earlier file that a later write replaces, with the given permissions.
    void Earlier(const fs::path& path, const std::string& text, fs::perms perms) {
        std::ofstream(path, std::ios::binary) << text;
        fs::permissions(path, perms);
    }

    fs::path dir_;
};

TEST_F(OutputFileTest, NewFileAppearsWholeOnCommitOnly) {
    const fs::path path = dir_ / "report.txt";
    OutputFile out(path);
    ASSERT_TRUE(out.Status()) << out.Status().message;
    out.Stream() << std::string(200000, 'a');
    // Before Commit the target does not exist, even after 200000 bytes were streamed.
    EXPECT_FALSE(fs::exists(path));
    const WriteResult done = out.Commit();
    ASSERT_TRUE(done) << done.message;
    EXPECT_EQ(ReadFile(path), std::string(200000, 'a'));
    // No temporary file remains beside the target.
    EXPECT_EQ(Names(), std::vector<std::string>{"report.txt"});
}

TEST_F(OutputFileTest, ReplacingKeepsPermissionsAndUncommittedKeepsTheEarlierFile) {
    const fs::path path = dir_ / "kept.txt";
    Earlier(path, "earlier",
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    {
        // Destroyed without Commit, so the written text is dropped.
        OutputFile out(path);
        out.Stream() << "abandoned";
    }
    EXPECT_EQ(ReadFile(path), "earlier");
    EXPECT_EQ(Names(), std::vector<std::string>{"kept.txt"});

    ASSERT_TRUE(WriteWholeFile(path, "new"));
    EXPECT_EQ(ReadFile(path), "new");
    // The new file keeps the earlier file's permissions.
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(OutputFileTest, PathsThatCannotBeWrittenFailAtOnceAndCreateNothing) {
    fs::create_directory(dir_ / "adir");
    std::ofstream(dir_ / "afile") << "x";
    struct Case {
        fs::path path;
        std::string message;
    };
    // A missing folder gets its own wording; the other cases use the system's error text.
    const Case cases[] = {
        {dir_ / "nodir/sub/a.ini", "cannot write " + (dir_ / "nodir/sub/a.ini").string() +
                                       ": the folder " + (dir_ / "nodir/sub").string() +
                                       " does not exist"},
        {dir_ / "adir", "cannot write " + (dir_ / "adir").string() + ": Is a directory"},
        {dir_ / "afile/x", "cannot write " + (dir_ / "afile/x").string() + ": Not a directory"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckOutputPath(c.path).message, c.message);
        OutputFile out(c.path);
        out.Stream() << "text";
        // The failure is known before any write, and Status and Commit both report it.
        EXPECT_EQ(out.Status().message, c.message);
        EXPECT_EQ(out.Commit().message, c.message);
    }
    // Nothing was made: no folder and no temporary file.
    EXPECT_EQ(Names(), (std::vector<std::string>{"adir", "afile"}));
    EXPECT_TRUE(fs::is_empty(dir_ / "adir"));
}

TEST_F(OutputFileTest, ReadOnlyEarlierFileIsRefused) {
    // Root ignores file modes, so the refusal would not happen.
    if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
    const fs::path path = dir_ / "readonly.txt";
    Earlier(path, "earlier", fs::perms::owner_read);
    EXPECT_EQ(WriteWholeFile(path, "new").message,
              "cannot write " + path.string() + ": Permission denied");
    EXPECT_EQ(ReadFile(path), "earlier");
}

TEST_F(OutputFileTest, SymlinkStaysALinkAndItsFinalTargetIsReplaced) {
    fs::create_directory(dir_ / "real");
    Earlier(dir_ / "real/target.txt", "earlier", fs::perms::owner_all);
    // link.txt points to hop, which points to the real file, so two links are followed.
    fs::create_symlink("real/target.txt", dir_ / "hop");
    fs::create_symlink("hop", dir_ / "link.txt");
    fs::create_symlink("real/missing.txt", dir_ / "dangling.txt");

    ASSERT_TRUE(WriteWholeFile(dir_ / "link.txt", "through the link"));
    ASSERT_TRUE(WriteWholeFile(dir_ / "dangling.txt", "made"));

    EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "hop"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.txt"));
    EXPECT_EQ(ReadFile(dir_ / "real/target.txt"), "through the link");
    // The target keeps its owner_all mode.
    EXPECT_EQ(fs::status(dir_ / "real/target.txt").permissions(), fs::perms::owner_all);
    // The dangling link's missing target is created.
    EXPECT_EQ(ReadFile(dir_ / "real/missing.txt"), "made");
    EXPECT_EQ(Names(), (std::vector<std::string>{"dangling.txt", "hop", "link.txt", "real"}));
}

TEST_F(OutputFileTest, DevicesAndFifosAreWrittenDirectly) {
    // /dev/full fails every write with the no-space error, which must reach the message.
    const WriteResult full = WriteWholeFile("/dev/full", "text");
    EXPECT_EQ(full.message, "cannot write /dev/full: No space left on device");
    EXPECT_TRUE(WriteWholeFile("/dev/null", "text"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    const fs::path fifo = dir_ / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // A FIFO write blocks until a reader opens it, so the reader runs on another thread.
    std::thread reader([&] { received = ReadFile(fifo); });
    EXPECT_TRUE(WriteWholeFile(fifo, "through the fifo"));
    reader.join();
    EXPECT_EQ(received, "through the fifo");
    EXPECT_TRUE(fs::is_fifo(fifo));

    const fs::path node = dir_ / "null";
    // Making a character device node fails without root, and the rest is then skipped.
    if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        GTEST_SKIP() << "making a device node needs root";
    }
    EXPECT_TRUE(WriteWholeFile(node, "text"));
    EXPECT_TRUE(fs::is_character_file(node));
    // Neither the FIFO nor the device left a temporary beside it.
    EXPECT_EQ(Names(), (std::vector<std::string>{"fifo", "null"}));
}

TEST_F(OutputFileTest, StreamOutputIsCheckedAtCommit) {
    std::ostringstream good;
    OutputFile ok(good);
    ok.Stream() << "report";
    EXPECT_TRUE(ok.Commit());
    EXPECT_EQ(good.str(), "report");

    std::ostringstream broken;
    broken.setstate(std::ios::badbit);
    OutputFile bad(broken);
    bad.Stream() << "report";
    // A stream already in the bad state fails at Commit with the standard-output wording.
    EXPECT_EQ(bad.Commit().message.rfind("cannot write the standard output", 0), 0u);
}

TEST_F(OutputFileTest, LibraryWritesThePathItIsGiven) {
    const fs::path path = dir_ / "book.xlsx";
    Earlier(path, "earlier", fs::perms::owner_read | fs::perms::owner_write);
    OutputFile out(path);
    // WritePath is not the target, so a library writing by name only replaces the target on
    // Commit.
    ASSERT_NE(out.WritePath(), path);
    std::ofstream(out.WritePath(), std::ios::binary) << "written by name";
    EXPECT_EQ(ReadFile(path), "earlier");
    ASSERT_TRUE(out.Commit());
    EXPECT_EQ(ReadFile(path), "written by name");
    EXPECT_EQ(Names(), std::vector<std::string>{"book.xlsx"});
}

// Runs `body` in a child process and returns its wait status.
template <typename Body>
int InChild(Body body) {
    const pid_t child = fork();
    if (child == 0) {
        // _exit ends the child without running the parent's exit handlers or test teardown.
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST_F(OutputFileTest, FileSizeLimitFailsTheWriteAndKeepsTheEarlierFile) {
    const fs::path path = dir_ / "big.txt";
    Earlier(path, "earlier", fs::perms::owner_read | fs::perms::owner_write);
    const int status = InChild([&] {
        // Ignoring SIGXFSZ makes the over-limit write fail with an error instead of killing the
        // child.
        signal(SIGXFSZ, SIG_IGN);
        // A 4096-byte limit, well under the 100000 bytes written.
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        const WriteResult result = WriteWholeFile(path, std::string(100000, 'x'));
        // The child answers through its exit code, since a failed EXPECT in the child would not
        // reach the parent.
        _exit(result.message == "cannot write " + path.string() + ": File too large" ? 0 : 1);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadFile(path), "earlier");
    EXPECT_EQ(Names(), std::vector<std::string>{"big.txt"});
}

TEST_F(OutputFileTest, TerminationSignalRemovesTheTemporaryFile) {
    const fs::path path = dir_ / "signalled.txt";
    Earlier(path, "earlier", fs::perms::owner_read | fs::perms::owner_write);
    for (int signalNumber : {SIGINT, SIGTERM}) {
        const int status = InChild([&] {
            OutputFile out(path);
            out.Stream() << std::string(100000, 'x');
            out.Stream().flush();
            raise(signalNumber);
        });
        // The child must die by the same signal, with the earlier file intact and no temporary
        // left.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber);
        EXPECT_EQ(ReadFile(path), "earlier");
        EXPECT_EQ(Names(), std::vector<std::string>{"signalled.txt"});
    }
}

TEST_F(OutputFileTest, OutputsCommittedTogetherAreAllWrittenOrNone) {
    const fs::path first = dir_ / "first.txt";
    const fs::path second = dir_ / "second.txt";
    const struct {
        const char* name;
        fs::path failing;                   // the output that fails, beside the two files
        bool lastFails;                     // or the last step before the renames fails
        std::vector<std::string> expected;  // the two files' texts after the commit
    } cases[] = {
        {"all written", {}, false, {"new 1", "new 2"}},
        {"a device fails", "/dev/full", false, {"earlier 1", "earlier 2"}},
        {"the standard output fails", {}, true, {"earlier 1", "earlier 2"}},
    };
    for (const auto& c : cases) {
        Earlier(first, "earlier 1", fs::perms::owner_read | fs::perms::owner_write);
        Earlier(second, "earlier 2", fs::perms::owner_read | fs::perms::owner_write);
        OutputFile one(first);
        OutputFile two(second);
        std::vector<OutputFile*> outputs = {&one, &two};
        std::optional<OutputFile> failing;
        // The failing output sits between the two files, so the first is ready before the failure
        // is met yet must not be replaced.
        if (!c.failing.empty()) outputs.insert(outputs.begin() + 1, &failing.emplace(c.failing));
        for (OutputFile* out : outputs) out->Stream() << "new " << (out == &one ? 1 : 2);
        // The callback is the last step before the renames; its failure must leave both files as
        // they were.
        const WriteResult result = CommitTogether(outputs, [&] {
            return c.lastFails ? WriteResult::Failure("cannot write the standard output")
                               : WriteResult{};
        });
        EXPECT_EQ(static_cast<bool>(result), c.failing.empty() && !c.lastFails) << c.name;
        EXPECT_EQ(ReadFile(first), c.expected[0]) << c.name;
        EXPECT_EQ(ReadFile(second), c.expected[1]) << c.name;
    }
    // After all three cases only the two files remain.
    EXPECT_EQ(Names(), (std::vector<std::string>{"first.txt", "second.txt"}));
}

}  // namespace
}  // namespace amplora::base
