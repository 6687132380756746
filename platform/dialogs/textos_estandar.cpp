/*
 * Chooses the language of Qt's standard texts through one column index, g_columna, that the table,
 * the locale and the list of Qt files share. Textos_Estandar_Pon sets it, loads Qt's files for
 * that language and installs them with Traductor on top, so a text is sought in the table first
 * and in those files next. Texto_Estandar walks the same path for code that asks directly. A
 * missing translation travels as an empty QString, which is what lets the next source answer.
 */
#include "platform/dialogs/textos_estandar.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QIdentityProxyModel>
#include <QString>
#include <QTranslator>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace vlm::platform {

namespace {

// Columns: Spanish, Portuguese, Italian, French, German (English is Qt's own).
constexpr std::array<const char*, 5> kCodigos = {"ES", "PT", "IT", "FR", "AL"};

// One text, keyed by context and English source exactly as Qt passes them, ampersands and line
// breaks included: "Open" and "&Open" are separate entries. The order of traducido must match
// kCodigos.
struct Texto {
    const char* contexto;
    const char* original;
    std::array<const char*, 5> traducido;
};

// What Qt's own translations lack. Qt ships no European Portuguese for its
// dialogs (only Brazilian, loaded behind this table), so the Portuguese
// column keeps the program's words; a null entry leaves Qt's file to speak.
const Texto kTextos[] = {
    {"QPlatformTheme", "OK", {nullptr, "OK", nullptr, nullptr, nullptr}},
    {"QPlatformTheme", "Cancel", {nullptr, "Cancelar", nullptr, nullptr, nullptr}},
    {"QPlatformTheme", "&Yes", {nullptr, "&Sim", nullptr, nullptr, nullptr}},
    {"QPlatformTheme", "&No", {nullptr, "&Não", nullptr, nullptr, nullptr}},
    {"QPlatformTheme", "Abort", {nullptr, "Abortar", nullptr, nullptr, nullptr}},
    {"QPlatformTheme", "Retry", {nullptr, "Repetir", nullptr, nullptr, nullptr}},
    {"QPlatformTheme", "Ignore", {nullptr, "Ignorar", nullptr, nullptr, nullptr}},
    {"QPlatformTheme", "Open", {nullptr, "Abrir", nullptr, nullptr, nullptr}},
    {"QPlatformTheme", "Save", {nullptr, "Guardar", nullptr, nullptr, nullptr}},
    {"QPlatformTheme", "Close", {nullptr, "Fechar", nullptr, nullptr, nullptr}},
    {"QPlatformTheme", "Apply", {nullptr, "Aplicar", nullptr, nullptr, nullptr}},
    {"QPlatformTheme", "Help", {nullptr, "Ajuda", nullptr, nullptr, nullptr}},
    {"QFileDialog", "Look in:", {nullptr, "Procurar em:", nullptr, nullptr, nullptr}},
    {"QFileDialog", "File &name:", {nullptr, "&Nome:", nullptr, nullptr, nullptr}},
    {"QFileDialog", "Files of type:", {nullptr, "Tipo:", nullptr, nullptr, nullptr}},
    {"QFileDialog", "&Open", {nullptr, "&Abrir", nullptr, nullptr, nullptr}},
    {"QFileDialog", "&Save", {nullptr, "&Guardar", nullptr, nullptr, nullptr}},
    {"QFileDialog", "Open", {nullptr, "Abrir", nullptr, nullptr, nullptr}},
    {"QFileDialog", "Save As", {nullptr, "Guardar como", nullptr, nullptr, nullptr}},
    {"QFileDialog", "All Files (*)", {nullptr, "Todos os ficheiros (*)", nullptr, nullptr, nullptr}},
    {"QFileDialog", "Back", {nullptr, "Voltar", nullptr, nullptr, nullptr}},
    {"QFileDialog", "Forward", {nullptr, "Avançar", nullptr, nullptr, nullptr}},
    {"QFileDialog", "Parent Directory", {nullptr, "Pasta acima", nullptr, nullptr, nullptr}},
    {"QFileDialog", "Create New Folder", {nullptr, "Nova pasta", nullptr, nullptr, nullptr}},
    {"QFileDialog", "&New Folder", {nullptr, "&Nova pasta", nullptr, nullptr, nullptr}},
    {"QFileDialog", "&Delete", {nullptr, "&Eliminar", nullptr, nullptr, nullptr}},
    {"QFileDialog", "&Rename", {nullptr, "&Mudar o nome", nullptr, nullptr, nullptr}},
    {"QFileDialog", "List View", {nullptr, "Lista", nullptr, nullptr, nullptr}},
    {"QFileDialog", "Detail View", {nullptr, "Detalhes", nullptr, nullptr, nullptr}},
    {"QFileDialog", "Show &hidden files", {nullptr, "Mostrar ficheiros &ocultos", nullptr, nullptr, nullptr}},
    {"QFileDialog", "Go back", {nullptr, "Voltar", nullptr, nullptr, nullptr}},
    {"QFileDialog", "Go forward", {nullptr, "Avançar", nullptr, nullptr, nullptr}},
    {"QFileDialog", "Go to the parent directory", {nullptr, "Pasta acima", nullptr, nullptr, nullptr}},
    {"QFileDialog", "Create a New Folder", {nullptr, "Nova pasta", nullptr, nullptr, nullptr}},
    {"QFileDialog", "Change to list view mode", {nullptr, "Ver como lista", nullptr, nullptr, nullptr}},
    {"QFileDialog", "Change to detail view mode", {nullptr, "Ver com detalhes", nullptr, nullptr, nullptr}},
    {"QFileDialog", "New Folder", {nullptr, "Nova pasta", nullptr, nullptr, nullptr}},
    {"QFileDialog", "Delete", {nullptr, "Eliminar", nullptr, nullptr, nullptr}},
    {"QFileDialog", "Are you sure you want to delete '%1'?",
     {nullptr, "Tem a certeza de que quer eliminar «%1»?", nullptr, nullptr, nullptr}},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?",
     {nullptr, "%1 já existe.\nQuer substituí-lo?", nullptr, nullptr, nullptr}},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     {nullptr, "%1\nFicheiro não encontrado.\nVerifique se o nome está correto.", nullptr, nullptr, nullptr}},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     {nullptr, "%1\nPasta não encontrada.\nVerifique se o nome está correto.", nullptr, nullptr, nullptr}},
    {"QFileSystemModel", "Computer", {nullptr, "Computador", nullptr, nullptr, nullptr}},
    // The kind of a folder and of a drive: in none of Qt's files but German.
    {"QAbstractFileIconProvider", "Folder", {"Carpeta", "Pasta", "Cartella", "Dossier", nullptr}},
    {"QAbstractFileIconProvider", "Drive", {"Unidad", "Unidade", "Unità", "Lecteur", nullptr}},
    {"QFileSystemModel", "Name", {nullptr, "Nome", nullptr, nullptr, nullptr}},
    {"QFileSystemModel", "Size", {nullptr, "Tamanho", nullptr, nullptr, nullptr}},
    {"QFileSystemModel", "Type", {nullptr, "Tipo", nullptr, nullptr, nullptr}},
    {"QFileSystemModel", "Date Modified", {nullptr, "Modificado", nullptr, nullptr, nullptr}},
    {"QInputDialog", "Enter a value:", {nullptr, "Escreva um valor:", nullptr, nullptr, nullptr}},
};

