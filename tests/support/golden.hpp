#pragma once
#include <string>

namespace amplora::testing {

// Compares `actual` with tests/golden/<name>. With AMPLORA_UPDATE_GOLDEN=1 set, the golden
// file is rewritten instead. Returns an empty string on a match, else a diff-like message.
std::string CompareGolden(const std::string& name, const std::string& actual);

// The text of a file below the source tree (e.g. "tests/fixtures/x.fa").
std::string ReadSourceFile(const std::string& relativePath);

}  // namespace amplora::testing
