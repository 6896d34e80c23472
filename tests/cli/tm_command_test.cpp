/*
 * Runs the `tm` command through the Amplora helper, once per case in a table that gives the
 * arguments, the stdin text, and the expected exit status, stdout and stderr. A successful run
 * prints each oligo as given, a tab, and a Tm with two decimals. With --all-models it prints one
 * Tm per model. Status 2 marks a usage error, and for those only a fragment of stderr naming the
 * offending option has to match.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_run.hpp"

namespace amplora::cli {
namespace {

using amplora::testing::Amplora;
using amplora::testing::CliRun;

TEST(TmCommand, PrintsEachOligoWithItsTm) {
    // Every case passes --defaults, and the expected Tm values are the ones the command prints
    // with that flag.
    const struct {
        const char* why;
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string out;
        std::string err;  // the messages, or for a usage error a part of them
    } cases[] = {
        {"the settings' model (default)",
         {"tm", "--defaults", "acgtacgtacgtacgtacgt"},
         "",
         0,
         "acgtacgtacgtacgtacgt\t55.29\n",
         ""},
        {"another model",
         {"tm", "--defaults", "--model", "1", "acgtacgtacgtacgtacgt"},
         "",
         0,
         "acgtacgtacgtacgtacgt\t55.89\n",
         ""},
        {"codes past 7 count as model 5",
         {"tm", "--defaults", "--model", "9", "acgtacgtacgtacgtacgt"},
         "",
         0,
         "acgtacgtacgtacgtacgt\t56.13\n",
         ""},
        {"every model",
         {"tm", "--defaults", "--all-models", "ggccaattggccaattggcc"},
         "",
         0,
         "ggccaattggccaattggcc\t61.63\t67.37\t73.11\t61.97\t64.45\t60.23\t64.00\t60.93\n",
         ""},
        {"the oligo as given, its Tm from the cleaned letters; nothing left gives -",
         {"tm", "--defaults", "ACGT acgt-ACGTacgtACGT", "1234"},
         "",
         0,
         "ACGT acgt-ACGTacgtACGT\t55.29\n1234\t-\n",
         ""},
        {"one oligo per stdin line, empty lines and CR skipped",
         {"tm", "--defaults"},
         "acgtacgtacgtacgtacgt\r\n\nggccaattggccaattggcc\n",
         0,
         "acgtacgtacgtacgtacgt\t55.29\nggccaattggccaattggcc\t61.63\n",
         ""},
        {"a buffer box is corrected as OK corrects it, with a note",
         {"tm", "--defaults", "--primer-nm", "5000", "acgtacgtacgtacgtacgt"},
         "",
         0,
         "acgtacgtacgtacgtacgt\t55.29\n",
         "amplora: --primer-nm: 5000 corrected to 200\n"},
        {"a buffer changes the Tm",
         {"tm", "--defaults", "--mgcl2", "0.005", "acgtacgtacgtacgtacgt"},
         "",
         0,
         "acgtacgtacgtacgtacgt\t55.76\n",
         ""},
        {"crlf",
         {"tm", "--defaults", "--crlf", "acgtacgtacgtacgtacgt"},
         "",
         0,
         "acgtacgtacgtacgtacgt\t55.29\r\n",
         ""},
        {"a model the byte cannot hold",
         {"tm", "--defaults", "--model", "256", "acgt"},
         "",
         2,
         "",
         "--model"},
        {"a number that is not one",
         {"tm", "--defaults", "--kcl", "x", "acgt"},
         "",
         2,
         "",
         "--kcl"},
    };
    // Each case runs the whole program once, so the cases do not share state.
    for (const auto& c : cases) {
        const CliRun run = Amplora(c.args, c.input);
        // The run's stderr is appended to a status failure, so an unexpected usage error shows its
        // message.
        EXPECT_EQ(run.status, c.status) << c.why << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.why;
        // A usage error names the option; otherwise the messages are exactly the notes.
        if (c.status == 2) {
            // For usage errors only the option name is pinned; the rest of the message may be
            // worded freely.
            EXPECT_THAT(run.err, ::testing::HasSubstr(c.err)) << c.why;
        } else {
            // On success the messages must equal the expected notes exactly, so an empty expected
            // err means no note may appear at all.
            EXPECT_EQ(run.err, c.err) << c.why;
        }
    }
}

}  // namespace
}  // namespace amplora::cli