// Indexes Texto::traducido, lenguas and kFicherosQt, whose orders must therefore agree with
// kCodigos; a new language needs a place in each of them. For "IT" it is 2: the third translation,
// QLocale::Italian and qtbase_it.
int g_columna = -1;  // -1: Qt's English

// Declared ahead because Traductor calls it before its definition further down.
QString De_La_Tabla(const char* contexto, const char* original);

// Lets Qt consult the table as if it were a loaded translation file. It holds no text and reads
// g_columna at each call, so one object serves whichever language is set.
class Traductor : public QTranslator {
public:
    // A null QString makes QCoreApplication ask the next translator, so what the table lacks falls
    // through to Qt's files. The disambiguation and the plural number are ignored.
    QString translate(const char* contexto, const char* original, const char*, int) const override {
        return De_La_Tabla(contexto, original);
    }
    // The base class counts as empty when it has loaded no file, and installTranslator sends no
    // language-change event for an empty translator.
    bool isEmpty() const override { return false; }
};

// Created by the first Textos_Estandar_Pon that finds an application, then kept and reinstalled.
std::unique_ptr<Traductor> g_traductor;

}  // namespace

QLocale Locale_Estandar() {
    static const QLocale::Language lenguas[] = {QLocale::Spanish, QLocale::Portuguese, QLocale::Italian,
                                                QLocale::French, QLocale::German};
    // The sign is tested before the cast: -1 as a size_t would index far outside the array.
    return g_columna < 0 ? QLocale(QLocale::English) : QLocale(lenguas[static_cast<std::size_t>(g_columna)]);
}

