/*
 * Turns a CAD release command into the release text kept in Version_Cad.cmbCAD, and from that text
 * derives the button's number and icon and the stored setting. Cad_Pon handles a user's choice: it
 * checks the number against the table, adapts it to a 32-bit system, connects, and then calls
 * Cad_actualiza. Cad_Inicia enters the same path at start-up with the stored text, but does not
 * connect. The text is the master value, so cmbCAD has to be set before Cad_actualiza runs.
 */
#include "app/shell/ventana/version_cad.h"

#include <exception>
#include <map>

#include "app/commands/menus/tabla_ordenes.h"
#include "app/core/servicios/cad.h"
#include "app/core/util/ayudas.h"
#include "app/exchange/cad/versiones_cad.h"
#include "common/errores.h"
#include "common/registro.h"
#include "platform/dialogs/dialogos.h"
#include "app/core/servicios/reinicio.h"

namespace vlm::cercania {

t_Version_Cad Version_Cad;

// Assigning a fresh record also empties the three hooks, so they must be installed again after a
// reset.
void Version_Cad_Reinicia() { Version_Cad = t_Version_Cad{}; }

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Version_Cad_Reinicia);
}  // namespace

namespace {

const std::map<std::int32_t, std::string>& tabla() {
    // Searched in both directions, by number in Cad_Texto and by text in Cad_Numero, so a new row
    // needs a text no other row has.
    static const std::map<std::int32_t, std::string> t = {
        {7124, "GstarCAD 2019(x32)"},   {7115, "ZWCAD Classic"},        {7141, "ZWCAD 2017(x32)"},
        {7142, "ZWCAD 2017(x64)"},      {7128, "ZWCAD 2018(x32)"},      {7129, "ZWCAD 2018(x64)"},
        {7133, "ZWCAD 2019(x32)"},      {7134, "ZWCAD 2019(x64)"},      {7143, "ZWCAD 2020(x32)"},
        {7144, "ZWCAD 2020(x64)"},      {7146, "ZWCAD 2021(x64)"},      {7149, "ZWCAD 2025(x64)"},
        {7114, "AutoCad 2000-2(x32)"},  {7113, "AutoCad 2004-6(x32)"},  {7112, "AutoCad 2007-9(x32)"},
        {7122, "AutoCad 2007-9(x64)"},  {7111, "AutoCad 2010-12(x32)"}, {7116, "AutoCad 2010-12(x64)"},
        {7117, "AutoCad 2013-14(x32)"}, {7118, "AutoCad 2013-14(x64)"}, {7119, "AutoCad 2015-16(x32)"},
        {7121, "AutoCad 2015-16(x64)"}, {7125, "AutoCad 2017(x32)"},    {7123, "AutoCad 2017(x64)"},
        {7127, "AutoCad 2018(x32)"},    {7126, "AutoCad 2018(x64)v1"},  {7131, "AutoCad 2018(x64)v2"},
        {7132, "AutoCad 2019(x64)"},    {7145, "AutoCad 2020(x64)"},    {7147, "AutoCad 2021(x64)"},
        {7148, "AutoCad 2025(x64)"}};
    return t;
}

// What a 32-bit system does with an x64 number: the x32 number it becomes
// (with the message), or 0 for a release without an x32 build.
const std::map<std::int32_t, std::int32_t>& a_32() {
    // A non-zero target must also be a key of tabla(), because Cad_Pon dereferences Cad_Texto of
    // it without a test.
    static const std::map<std::int32_t, std::int32_t> t = {
        {7129, 7128}, {7134, 7133}, {7144, 7143}, {7122, 7112}, {7116, 7111}, {7118, 7117}, {7121, 7119},
        {7123, 7125}, {7126, 7127}, {7131, 7127}, {7132, 0},    {7145, 0},    {7147, 0},    {7148, 0}};
    return t;
}

// Cad_Pon compares the answer with "64" exactly; another text takes the 32-bit path.
std::string bits() {
    if (Version_Cad.Bits) return Version_Cad.Bits();
    return Bits_Sistema();
}

// Hands the text to the link service when a handler is installed; otherwise the user gets a
// message and the choice still stands.
void conecta(const std::string& texto) {
    if (auto& f = servicio_cad().Cad_Ponn) {
        f(texto);
        return;
    }
    vlm::platform::dialogos().MsgBox(vlm::Cad_Sin_Enlace_Con(texto), vlm::platform::msg::Information,
                                     "Conectar con " + texto + ":");
}

}  // namespace

