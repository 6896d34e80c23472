/*
 * Builds the option-tag help by filling the named placeholders of one raw-string template with
 * ranges and fallbacks read from the parameter rule tables, then rewriting its LF line ends as CR
 * LF. Because the numbers come from kMinPrimerLength, kMinTm10, kMinQuality and the other rules,
 * the help follows any change to those tables without editing the text. The template is passed
 * through fmt::runtime, so placeholders and argument names are not checked when compiling; a name
 * present in one place only makes fmt::format throw fmt::format_error each time the help is built.
 */
#include "settings/tag_help.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "settings/general_parameter_rules.hpp"
#include "settings/side_parameter_rules.hpp"

namespace amplora::settings {
namespace {

// Every {name} is a named placeholder filled in TagHelpText, so a literal brace added to this text
// must be written doubled as {{ or }}. Keep the line break before the closing delimiter: the
// splitting loop in TagHelpText stops only after a found '\n' moves its start to the end of the
// text.
constexpr std::string_view kHelp =
    R"(   /?                  (Optional) Load current options of PCR primers design
                                >  /?
   -npcr               (Optional) standard PCR, example:  > -all -nPCR
   -ipcr               (Optional) inverted PCR, example:  > -all -iPCR

   -mnpl=N             (Minimal primer length, both primers; below {mnplLowest} becomes {mnplFallback})
   -lmnpl=N            (Minimal length of the left primer)
   -rmnpl=N            (Minimal length of the right primer)
                                >  -mnpl=18   or   -lmnpl=18 -rmnpl=20

   -mxpl=N             (Maximal primer length, both primers)
   -lmxpl=N            (Maximal length of the left primer)
   -rmxpl=N            (Maximal length of the right primer)
                                >  -mxpl=25   or   -lmxpl=24 -rmxpl=26

   -fp=PRIMER          (Fixed primer, at least 10 nucleotides)
   -lfp=PRIMER         (Fixed left primer)
   -rfp=PRIMER         (Fixed right primer)
                                >  -lfp=gatcactctcggcatggac

   -snp=SITE           (SNP site: every primer ends on its last base)
   -lsnp=SITE          (SNP site for the left primers)
   -rsnp=SITE          (SNP site for the right primers)
                                >  -lsnp=ggatcca

   -np=N               (Number of primers kept, {np})
   -lnp=N              (Number of left primers kept)
   -rnp=N              (Number of right primers kept)
                                >  -np=100   or   -lnp=50 -rnp=200

   -all                (Whole sequence as design region, {all} primers kept)
   -lall               (Whole sequence for the left primers)
   -rall               (Whole sequence for the right primers)
                                >  -all

   -pdN1-N2            (Design region from N1 to N2; N-e: the last N bases)
   -lpdN1-N2           (Design region of the left primers)
   -rpdN1-N2           (Design region of the right primers)
                                >  -lpd1-300 -rpd700-1000   or   -rpd200-e

   -tagN1-N2           (Target between N1 and N2: left primers before, right after)
                                >  -tag650-700

   -ad=true            (Auto detection of the best design conditions on)
   -ad=false           (Auto detection off; wins over -ad=true)
   -lad=true, -lad=false   (Left primers only)
   -rad=true, -rad=false   (Right primers only)
                                >  -ad=true   or   -lad=false -rad=true