namespace {
// The file sizes in the interface's language and its usual units ("2,0 kB",
// never Qt's "KiB" in English); the rest as the file system model gives it.
class Tamaños_En_Lengua : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& i, int rol) const override {
        // Column 1 is the size column of QFileSystemModel; other columns and roles keep the base
        // answer.
        if (i.column() == 1 && rol == Qt::DisplayRole)
            if (auto* m = qobject_cast<QFileSystemModel*>(sourceModel())) {
                // isDir and size belong to the source model and need its index, not the proxy's. A
                // 2048-byte file in Spanish gives "2,0 kB", since the traditional format divides
                // by 1024; folders go on to the base class.
                const QModelIndex f = mapToSource(i);
                if (!m->isDir(f))
                    return Locale_Estandar().formattedDataSize(m->size(f), 1, QLocale::DataSizeTraditionalFormat);
            }
        return QIdentityProxyModel::data(i, rol);
    }
};
}  // namespace

// The dialog is the proxy's parent, so it deletes it; it also sets its own file system model as
// the proxy's source, which data() relies on.
void Ficheros_En_Lengua(QFileDialog& d) { d.setProxyModel(new Tamaños_En_Lengua(&d)); }

namespace {
// The table's text, or the empty text when Qt's file speaks.
QString De_La_Tabla(const char* contexto, const char* original) {
    // With -1 there is no column to read, so English ends here.
    if (g_columna < 0 || !contexto || !original) return {};
    for (const Texto& t : kTextos)
        if (std::strcmp(t.contexto, contexto) == 0 && std::strcmp(t.original, original) == 0) {
            // For "Folder", column 0 gives "Carpeta", while column 4 is null and returns a null
            // QString, leaving the word to Qt's German file.
            const char* x = t.traducido[static_cast<std::size_t>(g_columna)];
            return x ? QString::fromUtf8(x) : QString();
        }
    return {};
}

// Qt's own translation files of each language, the first one heard first.
// Portuguese: the European file of the older catalogue before the Brazilian one.
const std::array<std::vector<const char*>, 5> kFicherosQt = {{
    {"qtbase_es"}, {"qt_pt_PT", "qtbase_pt_BR"}, {"qtbase_it"}, {"qtbase_fr"}, {"qtbase_de"}}};

// Owns the loaded files in order of preference. Qt keeps only plain pointers to them, so they are
// removed from the application before this list is cleared.
std::vector<std::unique_ptr<QTranslator>> g_qt;  // the first one heard first
}  // namespace

QString Texto_Estandar(const char* contexto, const char* original) {
    // Table before files, the order in which Qt itself asks the installed translators, so both
    // ways give the same words.
    if (QString t = De_La_Tabla(contexto, original); !t.isEmpty()) return t;
    for (const auto& q : g_qt)
        if (QString t = q->translate(contexto, original); !t.isEmpty()) return t;
    return {};
}

void Textos_Estandar_Pon(const std::string& codigo) {
    // Reset first, so that a code not in kCodigos ends in English instead of keeping the previous
    // language.
    g_columna = -1;
    for (std::size_t i = 0; i < kCodigos.size(); ++i)
        if (codigo == kCodigos[i]) g_columna = static_cast<int>(i);
    // The column is already set here: without an application the table and Locale_Estandar still
    // follow the new language, and only the translators stay as they were.
    if (!QCoreApplication::instance()) return;
    for (const auto& q : g_qt) QCoreApplication::removeTranslator(q.get());
    g_qt.clear();
    if (g_columna >= 0) {
        const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        for (const char* f : kFicherosQt[static_cast<std::size_t>(g_columna)]) {
            auto q = std::make_unique<QTranslator>();
            // A file that does not load is skipped; the others still answer, and with none of them
            // the table stands alone over Qt's English.
            if (q->load(QString::fromLatin1(f), carpeta)) g_qt.push_back(std::move(q));
        }
    }
    // Qt asks the last installed first: the files in reverse, then the table
    // over them. Installed again so that open windows get their
    // language-change event.
    for (auto q = g_qt.rbegin(); q != g_qt.rend(); ++q) QCoreApplication::installTranslator(q->get());
    if (!g_traductor) g_traductor = std::make_unique<Traductor>();
    // Taken out before going in again, or it would be listed twice. For Portuguese the order of
    // asking becomes the table, qt_pt_PT, qtbase_pt_BR.
    QCoreApplication::removeTranslator(g_traductor.get());
    QCoreApplication::installTranslator(g_traductor.get());
}

}  // namespace vlm::platform
