#pragma once
// The display switches of the entity kinds a drawing holds, switched on after
// an import so that what was read is seen. A switch is never turned off here.

// Points when there is one, terrain triangles when there are two or more
// (slots 0..NoTri), polylines when there is one, texts when there is one.
void Entidades_Vista_Activa();
