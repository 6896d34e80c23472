#pragma once

namespace amplora::gui {

class MainWindow;

// The Database menu: "Names Accessions Filter" (`mnuSpName`) and "Repeat Accessions Filter"
// (`mnuAccesion`) show the `SQL` window arranged for their filter; "Show Sequence Names"
// (`mnuName`) lists the names of the loaded records in the report viewer (nothing with no
// records).
void AddDatabaseMenu(MainWindow& window);

}  // namespace amplora::gui
