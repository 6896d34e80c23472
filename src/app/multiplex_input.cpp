/*
 * Fills the multiplex options from the design panel and the settings. Only the set limit and the
 * two dimer base counts of the caller's choices are overwritten.
 */
#include "app/multiplex_input.hpp"

#include "base/lenient_numbers.hpp"
#include "design/multiplex_sets.hpp"
#include "seq/alphabet.hpp"

namespace amplora::app {

design::MultiplexOptions MultiplexOptionsFor(const design::PcrPanel& panel,
                                             const settings::Settings& settings,
                                             design::MultiplexOptions choices) {
    choices.setLimit = design::MultiplexSetLimit(base::ParseDecimal(panel.GrSimText));
    choices.end3Min = settings.lnAl;
    choices.internalMin = settings.lnb5;
    return choices;
}

}  // namespace amplora::app
