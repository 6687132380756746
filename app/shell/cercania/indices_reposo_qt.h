#pragma once
// The pick indexes' check at the event loop's next idle turn.

namespace vlm::cercania {

// Posts Indices_Cercania_Al_Dia behind the events already waiting: the full
// redraw calls it when it ends, so the check its Invalida asked for is made
// while the user looks at the picture, not at the first pick. Without an
// event loop nothing is posted and the pick makes the check. On a large
// survey the check goes a part per turn (blocks of points, then of
// triangle slots, then a few polylines), each part posting the next, so no
// turn holds the events long.
void Indices_Cercania_En_Reposo();

}  // namespace vlm::cercania
