#include "platform/dialogs/textos_estandar.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QString>
#include <QTranslator>

#include <array>
#include <cstring>
#include <memory>

namespace vlm::platform {

namespace {

// Columns: Spanish, Portuguese, Italian, French, German (English is Qt's own).
constexpr std::array<const char*, 5> kCodigos = {"ES", "PT", "IT", "FR", "AL"};

struct Texto {
    const char* contexto;
    const char* original;
    std::array<const char*, 5> traducido;
};

// Only what the program's dialogs show; the mnemonics keep their letter.
const Texto kTextos[] = {
    {"QPlatformTheme", "OK", {"Aceptar", "OK", "OK", "OK", "OK"}},
    {"QPlatformTheme", "Cancel", {"Cancelar", "Cancelar", "Annulla", "Annuler", "Abbrechen"}},
    {"QPlatformTheme", "&Yes", {"&Sí", "&Sim", "&Sì", "&Oui", "&Ja"}},
    {"QPlatformTheme", "&No", {"&No", "&Não", "&No", "&Non", "&Nein"}},
    {"QPlatformTheme", "Abort", {"Anular", "Abortar", "Interrompi", "Abandonner", "Abbrechen"}},
    {"QPlatformTheme", "Retry", {"Reintentar", "Repetir", "Riprova", "Réessayer", "Wiederholen"}},
    {"QPlatformTheme", "Ignore", {"Omitir", "Ignorar", "Ignora", "Ignorer", "Ignorieren"}},
    {"QPlatformTheme", "Open", {"Abrir", "Abrir", "Apri", "Ouvrir", "Öffnen"}},
    {"QPlatformTheme", "Save", {"Guardar", "Guardar", "Salva", "Enregistrer", "Speichern"}},
    {"QPlatformTheme", "Close", {"Cerrar", "Fechar", "Chiudi", "Fermer", "Schließen"}},
    {"QPlatformTheme", "Apply", {"Aplicar", "Aplicar", "Applica", "Appliquer", "Anwenden"}},
    {"QPlatformTheme", "Help", {"Ayuda", "Ajuda", "Aiuto", "Aide", "Hilfe"}},
    {"QFileDialog", "Look in:", {"Buscar en:", "Procurar em:", "Cerca in:", "Regarder dans :", "Suchen in:"}},
    {"QFileDialog", "File &name:", {"&Nombre:", "&Nome:", "&Nome file:", "&Nom du fichier :", "Datei&name:"}},
    {"QFileDialog", "Files of type:", {"Tipo:", "Tipo:", "Tipo file:", "Type de fichier :", "Dateityp:"}},
    {"QFileDialog", "&Open", {"&Abrir", "&Abrir", "&Apri", "&Ouvrir", "Ö&ffnen"}},
    {"QFileDialog", "&Save", {"&Guardar", "&Guardar", "&Salva", "&Enregistrer", "&Speichern"}},
    {"QFileDialog", "Open", {"Abrir", "Abrir", "Apri", "Ouvrir", "Öffnen"}},
    {"QFileDialog", "Save As", {"Guardar como", "Guardar como", "Salva con nome", "Enregistrer sous",
                                "Speichern unter"}},
    {"QFileDialog", "All Files (*)", {"Todos los archivos (*)", "Todos os ficheiros (*)", "Tutti i file (*)",
                                      "Tous les fichiers (*)", "Alle Dateien (*)"}},
    {"QFileDialog", "Back", {"Atrás", "Voltar", "Indietro", "Précédent", "Zurück"}},
    {"QFileDialog", "Forward", {"Adelante", "Avançar", "Avanti", "Suivant", "Vor"}},
    {"QFileDialog", "Parent Directory", {"Carpeta superior", "Pasta acima", "Cartella superiore",
                                         "Dossier parent", "Übergeordneter Ordner"}},
    {"QFileDialog", "Create New Folder", {"Nueva carpeta", "Nova pasta", "Nuova cartella", "Nouveau dossier",
                                          "Neuer Ordner"}},
    {"QFileDialog", "&New Folder", {"&Nueva carpeta", "&Nova pasta", "&Nuova cartella", "&Nouveau dossier",
                                    "&Neuer Ordner"}},
    {"QFileDialog", "&Delete", {"&Borrar", "&Eliminar", "&Elimina", "&Supprimer", "&Löschen"}},
    {"QFileDialog", "&Rename", {"&Renombrar", "&Mudar o nome", "&Rinomina", "&Renommer", "&Umbenennen"}},
    {"QFileDialog", "List View", {"Lista", "Lista", "Elenco", "Liste", "Liste"}},
    {"QFileDialog", "Detail View", {"Detalles", "Detalhes", "Dettagli", "Détails", "Details"}},
    {"QFileDialog", "Show &hidden files", {"Mostrar archivos &ocultos", "Mostrar ficheiros &ocultos",
                                           "Mostra file &nascosti", "Afficher les fichiers &cachés",
                                           "&Versteckte Dateien anzeigen"}},
    {"QFileDialog", "Go back", {"Atrás", "Voltar", "Indietro", "Précédent", "Zurück"}},
    {"QFileDialog", "Go forward", {"Adelante", "Avançar", "Avanti", "Suivant", "Vor"}},
    {"QFileDialog", "Go to the parent directory", {"Carpeta superior", "Pasta acima", "Cartella superiore",
                                                   "Dossier parent", "Übergeordneter Ordner"}},
    {"QFileDialog", "Create a New Folder", {"Nueva carpeta", "Nova pasta", "Nuova cartella", "Nouveau dossier",
                                            "Neuer Ordner"}},
    {"QFileDialog", "Change to list view mode", {"Ver como lista", "Ver como lista", "Vista elenco",
                                                 "Affichage en liste", "Listenansicht"}},
    {"QFileDialog", "Change to detail view mode", {"Ver con detalles", "Ver com detalhes", "Vista dettagli",
                                                   "Affichage détaillé", "Detailansicht"}},
    {"QFileDialog", "New Folder", {"Nueva carpeta", "Nova pasta", "Nuova cartella", "Nouveau dossier",
                                   "Neuer Ordner"}},
    {"QFileDialog", "Delete", {"Borrar", "Eliminar", "Elimina", "Supprimer", "Löschen"}},
    {"QFileDialog", "Are you sure you want to delete '%1'?",
     {"¿Seguro que quieres borrar «%1»?", "Tem a certeza de que quer eliminar «%1»?",
      "Eliminare «%1»?", "Voulez-vous vraiment supprimer « %1 » ?", "Soll „%1“ wirklich gelöscht werden?"}},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?",
     {"%1 ya existe.\n¿Quieres reemplazarlo?", "%1 já existe.\nQuer substituí-lo?",
      "%1 esiste già.\nSostituirlo?", "%1 existe déjà.\nVoulez-vous le remplacer ?",
      "%1 existiert bereits.\nSoll es ersetzt werden?"}},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     {"%1\nNo se encuentra el archivo.\nComprueba que el nombre es correcto.",
      "%1\nFicheiro não encontrado.\nVerifique se o nome está correto.",
      "%1\nFile non trovato.\nVerificare che il nome sia corretto.",
      "%1\nFichier introuvable.\nVérifiez que le nom est correct.",
      "%1\nDatei nicht gefunden.\nBitte prüfen Sie den Dateinamen."}},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     {"%1\nNo se encuentra la carpeta.\nComprueba que el nombre es correcto.",
      "%1\nPasta não encontrada.\nVerifique se o nome está correto.",
      "%1\nCartella non trovata.\nVerificare che il nome sia corretto.",
      "%1\nDossier introuvable.\nVérifiez que le nom est correct.",
      "%1\nOrdner nicht gefunden.\nBitte prüfen Sie den Ordnernamen."}},
    {"QFileSystemModel", "Computer", {"Equipo", "Computador", "Computer", "Ordinateur", "Computer"}},
    {"QAbstractFileIconProvider", "Folder", {"Carpeta", "Pasta", "Cartella", "Dossier", "Ordner"}},
    {"QAbstractFileIconProvider", "Drive", {"Unidad", "Unidade", "Unità", "Lecteur", "Laufwerk"}},
    {"QFileSystemModel", "Name", {"Nombre", "Nome", "Nome", "Nom", "Name"}},
    {"QFileSystemModel", "Size", {"Tamaño", "Tamanho", "Dimensione", "Taille", "Größe"}},
    {"QFileSystemModel", "Type", {"Tipo", "Tipo", "Tipo", "Type", "Typ"}},
    {"QFileSystemModel", "Date Modified", {"Modificado", "Modificado", "Modificato", "Modifié le", "Geändert"}},
    {"QInputDialog", "Enter a value:", {"Escribe un valor:", "Escreva um valor:", "Inserisci un valore:",
                                        "Entrez une valeur :", "Wert eingeben:"}},
};

