#include "platform/ui/PlatformTexts.h"

#include "platform/base/Exception.h"
#include "platform/ui/PortugueseTranslator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <algorithm>
#include <cstring>
#include <vector>

namespace PlatformTexts_ {

// Contexts of our own stand-ins; the others are the contexts Qt's classes
// translate in (Qt 6 asks QPlatformTheme for the standard buttons of message
// boxes and button boxes alike, QShortcut for the key names).
const PlatformTextRow kRows[] = {
    // The message dialog: button captions and titles. Its "OK" is "Ok".
    {"MessageDlg", "&Yes", "&Sim"},
    {"MessageDlg", "OK", "Ok"},
    {"MessageDlg", "Cancel", "Cancelar"},
    {"MessageDlg", "&No", "&Não"},
    {"MessageDlg", "Warning", "Aviso"},
    {"MessageDlg", "Error", "Erro"},
    {"MessageDlg", "Information", "Informação"},
    {"MessageDlg", "Confirm", "Confirme"},
    {"MessageDlg", "&Help", "&Ajuda"},
    {"MessageDlg", "No help available", "Não há arquivo de ajuda"},
    {"MessageDlg", "Help", "Ajuda"},
    {"MessageDlg", "&Abort", "&Abortar"},
    {"MessageDlg", "&Retry", "&Repetir"},
    {"MessageDlg", "&Ignore", "&Ignorar"},
    {"MessageDlg", "&All", "&Todos"},
    {"MessageDlg", "N&o to All", "N&ão para Todos"},
    {"MessageDlg", "Yes to &All", "Sim para &Todos"},
    {"MessageDlg", "&Close", "&Fechar"},

    // Standard buttons of every other box and button box; here "OK" stays "OK".
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "Cancel", "Cancelar"},
    {"QPlatformTheme", "&Yes", "&Sim"},
    {"QPlatformTheme", "&No", "&Não"},
    {"QPlatformTheme", "Help", "&Ajuda"},
    {"QPlatformTheme", "Close", "&Fechar"},
    {"QPlatformTheme", "Ignore", "&Ignorar"},
    {"QPlatformTheme", "Retry", "&Repetir"},
    {"QPlatformTheme", "Abort", "Abortar"},
    {"QPlatformTheme", "N&o to All", "N&ão para Todos"},
    {"QPlatformTheme", "Yes to &All", "Sim para &Todos"},
    {"QPlatformTheme", "Open", "Abrir"},

    // Key names in shortcut texts; the others keep the names on the keys.
    {"QShortcut", "Space", "Espaço"},
    {"QShortcut", "End", "Fim"},
    {"QShortcut", "Home", "Início"},
    {"QShortcut", "Left", "Esquerda"},
    {"QShortcut", "Up", "Cima"},
    {"QShortcut", "Right", "Direita"},
    {"QShortcut", "Down", "Baixo"},

    // Qt's own file dialog in folder mode, worded as our folder dialog.
    {"QFileDialog", "Find Directory", "Selecione um diretório"},
    {"QFileDialog", "Directory:", "Nome do &diretório:"},
    {"QFileDialog", "Directories", "Diretórios"},

    // Our folder dialog.
    {"SelectDirectory", "Select Directory", "Selecione um diretório"},
    {"SelectDirectory", "Directory &Name:", "Nome do &diretório:"},
    {"SelectDirectory", "&Directories:", "&Diretórios:"},
    {"SelectDirectory", "&Files: (*.*)", "&Arquivos: (*.*)"},
    {"SelectDirectory", "The specified directory does not exist. Create it?",
     "O diretório informado não existe. Deseja criá-lo?"},

    // A login dialog.
    {"Login", "&Username", "&Nome de usuário"},
    {"Login", "&Password", "&Senha"},
    {"Login", "&Domain", "&Domínio"},

    {"Platform", "(Unknown)", "(Desconhecido)"},
    {"Platform", "(None)", "(Nenhum)"},
};

struct Entry {
    const char* context;
    const char* source;
    QString text;
};

bool keyLess(const char* c1, const char* s1, const char* c2, const char* s2)
{
    int c = std::strcmp(c1, c2);
    return c != 0 ? c < 0 : std::strcmp(s1, s2) < 0;
}

// Sorted once by (context, source) so that a lookup allocates nothing.
const std::vector<Entry>& entries()
{
    static const std::vector<Entry> sorted = [] {
        std::vector<Entry> v;
        v.reserve(std::size(kRows));
        for (const auto& r : kRows)
            v.push_back({r.context, r.source, QString::fromUtf8(r.portuguese)});
        std::stable_sort(v.begin(), v.end(), [](const Entry& a, const Entry& b) {
            return keyLess(a.context, a.source, b.context, b.source);
        });
        return v;
    }();
    return sorted;
}

struct Installed {
    QPointer<QTranslator> qt;
    QPointer<PortugueseTranslator> ours;
    bool qtLoaded = false;
};

Installed& installed()
{
    static Installed s;
    return s;
}

} // namespace PlatformTexts_

std::span<const PlatformTextRow> PlatformTextRows()
{
    return PlatformTexts_::kRows;
}

const QString* FindPlatformText(const char* context, const char* source)
{
    if (!context || !source)
        return nullptr;
    const auto& v = PlatformTexts_::entries();
    auto it = std::lower_bound(v.begin(), v.end(), 0, [&](const PlatformTexts_::Entry& e, int) {
        return PlatformTexts_::keyLess(e.context, e.source, context, source);
    });
    if (it == v.end() || std::strcmp(it->context, context) != 0 || std::strcmp(it->source, source) != 0)
        return nullptr;
    return &it->text;
}

QString PlatformText(const char* context, const char* source)
{
    if (const QString* t = FindPlatformText(context, source))
        return *t;
    return QString::fromUtf8(source);
}

QString PortugueseTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    // A null answer lets the next translator (Qt's own) try.
    const QString* t = FindPlatformText(context, sourceText);
    return t ? *t : QString();
}

bool InstallPortugueseTexts()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        throw Exception(QStringLiteral("Os textos em português só podem ser instalados depois de criada a aplicação."));
    PlatformTexts_::Installed& s = PlatformTexts_::installed();
    if (s.ours)
        return s.qtLoaded;
    // The translator installed last is asked first: Qt's file below, ours above.
    auto* qt = new QTranslator(app);
    s.qtLoaded = qt->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (s.qtLoaded) {
        QCoreApplication::installTranslator(qt);
        s.qt = qt;
    } else {
        delete qt;
        qWarning("qtbase_pt_BR.qm not found: the toolkit's own texts stay in English where our table has none");
    }
    s.ours = new PortugueseTranslator(app);
    QCoreApplication::installTranslator(s.ours);
    return s.qtLoaded;
}

void RemovePortugueseTexts()
{
    PlatformTexts_::Installed& s = PlatformTexts_::installed();
    for (QTranslator* t : {static_cast<QTranslator*>(s.ours.data()), s.qt.data()}) {
        if (t) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    s = PlatformTexts_::Installed{};
}
