#include "app/core/servicios/ganchos.h"

#include "app/core/servicios/servicios.h"

namespace vlm {
namespace {

// A hook added to a table and not to its listing below stops the build here.
using Fn = std::function<void()>;
constexpr std::size_t F = sizeof(Fn), P = sizeof(void*);
static_assert(sizeof(Interfaz_3D) == 11 * F);
static_assert(sizeof(Interfaz_Escalas) == 3 * F);
static_assert(sizeof(Controles_Puntos) == 4 * F);
static_assert(sizeof(Servicio_Vista) == 2 * P + 84 * F + sizeof(Interfaz_3D) + sizeof(Interfaz_Escalas) +
                                            sizeof(Controles_Puntos));
static_assert(sizeof(Servicio_Ventana) == 2 * P + 61 * F);
static_assert(sizeof(Servicio_Proceso) == 10 * F);
static_assert(sizeof(Servicio_Ordenes) == 14 * F + sizeof(std::map<std::string, Fn>));
static_assert(sizeof(Servicio_Terreno) == 10 * F);
static_assert(sizeof(Servicio_Entidades) == 4 * P + 10 * F);
static_assert(sizeof(Servicio_Informes) == 12 * F);
static_assert(sizeof(Servicio_Cad) == 4 * F);
static_assert(sizeof(Servicio_Seleccion) == 12 * F);
static_assert(sizeof(Servicio_Edicion) == 11 * F);
static_assert(sizeof(Servicio_Obra_Lineal) == 7 * F);
static_assert(sizeof(Servicio_Perfil_Rapido) == 7 * F);

}  // namespace

Lista_Tablas Ganchos_Servicios() {
    Lista_Tablas v;
    {
        const auto& s = servicio_vista();
        v.push_back({"Servicio_Vista", {
            VLM_GANCHO(s, Dibuja_Puntos_1),
            VLM_GANCHO(s, Dibuja_Polilinea1),
            VLM_GANCHO(s, Dibujo_Curvado_Color1),
            VLM_GANCHO(s, Dibuja_Curvado_Rapido),
            VLM_GANCHO(s, Dibuja_Triangulos_Lineas),
            VLM_GANCHO(s, Dibuja_Triangulos),
            VLM_GANCHO(s, MDT_Sombreado_Pon),
            VLM_GANCHO(s, Dibuja_Flechas_Pendiente),
            VLM_GANCHO(s, MDT_Tri_Rellena),
            VLM_GANCHO(s, Marca_Punto),
            VLM_GANCHO(s, Dibuja_1_texto),
            VLM_GANCHO(s, Dibuja_Textos_Seleccion),
            VLM_GANCHO(s, Bloq_pinta),
            VLM_GANCHO(s, Secc_Tipo_eje),
            VLM_GANCHO(s, Clo_Pte_Máxima),
            VLM_GANCHO(s, Pinta_Flecha_Sentido),
            VLM_GANCHO(s, Dibuja_Entidades),
            VLM_GANCHO(s, Redibujo_Antes),
            VLM_GANCHO(s, Redibujo_Tras),
            VLM_GANCHO(s, Reja_Dibuja),
            VLM_GANCHO(s, Borra_Area),
            VLM_GANCHO(s, Borra_Imagen_Vista),
            VLM_GANCHO(s, Vista_Repon_Imagen),
            VLM_GANCHO(s, Zoom_Extensiones),
            VLM_GANCHO(s, Zoom_Perfiles),
            VLM_GANCHO(s, Caras_Color_Captura),
            VLM_GANCHO(s, Color_Cota),
            VLM_GANCHO(s, Area_Dibujo_Tamaño),
            VLM_GANCHO(s, Oculta_Foto),
            VLM_GANCHO(s, Oculta_Marcador),
            VLM_GANCHO(s, Oculta_Seleccion),
            VLM_GANCHO(s, Foto_Pinta),
            VLM_GANCHO(s, Foto_Controles),
            VLM_GANCHO(s, EV_Slider),
            VLM_GANCHO(s, EV_Texto),
            VLM_GANCHO(s, EV_Visible),
            VLM_GANCHO(s, En3D_Saca_val),
            VLM_GANCHO(s, En3D_2D),
            VLM_GANCHO(s, Dibuja_3D_desactiva),
            VLM_GANCHO(s, En3D_Orden_Del_Modelo),
            VLM_GANCHO(s, En3D_Orden_Olvida),
            VLM_GANCHO(s, Olvida_Modelo),
            VLM_GANCHO(s, Oculta_Perfil),
            VLM_GANCHO(s, Vista_Previa_Borra),
            VLM_GANCHO(s, Puntero_Ayuda),
            VLM_GANCHO(s, Cursor_Pol_Pon),
            VLM_GANCHO(s, Cercano_Pon),
            VLM_GANCHO(s, Cursor_Cruz_Pon),
            VLM_GANCHO(s, Cercano_Activa),
            VLM_GANCHO(s, Entrada_Dinamica_Apaga),
            VLM_GANCHO(s, Puntero_Area),
            VLM_GANCHO(s, Puntero_Mano_Repon),
            VLM_GANCHO(s, Puntero_Agarre),
            VLM_GANCHO(s, Puntero_Actual),
            VLM_GANCHO(s, Cruz_Oculta),
            VLM_GANCHO(s, Cursor_Ver),
            VLM_GANCHO(s, Zoom_dibuja),
            VLM_GANCHO(s, Zoom_por),
            VLM_GANCHO(s, Zoom_Ventana_Clic),
            VLM_GANCHO(s, Zoom_Ventana_Goma),
            VLM_GANCHO(s, Zoom_Esquina),
            VLM_GANCHO(s, DRAW_DESPLAZA),
            VLM_GANCHO(s, Pan_Arranca),
            VLM_GANCHO(s, Pan_Mueve),
            VLM_GANCHO(s, Pto_Cercano),
            VLM_GANCHO(s, Texto_cercano),
            VLM_GANCHO(s, Polilinea_Señala),
            VLM_GANCHO(s, Polilinea_cercana),
            VLM_GANCHO(s, Ventana_Dibuja),
            VLM_GANCHO(s, Ventana_Oculta),
            VLM_GANCHO(s, Marca_Pol_Visible),
            VLM_GANCHO(s, Cercano_Seleccionado),
            VLM_GANCHO(s, Cercano_Oculta),
            VLM_GANCHO(s, Propiedades_Rapidas),
            VLM_GANCHO(s, Dos_puntos_Goma),
            VLM_GANCHO(s, Dos_puntos_Mueve),
            VLM_GANCHO(s, Pinta_dos_rectas),
            VLM_GANCHO(s, Vision3D_Conmuta),
            VLM_GANCHO(s, En3d_Pon),
            VLM_GANCHO(s, Dibuja3D),
            VLM_GANCHO(s, Lupa_Visible),
            VLM_GANCHO(s, Indicador_3D_Coloca),
            VLM_GANCHO(s, Orbita_Inicia),
            VLM_GANCHO(s, Orbita_Mueve),
        }});
    }
    {
        const auto& s = servicio_vista().Ventana_3D;
        v.push_back({"Interfaz_3D", {
            VLM_GANCHO(s, Boton_Engancha),
            VLM_GANCHO(s, Iconos_Refresca),
            VLM_GANCHO(s, Menu_Grupos),
            VLM_GANCHO(s, Menu_Grupo_3D),
            VLM_GANCHO(s, Puntero),
            VLM_GANCHO(s, Cruz_Visible),
            VLM_GANCHO(s, Ejes),
            VLM_GANCHO(s, Anillo),
            VLM_GANCHO(s, Lupa_Visible),
            VLM_GANCHO(s, Orden_Anula),
            VLM_GANCHO(s, Orbita_Modo),
        }});
    }
    {
        const auto& s = servicio_vista().Escalas;
        v.push_back({"Interfaz_Escalas", {
            VLM_GANCHO(s, Boton_Engancha),
            VLM_GANCHO(s, Botones_Color),
            VLM_GANCHO(s, Marco_Color_Muestra),
        }});
    }
    {
        const auto& s = servicio_vista().Puntos_Controles;
        v.push_back({"Controles_Puntos", {
            VLM_GANCHO(s, Escala_Texto),
            VLM_GANCHO(s, Escala_Pon),
            VLM_GANCHO(s, Slider_Limites),
            VLM_GANCHO(s, Slider_Pon),
        }});
    }
    {
        const auto& s = servicio_ventana();
        v.push_back({"Servicio_Ventana", {
            VLM_GANCHO(s, Estado_Programa),
            VLM_GANCHO(s, Caption_Pon),
            VLM_GANCHO(s, Texto1_Pon),
            VLM_GANCHO(s, Texto1_Lee),
            VLM_GANCHO(s, Texto1_Oculta),
            VLM_GANCHO(s, Panel_Documento_Muestra),
            VLM_GANCHO(s, Carpeta_Programa),
            VLM_GANCHO(s, Tipo_Fichero_Obra),
            VLM_GANCHO(s, Carpeta_Fichero_Actual),
            VLM_GANCHO(s, Etiqueta),
            VLM_GANCHO(s, LabPol_Pon),
            VLM_GANCHO(s, Capas_Recuento),
            VLM_GANCHO(s, Sel_Cuentas_Mostradas),
            VLM_GANCHO(s, Capa_Nueva_Propiedades),
            VLM_GANCHO(s, Elige_Dibujo),
            VLM_GANCHO(s, Etiqueta_Deshacer),
            VLM_GANCHO(s, Iconos_Deshacer),
            VLM_GANCHO(s, Informa),
            VLM_GANCHO(s, Autoguardado_Propiedades),
            VLM_GANCHO(s, Reloj_Autoguardado_Para),
            VLM_GANCHO(s, Compativilidad),
            VLM_GANCHO(s, Novedades),
            VLM_GANCHO(s, Enlaces_Muestra),
            VLM_GANCHO(s, Buscador_Ordenes),
            VLM_GANCHO(s, cursor_twips),
            VLM_GANCHO(s, Orden_Barras_Iconos),
            VLM_GANCHO(s, Barras_Vista_3D),
            VLM_GANCHO(s, Barras_Idioma),
            VLM_GANCHO(s, Informe_Error),
            VLM_GANCHO(s, Panel_Dato),
            VLM_GANCHO(s, Tiempoo),
            VLM_GANCHO(s, Puntero_Pantalla_Defecto),
            VLM_GANCHO(s, Caja_Visible),
            VLM_GANCHO(s, Caja_Foco),
            VLM_GANCHO(s, Foco_Area),
            VLM_GANCHO(s, Recursos),
            VLM_GANCHO(s, Registro_Borra_Abre),
            VLM_GANCHO(s, Auto_Scroll),
            VLM_GANCHO(s, Auto_Scroll_Pon),
            VLM_GANCHO(s, Auto_Scroll_Arranca),
            VLM_GANCHO(s, Lateral_Actualiza),
            VLM_GANCHO(s, Lateral_Muestra_Oculta),
            VLM_GANCHO(s, Resultados_Muestra),
            VLM_GANCHO(s, Resultados_Progreso),
            VLM_GANCHO(s, Resultados_Oculta),
            VLM_GANCHO(s, Sugerencia),
            VLM_GANCHO(s, Capas_Actualiza),
            VLM_GANCHO(s, Menu_Bloquear),
            VLM_GANCHO(s, Pista_Visible),
            VLM_GANCHO(s, Pista_Oculta_Todo),
            VLM_GANCHO(s, Paneles_Oculta),
            VLM_GANCHO(s, Informacion_Oculta),
            VLM_GANCHO(s, Informa_Coloca),
            VLM_GANCHO(s, Barra_Polcrea),
            VLM_GANCHO(s, Barra_Polcrea_Visible),
            VLM_GANCHO(s, Barra_Perfil_Oculta),
            VLM_GANCHO(s, Arbol_de_Trabajo),
            VLM_GANCHO(s, Capa_Actual_Pon_Si_Cero),
            VLM_GANCHO(s, Menu_Muestra),
            VLM_GANCHO(s, Caja_Angulo),
            VLM_GANCHO(s, Caja_Distancia),
        }});
    }
    {
        const auto& s = servicio_proceso();
        v.push_back({"Servicio_Proceso", {
            VLM_GANCHO(s, Inicia),
            VLM_GANCHO(s, Finaliza),
            VLM_GANCHO(s, Lectura),
            VLM_GANCHO(s, Progreso),
            VLM_GANCHO(s, Pregunta_Abortar),
            VLM_GANCHO(s, Aborto_Pedido),
            VLM_GANCHO(s, Pregunta_Ocupado),
            VLM_GANCHO(s, Cursor_Ocupado),
            VLM_GANCHO(s, Movimiento_Pendiente),
            VLM_GANCHO(s, Atiende_Mensajes),
        }});
    }
    {
        const auto& s = servicio_ordenes();
        v.push_back({"Servicio_Ordenes", {
            VLM_GANCHO(s, Orden_Anula),
            VLM_GANCHO(s, Orden_Nombre_Vacia),
            VLM_GANCHO(s, Propiedades_Polilineas1),
            VLM_GANCHO(s, Quita_pto_de_Pol),
            VLM_GANCHO(s, Polilinea_crea_por_numero),
            VLM_GANCHO(s, Polilinea_colores_Por_Capa),
            VLM_GANCHO(s, Poli_color_Individual),
            VLM_GANCHO(s, Peralte_Aplica),
            VLM_GANCHO(s, Inicia_Fichero_Vacio),
            VLM_GANCHO(s, Leer_Ascii),
            VLM_GANCHO(s, Orden_Actual),
            VLM_GANCHO(s, Etiquetado_Inicia),
            VLM_GANCHO(s, Anula_Interaccion),
            VLM_GANCHO(s, Anula_Pasos),
            VLM_GANCHO(s, Dxf_Captura_Termina),
        }});
    }
    {
        const auto& s = servicio_terreno();
        v.push_back({"Servicio_Terreno", {
            VLM_GANCHO(s, MDT_tocado),
            VLM_GANCHO(s, Superficie_3D_MDT),
            VLM_GANCHO(s, Calcula_MDT2),
            VLM_GANCHO(s, Calcula_curvado),
            VLM_GANCHO(s, Curvado_Como_Estaba),
            VLM_GANCHO(s, Parametros_Triangulacion_Pide),
            VLM_GANCHO(s, Tri_desac_por_pol),
            VLM_GANCHO(s, Tri_mira_por_pol),
            VLM_GANCHO(s, Estado_Triangulacion),
            VLM_GANCHO(s, Triangulacion_Abortar),
        }});
    }
    {
        const auto& s = servicio_entidades();
        v.push_back({"Servicio_Entidades", {
            VLM_GANCHO(s, EE),
            VLM_GANCHO(s, capa_actual),
            VLM_GANCHO(s, Punto_crea),
            VLM_GANCHO(s, crea_Pol),
            VLM_GANCHO(s, Linea_Pinta_2P),
            VLM_GANCHO(s, Capas_crea),
            VLM_GANCHO(s, Comprueba_Nombres_capas),
            VLM_GANCHO(s, Pol_Color_y_Dibuja),
            VLM_GANCHO(s, MaxMin_MDT),
            VLM_GANCHO(s, LISTA_DE_CAPAS),
        }});
    }
    {
        const auto& s = servicio_informes();
        v.push_back({"Servicio_Informes", {
            VLM_GANCHO(s, Listado_volumenes),
            VLM_GANCHO(s, Listados_Materiales),
            VLM_GANCHO(s, Listado_Eje_Alzado_Obra),
            VLM_GANCHO(s, Listado_Eje_Alzado),
            VLM_GANCHO(s, Listado_Secciones_Tipo),
            VLM_GANCHO(s, Listado_longitudinal),
            VLM_GANCHO(s, Listado__Guitarra),
            VLM_GANCHO(s, Listado_Terreno),
            VLM_GANCHO(s, Pdf_Guarda_ImagenSECC),
            VLM_GANCHO(s, Pdf_Abre),
            VLM_GANCHO(s, Pdf_Abierto),
            VLM_GANCHO(s, Pdf_Termina),
        }});
    }
    {
        const auto& s = servicio_cad();
        v.push_back({"Servicio_Cad", {
            VLM_GANCHO(s, Disponible),
            VLM_GANCHO(s, Version_Pon),
            VLM_GANCHO(s, Cad_Ponn),
            VLM_GANCHO(s, Pega_Polilinea),
        }});
    }
    {
        const auto& s = servicio_seleccion();
        v.push_back({"Servicio_Seleccion", {
            VLM_GANCHO(s, Seleccion_Inicia),
            VLM_GANCHO(s, Sel_Pol_Añade),
            VLM_GANCHO(s, Sel_Ventana),
            VLM_GANCHO(s, Sel_Marcas),
            VLM_GANCHO(s, Seleccionar_todo),
            VLM_GANCHO(s, Editor_puntos_Sel),
            VLM_GANCHO(s, Sel_elimina),
            VLM_GANCHO(s, Punto_Informa),
            VLM_GANCHO(s, Informa_Poli),
            VLM_GANCHO(s, Seleccion_Dibuja),
            VLM_GANCHO(s, MOSTRAR_PROPIEDADES),
            VLM_GANCHO(s, Sel_Menu_Elige),
        }});
    }
    {
        const auto& s = servicio_edicion();
        v.push_back({"Servicio_Edicion", {
            VLM_GANCHO(s, Pto_cercano_Mover),
            VLM_GANCHO(s, Dos_puntos_inicia),
            VLM_GANCHO(s, Puntos_crear),
            VLM_GANCHO(s, Pol_Mover_Haz),
            VLM_GANCHO(s, Limpiar_3D),
            VLM_GANCHO(s, Borra_Pol_y_Puntos_Inicia),
            VLM_GANCHO(s, Dibujo_Ultimo_Quita),
            VLM_GANCHO(s, E57),
            VLM_GANCHO(s, Bloque_Codigo_Pon),
            VLM_GANCHO(s, Pto_Cercano_Bloque),
            VLM_GANCHO(s, Mover_1P),
        }});
    }
    {
        const auto& s = servicio_obra_lineal();
        v.push_back({"Servicio_Obra_Lineal", {
            VLM_GANCHO(s, Clo_Peralte_Haz),
            VLM_GANCHO(s, Clo_Peraltes_Pinta),
            VLM_GANCHO(s, Peralte_Demo),
            VLM_GANCHO(s, Taludes_Propiedades),
            VLM_GANCHO(s, Clo_Ver_Ptos_Singul),
            VLM_GANCHO(s, Clo_Cajeo),
            VLM_GANCHO(s, Clo_CREAR),
        }});
    }
    {
        const auto& s = servicio_perfil_rapido();
        v.push_back({"Servicio_Perfil_Rapido", {
            VLM_GANCHO(s, CargaBarra),
            VLM_GANCHO(s, descargaBarra),
            VLM_GANCHO(s, Panel),
            VLM_GANCHO(s, Mete),
            VLM_GANCHO(s, Mete0),
            VLM_GANCHO(s, Añade),
            VLM_GANCHO(s, Puntos_Pon),
        }});
    }

    return v;
}

}  // namespace vlm
