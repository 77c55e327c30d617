#include "core/TTOVEXConfigSingleton.h"

#include "core/Configuracao.h"
#include "platform/base/Exception.h"

#include <QDir>

TTOVEXConfigSingleton::TTOVEXConfigSingleton()
    : FSistema(QStringLiteral("KWIM8")), FRequerido(true),
      FInstalador(QStringLiteral("KWIM Auxiliares BPL/DLL (bpl.exe)"))
{
    FPastaTemporaria = Pasta_Programa() + QStringLiteral("cache");
    QDir().mkpath(FPastaTemporaria);
    FPastaInstalacao = Pasta_Programa();
}

TTOVEXConfigSingleton& TTOVEXConfigSingleton::GetInstance()
{
    static TTOVEXConfigSingleton instancia;
    return instancia;
}

void TTOVEXConfigSingleton::Create()
{
    throw Exception(
        QStringLiteral("Não use o constructor da classe diretamente, recupere a instância ativa com %s.GetInstance")
            .replace(QLatin1String("%s"), QLatin1String("TTOVEXConfigSingleton")));
}
