/*
 * Runs the dialogs for text and for survey points, and holds the program-wide copies of the
 * preferences they edit. Each dialog first reloads its globals from the settings, fills a c_Prop1
 * list from them, and reads the rows back by number, headings counted, when Cambios is set. The
 * text dialog saves only on acceptance; the points dialog also changes Dibujo_Actual.Pun, redraws,
 * and writes its preferences at the end in any case. A registered reset returns the globals to
 * their starting values.
 */
#include "app/services/propiedades_textos.h"

#include <cmath>

#include "app/core/model/estado.h"
#include "app/core/servicios/reinicio.h"
#include "app/core/servicios/servicios.h"
#include "app/project/proyecto.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"

// Held in thousandths: 2000 is a height of 2.
std::int32_t Altura_Texto_D = 2000;
// Stays 0 until a text dialog is accepted, then holds the height entered there, unscaled.
double Altura_Texto_Actual = 0;
// Used from index 1 to 116, so that the index equals the position in the font list; the dialog
// never reads slot 0.
std::array<std::string, 117> Nombres_Fuentes;
std::int32_t Color_Atributo_Numero = 0xFFFFFF, Color_Atributo_Nombre = 0x00FFFF, Color_Atributo_Codigo = 0x00FF00,
             Color_Atributo_Cota = 0x0000FF;
// Positions in the list of the points dialog: 1 top, 2 centre, 3 bottom.
std::int32_t Pos_Atributo_Numero = 2, Pos_Atributo_Nombre = 1, Pos_Atributo_Codigo = 1, Pos_Atributo_Cota = 3;
std::int16_t Decimales_X = 3, Decimales_Y = 3, Decimales_Z = 3;

namespace {

// The running program's copies of what the dialogs set: a program started
// anew reads the settings again (the font names stay: they come with it).
const bool reinicio_registrado = vlm::Reinicio_Registra([] {
    // These repeat the initialisers above, and the same numbers appear again as fallbacks in the
    // lee_entero calls. A changed default has to be changed in all three places.
    Altura_Texto_D = 2000;
    Altura_Texto_Actual = 0;
    Color_Atributo_Numero = 0xFFFFFF, Color_Atributo_Nombre = 0x00FFFF, Color_Atributo_Codigo = 0x00FF00;
    Color_Atributo_Cota = 0x0000FF;
    Pos_Atributo_Numero = 2, Pos_Atributo_Nombre = 1, Pos_Atributo_Codigo = 1, Pos_Atributo_Cota = 3;
    Decimales_X = Decimales_Y = Decimales_Z = 3;
});

}  // namespace

namespace {

// The default travels as text through the same path as a stored value, so both are parsed and
// rounded alike.
std::int32_t lee_entero(const char* area, const char* clave, long long defecto) {
    return static_cast<std::int32_t>(std::lround(S_Val(R_Lee_un_dato_en_Win("Velmora", area, clave, vlm::texto_de(defecto)))));
}
std::int32_t entero(const Variante& v) { return static_cast<std::int32_t>(std::lround(vlm::numero_de_variante(v))); }

}  // namespace

// Offers the default text height and the font. The height is kept in thousandths in the settings
// but shown and entered in plain units.
void Propiedades_Textos() {
    vlm::Atrapa("Propiedades Textos - Error nº ", [] {
        Altura_Texto_D = lee_entero("Preferencias", "Altura textos D", 2000);
        std::string fuente = R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Estilo texto1", "Arial");
        // A stored "0" counts as no font chosen.
        if (fuente == "0") fuente = "Arial";
        double h = Altura_Texto_D / 1000.0;
        // Catches a stored 0 or 1: 1 gives 0.001, below the limit, and 2 is offered instead. A
        // stored 2 gives 0.002 and is kept.
        if (h < 0.002) h = 2;
        c_Prop1 p;
        p.Caption = "Propiedades Textos:";
        p.Add(p0_Texto__, "Altura por defecto", h);
        p.Numero_Necesario(1);
        p.Add(p3_ListaPs, "Estilo");
        std::int32_t elegido = 0;
        for (int i = 1; i <= 116; ++i) {
            p.AddItem(2, std::to_string(i) + " - " + Nombres_Fuentes[static_cast<std::size_t>(i)]);
            // No break, so with a name listed twice the last one is preselected. If no name
            // matches, elegido stays 0 and no default is set.
            if (Nombres_Fuentes[static_cast<std::size_t>(i)] == fuente) elegido = i;
        }
        if (elegido) p.DefaultItem(2, elegido);
        p.A_GrandeS(true);
        p.Show();
        if (!p.Cambios) return;
        Altura_Texto_Actual = S_Val(vlm::texto_de_variante(p.PropertyGet(1)));
        // A height of 0 leaves the saved default alone; 2.5 is stored as 2500.
        if (Altura_Texto_Actual != 0) {
            Altura_Texto_D = static_cast<std::int32_t>(std::lround(Altura_Texto_Actual * 1000));
            R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Altura textos D", Altura_Texto_D);
        }
        const std::int32_t n = entero(p.PropertyGet(2));
        // The range test protects the array access: a position above 116 would read past its end,
        // and slot 0 is not a font of the list.
        const std::string nombre = (n >= 1 && n <= 116) ? Nombres_Fuentes[static_cast<std::size_t>(n)] : std::string();
        R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Estilo texto1", std::string_view(nombre));
    }, vlm::informe_errores);
}

