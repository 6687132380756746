#pragma once
// Command 2651: every point of the current drawing that is a vertex of its
// terrain model goes to a new layer "Puntos_MDT"; the count is reported.
void Vertices_MDT_a_Capa();
