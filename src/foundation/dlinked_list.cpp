/*
 * Holds the list family's error and printing code that does not depend on the element type, so the
 * template header can do without the platform error header.
 */
#include "foundation/dlinked_list.h"

#include <cstdio>

#include "platform/error.h"

void ThrowListIndexError(int32_t index, int32_t length) {
  throw GameError("Index out of range! Index = " + std::to_string(index) +
                  ", Length = " + std::to_string(length));
}

// Raised when a node is created with null or given a null value.
void ThrowNoElementGiven() { throw GameError("No element given."); }

void ThrowIteratorOutOfBounds() { throw GameError("Iterator out of bounds."); }

void ThrowNoLastReturned() { throw GameError("Last return node is null. Iterator not moved."); }

void PrintListLines(const std::vector<std::string>& texts) {
  const std::string rule(32, '-');
  std::cout << rule << '\n';
  if (texts.empty()) {
    std::cout << "Empty List" << std::string(5, '\t') << "   " << '\n';
  }
  for (size_t i = 0; i < texts.size(); ++i) std::cout << i << ".  " << texts[i] << '\n';
  std::cout << rule << std::endl;
}
