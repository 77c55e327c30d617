// Stores a measurement's photo report and bulletin in the demo's attachment
// database and points the measurement at them, for scripts/demo:
//   gavro_demo_anexos --config-dir PASTA MEDICAO FOTOS.pdf BOLETIM.xlsx
// The databases are the ones KWIM.INI of PASTA names, reached with the logins
// of its GAVRO.INI, as the program reaches them.
#include "core/Configuracao.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "documents/CriaKXFileManager.h"
#include "documents/TKXFileManager.h"
#include "platform/os/ProcessLocale.h"
#include "generators/2026/tests/AnexosDemo.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace anexos_demo_ {

int uso()
{
    std::fprintf(stderr, "uso: gavro_demo_anexos --config-dir PASTA MEDICAO FOTOS.pdf BOLETIM.xlsx\n");
    return 2;
}

} // namespace anexos_demo_

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SetProcessLocale();
    const QStringList args = app.arguments();
    if (args.size() != 6 || args[1] != QLatin1String("--config-dir"))
        return anexos_demo_::uso();
    bool numero = false;
    const qint64 medicao = args[3].toLongLong(&numero);
    if (!numero || medicao <= 0)
        return anexos_demo_::uso();
    Define_Pasta_Programa(QDir(args[2]).absolutePath());
    int resultado = 0;
    try {
        DM = new TDM();
        // The database number the demo session opens the module on.
        if (DM->CadCli)
            DM->CadCli->refreshConnection(1);
        Registra_Classes_KXFileManager();
        const AnexosDemo::TDocumentos d = AnexosDemo::Anexa_Medicao(medicao, args[4], args[5]);
        std::printf("Medição %lld: fotos no arquivo %lld, boletim no arquivo %lld do banco de anexos.\n",
                    static_cast<long long>(medicao), static_cast<long long>(d.fotos), static_cast<long long>(d.boletim));
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        resultado = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        resultado = 1;
    }
    delete DM;
    DM = nullptr;
    TKXFileManager::ClasseConfiguracao = {};
    TKXFileManager::ClasseEventos = {};
    return resultado;
}
