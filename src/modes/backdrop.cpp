/*
 * Picks the backdrop's shift by view; numbers other than 2 and 3 give 0.
 */
#include "modes/backdrop.h"

int BackdropOffset(int variant) {
  switch (variant) {
    case 2:
      return -100;
    case 3:
      return -300;
    default:
      return 0;
  }
}
