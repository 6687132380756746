#include "platform/dialogs/textos_estandar.h"

#include <QCoreApplication>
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
