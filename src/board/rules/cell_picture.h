#pragma once
#include <string>
#include <vector>

#include "board/rules/cell_grid.h"

// Boards written as pictures, one string per row, one character per cell, for test
// fixtures and hand-made puzzle layouts:
//   r g b o y p v w   pieces red, green, blue, orange, yellow, pink, purple, rainbow
//   R G B O Y P V W   the same pieces locked
//   .  empty   #  blank   *  bomb   +  TNT   @  rainbow item   $  star   >  arrow
// Pieces get serials 1, 2, ... in row order and animation set 1.
CellGrid CellsFromPicture(const std::vector<std::string>& rows);
std::vector<std::string> CellsToPicture(const CellGrid& grid);
// The character of one cell ('?' for anything the picture alphabet lacks).
char CellLetter(const Cell& cell);
