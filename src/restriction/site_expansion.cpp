#include "restriction/site_expansion.hpp"

#include <array>

namespace amplora::restriction {
namespace {

// One resolution step: the positions it sets (q < 0 for a single letter) and its choices,
// each the base at p and, for a pair, the base at q. Choice 0 goes to the variant itself.
struct Step {
    int32_t p = 0;
    int32_t q = -1;
    std::vector<std::array<char, 2>> choices;
};

struct PairRule {
    char x;
    char z;
    std::vector<std::array<char, 2>> choices;
};

const std::array<PairRule, 4>& PairRules() {
    static const std::array<PairRule, 4> rules = {{
        {'r', 'y', {{'a', 't'}, {'g', 'c'}}},
        {'k', 'm', {{'g', 'c'}, {'t', 'a'}}},
        {'w', 'w', {{'a', 't'}, {'t', 'a'}}},
        {'d', 'h', {{'t', 'a'}, {'g', 'c'}, {'a', 't'}}},
    }};
    return rules;
}

struct SingleRule {
    char x;
    std::string_view bases;
};

constexpr SingleRule kSingles[] = {
    {'r', "ag"},  {'y', "tc"},  {'w', "at"},  {'s', "cg"},  {'m', "ac"},   {'k', "tg"},
    {'v', "agc"}, {'h', "act"}, {'d', "agt"}, {'b', "cgt"}, {'n', "cgat"},
};

Step SingleStep(int32_t p, std::string_view bases) {
    Step step{p, -1, {}};
    for (char base : bases) step.choices.push_back({base, 0});
    return step;
}

// The steps that resolve `site`, worked out on the first variant (every variant carries its
// degenerate letters at the same places).
std::vector<Step> PlanSteps(std::string site) {
    std::vector<Step> steps;
    for (const PairRule& rule : PairRules()) {
        for (;;) {
            const size_t p = site.find(rule.x);
            const size_t q = site.rfind(rule.z);
            if (p == std::string::npos || q == std::string::npos) break;
            if (p == q) {  // a lone w
                steps.push_back(SingleStep(static_cast<int32_t>(p), "at"));
                site[p] = 'a';
                break;
            }
            steps.push_back({static_cast<int32_t>(p), static_cast<int32_t>(q), rule.choices});
            site[p] = rule.choices[0][0];
            site[q] = rule.choices[0][1];
        }
    }
    for (const SingleRule& rule : kSingles) {
        for (size_t p = site.find(rule.x); p != std::string::npos; p = site.find(rule.x)) {
            steps.push_back(SingleStep(static_cast<int32_t>(p), rule.bases));
            site[p] = rule.bases[0];
        }
    }
    return steps;
}

int64_t CountOf(const std::vector<Step>& steps) {
    int64_t count = 1;
    for (const Step& step : steps) {
        count *= static_cast<int64_t>(step.choices.size());
        if (count > kMaxSiteVariants) return kMaxSiteVariants + 1;
    }
    return count;
}

void Apply(std::string& variant, const Step& step, const std::array<char, 2>& choice) {
    variant[static_cast<size_t>(step.p)] = choice[0];
    if (step.q >= 0) variant[static_cast<size_t>(step.q)] = choice[1];
}

}  // namespace

int64_t ExpandedCount(std::string_view site) {
    return CountOf(PlanSteps(std::string(site)));
}

int64_t ExpandSite(std::string_view site, std::vector<std::string>& variants) {
    variants.clear();
    const std::vector<Step> steps = PlanSteps(std::string(site));
    const int64_t count = CountOf(steps);
    if (count > kMaxSiteVariants) return count;
    variants.reserve(static_cast<size_t>(count));
    variants.emplace_back(site);
    for (const Step& step : steps) {
        const size_t existing = variants.size();
        for (size_t j = 0; j < existing; ++j) {
            for (size_t c = 1; c < step.choices.size(); ++c) {
                variants.push_back(variants[j]);
                Apply(variants.back(), step, step.choices[c]);
            }
            Apply(variants[j], step, step.choices[0]);
        }
    }
    return count;
}

}  // namespace amplora::restriction