int g_columna = -1;  // -1: Qt's English

class Traductor : public QTranslator {
public:
    QString translate(const char* contexto, const char* original, const char*, int) const override {
        return Texto_Estandar(contexto, original);
    }
    bool isEmpty() const override { return false; }
};

std::unique_ptr<Traductor> g_traductor;

}  // namespace

QLocale Locale_Estandar() {
    static const QLocale::Language lenguas[] = {QLocale::Spanish, QLocale::Portuguese, QLocale::Italian,
                                                QLocale::French, QLocale::German};
    return g_columna < 0 ? QLocale(QLocale::English) : QLocale(lenguas[static_cast<std::size_t>(g_columna)]);
}

namespace {
// The file sizes in the interface's language and its usual units ("2,0 kB",
// never Qt's "KiB" in English); the rest as the file system model gives it.
class Tamaños_En_Lengua : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& i, int rol) const override {
        if (i.column() == 1 && rol == Qt::DisplayRole)
            if (auto* m = qobject_cast<QFileSystemModel*>(sourceModel())) {
                const QModelIndex f = mapToSource(i);
                if (!m->isDir(f))
                    return Locale_Estandar().formattedDataSize(m->size(f), 1, QLocale::DataSizeTraditionalFormat);
            }
        return QIdentityProxyModel::data(i, rol);
    }
};
}  // namespace

void Ficheros_En_Lengua(QFileDialog& d) { d.setProxyModel(new Tamaños_En_Lengua(&d)); }

QString Texto_Estandar(const char* contexto, const char* original) {
    if (g_columna < 0 || !contexto || !original) return {};
    for (const Texto& t : kTextos)
        if (std::strcmp(t.contexto, contexto) == 0 && std::strcmp(t.original, original) == 0)
            return QString::fromUtf8(t.traducido[static_cast<std::size_t>(g_columna)]);
    return {};
}

void Textos_Estandar_Pon(const std::string& codigo) {
    g_columna = -1;
    for (std::size_t i = 0; i < kCodigos.size(); ++i)
        if (codigo == kCodigos[i]) g_columna = static_cast<int>(i);
    if (!QCoreApplication::instance()) return;
    if (!g_traductor) g_traductor = std::make_unique<Traductor>();
    // Installed again so that open windows get their language-change event.
    QCoreApplication::removeTranslator(g_traductor.get());
    QCoreApplication::installTranslator(g_traductor.get());
}

}  // namespace vlm::platform
