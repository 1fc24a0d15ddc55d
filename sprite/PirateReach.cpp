// Where the pirate can be drawn, found from the walk's own tables by playing it.
#include "sprite/PirateReach.h"

#include "sprite/Compositor.h"
#include "sprite/PirateWalk.h"

QRect pirateReach()
{
    static const QRect reach = [] {
        PirateWalk walk;
        QRect cells;
        walk.setHooks({.moveIt = [&] {
            cells |= QRect(walk.x, walk.y, Compositor::cellWidth, Compositor::cellHeight);
        }});
        walk.load();
        // Each step goes one way or the other between the same places; the first pirate walks from
        // the start place to his fall, the second from where the new pirate stands to his.
        while (walk.pirateCount < 2)
            walk.pirateleft();
        walk.pirateleft();  // the third pirate's first step
        return cells;
    }();
    return reach;
}
