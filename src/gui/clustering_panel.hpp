#pragma once
#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace amplora::gui {

class MainWindow;

// The "Clustering" panel (c5), frame "Alignment parameters": the boxes `wSize`, `gSize`,
// `fSize`, `SimilarText`, `SecFilter`, the switches `ClustPurin`, `SeqExtract`, `YesAlign`,
// and "Run" (`RunClustering`), which corrects the boxes, clusters the loaded list off the
// window thread and opens the report.
class ClusteringPanel : public QWidget {
    Q_OBJECT
  public:
    explicit ClusteringPanel(MainWindow& window);

    // "Pair Sequences Similarity": the similarity matrix of the loaded list off the window
    // thread; with fewer than two sequences a warning says so.
    static void RunPairSimilarity(MainWindow& window);

  private:
    void Run();

    MainWindow& window_;
    QLineEdit* wSize_ = nullptr;
    QLineEdit* gSize_ = nullptr;
    QLineEdit* fSize_ = nullptr;
    QLineEdit* similarText_ = nullptr;
    QLineEdit* secFilter_ = nullptr;
    QCheckBox* clustPurin_ = nullptr;
    QCheckBox* seqExtract_ = nullptr;
    QCheckBox* yesAlign_ = nullptr;
};

// Adds the alignment commands to the main window: the Search menu's "Alignment Search" (the
// window is made on first use and kept; the command map gives it toolbar button 19), the Alignment
// menu's
// "&Clustering" (shows panel c5) and the Tools menu's "Pair Sequences Similarity".
void AddAlignmentCommands(MainWindow& window);

}  // namespace amplora::gui
