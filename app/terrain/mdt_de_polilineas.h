#pragma once
// The terrain model built from line work instead of from points: every
// two-vertex polyline on a layer that is on is one side, and every three
// sides that close a triangle with no end of another side inside it make one
// triangle of the model. After the confirmation only those polylines stay in
// the drawing, and the drawing shows the new triangles instead of them.
void MDT_saca_de_Pol();
