// Where on the scene the pirate can ever be drawn: the part of the scene his drawing touches.
#pragma once

#include <QRect>

// The union of every cell the walk and the fall draw the pirate in, in the scene's pixels at
// factor 1: found by playing the walk from its start through two falls and their new pirates,
// which visits every place the tables can put him in.
QRect pirateReach();