   -ccm=MASK<          (CG clamp: allowed 3'-end triplets, s = g/c, w = a/t, n = any)
   -lccm=MASK<         (CG clamp of the left primers)
   -rccm=MASK<         (CG clamp of the right primers)
                                >  -ccm=wss sss<   or   -lccm=nnn<

   -mntm10=N           (Minimal Tm of the 3'-end 10 bases, {mntm10})
   -lmntm10=N          (Left primers only)
   -rmntm10=N          (Right primers only)
                                >  -mntm10=30

   -mxtm10=N           (Maximal Tm of the 3'-end 10 bases, {mxtm10})
   -lmxtm10=N          (Left primers only)
   -rmxtm10=N          (Right primers only)
                                >  -mxtm10=45

   -mntm=N             (Minimal melting temperature, {mntm})
   -lmntm=N            (Left primers only)
   -rmntm=N            (Right primers only)
                                >  -mntm=58   or   -lmntm=56 -rmntm=60

   -mxtm=N             (Maximal melting temperature, {mxtm})
   -lmxtm=N            (Left primers only)
   -rmxtm=N            (Right primers only)
                                >  -mxtm=68

   -mncg=N             (Minimal CG%, {mncg})
   -lmncg=N            (Left primers only)
   -rmncg=N            (Right primers only)
                                >  -mncg=40

   -mxcg=N             (Maximal CG%, {mxcg})
   -lmxcg=N            (Left primers only)
   -rmxcg=N            (Right primers only)
                                >  -mxcg=60

   -q=N                (Minimal primer quality, {q})
   -lq=N               (Minimal quality of the left primers, {lq})
   -rq=N               (Minimal quality of the right primers, {rq})
                                >  -q=80   or   -lq=90 -rq=75

   -ct=true            (Site duplication test on)
   -ct=false           (Site duplication test off; wins over -ct=true)
   -lct=true, -lct=false   (Left primers only)
   -rct=true, -rct=false   (Right primers only)
                                >  -ct=false

   -op=false           (Overlapping primers not allowed; -op=true changes nothing)
   -lop=false          (Left primers only)
   -rop=false          (Right primers only)
                                >  -op=false

   -pr=true            (Report both primer lists)
   -pr=false           (Do not report the primer lists)
   -lpr=true, -lpr=false   (Left primers only)
   -rpr=true, -rpr=false   (Right primers only)
                                >  -lpr=false -rpr=true

   -pcr=false          (Do not report primer combinations)
                                >  -pcr=false

   -npc=N              (Number of primer combinations reported)
                                >  -npc=20

   (N1-N2)             (PCR product size from N1 to N2; also written (N1 N2))
                                >  (100-500)

   -mbN1-N2            (Target of molecular beacon design from N1 to N2)
                                >  -mb120-160

   Several tags can follow the sequence name on its title line,
   separated by blanks; a tag written last on the line needs a blank after it:
                                >seq1 -all -mntm=58 -ccm=wss< (100-500)
   Numbers after the name set the design regions without tags:
                                >seq1 100 300 800 1000
   Tags are read case-sensitively, in lower case as the titles are stored;
   a value out of its range is ignored and the setting keeps its value.
   Type /? into a title to insert the current options as tags.
)";

// "6...80": the values a tag accepts.
std::string Range(const Limit& accepted) {
    // Only the accepted lowest and highest values are shown; a fallback of the limit never appears
    // in the range text and is printed separately where the help needs it.
    return fmt::format("{}...{}", accepted.lowest, accepted.highest);
}

}  // namespace

std::string TagHelpText() {
    using fmt::arg;
    // The minimal-length line uses the left tag's lowest value and its fallback, dereferenced
    // without a check, so that limit must keep a fallback; the right tag of kMinPrimerLength has
    // the same values, so one line serves both forms. For quality, {q} and {rq} both take the
    // right tag range and {lq} the left one, which are different for kMinQuality (up to 129 on the
    // left, 100 on the right).
    const std::string help =
        fmt::format(fmt::runtime(kHelp), arg("mnplLowest", kMinPrimerLength.leftTag.lowest),
                    arg("mnplFallback", *kMinPrimerLength.leftTag.fallback),
                    arg("np", Range(kLimitPrimers.tag)), arg("all", kWholeSequencePrimers),
                    arg("mntm10", Range(kMinTm10.leftTag)), arg("mxtm10", Range(kMaxTm10.leftTag)),
                    arg("mntm", Range(kMinTm.leftTag)), arg("mxtm", Range(kMaxTm.leftTag)),
                    arg("mncg", Range(kMinCG.leftTag)), arg("mxcg", Range(kMaxCG.leftTag)),
                    arg("q", Range(kMinQuality.rightTag)), arg("lq", Range(kMinQuality.leftTag)),
                    arg("rq", Range(kMinQuality.rightTag)));
    // The formatted help has LF line ends only; each line is copied and closed with "\r\n", so the
    // result carries CR LF line ends throughout.
    std::string text;
    size_t start = 0;
    while (start < help.size()) {
        // end is the next '\n' at or after start; an empty separator line between tag families
        // gives end == start and adds a bare "\r\n".
        size_t end = help.find('\n', start);
        text.append(help.substr(start, end - start)).append("\r\n");
        // After the final line break start equals help.size(), which ends the loop.
        start = end + 1;
    }
    return text;
}

}  // namespace amplora::settings
