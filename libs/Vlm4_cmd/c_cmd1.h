#pragma once
// The public class of the command tools: each member shows its window
// modally and hands back what its Part says; nothing lasts between calls
// but the settings.
class c_cmd1 {
public:
    void A_Configuracion();
    void A_Propiedades_rapidas();
};
