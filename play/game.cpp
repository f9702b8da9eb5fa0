// One game session (being written).
#include "game.h"
