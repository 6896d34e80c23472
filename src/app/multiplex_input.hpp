#pragma once
#include "design/design_primers.hpp"
#include "design/multiplex.hpp"
#include "settings/settings.hpp"

namespace amplora::app {

// The options of the multiplex analysis after a design run: the report choices and the size
// control of the "Multiplex PCR" panel as given in `choices`, the set limit from the panel's
// "Maximum compatible primer pairs combination reported:" box (`GrSimText`, as the run left
// it), and the dimer test's base counts from the settings (`lnAl` at the 3' end, `lnb5`
// internal).
design::MultiplexOptions MultiplexOptionsFor(const design::PcrPanel& panel,
                                             const settings::Settings& settings,
                                             design::MultiplexOptions choices);

}  // namespace amplora::app
