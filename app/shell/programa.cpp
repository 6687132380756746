#include "app/shell/programa.h"

#include <QLabel>
#include <QPixmap>
#include <QStatusBar>

#include "app/commands/acuerdos/ordenes_acuerdos.h"
#include "app/commands/plataformas/ordenes_plataforma.h"
#include "app/commands/dxf/exporta_dxf.h"
#include "app/exchange/cad/exportar_cad.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/pasos/pasos.h"
#include "app/commands/transversales/transversales.h"
#include "app/commands/tablas/tabla_mdt_volumen.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/indicaciones.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/menus/abridores.h"
#include "app/commands/motor/caja_ordenes.h"
#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/menus/ayuda.h"
#include "app/commands/barras/barras_iconos_qt.h"
#include "app/commands/menus/ordenes_lenguas.h"
#include "app/commands/menus/paneles_menu.h"
#include "app/commands/polilineas/ordenes_polilineas.h"
#include "app/commands/entidades/mdt_alineacion.h"
#include "app/commands/entidades/ordenes_entidades.h"
#include "app/commands/entidades/bloques.h"
#include "app/commands/entidades/cotas_ordenes.h"
#include "app/shell/ventana/encajar.h"
#include "app/commands/seleccion/ordenes_seleccion.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/puntos.h"
#include "app/core/servicios/ganchos.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/vista.h"
#include "app/commands/editores/editores.h"
#include "app/core/model/arbol.h"
#include "app/core/model/estado.h"
#include "app/core/model_ui/arbol_qt.h"
#include "app/core/util/error_informe.h"
#include "app/project/autoguardado.h"
#include "app/project/ordenes_fichero.h"
#include "app/render/rasante_vista.h"
#include "app/render/superpuestos.h"
#include "app/render/escalas_vista.h"
#include "app/render/servicios_render.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/ordenes_obra.h"
#include "app/roads/alineacion/panel_obra_qt.h"
#include "app/roads/secciones/ordenes_secciones.h"
#include "app/roads/movimiento/compensacion.h"
#include "app/roads/movimiento/terreno_modificado.h"
#include "app/roads/peralte/ordenes_peralte.h"
#include "app/shell/ventana/controles_vista.h"
#include "app/services/entrada.h"
#include "app/services/propiedades.h"
#include "app/services/proceso.h"
#include "app/shell/ventana/estado_qt.h"
#include "app/shell/ventana/f_foto1.h"
#include "app/shell/ventana/f_vlm.h"
#include "app/shell/ventana/menu_capas.h"
#include "app/shell/vista/fachada_vista.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/ventana/ordenes_ventana.h"
#include "app/shell/ventana/ordenes_triangulos.h"
#include "app/shell/pdf/ordenes_pdf.h"
#include "app/shell/vista/copia_imagen.h"
#include "app/shell/edicion/ordenes_arrastre.h"
#include "app/shell/topografia/nube_lidar.h"
#include "app/shell/topografia/ordenes_topografia.h"
#include "app/shell/cercania/informacion_qt.h"
#include "app/shell/edicion/cad_polilinea.h"
#include "app/shell/ventana/lateral_ordenes.h"
#include "app/shell/edicion/division_segmento.h"
#include "app/shell/cercania/ordenes_cercania.h"
#include "app/shell/ventana/paneles_ayudas_qt.h"
#include "app/shell/cercania/pto_cercano.h"
#include "app/shell/edicion/arrastre_puntos.h"
#include "app/shell/cercania/ayudas_dibujo.h"
#include "app/shell/cercania/enfoque.h"
#include "app/shell/cercania/ventana_enfoca_pto.h"
#include "app/shell/cercania/ventana_pol_edit.h"
#include "app/shell/ventana/version_cad.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/shell/edicion/figuras_tres_puntos.h"
#include "app/profiles/servicio_perfil.h"
#include "app/terrain/clasico.h"
#include "app/terrain/curvado.h"
#include "app/terrain/mdt.h"
#include "app/project/gestion_dibujos.h"
#include "app/project/lectura_puntos.h"
#include "libs/Vlm4_Trilat/ui/ventanas_trilat.h"
#include "libs/Cmdfindr/C_Comandos_Rf.h"
#include "libs/Vlm4_Geo/ui/ventanas_qt.h"
#include "libs/Vlm4_formularios/c_pon1.h"
#include "libs/Vlm4_Printer/actualizacion.h"
#include "platform/window/textos_qt.h"
#include "libs/Vlm4_Printer/enlaces.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"

