/*
 * Holds the main window's menus, menu items, toolbar buttons and tool tree nodes as fixed constant
 * tables, and hands each out as a read-only span over static storage, valid for the whole run. The
 * tables refer to each other by text: an item's menu must equal one of the menu captions exactly,
 * and a button's command must equal an item's name. Nothing checks these links, so renaming a
 * caption or an item name means changing every table that repeats it.
 */
#include "app/command_map.hpp"

#include <array>

namespace amplora::app {
namespace {

// The menu-bar order; the ampersands are part of the text each MenuCommand repeats in its menu
// field.
constexpr std::array<std::string_view, 9> kMenus = {
    "&File", "&Edit", "&View", "&PCR", "&Search", "&Tools", "&Database", "&Alignment", "&Help"};

// Named so that a table row reads as a separator rather than a bare true in the separatorBefore
// field.
constexpr bool kSeparator = true;

// Rows are grouped by menu in kMenus order, each group in its menu's item order; rows that need a
// separator but have no key pass {} for the shortcut to reach the last field.
constexpr MenuCommand kCommands[] = {
    {"&File", "&Open ...", "mnuFileOpen", "Ctrl+O"},
    {"&File", "Load to Memory", "mnuFileLoadMemory"},
    {"&File", "Save as...", "mnuFileSaveAs", "Ctrl+Shift+S"},
    {"&File", "Clear Sequence", "mnuFileClear", "Ctrl+N", kSeparator},
    {"&File", "Print", "mnuFilePrint", "Ctrl+P"},
    {"&File", "Example", "mnuFileExample"},
    {"&File", "Rreferences...", "mnuPreferences", {}, kSeparator},
    {"&File", "Exit", "mnuFileExit", "Ctrl+Q", kSeparator},

    {"&Edit", "Cut", "mnuEditCut", "Cut"},
    {"&Edit", "Copy", "mnuEditCopy", "Copy"},
    {"&Edit", "Paste", "mnuEditPaste", "Paste"},
    {"&Edit", "Undo", "mnuEditUndo", "Undo"},
    {"&Edit", "Find...", "mnuEditFind", "Ctrl+F", kSeparator},
    {"&Edit", "Replace...", "mnuEditReplace", "Ctrl+H"},
    {"&Edit", "Interpretation", "mnuEditInterpretation", "F12", kSeparator},

    {"&View", "Report as Excel Sheet", "mnuExcelShow"},
    {"&View", "Report as XML page", "XMLpage"},

    {"&PCR", "PCR Primers Design", "mnuPCRDesign"},
    {"&PCR", "Inverted PCR Primers Design", "mnuIPCRDesign"},
    {"&PCR", "Multiplex PCR Primers Design", "mnuMPCRDesign"},
    {"&PCR", "in silico PCR", "mnuSilicoPCR", {}, kSeparator},
    {"&PCR", "PCR Primers Design Options", "mnuPCROptions", {}, kSeparator},

    {"&Search", "&Alignment Search", "mnuAlignSearch"},
    {"&Search", "&Repeats", "mnuRepeats"},
    {"&Search", "&Standard Primers", "mnuStprimers"},

    {"&Tools", "Cleaning Sequence", "mnuClean"},
    {"&Tools", "Reverse Sequence", "mnuReverse"},
    {"&Tools", "AntiSense Sequence", "mnuAntiSense"},
    {"&Tools", "AntiSense Reverse Sequence", "mnuAntiSenseReverse"},
    {"&Tools", "DNA <=> Protein", "mnuDnaProtein"},
    {"&Tools", "Join All Sequences", "mnuJoin"},
    {"&Tools", "Fragment Extract", "mnuFragment"},
    {"&Tools", "Low Complex Analysis", "mnuLowComplex"},
    {"&Tools", "Pair Sequences Similarity", "mnuPairSimilarity", {}, kSeparator},
    {"&Tools", "Send Sequences to Excel Sheet", "mnuToExcel", {}, kSeparator},
    {"&Tools", "Order in Oligomer", "mnuOrder"},

    {"&Database", "Names Accessions Filter", "mnuSpName"},
    {"&Database", "Repeat Accessions Filter", "mnuAccesion"},
    {"&Database", "Show Sequence Names", "mnuName"},

    {"&Alignment", "&Clustering", "mnuClustering"},

    {"&Help", "PCR Help", "mnuPCRHelp", "F1"},
    {"&Help", "On-Line Manual", "mnuManual", {}, kSeparator},
    {"&Help", "Update", "mnuUpdate"},
    {"&Help", "About ", "mnuAbout", {}, kSeparator},
};

// Indexes run 1 to 24 without gaps; rows 5, 10, 18 and 23 are empty and stand for separators, and
// every other row's command is the name of a row in kCommands.
constexpr ToolbarButton kButtons[] = {
    {1, "New", "New File or Clear", "mnuFileClear"},
    {2, "Open", "Open FASTA File", "mnuFileOpen"},
    {3, "To Memory", "Load File Directly to Memory ", "mnuFileLoadMemory"},
    {4, "Save As", "Save File As", "mnuFileSaveAs"},
    {5, {}, {}, {}},
    {6, "Cut", "Cut", "mnuEditCut"},
    {7, "Copy", "Copy", "mnuEditCopy"},
    {8, "Paste", "Paste", "mnuEditPaste"},
    {9, "Undo", "Undo", "mnuEditUndo"},
    {10, {}, {}, {}},
    {11, "Clean", "Clean Sequence", "mnuClean"},
    {12, "Reverse", "Reverse Sequence", "mnuReverse"},
    {13, "Antisense", "Antisense Sequence", "mnuAntiSense"},
    {14, "Rev. Antisense", "Reverse Antisense Sequence", "mnuAntiSenseReverse"},
    {15, "DNA <=> Protein", "DNA <=> Protein", "mnuDnaProtein"},
    {16, "Join", "Join All Sequences to One", "mnuJoin"},
    {17, "To Excel", "To Excel Sheet", "mnuToExcel"},
    {18, {}, {}, {}},
    {19, "Alignment", "Alignment Search", "mnuAlignSearch"},
    {20, "Repeats", "Repeat Sequence Search", "mnuRepeats"},
    {21, "Fragments", "Fragment Extractor", "mnuFragment"},
    {22, "Low Complexity", "Low Complexity ", "mnuLowComplex"},
    {23, {}, {}, {}},
    {24, "PCR Options", "PCR Primer Options", "mnuPCROptions"},
};

// Keys run c1 to c8 in table order.
constexpr TreeNode kNodes[] = {
    {"c1", "Running PCR"},      {"c2", "in silico PCR"},
    {"c3", "Primer Test"},      {"c4", "Primers Test"},
    {"c5", "Clustering"},       {"c6", "Restriction"},
    {"c7", "Molecular Beacon"}, {"c8", "Reverse in silico PCR"},
};

}  // namespace

// A std::array converts to the span directly, so its size is the array's 9.
std::span<const std::string_view> Menus() {
    return kMenus;
}

// The span's size is the table's row count, so adding a row needs no other change here.
std::span<const MenuCommand> MenuCommands() {
    return kCommands;
}

std::span<const ToolbarButton> ToolbarButtons() {
    return kButtons;
}

std::span<const TreeNode> TreeNodes() {
    return kNodes;
}

}  // namespace amplora::app
