/*
 * Wraps an integer vector so it can be held by shared pointer, and leaves its text forms to the
 * common string helpers.
 */
#include "data/int_array.h"

#include <iostream>

#include "foundation/string_utils.h"

std::shared_ptr<IntArray> IntArray::Create(std::vector<int32_t> values) {
  auto array = std::make_shared<IntArray>();
  array->values_ = std::move(values);
  return array;
}

std::string IntArray::ToText() const { return IntArrayToString(values_); }

void IntArray::Print() const { PrintIntArray(values_); }

void IntArray::DebugPrint() const { std::cout << ToText() << "\n"; }
