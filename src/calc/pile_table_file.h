// The user's pile reinforcement rows: a UTF-8 text file in the settings
// folder (PileBars.txt) whose rows are added after the program's own.
//
//   # a comment; blank lines are skipped
//   [ZH]       key, variant, lo, hi, N1, N1′, N2, N2′, n, m
//   [JZHa]     key, variant, N1, N1′, N2, N2′, N3, N4, n, m
//   [JZHb]     key, variant, N1, N1′, N2, N2′, n, m
//   [JAZHab]   key, variant, lo, hi, N1, N1′, N2, N2′, N3, N4, n, m
//
// Cells are separated by commas, blanks around them ignored; a bar text may
// be empty except N1 and N1′.  A row is checked before it is taken: its key
// is in the figure and section tables and belongs to the table, the variant
// is 0 to 2, the range is one the atlas uses and overlaps no other row of
// the key and variant (a table without ranges takes one row per key and
// variant), the bar texts read as bar data ("4B16"), n is a whole number and
// m a number, both 0 or more.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "calc/pile_tables.h"

namespace vornak {

// The fault of a row against the tables it is to join; "" when it fits.
std::string CheckPileBarRow(const PileTables& tables, PileBarTable table, const PileBarRow& row);

// Adds the rows of the file's text to tables.  Every bad line is named in
// one Error (file name, line number, fault), and then nothing is added.
void ReadPileTableText(std::string_view text, const std::string& fileName, PileTables& tables);

// Where the user's file is, or would be.
std::filesystem::path PileTableFilePath();

// The program's tables, with the user's file when it exists.  Throws Error
// when the file cannot be read or has bad lines.
PileTables LoadPileTables();

}  // namespace vornak
