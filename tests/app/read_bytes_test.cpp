#include "app/read_bytes.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <streambuf>
#include <string>
#include <thread>

#include "app/workspace.hpp"

namespace amplora::app {
namespace {

// A stream buffer over a string that cannot seek, as a pipe.
class PipeBuffer : public std::streambuf {
  public:
    explicit PipeBuffer(std::string& text) {
        setg(text.data(), text.data(), text.data() + text.size());
    }
};

// A file's bytes come back whole, from the start or from where the stream stands; a stream
// that cannot seek (a pipe, stdin) is read block by block to its end.
TEST(ReadAllBytes, ReadsFilesAndUnseekableStreams) {
    std::string content(200000, 'a');
    content += "\r\n>x\n\xC3\xA9";
    const std::string path = ::testing::TempDir() + "read_bytes_test.fa";
    std::ofstream(path, std::ios::binary) << content;

    std::string bytes = "old";
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(ReadAllBytes(file, bytes));
    EXPECT_EQ(bytes, content);

    std::ifstream later(path, std::ios::binary);
    later.seekg(199999);
    ASSERT_TRUE(ReadAllBytes(later, bytes));
    EXPECT_EQ(bytes, content.substr(199999));

    PipeBuffer pipe(content);
    std::istream piped(&pipe);
    ASSERT_TRUE(ReadAllBytes(piped, bytes));
    EXPECT_EQ(bytes, content);
    std::remove(path.c_str());
}

// A sequence file that is not a file is refused with one line naming it (the workspace keeps
// what it held), and a pipe or FIFO is read as its writer delivers it, a FIFO's writer waited
// for when it opens a moment later.
TEST(ReadFileBytes, RefusesWhatIsNotAFileAndReadsFifos) {
    const std::string dir = ::testing::TempDir() + "read_file_bytes_" + std::to_string(getpid());
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    const std::string fifo = dir + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {dir, "cannot read " + dir + ": Is a directory"},
        {"/dev/zero", "cannot read /dev/zero: Not a regular file"},
        {dir + "/missing", "cannot read " + dir + "/missing: No such file or directory"},
    };
    for (const auto& c : cases) {
        std::string bytes, error;
        EXPECT_FALSE(ReadFileBytes(c.path, bytes, error));
        EXPECT_EQ(error, c.error);
        error.clear();
        EXPECT_EQ(OpenInputStream(c.path, error), nullptr);
        EXPECT_EQ(error, c.error);
    }
    Workspace ws;
    ws.Example();
    std::string error;
    EXPECT_FALSE(ws.OpenFile(dir, error));
    EXPECT_EQ(ws.Table().Count(), 1);

    // A pipe as the shell's <(...) hands it over: its writer wrote and has finished.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::string text = ">a\r\nacgt\r\n";
    ASSERT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(ends[1]);
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes("/dev/fd/" + std::to_string(ends[0]), bytes, error)) << error;
    EXPECT_EQ(bytes, text);
    close(ends[0]);

    const std::string late = ">late\nacgtacgt\n";
    for (const bool stream : {false, true}) {
        std::thread writer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            std::ofstream(fifo, std::ios::binary) << late;
        });
        bytes.clear();
        if (stream) {
            std::unique_ptr<std::istream> in = OpenInputStream(fifo, error);
            EXPECT_TRUE(in != nullptr && ReadAllBytes(*in, bytes)) << error;
        } else {
            EXPECT_TRUE(ReadFileBytes(fifo, bytes, error)) << error;
        }
        writer.join();
        EXPECT_EQ(bytes, late);
    }
    std::remove(fifo.c_str());
    rmdir(dir.c_str());
}

}  // namespace
}  // namespace amplora::app
