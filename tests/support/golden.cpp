/*
 * Compares test output byte for byte with golden files under the source tree, or rewrites those
 * files when AMPLORA_UPDATE_GOLDEN is exactly "1". On a mismatch it reports the first line that
 * differs. Texts are split into lines only to build that message.
 */
#include "support/golden.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace amplora::testing {
namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string FirstDifference(const std::string& expected, const std::string& actual) {
    auto a = SplitLines(expected);
    auto b = SplitLines(actual);
    size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        std::string x = i < a.size() ? a[i] : "<end of file>";
        std::string y = i < b.size() ? b[i] : "<end of file>";
        if (x != y) {
            return "first difference at line " + std::to_string(i + 1) + "\n- " + x + "\n+ " + y;
        }
    }
    // This is reached when every split line matches, as with "a\n" against "a": getline drops a
    // final newline, so both split to one line.
    return "texts differ only in their final line end";
}

}  // namespace

std::string ReadSourceFile(const std::string& relativePath) {
    std::ifstream in(std::string(AMPLORA_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string CompareGolden(const std::string& name, const std::string& actual) {
    std::string path = std::string(AMPLORA_SOURCE_DIR) + "/tests/golden/" + name;
    const char* update = std::getenv("AMPLORA_UPDATE_GOLDEN");
    // Any other value, such as "0", compares instead of writing.
    if (update && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return "";
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return "missing golden file " + path + " (run with AMPLORA_UPDATE_GOLDEN=1)";
    std::ostringstream expected;
    expected << in.rdbuf();
    if (expected.str() == actual) return "";
    return "golden file " + name + " differs: " + FirstDifference(expected.str(), actual);
}

}  // namespace amplora::testing
