// What the window's Open and Load to Memory make of compressed, cut and binary files, and the
// status note on protein read as DNA.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "app/workspace.hpp"

namespace amplora::app {
namespace {

std::string Fixture(const std::string& name) {
    return std::string(AMPLORA_SOURCE_DIR) + "/tests/fixtures/input/compressed/" + name;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(WorkspaceInput, OpenAndLoadReadCompressedFiles) {
    Workspace plain;
    std::string error;
    ASSERT_TRUE(plain.OpenFile(Fixture("records.fa"), error)) << error;
    for (const char* name : {"records.fa.gz", "records.fa.xz", "records.fa.zst"}) {
        Workspace ws;
        ASSERT_TRUE(ws.OpenFile(Fixture(name), error)) << error;
        EXPECT_EQ(ws.BoxText(), plain.BoxText()) << name;
        EXPECT_EQ(ws.Status().Panel1, plain.Status().Panel1) << name;
        Workspace loaded;
        ASSERT_TRUE(loaded.LoadToMemoryFile(Fixture(name), error)) << error;
        EXPECT_EQ(loaded.Table().Count(), 2) << name;
    }
}

// A cut file and a binary one are refused with one line; Load to Memory leaves no shortened
// table behind.
TEST(WorkspaceInput, CutAndBinaryFilesAreRefused) {
    const std::string dir = ::testing::TempDir() + std::to_string(getpid());
    const std::string cut = dir + "_cut.gz";
    const std::string bytes = Bytes(Fixture("records.fa.gz"));
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() - 30);
    const std::string binary = dir + "_binary.fa";
    std::ofstream(binary, std::ios::binary) << std::string(">a\nac\0gt\n", 9);

    std::string error;
    Workspace ws;
    EXPECT_FALSE(ws.OpenFile(cut, error));
    EXPECT_EQ(error, "cannot read " + cut + ": the gzip data end too early");
    EXPECT_FALSE(ws.LoadToMemoryFile(cut, error));
    EXPECT_EQ(error, "cannot read " + cut + ": the gzip data end too early");
    EXPECT_EQ(ws.Table().Count(), 0);
    EXPECT_EQ(ws.Status().Panel1, "");
    for (bool load : {false, true}) {
        error.clear();
        EXPECT_FALSE(load ? ws.LoadToMemoryFile(binary, error) : ws.OpenFile(binary, error));
        EXPECT_EQ(error, binary + " is not a sequence text file");
    }
    std::remove(cut.c_str());
    std::remove(binary.c_str());
}

// Status panel 3 says so while a text that looks like protein is read as DNA & RNA.
TEST(WorkspaceInput, ProteinReadAsDnaIsNoted) {
    Workspace ws;
    ws.SetBoxText(">hbb\r\nMVHLTPEEKSAVTALWGKVNVDEVGGEALGRLLVVYPWTQRFFESFGDLSTPDAVMGNPKVK\r\n");
    EXPECT_TRUE(ws.LooksLikeProtein());
    EXPECT_EQ(ws.Status().Panel3, kProteinNote);
    ws.SetMoleculeType(seq::MoleculeType::Protein);
    EXPECT_FALSE(ws.LooksLikeProtein());
    EXPECT_EQ(ws.Status().Panel3, "");
    ws.SetMoleculeType(seq::MoleculeType::DnaRna);
    ws.SetBoxText(">d\r\nACGTNNNNRYKMacgtacgtttgacgatcgatcgtagctagctgatcgatgc\r\n");
    EXPECT_FALSE(ws.LooksLikeProtein());
    EXPECT_EQ(ws.Status().Panel3, "");
}

}  // namespace
}  // namespace amplora::app
