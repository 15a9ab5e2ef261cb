#pragma once
// Large plans for benchmarks: the office floor of the sample plans, put into the program's lists.
#include <cstdint>

// Makes the office floor of `rooms` rooms the editor's plan. Returns the width and height of a
// surface that holds the whole plan, in units.
int32_t PutOfficeFloor(int rooms);
