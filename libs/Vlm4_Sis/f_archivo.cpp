/*
 * Asks the user for a file or folder to open or save and hands the choice back as text.
 * Fichero_Elige turns first to an installed dialog service; without one, Ejecuta puts a host
 * window on the stack for a single call and A_ejecuta runs a modal QFileDialog as its child.
 * dialogo_ points at that local dialog and is cleared once exec returns, before the dialog is
 * destroyed.
 */
#include "libs/Vlm4_Sis/f_archivo.h"

#include <QFileDialog>
#include <QPainter>
#include <QPixmap>

#include "libs/Vlm4_Sis/c_dialog.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "platform/dialogs/textos_estandar.h"

namespace {
// The two icons: an arrow out of a sheet for reading, into it for writing.
QIcon icono(bool grabar) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(2, 1, 10, 13);
    p.setPen(QPen(grabar ? Qt::red : Qt::darkGreen, 2));
    if (grabar) p.drawLine(14, 8, 7, 8);
    else p.drawLine(7, 8, 14, 8);
    return QIcon(pm);
}
}  // namespace

F_Archivo::F_Archivo() {
    setWindowTitle(QStringLiteral("Leer/guardar archivo"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // Loaded invisible, out of sight, with no size.
    move(vlm::sis::pixeles(this, -10000), vlm::sis::pixeles(this, -10000));
    resize(0, 0);
    setObjectName("F_Archivo");
}

std::string F_Archivo::A_ejecuta(const vlm::Peticion_Fichero& p) {
    setWindowTitle(p.grabar ? QStringLiteral("Grabar...") : QStringLiteral("Leer..."));
    setWindowIcon(icono(p.grabar));
    vlm::sis::Lugar l = vlm::sis::Lugar_Anfitrion();
    move(vlm::sis::pixeles(this, l.left), vlm::sis::pixeles(this, l.top));

    QFileDialog d(this, QString::fromStdString(p.titulo));
    dialogo_ = &d;
    // Set ahead of the other properties, as Qt wants this option in place before the dialog is
    // configured.
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    vlm::platform::Ficheros_En_Lengua(d);
    d.setAcceptMode(p.grabar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The tests are ranked: a folder request beats saving, and saving beats varios, so a save
    // yields one path at most.
    d.setFileMode(p.solo_carpeta ? QFileDialog::Directory
                  : p.grabar     ? QFileDialog::AnyFile
                  : p.varios     ? QFileDialog::ExistingFiles
                                 : QFileDialog::ExistingFile);
    d.setOption(QFileDialog::ShowDirsOnly, p.solo_carpeta);
    if (!p.carpeta.empty()) d.setDirectory(QString::fromStdString(p.carpeta));
    QStringList filtros;
    for (const std::string& f : vlm::sis::Filtros_Qt(p.filtro)) filtros << QString::fromStdString(f);
    if (!filtros.isEmpty()) {
        d.setNameFilters(filtros);
        // indice counts from 1: with three filters, 2 picks filtros[1], while 0 or 4 falls back to
        // the first.
        int i = p.indice >= 1 && p.indice <= filtros.size() ? p.indice - 1 : 0;
        d.selectNameFilter(filtros[i]);
    }
    // Comes after setDirectory, so that a bare name is taken as lying in that folder.
    if (!p.nombre.empty()) d.selectFile(QString::fromStdString(p.nombre));
    vlm::sis::Ajusta_a_Pantallas(d);
    int r = d.exec();
    dialogo_ = nullptr;
    std::string ruta;
    if (r == QDialog::Accepted && !d.selectedFiles().isEmpty()) {
        ruta = p.varios ? d.selectedFiles().join(QLatin1Char('\n')).toStdString()
                        : d.selectedFiles().front().toStdString();
        // The place kept is the host's own, turned from pixels into twips; a cancelled dialog
        // leaves the stored one as it was.
        double tpp = vlm::sis::twips_por_pixel(this);
        vlm::sis::Guarda_Lugar_Anfitrion(x() * tpp, y() * tpp);
    }
    hide();
    return ruta;
}

std::string F_Archivo::Ejecuta(const vlm::Peticion_Fichero& p) {
    F_Archivo host;
    return host.A_ejecuta(p);
}

std::string vlm::Fichero_Elige(const Peticion_Fichero& p) {
    if (Servicio_Dialogos* s = servicio_dialogos()) return s->Fichero(p);
    return F_Archivo::Ejecuta(p);
}
