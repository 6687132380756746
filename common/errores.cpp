/*
 * Turns exceptions into numbered error messages and passes messages to a report function that can
 * be replaced, or to ErrBox when none is set. One mutex guards that function and the counters,
 * which all threads share. While a Un_Informe is alive, only the first message given to
 * informe_errores is shown; the others are just counted.
 */
#include "common/errores.h"
#include "common/informes_dados.h"

#include "platform/dialogs/dialogos.h"

#include <mutex>
#include <new>

#include "common/registro.h"

namespace vlm {

// Rethrows the exception to sort it by type, so the specific handlers must stay ahead of
// std::exception, which would catch them too. A null pointer throws nothing and gets the general
// error 5.
ErrorInfo error_de(std::exception_ptr e) {
    ErrorInfo r;
    try {
        if (e) std::rethrow_exception(e);
        r.numero = 5;
        r.descripcion = "Invalid procedure call or argument";
    } catch (const VbError& x) {
        r.numero = x.numero();
        r.descripcion = x.descripcion();
        r.fuente = x.fuente();
    } catch (const std::bad_alloc&) {
        r.numero = 7;
        r.descripcion = "Out of memory";
    } catch (const std::out_of_range&) {
        r.numero = 9;
        r.descripcion = "Subscript out of range";
    } catch (const std::overflow_error&) {
        r.numero = 6;
        r.descripcion = "Overflow";
    } catch (const std::range_error&) {
        r.numero = 6;
        r.descripcion = "Overflow";
    } catch (const std::exception& x) {
        r.numero = 5;
        // An exception with an empty text gets the general one, so the message never ends after
        // the number.
        r.descripcion = *x.what() ? x.what() : "Invalid procedure call or argument";
    } catch (...) {
        r.numero = 5;
        r.descripcion = "Invalid procedure call or argument";
    }
    return r;
}

std::string mensaje_de_error(std::string_view prefijo, const ErrorInfo& e) {
    return std::string(prefijo) + std::to_string(e.numero) + ": " + e.descripcion;
}

namespace {
std::mutex mutex_informe;
Informe& informe_actual() {
    static Informe f;
    return f;
}
}  // namespace

void set_informe_errores(Informe informe) {
    std::lock_guard lock(mutex_informe);
    informe_actual() = std::move(informe);
}

namespace {
std::uint64_t informes_dados = 0;
int abiertos = 0;               // live Un_Informe objects
std::uint64_t dados_al_abrir = 0;  // the count when the outermost one opened
}  // namespace

std::uint64_t Informes_Dados() {
    std::lock_guard lock(mutex_informe);
    return informes_dados;
}

namespace {
std::uint64_t paradas_dadas = 0;
}  // namespace

std::uint64_t Paradas_Dadas() {
    std::lock_guard lock(mutex_informe);
    return paradas_dadas;
}

void Parada_Anota() {
    std::lock_guard lock(mutex_informe);
    ++paradas_dadas;
}

Un_Informe::Un_Informe() {
    std::lock_guard lock(mutex_informe);
    // Only the outermost object records the count; nested ones share its single shown report.
    if (abiertos++ == 0) dados_al_abrir = informes_dados;
}

Un_Informe::~Un_Informe() {
    std::lock_guard lock(mutex_informe);
    --abiertos;
}

void informe_errores(const std::string& mensaje, const std::string& lugar) {
    Informe f;
    {
        std::lock_guard lock(mutex_informe);
        // If the outermost object opened at count 4, the first report finds 4 > 4 false and is
        // shown, leaving 5; the next finds 5 > 4 and is only counted.
        const bool repetido = abiertos > 0 && informes_dados > dados_al_abrir;
        ++informes_dados;
        if (repetido) return;
        // Copied here and called after the lock is released: the mutex is not recursive, so a
        // report function that reads a counter or opens a Un_Informe would otherwise block on it.
        f = informe_actual();
    }
    if (f) f(mensaje, lugar);
    else ErrBox(mensaje, lugar, lugar, 0);
}

void informe_modulo(const std::string& mensaje, const std::string& lugar) { ErrBox_Fuente(mensaje, lugar); }

void informe_caja(const std::string& mensaje, const std::string& lugar) {
    platform::dialogos().MsgBox(mensaje, platform::msg::Critical, lugar);
}

namespace detail {
void informa_seguro(const Informe& informa, std::string_view prefijo, std::exception_ptr e) noexcept {
    try {
        ErrorInfo info = error_de(e);
        if (informa) informa(mensaje_de_error(prefijo, info), info.fuente);
    } catch (...) {
        // A failing report must not turn into a second failure of the caller.
    }
}
}  // namespace detail

}  // namespace vlm
