#include "app/read_bytes.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <streambuf>
#include <string>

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

}  // namespace
}  // namespace amplora::app