std::optional<std::string> Cad_Texto(std::int32_t numero) {
    const auto i = tabla().find(numero);
    if (i == tabla().end()) return std::nullopt;
    return i->second;
}

// The map is walked in number order and compared by whole text, so "AutoCad 2010-12" without its
// "(x32)" matches no row and gives 7111.
std::int32_t Cad_Numero(const std::string& texto) {
    for (const auto& [n, t] : tabla())
        if (t == texto) return n;
    return 7111;
}

void Cad_Pon(std::string& numero) {
    std::int32_t n = 0;
    try {
        n = std::stoi(numero);
    } catch (...) {
        // Text that is no number, or one too large for int, leaves both the choice and the
        // caller's string untouched.
        return;
    }
    const auto texto = Cad_Texto(n);
    if (!texto) return;
    auto& v = Version_Cad;
    if (bits() == "64") {
        // GstarCAD has no 64-bit bridge: its command does nothing here.
        if (n == 7124) return;
        v.cmbCAD = *texto;
    } else if (const auto r = a_32().find(n); r != a_32().end()) {
        const std::string titulo = "Conectar con " + *texto + ":";
        if (r->second == 0) {
            vlm::platform::dialogos().MsgBox("No puedes ejecutar aplicaciones de 64 bit", vlm::platform::msg::Critical,
                                             titulo);
            return;
        }
        vlm::platform::dialogos().MsgBox("No puedes ejecutar aplicaciones de 64 bit, la cambiamos a 32bit",
                                         vlm::platform::msg::Critical, titulo);
        // The caller sees the replacement: on a 32-bit system "7118" comes back as "7117", and
        // cmbCAD becomes "AutoCad 2013-14(x32)".
        numero = std::to_string(r->second);
        v.cmbCAD = *Cad_Texto(r->second);
    } else if (n == 7142) {
        // 7142 has no row in a_32(), so it changes to the x32 text here without a message;
        // Cad_actualiza then finds 7141 from that text.
        v.cmbCAD = "ZWCAD 2017(x32)";
    } else {
        v.cmbCAD = *texto;  // the x32 releases, ZWCAD Classic, GstarCAD, ZWCAD 2021 and 2025
    }
    conecta(v.cmbCAD);
    Cad_actualiza();
    if (v.Ventana_Al_Frente) v.Ventana_Al_Frente();
}

void Cad_actualiza() {
    try {
        auto& v = Version_Cad;
        const std::int32_t n = Cad_Numero(v.cmbCAD);
        // When the number has no command label, the button keeps its previous number and icon,
        // while the width, the refresh and the stored setting still go ahead.
        if (vlm::ordenes::Busca_Etiqueta(n)) {
            v.Boton_Numero = n;
            v.Boton_Imagen = Icono_Fichero(std::to_string(n), true);
            v.Boton_Info = std::to_string(n);
        }
        v.Boton_Grosor = 2;
        // Called after the button fields are filled, since the hook takes no arguments and has to
        // find the new values in Version_Cad.
        if (v.Boton_Refresca) v.Boton_Refresca();
        R_Grabar_un_dato_en_Win("Velmora", "Autocad", "Conectar con la version", std::string_view(v.cmbCAD));
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Cad_actualiza - Error nº ", std::current_exception());
    }
}

void Cad_Inicia() {
    // A reference into the shared record, so Cad_actualiza below already works with the text read
    // or replaced here.
    auto& v = Version_Cad.cmbCAD;
    v = R_Lee_un_dato_en_Win("Velmora", "Autocad", "Conectar con la version", std::string_view("AutoCad 2010-12"));
    // A name no bridge answers to (the first run's default among them) would
    // leave every export silent: this system's DXF bridge stands in.
    if (!cad_enlace::Version_Cad_Busca(v)) v = cad_enlace::Cad_Version_Dxf;
    Cad_actualiza();
}

}  // namespace vlm::cercania
