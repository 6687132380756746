/*
 * Turns a command number into its action, trying the language codes of Idioma_De_Orden first and
 * the fixed numbers of the switch after them. A false result means that nothing was run.
 */
#include "app/commands/menus/ordenes_lenguas.h"

#include "app/commands/menus/abridores.h"
#include "app/commands/menus/ayuda.h"
#include "app/commands/menus/carga_idioma.h"
#include "app/commands/menus/guia_ordenes.h"
#include "app/commands/motor/pregunta_numero.h"

namespace vlm::ordenes {

bool Ejecuta_Orden_Lenguas(int numero, const Contexto_Lenguas& c) {
    if (const std::string codigo = Idioma_De_Orden(numero); !codigo.empty()) {
        if (!c.menu) return false;
        // Only the menu table is required here; barra and vista are passed on as they are, even
        // when null.
        Carga_Treducc(codigo, *c.menu, c.barra, c.vista);
        return true;
    }
    switch (numero) {
        case 8001: Calculadora(); return true;
        case 8011: Sugerencia(); return true;
        case 8016: Excel_Ayuda(); return true;
        case 8031:
            if (!c.menu) return false;
            Menú_nm_Word(*c.menu);
            return true;
        case 8032:
            if (!c.menu) return false;
            Menú_nm_txt(*c.menu, false);
            return true;
        case 9890: Configuración(); return true;
        case 1892: Propiedades_rápidas(); return true;
        default: return false;
    }
}

}  // namespace vlm::ordenes