// Edits how survey points and their labels are drawn. Point fields belong to the drawing, while
// label colours, positions and decimals are program preferences, so the two are stored by
// different routes.
void Propiedades_de_los_puntos() {
    auto& pu = Dibujo_Actual.Pun;
    // Kept apart from the dialog code so it can run in an Atrapa of its own once the dialog's has
    // ended.
    auto graba_preferencias = [] {
        R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Color atributo numero", Color_Atributo_Numero);
        R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Color atributo nombre", Color_Atributo_Nombre);
        R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Color atributo codigo", Color_Atributo_Codigo);
        R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Color atributo cota", Color_Atributo_Cota);
        R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Pos atributo numero", Pos_Atributo_Numero);
        R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Pos atributo nombre", Pos_Atributo_Nombre);
        R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Pos atributo codigo", Pos_Atributo_Codigo);
        R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Pos atributo cota", Pos_Atributo_Cota);
        R_Grabar_un_dato_en_Win("Velmora", "Datos", "Decimales X", Decimales_X);
        R_Grabar_un_dato_en_Win("Velmora", "Datos", "Decimales Y", Decimales_Y);
        R_Grabar_un_dato_en_Win("Velmora", "Datos", "Decimales Z", Decimales_Z);
    };
    vlm::Atrapa("Propiedades de los puntos en  - Error nº ", [&] {
        R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "tamaño punto", pu.Tamaño);
        // Reloaded on every opening, so the list shows what the settings hold, not what an earlier
        // dialog left in memory.
        Color_Atributo_Numero = lee_entero("Preferencias", "Color atributo numero", 0xFFFFFF);
        Color_Atributo_Nombre = lee_entero("Preferencias", "Color atributo nombre", 0x00FFFF);
        Color_Atributo_Codigo = lee_entero("Preferencias", "Color atributo codigo", 0x00FF00);
        Color_Atributo_Cota = lee_entero("Preferencias", "Color atributo cota", 0x0000FF);
        Pos_Atributo_Numero = lee_entero("Preferencias", "Pos atributo numero", 2);
        Pos_Atributo_Nombre = lee_entero("Preferencias", "Pos atributo nombre", 1);
        Pos_Atributo_Codigo = lee_entero("Preferencias", "Pos atributo codigo", 1);
        Pos_Atributo_Cota = lee_entero("Preferencias", "Pos atributo cota", 3);
        Decimales_X = static_cast<std::int16_t>(lee_entero("Datos", "Decimales X", 3));
        Decimales_Y = static_cast<std::int16_t>(lee_entero("Datos", "Decimales Y", 3));
        Decimales_Z = static_cast<std::int16_t>(lee_entero("Datos", "Decimales Z", 3));
        // A height below 1 is offered as 200; the drawing keeps its own
        // until the user gives another.
        const std::int32_t altura = pu.posCta < 1 ? 200 : pu.posCta;
        c_Prop1 p;
        p.Caption = "Propiedades de los Puntos:";
        // Uses the row number returned by Add, so filling a list needs no fixed number; the reads
        // after Show do.
        auto lista = [&](const char* etiqueta, std::initializer_list<const char*> items, std::int32_t elegido) {
            const auto f = p.Add(p3_ListaPs, etiqueta);
            for (const char* t : items) p.AddItem(f, t);
            p.DefaultItem(f, elegido);
        };
        const std::initializer_list<const char*> situacion = {"1 - Arriba", "2 - Centro", "3 - Abajo"};
        const std::initializer_list<const char*> decimales = {"0", "1", "2", "3"};
        p.Add(p4_SiNo_10, "Dibujar Puntos", pu.DibujaPtos);
        p.Add(p5_Encabez, "Colores:");
        lista("Tipo", {"1-Por Capa", "2-Degradado por Z (rojo)", "3-Fijo de usuario", "4-Diferentes por Z "},
              pu.EstiloColor);
        p.Add(p1_Colores, "Color fijo de usuario", std::string(), 0, pu.ColorFijo);
        p.Add(p5_Encabez, "Alturas:");
        // posCód and colCód are stored from 0 but listed from 1, hence the + 1 here and the - 1
        // when they are read back: 0 shows "En pixels".
        lista("Tipo", {"En pixels", "En metros"}, pu.posCód + 1);
        p.Add(p7_ValorDc, "        En metros", altura / 1000.0);
        p.Add(p8_ListaTx, "        En pixels");
        for (int i = 1; i <= 25; ++i) p.AddItem(8, std::to_string(i));
        // The sizes start at 1, so position and size are the same number.
        p.DefaultItem(8, pu.Tamaño);
        lista("Orientación", {"Horizontal", "Vertical"}, pu.colCód + 1);
        p.Add(p5_Encabez, "Colores de los Datos");
        p.Add(p1_Colores, "Número / X / Y", std::string(), 0, Color_Atributo_Numero);
        p.Add(p1_Colores, "Nombre", std::string(), 0, Color_Atributo_Nombre);
        p.Add(p1_Colores, "Código", std::string(), 0, Color_Atributo_Codigo);
        p.Add(p1_Colores, "Cota", std::string(), 0, Color_Atributo_Cota);
        p.Add(p5_Encabez, "Situación:");
        // The order here is name, code, number, height, unlike the colour rows above, which begin
        // with the number. The reads of rows 16 to 19 follow this order.
        lista("Nombre", situacion, Pos_Atributo_Nombre);
        lista("Código", situacion, Pos_Atributo_Codigo);
        lista("Número / X / Y", situacion, Pos_Atributo_Numero);
        lista("Cota", situacion, Pos_Atributo_Cota);
        p.Add(p5_Encabez, "Decimales");
        // Decimals start at 0, so 3 decimals is position 4.
        lista("para X", decimales, Decimales_X + 1);
        lista("para Y", decimales, Decimales_Y + 1);
        lista("para Z", decimales, Decimales_Z + 1);
        p.Show();
        auto& cargando = Estado_Proyecto.Cargando_Dibujo;
        cargando = false;
        if (p.Cambios) {
            // Raised while the values change and the view redraws, lowered
            // after: left raised, it would hold the autosave off for good.
            cargando = true;
            // The destructor lowers the flag when the block ends, after the redraw, and also when
            // an exception leaves it early.
            struct Baja {
                bool& b;
                ~Baja() { b = false; }
            } baja{cargando};
            using vlm::prop::Color_Sin_Tocar;
            using vlm::prop::Eleccion_Sin_Tocar;
            pu.DibujaPtos = entero(p.PropertyGet(1));
            pu.EstiloColor = Eleccion_Sin_Tocar(p, 3, pu.EstiloColor);
            pu.ColorFijo = Color_Sin_Tocar(p, 4, pu.ColorFijo);
            pu.posCód = Eleccion_Sin_Tocar(p, 6, pu.posCód + 1) - 1;
            const double metros = vlm::numero_de_variante(p.PropertyGet(7));
            // Compared with the height that was offered. With posCta 0 the row shows 0.2; left so,
            // posCta stays 0, while 1.5 is stored as 1500.
            if (metros != altura / 1000.0) pu.posCta = static_cast<std::int32_t>(std::floor(metros * 1000));
            // A size outside the list is shown as its first entry; left so, it stays.
            const std::int32_t tamaño = static_cast<std::int32_t>(std::lround(S_Val(vlm::texto_de_variante(p.PropertyGet(8)))));
            // A size of 40 is shown as 1: if 1 comes back, 40 is kept, and if 12 comes back, 12 is
            // stored.
            if (tamaño != (pu.Tamaño >= 1 && pu.Tamaño <= 25 ? pu.Tamaño : 1)) pu.Tamaño = tamaño;
            pu.colCód = Eleccion_Sin_Tocar(p, 9, pu.colCód + 1) - 1;
            Color_Atributo_Numero = Color_Sin_Tocar(p, 11, Color_Atributo_Numero);
            Color_Atributo_Nombre = Color_Sin_Tocar(p, 12, Color_Atributo_Nombre);
            Color_Atributo_Codigo = Color_Sin_Tocar(p, 13, Color_Atributo_Codigo);
            Color_Atributo_Cota = Color_Sin_Tocar(p, 14, Color_Atributo_Cota);
            Pos_Atributo_Nombre = Eleccion_Sin_Tocar(p, 16, Pos_Atributo_Nombre);
            Pos_Atributo_Codigo = Eleccion_Sin_Tocar(p, 17, Pos_Atributo_Codigo);
            Pos_Atributo_Numero = Eleccion_Sin_Tocar(p, 18, Pos_Atributo_Numero);
            Pos_Atributo_Cota = Eleccion_Sin_Tocar(p, 19, Pos_Atributo_Cota);
            Decimales_X = static_cast<std::int16_t>(Eleccion_Sin_Tocar(p, 21, Decimales_X + 1) - 1);
            Decimales_Y = static_cast<std::int16_t>(Eleccion_Sin_Tocar(p, 22, Decimales_Y + 1) - 1);
            Decimales_Z = static_cast<std::int16_t>(Eleccion_Sin_Tocar(p, 23, Decimales_Z + 1) - 1);
            // Redraws while the loading flag is still raised, clearing before drawing.
            if (auto& f = vlm::servicio_vista().Borra_Area) f();
            if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        }
    }, vlm::informe_errores);
    // Runs after a cancel too. It then writes back the values just loaded, which also puts the
    // fallback of an absent key into the settings.
    vlm::Atrapa("Propiedades de los puntos en  - Error nº ", graba_preferencias, vlm::informe_errores);
}