namespace vlm {

Programa_Instalado::Programa_Instalado() = default;
Programa_Instalado::Programa_Instalado(Programa_Instalado&&) noexcept = default;
Programa_Instalado& Programa_Instalado::operator=(Programa_Instalado&&) noexcept = default;
Programa_Instalado::~Programa_Instalado() = default;

Programa_Instalado Instala_Programa(F_vlm& w) {
    Programa_Instalado p;
    p.estado = std::make_unique<Estado_Ventana_Qt>(&w);
    // Each provider installs its services once; the main window installs its
    // own in its load, the view and the command engine come later.
    vlm::Entidades_Inicia();            // entity appenders
    vlm::Instala_Bombeo_Qt();           // long processes: message pumping
    if (auto* app = QCoreApplication::instance()) vlm::platform::Etiquetas_Texto_Llano(*app);
    vlm::Instala_Proceso();             // busy state, abort question, command cancel
    vlm::geo::Instala_Ventanas_Qt();    // the geometry library's windows
    vlm::render::Instala_Primitivas();  // block insertions and slope arrows
    vlm::render::Instala_Rasante_Vista();  // grade lines: their vertical curves drawn
    vlm::render::Instala_Superpuestos();   // referenced drawings and setting-out plans over the plan
    // Command engine: every command number goes through its dispatcher.
    vlm::ordenes::Instala_Motor_Ordenes();
    {
        auto& motor = vlm::ordenes::fachada();
        motor.Tiempoo = [&w] {
            w.Uso.Numero_Ordenes = vlm::ordenes::interaccion().Ordenes_Sesion;
            w.Tiempoo();
        };
        motor.Estado_Triangulacion = [] { return Estado_Triangulacion; };
        motor.Triangulacion_Abortar = [] { Triangulacion_Abortar(); };
        motor.Recursos = [] { Recursos(); };
        motor.Registro_Borra_Abre = [] { Registro_Borra_Abre(); };
        motor.Sugerencia = [] { Sugerencia(); };
        Instala_Ayuda_Sugerencias();
        motor.Arbol_de_Trabajo = [] { Arbol_de_Trabajo(); };  // the project tree rebuilt
        // The engine's errors go to the central report with its window.
        motor.Informe_Error = [](const std::string& m, const std::string& fuente, const std::string& alt) {
            Error_Informe(m, fuente, alt, false, false, false);
        };
        // The busy state's pointers and the snap marker are the status strip's.
        auto* estado = p.estado.get();
        motor.Puntero_Pantalla_Defecto = [estado] { estado->Puntero_Pantalla_Defecto(); };
        motor.Cercano_Oculta = [estado] { estado->Cercano_Oculta(); };
        vlm::servicio_proceso().Cursor_Ocupado = [estado](bool ocupado) { estado->Puntero(true, ocupado ? 11 : 0); };
    }
    vlm::cercania::Instala_Pto_Cercano();  // the point snap through the drawing's indexes
    // The view's side of the engine: context menu, window pick, pan hand, keypad zoom.
    vlm::Instala_Fachada_Vista(*static_cast<vlm::Vista_Caja*>(w.draw));
    {
        auto& motor = vlm::ordenes::fachada();
        // The grip move: a selected point marked by the snap (border 255)
        // moves from where it is.
        motor.Cercano_Seleccionado = [] { return vlm::cercania::Cercania.shpCercano.BorderColor == 255; };
        motor.Pto_cercano_Mover = [] { Pto_cercano_Mover(0, 0); };
        // The step hint beside the pointer.
        QLabel* pista = w.labInforma;
        QWidget* icono = w.picImagen;
        motor.Pista_Visible = [pista](bool v) { pista->setVisible(v && !pista->text().isEmpty()); };
        motor.Pista_Oculta_Todo = [&w, pista] {
            pista->clear();
            pista->hide();
            w.Icono_Orden_Visible(false);
            w.imgIcon->hide();
        };
        vlm::ordenes::Pista indicacion;
        indicacion.Caption = [pista](const std::string& t) {
            pista->setText(QString::fromStdString(t));
            pista->adjustSize();
        };
        // The command's icon beside the hint; false when its file gives no picture.
        indicacion.Imagen_Carga = [&w](const std::string& fichero) {
            const QPixmap p(QString::fromStdString(fichero));
            w.Icono_Orden_Pon(p);
            return !p.isNull();
        };
        indicacion.Imagen_Quita = [&w] {
            w.Icono_Orden_Pon(QPixmap());
            w.Icono_Orden_Visible(false);
        };
        indicacion.Fuera_de_Vista = [&w, pista, icono] {
            pista->move(pista->x(), -pista->height() - 10);
            icono->move(icono->x(), -icono->height() - 10);
            w.Shape1->move(w.Shape1->x(), icono->y() - 3);
        };
        vlm::ordenes::Pon_Pista(std::move(indicacion));
        motor.Informa_Coloca = [&w, pista, icono](float X, float Y) {
            const bool con_icono = w.imgIcon->isVisibleTo(icono) && !vlm::ordenes::interaccion().Seleccion_Libre;
            // The tip's width as it stands, icon and prompt: a count of the
            // prompt's characters falls short of its bold letters, and the
            // prompt would run out of the view at its right edge.
            pista->adjustSize();
            const double ancho = (con_icono ? icono->width() : 0) + 35 + pista->width();
            double L = X;
            if (X + ancho > w.draw->width()) L = w.draw->width() - ancho - 10;
            icono->move(static_cast<int>(L + 29), static_cast<int>(Y - 45));
            w.Shape1->move(static_cast<int>(L + 25), static_cast<int>(Y - 48));
            w.Icono_Orden_Visible(con_icono && !pista->text().isEmpty());
            pista->move(static_cast<int>(L + (con_icono ? icono->width() : 0) + 35), static_cast<int>(Y - 40));
            pista->adjustSize();
            pista->setVisible(!pista->text().isEmpty());
        };
    }
    // The window's and the view's commands.
    vlm::Instala_Ordenes_Ventana({[&w] { return w.close(); }, [&w] { w.Lateral_Muestra_Oculta(); },
                                  [&w] { w.Orden_Color_Fondo(); }, [&w] { w.Entrada_Dinamica_Icono(); }});
    vlm::pdf::Instala_Ordenes_Pdf();       // PDF of the view, sheet formats, section sheets, listings
    vlm::Instala_Orden_Copia_Imagen();     // 1499: the view's picture as a bitmap file
    vlm::Instala_Ordenes_Arrastre();       // point drag, polyline move, blocks, elevations, measures
    Instala_Ordenes_Tamaño_Puntos();       // the point size step, 9123 and 9124
    vlm::cercania::Instala_Cercania();     // polyline pick and marks, drawing aids, focusing, CAD release
    vlm::ordenes::Instala_Ordenes_Edicion_Polilineas();  // typed polylines, vertex lists, shapes, colours
    vlm::ordenes::Instala_Ordenes_Entidades();  // point codes, names, station marks, increments, bases
    vlm::ordenes::Instala_Ordenes_Alineacion_MDT();  // 2628: triangles along a segment and their outline
    vlm::roads::Instala_Alineacion();             // the plan axes of linear works drawn over the view
    vlm::roads::FraPDF_Crea(w.FraPDF);
    for (const char* n : {"IcoN1_1", "IcoN1_2"})
        if (auto* b = w.FraPDF->findChild<QWidget*>(n)) b->installEventFilter(&w);
    vlm::render::servicios_render().FRA_Pdef = [&w] { vlm::roads::FRA_Pdef(w.FraPDF); };  // the work's side panel
    vlm::roads::Instala_Ordenes_Obra_Lineal();    // 5105, 5106, 5111, 5112, 5127: curves, linear works, axis dialogs
    vlm::secciones::Instala_Ordenes_Secciones();  // 4211, 4212, 5113, 5119: grade and typical section, earthworks
    vlm::movimiento::Instala_Compensacion();  // 5193: the grade moved until cut and fill balance
    vlm::movimiento::Instala_Ordenes_Terreno_Modificado();  // 5113 and 5181: earthworks, the terrain they modify
    vlm::roads::Instala_Peralte();                // 5141, 5142 and the report key: superelevation
    vlm::ordenes::Instala_Ordenes_Bloques();  // blocks and sheet formats: insert, edit, move, delete
    vlm::ordenes::Instala_Ordenes_Acuerdos(); // 5101, 5103, 5126: circular and parabolic curves of axes
    vlm::ordenes::Instala_Ordenes_Plataforma();  // 5403, 5411, 5407: platforms with their slopes to the terrain
    vlm::ordenes::Instala_Pasos_Cotas();      // 2586, the polyline's sides; placing dimensions
    vlm::Instala_Encajar(w);  // rotation-translation onto captured points, 3059 and 3053
    vlm::informacion::Instala_Informacion(w.draw, w.FraInf);  // the hover's information tip and its informers
    vlm::edicion::Instala_Division_Segmento();      // 2261-2266: a polyline segment divided
    vlm::edicion::Instala_Cad_Polilinea();          // 7202: a polyline for the CAD program, through the CAD link
    vlm::dxf_exporta::Instala_Ordenes_Dxf();        // 1411, 1412: the drawing as a DXF file, 2D or 3D
    vlm::cad_enlace::Instala_Enlace_Cad([] { return vlm::cercania::Version_Cad.cmbCAD; });  // the CAD link: release test, release picked, DXF program; 7201 is a file command
    vlm::ventana::Instala_Lateral_Ordenes();        // 9100-9900: the entity panel's display switches
    vlm::cercania::Paneles_Ayudas_Instala(*w.statusBar());  // the drawing-aid panels
    vlm::Instala_Barra_Foto(&w);           // command 6028: the photo toolbar
    vlm::terreno::Instala_Curvado();       // contours computed when a drawing or a command needs them
    vlm::Instala_Gestion_Dibujos();        // new project's empty drawing, drawing chooser, layer list
    vlm::Instala_Lectura_Puntos();         // point files read into the drawing
    vlm::terreno::Instala_Terreno_Clasico();  // the classic build and the repeated-point clean-up
    vlm::perfiles::Instala_Perfiles();        // the main window's profile service, kept until it closes
    vlm::trilat::Instala_Ventanas();       // the contour and triangulation parameter windows
    vlm::seleccion::Instala_Seleccion(w.uP1);  // selection lists, marks, window, copy and paste, 9057, panel
    vlm::topografia::Instala_Ordenes_Topografia();  // field book, traverse, coordinates, texts, tool windows
    vlm::topografia::Instala_Ordenes_Lidar();       // 1421, 1422, 1428: LiDAR and E57 clouds, whole or in a polyline
    vlm::ordenes::Instala_Ordenes_Editores();  // point, layer, drawings and polyline tables, the sketch
    vlm::ventana::Instala_Menu_Capas(w);       // the layer list's context menu "Capas": commands, undo, rename, editor
    vlm::cercania::Instala_Editor_Polilineas();  // the polyline vertex editor and its command 2241
    vlm::cercania::Instala_Buscador_Puntos();    // the point finder of command 2143
    vlm::ventana::Instala_Ordenes_Triangulos();  // 2612, 2622, 2652, 2722: triangles and mean height by clicks
    vlm::ordenes::Instala_Pasos_Clic();  // clicks on polylines and segments: two-line crossing, perimeter, walls
    vlm::ordenes::Instala_Ordenes_Transversales();  // 4205, 4208: cross-sections along an axis and at a picked spot
    vlm::Instala_Figuras_Tres_Puntos();  // 2317, 2318: rectangles by three clicks
    vlm::ordenes::Instala_Ordenes_MDT_Volumen();  // 5405 and "Vol_Mdt_Pol": the volume between two models
    // The example projects of the help group, and the about window.
    for (int n = 8111; n <= 8122; ++n)
        if (!vlm::Ejemplo_Fichero(n).empty())
            vlm::ordenes::Registra_Rama(std::to_string(n), [n] { Ejemplo_Abre(n); }, vlm::ordenes::Modifica::No);
    vlm::ordenes::Registra_Rama("8002", [&w] { w.Version_Muestra(); }, vlm::ordenes::Modifica::No);
    // The settings reset, also Ctrl+F12.
    vlm::ordenes::Registra_Rama("8041", [] { Registro_Borra_Abre(); }, vlm::ordenes::Modifica::No);
    // Languages, help, calculator and guides: none of them changes the drawing.
    for (const int n : {1851, 1852, 1853, 1854, 1855, 1856, 8001, 8011, 8016, 8031, 8032, 9890, 1892}) {
        vlm::ordenes::Registra_Rama(
            std::to_string(n),
            [&w, n] {
                vlm::ordenes::Ejecuta_Orden_Lenguas(n, {&w.Menu, w.Menu011, w.Vista_Lengua.get()});
                // The icon bars take the captions of the language just loaded.
                if (n >= 1851 && n <= 1856)
                    if (auto& b = vlm::servicio_ventana().Barras_Idioma) b();
            },
            vlm::ordenes::Modifica::No);
    }
    // Terrain model: entity commands find triangles through its index.
    vlm::servicio_terreno().MDT_tocado = [](double X, double Y, std::int32_t desde) {
        return MDT_tocado(X, Y, 0, desde);
    };
    // Both methods ask their parameters in the triangulation dialog.
    vlm::servicio_terreno().Parametros_Triangulacion_Pide = Parametros_Triangulacion_Pide;
    // The library windows the main window opens (F1 resources, F12 finder).
    auto& herramientas = vlm::ordenes::ventanas_herramientas();
    herramientas.Comando = [](std::int16_t& n) { C_Comandos_Rf().Comando(n); };
    herramientas.Registro = [] { C_Comandos_Rf().Registro(); };
    herramientas.Recursos = [](std::int16_t conectado) {
        std::string r;
        c_Enlaces().Show(r, conectado);
        return r;
    };
    herramientas.Conectado = [] { return vlm::printer::Conectado(); };
    herramientas.Abre_Obra = [](const std::string& ruta) {
        if (!vlm::Pregunta_Guardar_Con("Abrir fichero de Velmora:", "¿Quieres guardar los cambios?", true)) return;
        if (auto& a = vlm::servicio_proceso().Atiende_Mensajes) a();
        Carga_Velmora(ruta, true);
        if (auto& d = vlm::servicio_vista().Dibuja_Entidades) d();
    };
    auto& ventana = vlm::servicio_ventana();
    ventana.Enlaces_Muestra = herramientas.Recursos;  // the examples list opens the same resources window
    ventana.Buscador_Ordenes = [] { Buscador_Ordenes(); };
    ventana.Carpeta_Programa = [] { return vlm::Carpeta_Programa(); };
    // The forms library's notices (after an unclean end, and the news).
    ventana.Compativilidad = [] { c_pon1().Compativilidad(); };
    ventana.Novedades = [] { c_pon1().Novedades(); };
    // A drawing left without layers gets one before its entities are repaired:
    // the layer creation dialog, as the layers panel's own command opens it.
    ventana.Capa_Nueva_Propiedades = [] { ::Capa_Nueva_Propiedades(); };
    ventana.Autoguardado_Propiedades = [](int& minutos) {
        std::int32_t m = minutos;
        Autoguardado_Propiedades(m);
        minutos = m;
    };

    return p;
}

Lista_Tablas Ganchos_Programa() {
    Lista_Tablas v = Ganchos_Servicios();
    {
        const auto& s = vlm::render::servicios_render();
        v.push_back({"Servicios_Render", {
            VLM_GANCHO(s, MaximosyMinimos),
            VLM_GANCHO(s, Dibuja_Textos),
            VLM_GANCHO(s, Dibuja_Tril_Todos),
            VLM_GANCHO(s, Dibuja_Polilinea_Bloque),
            VLM_GANCHO(s, Dibuja_Texto_Bloque),
            VLM_GANCHO(s, Color_Triangulo_por_Cota),
            VLM_GANCHO(s, Color_por_Cota),
            VLM_GANCHO(s, Paleta_Tierras),
            VLM_GANCHO(s, Paleta_Colores_Crea),
            VLM_GANCHO(s, MDT_Tri_Color_Sombra),
            VLM_GANCHO(s, FRA_Pdef),
            VLM_GANCHO(s, Clo_Es_Replanteo),
            VLM_GANCHO(s, Pol_Tiene_KV),
            VLM_GANCHO(s, Dibuja_Dibujo_Superpuesto),
            VLM_GANCHO(s, Dibuja_Replanteo_Eje),
            VLM_GANCHO(s, Clo_Pinta_Resaltado),
            VLM_GANCHO(s, Dibuja_Circulo_Centro),
            VLM_GANCHO(s, Dibuja_Circulo_2P),
            VLM_GANCHO(s, Dibuja_Circulo_3P),
            VLM_GANCHO(s, Pinta_Triangulo_Relleno),
            VLM_GANCHO(s, Dibuja_Arco_3P),
            VLM_GANCHO(s, Dibuja_Marco_Cuadricula),
            VLM_GANCHO(s, Dibuja_Escala_Grafica),
            VLM_GANCHO(s, En3D_Proyecta),
            VLM_GANCHO(s, Polilinea_Especial),
            VLM_GANCHO(s, Texto_solo),
            VLM_GANCHO(s, Dxf_Guarda_Linea),
            VLM_GANCHO(s, Dxf_Guarda_Solido),
        }});
    }
    {
        const auto& s = vlm::servicios_vista_dibujo();
        v.push_back({"Servicios_Vista_Dibujo", {
            VLM_GANCHO(s, Tecla_Abajo),
            VLM_GANCHO(s, Menu_Pagina_Abre),
            VLM_GANCHO(s, Puntero_Pon),
            VLM_GANCHO(s, Informacion_Oculta),
            VLM_GANCHO(s, Dos_Puntos_Redibuja),
        }});
    }
    {
        const auto& s = vlm::cercania::Ayudas;
        v.push_back({"t_Ayudas_Dibujo", {
            VLM_GANCHO(s, Refresca),
            VLM_GANCHO(s, Pide_Numero),
        }});
    }
    {
        const auto& s = vlm::cercania::Enfoque;
        v.push_back({"t_Enfoque", {
            VLM_GANCHO(s, Crea_Pol),
            VLM_GANCHO(s, Crea_Pto),
            VLM_GANCHO(s, Captura_PuntoCercano),
            VLM_GANCHO(s, Captura_Count),
            VLM_GANCHO(s, Captura_Fila),
        }});
    }
    {
        const auto& s = vlm::cercania::Version_Cad;
        v.push_back({"t_Version_Cad", {
            VLM_GANCHO(s, Bits),
            VLM_GANCHO(s, Boton_Refresca),
            VLM_GANCHO(s, Ventana_Al_Frente),
        }});
    }
    {
        // The hint's table is kept by the engine; read through its exchange.
        const auto s = vlm::ordenes::Pon_Pista({});
        vlm::ordenes::Pon_Pista(s);
        v.push_back({"Pista", {
            VLM_GANCHO(s, Caption),
            VLM_GANCHO(s, Imagen_Carga),
            VLM_GANCHO(s, Imagen_Quita),
            VLM_GANCHO(s, Fuera_de_Vista),
        }});
    }
    {
        const auto& s = vlm::ordenes::servicios_caja();
        v.push_back({"Servicios_Caja", {
            VLM_GANCHO(s, Pantalla_X),
            VLM_GANCHO(s, Pantalla_Y),
            VLM_GANCHO(s, draw_MouseMove),
            VLM_GANCHO(s, draw_MouseUp),
            VLM_GANCHO(s, Orden_Anula),
            VLM_GANCHO(s, Informacion_Oculta),
            VLM_GANCHO(s, Comando_Enciende),
        }});
    }
    {
        const auto& s = vlm::ordenes::ventanas_herramientas();
        v.push_back({"Ventanas_Herramientas", {
            VLM_GANCHO(s, Comando),
            VLM_GANCHO(s, Registro),
            VLM_GANCHO(s, Recursos),
            VLM_GANCHO(s, Abre_Obra),
            VLM_GANCHO(s, A_Configuracion),
            VLM_GANCHO(s, A_Propiedades_rapidas),
            VLM_GANCHO(s, Conectado),
        }});
    }

    return v;
}

}  // namespace vlm
